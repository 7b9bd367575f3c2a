/*
 * Plays the whole game as a player would, from the start screen through depot visits and battles,
 * until every level of the unlocking line is won or progress stops. Each round shops, notes what
 * the train carries, fights the furthest open level and writes a line about it. One driver presses
 * the buttons and passes the time for the campaign, its battle hands and its shopper. Giving up is
 * an exception, to which the entry point adds a description of the screen.
 */
#include "Campaign.h"

#include "CampaignBattle.h"
#include "CampaignDepot.h"
#include "CampaignSight.h"
#include "Driver.h"
#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/AbilityData.h"
#include "data/records/CarriageData.h"
#include "data/records/ConfigData.h"
#include "data/records/LevelData.h"
#include "data/records/WeaponData.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "ui/UIController.h"
#include "ui/battle/UIAbility.h"
#include "world/train/Train.h"
#include "world/train/WeaponSlot.h"
#include "world/weapons/Weapon.h"

#include <fmt/format.h>

#include <map>
#include <ostream>
#include <set>

namespace cinderline {
namespace {

/// The campaign is won within this many battles, or it is stuck.
constexpr int MostBattles = 35;
/// A level lost this many times in a row, whatever was bought between, is where the player is stuck.
constexpr int MostDefeatsInARow = 4;
/// A guard against levels that unlock each other in a ring.
constexpr int LongestLine = 1000;
/// How often the hands look at the field in a battle.
constexpr double LookEvery = 0.25;
/// The picture of a battle is taken once this many raiders are in view, or else this far in.
constexpr int ShotWithRaiders = 3;
constexpr double ShotBySeconds = 60;
/// So long without a result, and the battle has hung.
constexpr double LongestBattle = 15 * 60;
// The pause after a required press, and the step at which the depot is polled. Multiples of it are
// the short patience for dialogs that may not come.
constexpr double TapSeconds = 0.5;
// Seconds that a required button may take to become pressable; the depot gets six times as long,
// 60 seconds.
constexpr double Patience = 10;

struct Battle {
    int Level = 0;
    bool Won = false;
    // From just after the press of Play until the result is noticed, by the driver's clock.
    double Seconds = 0;
    int ArmorPercent = 0;
    int Reward = 0;
};

/// What the train takes into a battle: each part with what its slots hold, then the abilities, each at its level.
struct Loadout {
    std::string Text;
    // The ids alone, without levels. A record carried twice is listed twice, which the sets of won
    // levels absorb.
    std::vector<std::string> Records;
};

// Besides returning the label, adds the item's id to `records`. The level is shown one higher than
// it is stored, so a stored 5 reads as 6.
std::string Named(const Item& item, std::vector<std::string>& records) {
    records.push_back(item.DataId);
    return fmt::format("{} {}", item.DataId, item.Level + 1);
}

// The text reads like "Zephyr 6 (SunLance 6, ArcCoil 6) + Bastion 6 (); " when the second part is
// unarmed and no ability is set.
Loadout LoadoutOf(Scene& scene) {
    Loadout loadout;
    std::vector<std::string> parts;
    for (const auto& part : scene.Find<Game>()->Train()->Carriages()) {
        std::vector<std::string> guns;
        for (const auto& slot : part->WeaponSlots)
            if (const Weapon* weapon = slot->GetWeapon(); weapon && weapon->GetItem())
                guns.push_back(Named(*weapon->GetItem(), loadout.Records));
        parts.push_back(fmt::format("{} ({})", Named(*part->GetItem(), loadout.Records), fmt::join(guns, ", ")));
    }
    std::vector<std::string> abilities;
    for (const auto& slot : scene.Find<UIController>()->Abilities())
        if (slot->Item() && slot->Item()->Id > 0)
            abilities.push_back(Named(*slot->Item(), loadout.Records));
    loadout.Text = fmt::format("{}; {}", fmt::join(parts, " + "), fmt::join(abilities, ", "));
    return loadout;
}

/// Levels as runs: 1-4,6,9-11.
std::string Runs(const std::set<int>& levels) {
    std::vector<std::string> runs;
    for (auto level = levels.begin(); level != levels.end();) {
        // `last` moves on while the next index is exactly one higher. From 1 in {1, 2, 3, 4, 6} it
        // stops at 4, giving "1-4", and 6 then stands alone as "6".
        auto last = level;
        while (std::next(last) != levels.end() && *std::next(last) == *last + 1)
            ++last;
        runs.push_back(last == level ? fmt::format("{}", *level) : fmt::format("{}-{}", *level, *last));
        level = std::next(last);
    }
    return fmt::format("{}", fmt::join(runs, ","));
}

/// Every record the depot sells, in the order of its lists.
std::vector<std::string> EverythingOnSale() {
    std::vector<std::string> names;
    const auto add = [&names](const auto& records) {
        for (const ShopData* data : records)
            if (data->enabled && data->showInShop)
                names.push_back(data->dataId);
    };
    add(LoadManager::TrainsData());
    add(LoadManager::CarriagesData());
    add(LoadManager::WeaponsData());
    add(LoadManager::AbilitiesData());
    return names;
}

// Depth first, and the first match wins. An inactive node ends the search of its whole branch, so
// a button that exists but is hidden counts as absent.
const Node* FindActive(const Node& node, const std::string& name) {
    if (!node.IsActiveInTree())
        return nullptr;
    if (node.Name() == name)
        return &node;
    for (const auto& child : node.Children())
        if (const Node* found = FindActive(*child, name))
            return found;
    return nullptr;
}

class Campaign {
public:
    Campaign(Driver& driver, const CampaignOptions& options, std::ostream& out)
        : _driver(driver), _options(options), _out(out), _hands(driver), _shopper(driver) {}

