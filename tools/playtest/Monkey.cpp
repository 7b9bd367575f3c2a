#include "Monkey.h"

#include "Driver.h"

#include <fmt/format.h>

#include <random>

namespace cinderline {
namespace {

/// How often each kind of action comes, out of their sum.
constexpr int TapWeight = 60;
constexpr int DragWeight = 15;
constexpr int HoldWeight = 10;
constexpr int WaitWeight = 14;
constexpr int AwayWeight = 1;

class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : _driver(driver), _random(seed) {}

    void Act() {
        std::discrete_distribution<int> kind({TapWeight, DragWeight, HoldWeight, WaitWeight, AwayWeight});
        switch (kind(_random)) {
        case 0:
            _driver.Tap(Place());
            break;
        case 1:
            _driver.Drag(Place(), Place());
            break;
        case 2:
            _driver.Hold(Place(), Between(0.1, 1));
            break;
        case 3:
            _driver.Wait(Between(0.1, 3));
            break;
        default:
            _driver.Away(Between(1, 60));
            break;
        }
    }

private:
    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(_random); }
    Vec2 Place() {
        const Vec2 pixels{Between(0, ViewSize.x - 1), Between(0, ViewSize.y - 1)};
        return FromPixels(pixels);
    }

    Driver& _driver;
    std::mt19937_64 _random;
};

} // namespace

void RunMonkey(Driver& driver, long frames, std::uint64_t seed) {
    Monkey monkey(driver, seed);
    try {
        while (driver.Frames() < frames)
            monkey.Act();
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("frame {}: {}\nOn the screen:\n{}", driver.Frames(), error.what(), driver.DescribeScreen()));
    }
}

} // namespace cinderline
