#pragma once

#include "data/Enums.h"
#include "data/Item.h"

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace cinderline {

class Carriage;
class Driver;
class Game;
class Node;
class UIController;
class Weapon;
class WeaponSlot;
struct CarriageData;
struct EnemyData;
struct LevelData;
struct ShopData;
struct WeaponData;

/// What a visit to the depot did for the train.
enum class Deal {
    Buy,
    Upgrade,
    /// A spare gun of the player's own mounted in a slot.
    Fit,
    /// A spare carriage or engine of the player's own put back in the train.
    Recouple,
};

struct Purchase {
    Deal Kind = Deal::Buy;
    std::string Label;
};

/// A player in the depot with coins to spend: each visit it buys, upgrades or brings back a spare, by taps on the
/// depot's controls, whatever adds the most to the train's fighting strength for its price, and saves up for a dear
/// carriage, engine or gun that is worth the wait, spending meanwhile only what does not put it off. It neither
/// upgrades what it is saving up to replace nor buys a part while a spare of its own would do, and a part it brings
/// in rides one battle at least. Seats for paying passengers are worth the fares they are likely to earn. It spends
/// soft money only.
class Shopper {
public:
    explicit Shopper(Driver& driver) : _driver(driver) {}

    /// Spends what is worth spending now; says what it did.
    std::vector<Purchase> Shop();
    /// How a battle ended: fares are only as good as the wins that pay them.
    void Remember(bool won, int armorPercent);

private:
    struct Choice {
        Deal Kind = Deal::Buy;
        std::string Label;
        int Price = 0;
        /// How much it adds to the train's strength.
        double Gain = 0;
        /// The fares it adds, or takes away, over the battles still to come.
        double Fares = 0;
        /// The owned item that it takes out of the train, or that it upgrades; 0 for none.
        int Displaces = 0;
        int Improves = 0;
        std::function<void()> Carry;
    };

    /// A locomotive or carriage that may take a place in the train: a spare of the player's own, or one for sale
    /// bought up to a level.
    struct PartOffer {
        const CarriageData* Data = nullptr;
        int Level = 0;
        int Price = 0;
        /// The spare's item id; 0 for one to buy.
        int SpareId = 0;

        /// "buy Coach 2", "re-couple Coach 3".
        std::string Label() const;
    };

    /// What a part of that record would bring in a place of the train: the guns that carry over from the part it
    /// replaces, slot by slot where the classes agree, and guns like the train's own in the slots left empty.
    struct PartFit {
        double Dps = 0;
        int Seats = 0;
        /// The coins for the guns of the empty slots that no spare gun fills.
        int GunsPrice = 0;
    };

    /// What the carriage that adds the most for its price would bring, coupled at the end.
    struct Coupling {
        double Dps = 0;
        double Armor = 0;
        int Price = 0;
    };

    /// The level to be played next, and its raiders, each with the armor it brings.
    void MeetNextLevel();
    /// The share of a gun's damage that tells against them.
    double Telling(const WeaponData& weapon) const;
    double GunDpsOf(const WeaponData& data, int level) const;
    double GunDps(const Weapon* weapon) const;
    /// What a gun in a slot of that class adds, going by the guns the train has in such slots.
    double ClassDps(SlotType type) const;
    const std::vector<SlotType>& SlotsOf(const std::string& record);
    /// A part of `record` in the place of `replaced`, or coupled at the end for none.
    PartFit FitOf(const std::string& record, const Carriage* replaced);
    /// The owned spares and the records for sale that may go where a part of that kind is: locomotives or
    /// carriages.
    std::vector<PartOffer> PartOffers(bool locomotives) const;
    Coupling BestCoupling();
    double PartDps(const Carriage& part) const;
    /// Passengers the train carries now.
    int Seats() const;
    /// Coins that `passengers` more seats are likely to earn before the line ends.
    double FaresOf(int passengers) const;
    /// The part's record, with its place in the train where another part has the same one.
    std::string PlaceName(int part) const;
    std::vector<Choice> Choices();
    /// The item ids of the train's parts.
    std::set<int> PartIds() const;
    void AddWeaponChoices(std::vector<Choice>& choices);
    void AddPartChoices(std::vector<Choice>& choices);
    void AddLocomotiveChoices(std::vector<Choice>& choices);
    void AddAbilityChoices(std::vector<Choice>& choices);

    // What the train can do now.
    double Dps() const;
    double Armor() const;
    double Strength(double dps, double armor) const { return dps * armor; }
    double GainOf(double dps, double armor) const;
    /// What the locomotive's armor counts for against the rest of the train's.
    double EngineArmorWorth() const;
    bool CanUpgrade(const Item& item) const;
    /// As far as upgrades may take an item of that record at the player's level.
    int HighestLevelNow(const ShopData& data) const;

    // Taps on the depot's controls.
    void MountSpare(int part, int slot, const Item& spare);
    void BuyForSlot(int part, int slot, const std::string& record);
    void UpgradeInSlot(int part, int slot);
    /// Buys a part of that record, or brings back the spare, for the part at that index; one past the last couples
    /// it at the end.
    void TakePart(int part, const PartOffer& offer);
    void UpgradePart(int part);
    void BuyAbility(int slot, const std::string& record);
    void UpgradeAbility(int slot);

    void OpenView(const std::string& button);
    void BackToHall();
    void LookAt(int part);
    void SelectSlot(int part, int slot);
    /// The part at that index, or the connector behind the last one for one past it.
    void SelectPlace(int part);
    void TapRow(const std::function<bool(const Item&)>& matches);
    void Buy();
    void Upgrade();
    void Equip();
    void TapNode(const Node& node);
    void Tap(const std::string& name);
    bool TryTap(const std::string& name);

    Game& TheGame() const;
    UIController& Controller() const;
    int Soft() const;

    Driver& _driver;
    std::vector<std::pair<const EnemyData*, double>> _foes;
    /// The level to be played next: its fare a passenger, and how many levels are left from it.
    const LevelData* _next = nullptr;
    int _levelsLeft = 0;
    /// The slot classes of each part's record, as its free copy in the depot shows them.
    std::unordered_map<std::string, std::vector<SlotType>> _slots;
    /// The parts changed in this visit, which it does not change again.
    std::set<int> _settled;
    /// The parts brought into the train in the last visit, which stay for a battle at least.
    std::set<int> _fresh;
    /// The share of armor that each of the last few battles left, 0 for a lost one.
    std::deque<double> _spareArmor;
    bool _engineFell = false;
};

} // namespace cinderline