    void Run() {
        _driver.Until(ByText{"Start"});
        _driver.Tap(ByText{"Start"});
        ReachDepot();
        _levels = LevelsOfTheLine();
        for (int battles = 1;; ++battles) {
            // Tested before the limit, so a campaign won in battle 35 is still reported as won
            // when the counter has reached 36. An empty line counts as won at once, which keeps
            // FurthestOpen from reading the front of an empty vector.
            if (WonAll()) {
                _out << fmt::format("won all {} levels in {} battles\n", _levels.size(), battles - 1);
                TellWhatWon();
                TellDeals();
                TellSight();
                return;
            }
            if (battles > MostBattles)
                Stuck(fmt::format("stuck at level {}: {} battles were not enough to win all {}", FurthestOpen(),
                                  MostBattles, _levels.size()));
            // Idle stops both the shopping and the hands in battle, KeepTrain only the shopping,
            // HandsOff only the hands.
            const auto bought = _options.Idle || _options.KeepTrain ? std::vector<Purchase>{} : _shopper.Shop();
            // Taken after the shopping and before the battle, so that it names what really rides.
            const Loadout loadout = LoadoutOf(_driver.GetScene());
            const Battle battle = Play(FurthestOpen());
            _out << fmt::format("battle {:2}: level {:2} {:4} {:4.0f} s, armor {:3} %, reward {:5}, depot: {}\n",
                                battles, battle.Level, battle.Won ? "won" : "lost", battle.Seconds, battle.ArmorPercent,
                                battle.Reward, Told(bought));
            // The text always holds at least its semicolon, so it differs from the empty start
            // value and the first battle always prints its train.
            if (loadout.Text != _lastLoadout)
                _out << fmt::format("           train {}\n", loadout.Text);
            _lastLoadout = loadout.Text;
            if (battle.Won)
                for (const std::string& record : loadout.Records)
                    _wonWith[record].insert(battle.Level);
            // Sent out before the checks below may throw, so the last battle's line is not held
            // back.
            _out.flush();
            _defeatsInARow = battle.Won ? 0 : _defeatsInARow + 1;
            _shopper.Remember(battle.Won, battle.ArmorPercent);
            if (_defeatsInARow >= MostDefeatsInARow)
                Stuck(fmt::format("stuck at level {}: lost it {} times in a row", battle.Level, _defeatsInARow));
        }
    }

private:
    // Begins in the depot's hall and ends there again, so that the next round can start the same
    // way.
    Battle Play(int level) {
        WaitForFuel();
        TapWhenShown("RoadmapButton");
        // The depot may first advise more equipment; a player reads it and goes on.
        if (TryTapFor("HelpEquipOk", TapSeconds * 3))
            TapWhenShown("RoadmapButton");
        TapWhenShown(fmt::format("Level{}", level));
        TapWhenShown("PlayButton");
        const double start = _driver.Elapsed();
        _driver.AfterFrame = [this] { _sight.Look(_driver.GetScene(), _driver.FrameSeconds()); };
        bool shot = false;
        Battle battle{.Level = level};
        for (;;) {
            Scene& scene = _driver.GetScene();
            // The result is known only by which button is active in the scene; the win's button is
            // looked for first.
            const bool won = FindActive(scene.Root(), "WinOk");
            if (won || FindActive(scene.Root(), "DefeatOk")) {
                battle.Won = won;
                break;
            }
            if (_driver.Elapsed() - start > LongestBattle)
                throw std::runtime_error(
                    fmt::format("level {} did not end within {} minutes", level, LongestBattle / 60));
            if (!_options.Idle && !_options.HandsOff)
                _hands.Act();
            // At most one picture a battle, and none if it ends before enough raiders are in view
            // or the time has passed.
            if (_options.Shots && !shot &&
                (std::ssize(FightingInView(scene)) >= ShotWithRaiders || _driver.Elapsed() - start > ShotBySeconds)) {
                _driver.Shot(*_options.Shots / fmt::format("level{:02}-battle.png", level));
                shot = true;
            }
            _driver.Wait(LookEvery);
        }
        // Taken off before the result is dismissed, so that the frames of the depot are not
        // counted as sight of a battle.
        _driver.AfterFrame = nullptr;
        _sight.EndBattle();
        battle.Seconds = _driver.Elapsed() - start;
        // The armor and the reward are read while the result is still up, before its button leads
        // back to the depot.
        battle.ArmorPercent = TrainArmorPercent();
        battle.Reward = StorageManager::Player().LastBattleSoft;
        _driver.Wait(TapSeconds);
        if (_options.Shots && battle.Won)
            _driver.Shot(*_options.Shots / fmt::format("level{:02}-won.png", level));
        TapWhenShown(battle.Won ? "WinOk" : "DefeatOk");
        ReachDepot();
        return battle;
    }

