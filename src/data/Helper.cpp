/*
 * Turns fuel and money amounts into display text. Both money formats group the whole part with
 * GroupThousands. The float one rounds to hundredths before it splits the amount, so 1.999 carries
 * over to 2.
 */
#include "data/Helper.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace cinderline::Helper {
namespace {

constexpr int MostFuelShown = 99;
constexpr std::size_t GroupSize = 3;

std::string GroupThousands(double whole) {
    std::string digits = fmt::format("{:.0f}", whole);
    // Works from the right, so positions still to come stay valid: 1234567 becomes 1234.567, then
    // 1.234.567.
    for (std::size_t end = digits.size(); end > GroupSize; end -= GroupSize) {
        digits.insert(end - GroupSize, 1, '.');
    }
    return digits;
}

/// Rounds the number as it was written: 1.005f is a hair below 1.005, yet a reader expects 1,01.
double ToHundredths(float amount) {
    const std::string shortest = fmt::format("{}", amount);
    const bool hasExponent = shortest.find('e') != std::string::npos;
    if (hasExponent) {
        return std::round(static_cast<double>(amount) * 100);
    }
    // Moves the point in the text, not in binary: "1.005e2" reads as 100.5 and rounds to 101.
    const std::string scaled = shortest + "e2";
    double hundredths = 0;
    std::from_chars(scaled.data(), scaled.data() + scaled.size(), hundredths);
    return std::round(hundredths);
}

} // namespace

std::string FuelToString(int val) {
    return val > MostFuelShown ? "99+" : std::to_string(val);
}

std::string MoneyToString(int val) {
    // Goes through double because the lowest int has no positive counterpart.
    return (val < 0 ? "-" : "") + GroupThousands(std::abs(static_cast<double>(val)));
}

std::string MoneyToString(float val) {
    const double hundredths = ToHundredths(std::abs(val));
    // -0.001 rounds to 0 hundredths and so loses its sign.
    std::string text = (val < 0 && hundredths > 0 ? "-" : "") + GroupThousands(std::floor(hundredths / 100));
    if (const double decimals = std::fmod(hundredths, 100); decimals > 0) {
        text += fmt::format(",{:02.0f}", decimals);
        // 50 hundredths give ",50", cut to ",5"; 5 give ",05" and stay.
        if (text.back() == '0') {
            text.pop_back();
        }
    }
    return text;
}

} // namespace cinderline::Helper
