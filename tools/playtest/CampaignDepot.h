#pragma once

#include "data/Item.h"

#include <functional>
#include <string>
#include <vector>

namespace cinderline {

class Carriage;
class Driver;
class Game;
class Node;
class UIController;
class Weapon;
class WeaponSlot;
struct EnemyData;
struct ShopData;
struct WeaponData;

/// A player in the depot with coins to spend: each visit it buys or upgrades, by taps on the depot's controls,
/// whatever adds the most to the train's fighting strength for its price, and saves up for a dear carriage, engine
/// or gun that is worth the wait. It spends soft money only.
class Shopper {
public:
    explicit Shopper(Driver& driver) : _driver(driver) {}

    /// Spends what is worth spending now; says what it got.
    std::vector<std::string> Shop();

private:
    struct Choice {
        std::string Label;
        int Price = 0;
        /// How much it adds to the train's strength.
        double Gain = 0;
        std::function<void()> Carry;
    };

    /// The raiders of the level to be played next, each with the armor it brings.
    void MeetNextFoes();
    /// The share of a gun's damage that tells against them.
    double Telling(const WeaponData& weapon) const;
    double GunDps(const Weapon* weapon) const;
    std::vector<Choice> Choices();
    void AddWeaponChoices(std::vector<Choice>& choices);
    void AddPartChoices(std::vector<Choice>& choices);
    void AddAbilityChoices(std::vector<Choice>& choices);

    // What the train can do now.
    double Dps() const;
    double Armor() const;
    int SlotCount() const;
    double Strength(double dps, double armor) const { return dps * armor; }
    double GainOf(double dps, double armor) const;
    bool CanUpgrade(const Item& item) const;
    /// As far as upgrades may take an item of that record at the player's level.
    int HighestLevelNow(const ShopData& data) const;

    // Taps on the depot's controls.
    void MountSpare(int part, int slot, int id);
    void BuyForSlot(int part, int slot, const std::string& record);
    void UpgradeInSlot(int part, int slot);
    void BuyCarriage(const std::string& record);
    void ReplaceCarriage(int part, const std::string& record);
    void UpgradePart(int part);
    void BuyLocomotive(const std::string& record);
    void BuyAbility(int slot, const std::string& record);
    void UpgradeAbility(int slot);

    void OpenView(const std::string& button);
    void BackToHall();
    void LookAt(int part);
    void SelectSlot(int part, int slot);
    void TapRow(const std::function<bool(const Item&)>& matches);
    void Buy();
    void Upgrade();
    void TapNode(const Node& node);
    void Tap(const std::string& name);
    bool TryTap(const std::string& name);

    Game& TheGame() const;
    UIController& Controller() const;
    int Soft() const;

    Driver& _driver;
    std::vector<std::pair<const EnemyData*, double>> _foes;
};

} // namespace cinderline
