/*
 * Fixes how fuel and money are written: fuel with a cap, money with dots between thousands and a
 * comma before the fraction.
 */
#include "data/Helper.h"

#include <gtest/gtest.h>

#include <limits>

namespace cinderline {
namespace {

TEST(Helper, FuelIsCappedAtTwoDigits) {
    EXPECT_EQ(Helper::FuelToString(99), "99");
    EXPECT_EQ(Helper::FuelToString(100), "99+");
}

TEST(Helper, WholeMoneyIsGroupedInThousands) {
    // The smallest int has no positive counterpart, so a conversion that simply negates the amount
    // would overflow. For -100 no dot may follow the sign.
    const std::pair<int, const char*> cases[] = {{0, "0"},
                                                 {999, "999"},
                                                 {1000, "1.000"},
                                                 {2'000'050, "2.000.050"},
                                                 {-100, "-100"},
                                                 {-1500, "-1.500"},
                                                 {std::numeric_limits<int>::min(), "-2.147.483.648"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(Helper::MoneyToString(amount), text);
}

TEST(Helper, FractionalMoneyRoundsHalvesAwayFromZero) {
    // As a float, 1.005 lies just below the half, yet it must round up. 999.999 gains a thousands
    // dot through rounding, -1e-6 loses its sign, and trailing zeros are dropped.
    const std::pair<float, const char*> cases[] = {{4.99f, "4,99"},    {1200.5f, "1.200,5"}, {10.f, "10"},
                                                   {0.05f, "0,05"},    {0.125f, "0,13"},     {1.005f, "1,01"},
                                                   {-0.125f, "-0,13"}, {999.999f, "1.000"},  {-1e-6f, "0"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(Helper::MoneyToString(amount), text);
}

} // namespace
} // namespace cinderline
