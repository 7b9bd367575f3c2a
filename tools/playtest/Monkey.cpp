#include "Monkey.h"

#include "Driver.h"
#include "data/StorageManager.h"
#include "engine/widgets/CanvasSystem.h"
#include "game/Game.h"

#include <fmt/format.h>

#include <random>
#include <set>

namespace cinderline {
namespace {

/// How often each kind of action comes, out of their sum. Pressing a control on the screen keeps the monkey from
/// spending its whole run in a screen whose way out is small.
constexpr int TapWeight = 40;
constexpr int ControlWeight = 20;
constexpr int DragWeight = 15;
constexpr int HoldWeight = 10;
constexpr int WaitWeight = 14;
constexpr int AwayWeight = 1;

/// How long a player may take to find the way back to the depot from wherever the monkey left the game.
constexpr double HomePatience = 10 * 60;
/// After a press, the time a player takes to see what it did; and how often to look while nothing can be pressed.
constexpr double AfterPress = 0.5;

/// What a player presses to get back to the depot, first what answers a question without changing anything, then
/// the ways out of screens and battles. The menu is opened last, so that its own buttons come first once it is open.
const std::vector<Target> WaysHome{
    ByName{"WinOk"},         ByName{"DefeatOk"},      ByName{"BonusOk"},       ByName{"MessageOk"},
    ByName{"HintOk"},        ByName{"HelpEquipOk"},   ByName{"OfferClose"},    ByName{"StoreClose"},
    ByName{"UpgradeCancel"}, ByName{"BuyCancel"},     ByName{"SandboxCancel"}, ByName{"NoMoneyNo"},
    ByName{"NoFuelNo"},      ByText{"Start"},         ByName{"ResetYes"},      ByText{"Skip"},
    ByName{"DepotButton"},   ByText{"Skip tutorial"}, ByName{"BackButton"},    ByName{"LevelBack"},
    ByName{"LeftBack"},      ByName{"CloseButton"},   ByName{"MenuClose"},     ByName{"MenuToggle"},
};

/// The depot is reached when its roadmap button can be pressed.
const Target DepotShown = ByName{"RoadmapButton"};

class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : _driver(driver), _random(seed) {}

    void Act() {
        std::discrete_distribution<int> kind(
            {TapWeight, ControlWeight, DragWeight, HoldWeight, WaitWeight, AwayWeight});
        switch (kind(_random)) {
        case 0:
            _driver.Tap(Place());
            break;
        case 1:
            _driver.Tap(Control());
            break;
        case 2:
            _driver.Drag(Place(), Place());
            break;
        case 3:
            _driver.Hold(Place(), Between(0.1, 1));
            break;
        case 4:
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
    /// The middle of a control that can be pressed, or a random place when there is none.
    Vec2 Control() {
        std::vector<Vec2> controls;
        for (const ScreenItem& item : _driver.GetScene().System<CanvasSystem>().List())
            if (item.IsControl && item.Interactable && !item.Covered)
                controls.push_back(item.Bounds.Center());
        if (controls.empty())
            return Place();
        return controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(_random)];
    }

    Driver& _driver;
    std::mt19937_64 _random;
};

/// Adds the id of a mounted item, throwing when it is mounted already.
void Mount(std::set<int>& mounted, int id, const std::string& where) {
    if (id > 0 && !mounted.insert(id).second)
        throw std::runtime_error(fmt::format("item {} is mounted twice, the second time in {}", id, where));
}

/// What no run of the game may ever break, however it is played.
void CheckRecord() {
    Player& player = StorageManager::Player();
    for (const CurrencyType currency : {CurrencyType::Soft, CurrencyType::Hard, CurrencyType::Fuel})
        if (const int balance = player.GetCurrency(currency); balance < 0)
            throw std::runtime_error(fmt::format("the {} balance is {}", NameOf(currency), balance));

    std::set<int> mounted;
    for (int slot = 0; slot < std::ssize(player.Train); ++slot) {
        const TrainPart& part = player.Train[slot];
        Mount(mounted, part.Id, fmt::format("train slot {}", slot));
        for (const auto& [weaponSlot, id] : part.Weapons)
            Mount(mounted, id, fmt::format("weapon slot {} of train slot {}", weaponSlot, slot));
    }
    for (const auto& [slot, id] : player.Abilities)
        Mount(mounted, id, fmt::format("ability slot {}", slot));
}

bool IsInDepot(Driver& driver) {
    const Game* game = driver.GetScene().Find<Game>();
    return game && game->LevelIndex() == Game::DepotLoaded && driver.CanPress(DepotShown);
}

/// Finds the way back to the depot as a player would, by pressing what closes, leaves or skips.
void GoToDepot(Driver& driver) {
    for (const double deadline = driver.Elapsed() + HomePatience; !IsInDepot(driver);) {
        if (driver.Elapsed() > deadline)
            throw std::runtime_error(
                fmt::format("the depot could not be reached within {} minutes", HomePatience / 60));
        const auto way = std::ranges::find_if(WaysHome, [&](const Target& way) { return driver.CanPress(way); });
        if (way != WaysHome.end())
            driver.Tap(*way);
        driver.Wait(AfterPress);
        CheckRecord();
    }
}

} // namespace

void RunMonkey(Driver& driver, long frames, std::uint64_t seed) {
    Monkey monkey(driver, seed);
    try {
        while (driver.Frames() < frames) {
            monkey.Act();
            CheckRecord();
        }
        GoToDepot(driver);
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("frame {}: {}\nOn the screen:\n{}", driver.Frames(), error.what(), driver.DescribeScreen()));
    }
}

} // namespace cinderline