    /// Which of the depot's wares rode in a won battle, and in which levels; and which never did.
    void TellWhatWon() {
        // Only wares on sale are sorted into the two lists; a record that won but is not sold
        // appears in neither.
        std::vector<std::string> rode;
        std::vector<std::string> never;
        for (const std::string& record : EverythingOnSale()) {
            const auto won = _wonWith.find(record);
            if (won == _wonWith.end())
                never.push_back(record);
            else
                rode.push_back(fmt::format("{} {}", record, Runs(won->second)));
        }
        _out << fmt::format("won with {}\n", fmt::join(rode, "; "));
        _out << (never.empty() ? std::string("every item rode in a win\n")
                               : fmt::format("never in a winning train: {}\n", fmt::join(never, ", ")));
    }

    /// The visit's purchases, upgrades, spares fitted and re-couplings, counted for the summary.
    std::string Told(const std::vector<Purchase>& done) {
        std::vector<std::string> labels;
        for (const Purchase& purchase : done) {
            // Each call adds to the campaign's totals, so a visit must be told exactly once.
            ++_deals[purchase.Kind];
            labels.push_back(purchase.Label);
        }
        return labels.empty() ? std::string("nothing") : fmt::format("{}", fmt::join(labels, ", "));
    }

    // A kind of deal that never happened reads as 0, since the map creates the missing entry on
    // access.
    void TellDeals() {
        _out << fmt::format("in the depot: bought {}, upgraded {}, spare guns fitted {}, spare parts re-coupled {}\n",
                            _deals[Deal::Buy], _deals[Deal::Upgrade], _deals[Deal::Fit], _deals[Deal::Recouple]);
    }

    void TellSight() {
        _out << _sight.DetailLine() << "\n" << _sight.Line() << "\n";
        _out.flush();
    }

    /// Tells what the player saw so far, then gives up.
    [[noreturn]] void Stuck(const std::string& why) {
        TellSight();
        throw std::runtime_error(why);
    }

    /// Closes what the depot greets a player with, up to the hall.
    void ReachDepot() {
        for (double waited = 0; !FindActive(_driver.GetScene().Root(), "RoadmapButton"); waited += TapSeconds) {
            if (waited > Patience * 6)
                throw std::runtime_error("the depot did not open");
            _driver.Wait(TapSeconds);
        }
        // The offer does not always come, so failing to find it within a second is no error.
        TryTapFor("OfferClose", TapSeconds * 2);
    }

    void WaitForFuel() {
        const int minutes = LoadManager::Config()->addFuelMinutes;
        // One absence may not be enough, so they repeat, each of the configured minutes, until
        // there is at least one fuel.
        while (StorageManager::Player().GetCurrency(CurrencyType::Fuel) <= 0)
            _driver.Away(minutes);
        _driver.Wait(TapSeconds);
    }

    /// The indexes of the levels from the first on, each unlocking the next.
    static std::vector<int> LevelsOfTheLine() {
        std::vector<int> line;
        for (const LevelData* level = LoadManager::Config()->startLevel; level && std::ssize(line) <= LongestLine;
             level = level->nextLevel)
            line.push_back(level->index);
        return line;
    }

    bool IsOnTheLine(const Level& level) const { return std::ranges::find(_levels, level.Index) != _levels.end(); }

    // Takes the highest index as the furthest, so indexes are expected to rise along the line.
    // Open levels off the line are passed over, and the first level is the answer when none is
    // open.
    int FurthestOpen() const {
        int furthest = _levels.front();
        for (const LevelPtr& level : StorageManager::Player().GameLevels)
            if (level->Enabled && IsOnTheLine(*level))
                furthest = std::max(furthest, level->Index);
        return furthest;
    }

    // Compares counts, so it relies on the player's record holding each level once.
    bool WonAll() const {
        return std::ranges::count_if(StorageManager::Player().GameLevels, [this](const LevelPtr& level) {
                   return IsOnTheLine(*level) && level->Complited;
               }) == std::ssize(_levels);
    }

    int TrainArmorPercent() {
        const Game* game = _driver.GetScene().Find<Game>();
        double armor = 0;
        double full = 0;
        for (const auto& part : game->Train()->Carriages()) {
            // Armor below zero counts as none, so that a wrecked part does not take away from the
            // others.
            armor += std::max(part->Armor(), 0.f);
            full += part->MaxArmor();
        }
        // The share is of the summed armor, not a mean of the parts' shares, and is cut down to a
        // whole number: 150 of 400 gives 37. A train without any armor to lose gives 0 and avoids
        // a division by zero.
        return full > 0 ? static_cast<int>(armor * 100 / full) : 0;
    }

    // For buttons that the campaign cannot go on without; TryTapFor is for those that may be
    // missing.
    void TapWhenShown(const std::string& name, double patience = Patience) {
        if (!TryTapFor(name, patience))
            throw std::runtime_error(fmt::format("@{} could not be pressed within {} seconds", name, patience));
        _driver.Wait(TapSeconds);
    }

    // The driver's runtime error on a press is taken as "not yet" and tried again after a quarter
    // of a second. With 1 second there are five tries, at 0, 0.25, 0.5, 0.75 and 1. Even zero
    // seconds gives one try.
    bool TryTapFor(const std::string& name, double seconds) {
        for (double waited = 0; waited <= seconds; waited += LookEvery) {
            try {
                _driver.Tap(ByName{name});
                return true;
            } catch (const std::runtime_error&) {
                _driver.Wait(LookEvery);
            }
        }
        return false;
    }

    // The driver, options and stream belong to the caller and must outlive the campaign.
    Driver& _driver;
    const CampaignOptions& _options;
    std::ostream& _out;
    BattleHands _hands;
    Shopper _shopper;
    int _defeatsInARow = 0;
    std::vector<int> _levels;
    std::string _lastLoadout;
    /// The levels won with each record in the train.
    std::map<std::string, std::set<int>> _wonWith;
    std::map<Deal, int> _deals;
    Sight _sight;
};

} // namespace

void RunCampaign(Driver& driver, const CampaignOptions& options, std::ostream& out) {
    if (options.Shots)
        std::filesystem::create_directories(*options.Shots);
    try {
        Campaign(driver, options, out).Run();
    } catch (const std::exception& error) {
        // Whatever standard exception ended the campaign leaves here as a runtime error, its
        // message first and then the screen as the driver describes it.
        throw std::runtime_error(fmt::format("{}\nOn the screen:\n{}", error.what(), driver.DescribeScreen()));
    }
}

} // namespace cinderline
