/*
 * Chooses and carries out the purchases of a depot visit, reading the game's data to decide but
 * changing it through taps alone. Shop first studies the next level, then in each round lists the
 * possible deals, ranks them by worth for their price, and runs the taps stored in the best one it
 * can pay for. The estimates weigh damage, armor and fares against the train as it stands, so the
 * list is built anew after each deal. Remember feeds in the results of past battles, which shift
 * the worth of fares and of the locomotive's armor.
 */
#include "CampaignDepot.h"

#include "Driver.h"
#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/AbilityData.h"
#include "data/records/CarriageData.h"
#include "data/records/ConfigData.h"
#include "data/records/EnemyData.h"
#include "data/records/LevelData.h"
#include "data/records/WeaponData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiRect.h"
#include "game/Game.h"
#include "ui/UIController.h"
#include "ui/battle/UIAbility.h"
#include "ui/depot/UIItemV2.h"
#include "world/train/Connector.h"
#include "world/train/Train.h"
#include "world/train/WeaponSlot.h"
#include "world/weapons/Weapon.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <numeric>
#include <unordered_set>

namespace cinderline {
namespace {

/// Enough for the busiest visit; a guard against a choice that keeps failing.
constexpr int MostPurchasesAVisit = 30;
/// A dearer choice is saved up for when the next battles are likely to pay for it.
constexpr double SaveUpBattles = 1.5;
/// What a new carriage's empty slots are worth until guns are bought for them.
constexpr double GunDpsForEmptySlot = 18;
// Added to a part's price for each slot that neither a carried nor a spare gun fills, so that a
// part with many bare slots does not look cheaper than it is.
constexpr int GunPriceForEmptySlot = 90;
/// An ability's worth in the train's terms: splash damage dealt to this many raiders a use, or repair and shield
/// armor this many times in a battle.
constexpr double RaidersASplash = 2;
// A repair of 50 armor counts as 150 armor on the train.
constexpr double MendsABattle = 3;
/// The share of the train's damage that a freeze or a stun saves, roughly, at full strength.
constexpr double FreezeWorth = 0.25;
// Lightning gets this on top of its splash: 0.1 of a train's 100 damage a second adds 10.
constexpr double StunWorth = 0.1;
/// What a second target of a gun, or a splash, is worth against a level's raiders, who come in groups.
constexpr double CrowdShare = 0.4;
// Targets past this number add nothing: a gun with five targets counts like one with three, 1 +
// 0.4 * 2 = 1.8.
constexpr int MostInACrowd = 3;
constexpr double SplashShare = 0.4;
/// Fares count over this many battles at most. They are paid only for a won battle, and only for the seats of a
/// carriage still standing at its end, so they count at the share of armor that the last few battles left.
constexpr int FareBattles = 5;
// Remember drops the oldest result once there are more than this.
constexpr int BattlesRemembered = 3;
/// A battle lost with this much armor still standing was lost with the locomotive, whose armor then counts the more.
constexpr int EngineFellAbovePercent = 25;
// Multiplies gains in the locomotive's armor, from its upgrades and from its replacement, while
// the last battle remembered was such a loss.
constexpr double FallenEngineArmorWorth = 3;
/// A guard against levels that unlock each other in a ring.
constexpr int LongestLine = 1000;
/// Time for the camera to arrive at a part, for a popup to open, and for a tap to be seen.
constexpr double CameraSeconds = 1.2;
constexpr double PopupSeconds = 0.6;
constexpr double TapSeconds = 0.4;
// Seconds of waiting after which Tap and BackToHall give up and throw.
constexpr double Patience = 5;
// The pause between two tries while waiting for a button or for the hall.
constexpr double Look = 0.1;
/// Places tried across a node, each way, for one that a tap reaches.
constexpr int NodeGrid = 5;
constexpr std::array TouchLayers{PhysicsLayer::Touch};

// Seats exist only on windows, which in turn count for no damage in GunDpsOf, so a swap between a
// gun and a window trades damage for fares.
int SeatsOf(const WeaponData& data, int level) {
    return data.wtype == WeaponType::Window ? data.passengers.At(level) : 0;
}

// Levels are stored from 0 and shown from 1.
std::string Named(const Item& item) {
    return fmt::format("{} {}", item.DataId, item.Level + 1);
}

/// The depot folds owned items of one record and level into one row, showing any one of them.
std::function<bool(const Item&)> SpareLike(const Item& spare) {
    // Matches by record and level rather than by id, since the row may show a different item of
    // the same kind. The values are copied, so the returned function does not depend on the spare
    // it was made from.
    return [record = spare.DataId, level = spare.Level](const Item& item) {
        return item.Id > Item::NewId && !item.Used && item.DataId == record && item.Level == level;
    };
}

// The price at an index is what it costs to reach that level from the one before; index 0 is the
// purchase itself. Past the end it gives 0, which CanUpgrade takes as not for sale.
int PriceAt(const ShopData& data, int index) {
    return index < std::ssize(data.prices) ? static_cast<int>(data.prices[index].value) : 0;
}

bool IsOffered(const ShopData& data, int playerLevel) {
    return data.enabled && data.showInShop && data.minPlayerLevel <= playerLevel &&
           StorageManager::Player().GetItemsCount(data.dataId) < data.maxCount && !data.prices.empty() &&
           data.prices.front().currency == CurrencyType::Soft;
}

/// Damage a second that an ability adds at that level, or armor that it restores or shields, in the train's terms.
std::pair<double, double> AbilityWorth(const AbilityData& data, int level, double trainDps) {
    // Uses in a minute, with cooldowns under a second counted as one second, which also keeps a
    // zero from dividing.
    const double uses = 60 / std::max(data.coolDown, 1.f);
    switch (data.type) {
    case AbilityType::Fireball:
        // With 90 splash damage and a cooldown of 30, there are 2 uses a minute: 90 * 2 * 2 / 60 =
        // 6 damage a second.
        return {static_cast<const AbilityFireBallData&>(data).splashDamage.AtOrFirst(level) * RaidersASplash * uses /
                    60,
                0};
    case AbilityType::Lightning:
        return {static_cast<const AbilityLightningData&>(data).splashDamage.AtOrFirst(level) * RaidersASplash * uses /
                        60 +
                    trainDps * StunWorth,
                0};
    // A freeze deals no damage itself and is counted as a share of the train's: 100 damage a
    // second and a freeze of 40 percent give 100 * 0.25 * 0.4 = 10.
    case AbilityType::Iceball:
        return {trainDps * FreezeWorth *
                    static_cast<const AbilityIceBallData&>(data).splashFreezePercent.AtOrFirst(level) / 100,
                0};
    case AbilityType::Repair:
        return {0, static_cast<const AbilityRepairData&>(data).repair.AtOrFirst(level) * MendsABattle};
    case AbilityType::Shield:
        return {0, static_cast<const AbilityShieldData&>(data).shield.AtOrFirst(level) * MendsABattle};
    }
    // A type without a case is worth nothing, so Shop passes over it.
    return {0, 0};
}

} // namespace

// Returns the deals that took effect, in the order they were made. The next level must be known
// before any choice is weighed, and the ids of the parts are noted first so that the newly coupled
// ones can be told at the end.
std::vector<Purchase> Shopper::Shop() {
    MeetNextLevel();
    _settled.clear();
    const std::set<int> before = PartIds();
    std::vector<Purchase> done;
    std::unordered_set<std::string> failed;
    // At least 1, so a player without a last reward still has a small sum to reckon with when
    // saving up.
    const int reward = std::max(StorageManager::Player().LastBattleSoft, 1);
    for (int round = 0; round < MostPurchasesAVisit; ++round) {
        auto choices = Choices();
        // Fares are worth what their coins would buy at the best rate the depot offers now.
        double rate = 0;
        // A choice with a gain of 30 for 60 coins sets a rate of 0.5, and then 40 coins of fares
        // are worth 20. Free choices are left out, having no rate. If nothing priced brings a
        // gain, the rate stays 0 and fares count for nothing.
        for (const Choice& choice : choices)
            if (choice.Price > 0 && choice.Gain > 0)
                rate = std::max(rate, choice.Gain / choice.Price);
        const auto worth = [rate](const Choice& choice) { return choice.Gain + choice.Fares * rate; };
        // Best worth for a coin first. A free choice is divided by 1, and equal ones keep the
        // order in which Choices lists them.
        std::ranges::stable_sort(choices, std::greater{},
                                 [&](const Choice& choice) { return worth(choice) / std::max(choice.Price, 1); });
        // Saving up for a dearer choice leaves to spend now what the next battle's reward makes up for, and
        // nothing on upgrading what that choice would take out of the train.
        int spendable = Soft();
        std::set<int> leaving;
        const Choice* taken = nullptr;
        for (const Choice& choice : choices) {
            // Choices that improve no owned item carry 0 here, which is never in the set because
            // only ids above 0 are added.
            if (worth(choice) <= 0 || failed.contains(choice.Label) || leaving.contains(choice.Improves))
                continue;
            if (choice.Price <= spendable) {
                taken = &choice;
                break;
            }
            if (choice.Price <= Soft() + reward * SaveUpBattles) {
                // With 100 coins and a reward of 80, a choice at 150 is within reach (100 + 120)
                // and leaves 100 + 80 - 150 = 30 to spend now; one at 210 leaves nothing. The
                // upper bound keeps a later, cheaper goal from loosening what an earlier one has
                // set.
                spendable = std::clamp(Soft() + reward - choice.Price, 0, spendable);
                if (choice.Displaces > 0)
                    leaving.insert(choice.Displaces);
            }
        }
        if (!taken)
            break;
        const int soft = Soft();
        // The state before the deal, to be compared with the state after it.
        const double strength = Strength(Dps(), Armor());
        const int seats = Seats();
        try {
            // The pointer leads into this round's list, which must stay untouched until the deal
            // is recorded.
            taken->Carry();
        } catch (const std::runtime_error& error) {
            // The label is added so that the error tells which deal got stuck, not just which
            // button.
            throw std::runtime_error(fmt::format("{}: {}", taken->Label, error.what()));
        }
        BackToHall();
        // The taps alone prove nothing, so the deal counts as done only if coins, strength or
        // seats have moved. Otherwise its label is barred for the rest of the visit, or the same
        // best choice would come up again round after round.
        if (Soft() < soft || Strength(Dps(), Armor()) != strength || Seats() != seats)
            done.push_back({taken->Kind, taken->Label});
        else
            failed.insert(taken->Label);
    }
    // Parts coupled in this visit are kept from replacement during the next one. The old set has
    // to last until here, as the choices above consult it.
    _fresh.clear();
    std::ranges::set_difference(PartIds(), before, std::inserter(_fresh, _fresh.end()));
    return done;
}

// The ordered set matters: Shop passes it to set_difference, which needs sorted input.
std::set<int> Shopper::PartIds() const {
    std::set<int> ids;
    for (const auto& part : TheGame().Train()->Carriages())
        ids.insert(part->GetItem()->Id);
    return ids;
}

// Fills what Telling and FaresOf rely on. When no level has the player's current index, there are
// no foes and no level, so guns are judged by their plain damage and crowd bonus, and fares are
// worth 0.
void Shopper::MeetNextLevel() {
    _foes.clear();
    _next = nullptr;
    _levelsLeft = 0;
    const int next = StorageManager::Player().CurrentGameLevel();
    for (const LevelData* level : LoadManager::LevelsData())
        if (level->index == next)
            _next = level;
    if (!_next)
        return;
    // Counts the next level itself too, so the last level gives 1.
    for (const LevelData* level = _next; level && _levelsLeft < LongestLine; level = level->nextLevel)
        ++_levelsLeft;
    // A raider type is entered once for each time it is listed in a wave, so frequent ones weigh
    // more in Telling.
    for (const SpawnPointData& wave : _next->spawnPoints)
        for (const EnemyData* foe : wave.Enemies)
            if (foe)
                _foes.emplace_back(foe, foe->maxArmor.At(_next->enemyLevel));
}

// The factor by which a gun's listed damage counts against the next level: the share of the
// raiders' armor that it can target, less their resistance, times a crowd bonus. With foes of 300
// and 100 armor, a gun that targets only the first at a resistance of 0.2 tells 240 / 400 = 0.6; a
// second target raises that by 1.4 to 0.84.
double Shopper::Telling(const WeaponData& weapon) const {
    double told = 0;
    double all = 0;
    for (const auto& [foe, armor] : _foes) {
        all += armor;
        if (std::ranges::find(weapon.enemyTypes, foe->enemyType) != weapon.enemyTypes.end())
            told += armor * (1 - foe->Resistance(DamageType::Base, weapon.wtype));
    }
    const double crowd =
        1 + CrowdShare * (std::min(weapon.targetsCount, MostInACrowd) - 1) + (weapon.sRadius > 0 ? SplashShare : 0);
    return (all > 0 ? told / all : 1) * crowd;
}

double Shopper::GunDpsOf(const WeaponData& data, int level) const {
    return data.wtype == WeaponType::Window ? 0 : data.dps.At(level) * Telling(data);
}

// An empty slot passes null and counts as 0.
double Shopper::GunDps(const Weapon* weapon) const {
    const auto* data = weapon ? weapon->GetItem()->DataAs<WeaponData>() : nullptr;
    return data ? GunDpsOf(*data, weapon->GetItem()->Level) : 0;
}

// The damage to expect from a gun yet to be bought for a slot of this class: the mean of those the
// train now carries in such slots, windows left out, or a fixed guess when it has none.
double Shopper::ClassDps(SlotType type) const {
    double dps = 0;
    int guns = 0;
    for (const auto& part : TheGame().Train()->Carriages())
        for (const auto& slot : part->WeaponSlots)
            if (slot->SType == type && slot->GetWeapon() && !slot->GetWeapon()->IsWindow()) {
                dps += GunDps(slot->GetWeapon());
                ++guns;
            }
    return guns > 0 ? dps / guns : GunDpsForEmptySlot;
}

// Looks the slots up once for each record and remembers them, including an empty list when there
// is no copy to look at.
const std::vector<SlotType>& Shopper::SlotsOf(const std::string& record) {
    auto known = _slots.find(record);
    if (known == _slots.end()) {
        // The depot's free copy of the part shows its slots.
        const bool engine = dynamic_cast<const TrainData*>(LoadManager::GetItemData(record));
        const Carriage* copy = engine ? LoadManager::GetTrain(record) : LoadManager::GetCarriage(record);
        std::vector<SlotType> slots;
        if (copy)
            for (const auto& slot : copy->WeaponSlots)
                slots.push_back(slot->SType);
        known = _slots.emplace(record, std::move(slots)).first;
    }
    return known->second;
}

// Estimates a part's guns as if it took the place of the replaced one, or were added when that is
// null. A gun stays if the slot at the same index has its class; the rest are filled from spares,
// then at an assumed price. Say the old part has guns of two classes, 20 and 12 damage, and the
// new one two slots of the first class: the 20 stays, and with no spare or other gun of that class
// the second slot counts as 20 more for 90 coins.
Shopper::PartFit Shopper::FitOf(const std::string& record, const Carriage* replaced) {
    const std::vector<SlotType>& slots = SlotsOf(record);
    // The spare guns of each class, the best first, fill the empty slots before any gun is bought for them.
    std::map<SlotType, std::vector<double>> spares;
    for (const ItemPtr& spare : StorageManager::Player().GetItems(ItemType::Weapon))
        if (const auto* data = spare->DataAs<WeaponData>(); data && !spare->Used && data->wtype != WeaponType::Window)
            spares[data->stype].push_back(GunDpsOf(*data, spare->Level));
    PartFit fit;
    std::vector<SlotType> empty;
    const int held = replaced ? static_cast<int>(replaced->WeaponSlots.size()) : 0;
    // Runs over the longer of the two slot lists, so that guns beyond the new part's last slot
    // still go spare.
    for (int s = 0; s < std::max(held, static_cast<int>(slots.size())); ++s) {
        const Weapon* gun = s < held ? replaced->WeaponSlots[s]->GetWeapon() : nullptr;
        const bool carried = gun && s < std::ssize(slots) && gun->SType() == slots[s];
        if (carried) {
            fit.Dps += GunDps(gun);
            fit.Seats += gun->Passengers();
        } else if (s < std::ssize(slots)) {
            empty.push_back(slots[s]);
        }
        // A gun that finds no slot of its class in the new part goes spare.
        if (gun && !carried && !gun->IsWindow())
            spares[gun->SType()].push_back(GunDps(gun));
    }
    // Sorted only now, as guns displaced in the loop above compete with the spares already owned.
    for (auto& [type, guns] : spares)
        std::ranges::sort(guns, std::greater{});
    for (const SlotType type : empty) {
        std::vector<double>& guns = spares[type];
        if (guns.empty()) {
            fit.Dps += ClassDps(type);
            fit.GunsPrice += GunPriceForEmptySlot;
        } else {
            fit.Dps += guns.front();
            // A spare is used up once it fills a slot, so one gun is not counted twice in the same
            // part.
            guns.erase(guns.begin());
        }
    }
    return fit;
}

std::string Shopper::PartOffer::Label() const {
    return fmt::format("{} {} {}", SpareId ? "re-couple" : "buy", Data->dataId, Level + 1);
}

// Lists unused spares, at no price, and then the parts for sale. A locomotive whose first price is
// 0 is not offered for purchase.
std::vector<Shopper::PartOffer> Shopper::PartOffers(bool locomotives) const {
    const Player& player = StorageManager::Player();
    std::vector<PartOffer> offers;
    for (const ItemPtr& spare : player.GetItems(locomotives ? ItemType::Train : ItemType::Carriage))
        if (const auto* data = spare->DataAs<CarriageData>(); data && !spare->Used && spare->Enabled)
            offers.push_back({.Data = data, .Level = spare->Level, .SpareId = spare->Id});
    const auto forSale = [&](const auto& records) {
        for (const CarriageData* data : records) {
            if (!IsOffered(*data, player.Level()) || (locomotives && PriceAt(*data, 0) <= 0))
                continue;
            // A new part is weighed with the upgrades that can follow at once.
            for (int level = 0, price = 0; level <= HighestLevelNow(*data); ++level) {
                // The price adds up over the levels: with prices of 100, 50 and 80, the offers
                // cost 100, 150 and 230.
                price += PriceAt(*data, level);
                offers.push_back({.Data = data, .Level = level, .Price = price});
            }
        }
    };
    if (locomotives)
        forSale(LoadManager::TrainsData());
    else
        forSale(LoadManager::CarriagesData());
    return offers;
}

double Shopper::PartDps(const Carriage& part) const {
    double dps = 0;
    for (const auto& slot : part.WeaponSlots)
        dps += GunDps(slot->GetWeapon());
    return dps;
}

int Shopper::Seats() const {
    int seats = 0;
    for (const auto& part : TheGame().Train()->Carriages())
        seats += part->GetPassengersCount();
    return seats;
}

double Shopper::EngineArmorWorth() const {
    return _engineFell ? FallenEngineArmorWorth : 1;
}

// Takes the outcome of a battle, to be given before the visit that should heed it. A loss with 40
// percent of the armor left marks the locomotive as the weak point; a win, or a loss below the
// limit, clears the mark. A lost battle is stored as 0, since it pays no fares.
void Shopper::Remember(bool won, int armorPercent) {
    _engineFell = !won && armorPercent >= EngineFellAbovePercent;
    _spareArmor.push_back(won ? armorPercent / 100.0 : 0);
    if (std::ssize(_spareArmor) > BattlesRemembered)
        _spareArmor.pop_front();
}

// Coins that the seats should bring in over the coming battles. After a win at 60 percent, a loss
// and a win at 30 percent, the share is 0.3; 10 passengers at 2 coins over 5 battles then give 30.
// With no battle remembered the share is 1, and a negative number of passengers gives the loss
// from seats removed.
double Shopper::FaresOf(int passengers) const {
    if (!_next)
        return 0;
    const double share = _spareArmor.empty()
                             ? 1
                             : std::accumulate(_spareArmor.begin(), _spareArmor.end(), 0.0) / std::ssize(_spareArmor);
    return passengers * _next->passengerReward * std::min(_levelsLeft, FareBattles) * share;
}

// Tells cars of the same record apart by their index. Shop bars failed deals by label, so two
// places sharing a name would be barred together.
std::string Shopper::PlaceName(int part) const {
    const auto& parts = TheGame().Train()->Carriages();
    const std::string& record = parts.at(part)->GetItem()->DataId;
    const bool alike =
        std::ranges::count_if(parts, [&record](const auto& other) { return other->GetItem()->DataId == record; }) > 1;
    return alike ? fmt::format("{} (car {})", record, part) : record;
}

std::vector<Shopper::Choice> Shopper::Choices() {
    std::vector<Choice> choices;
    AddWeaponChoices(choices);
    AddPartChoices(choices);
    AddLocomotiveChoices(choices);
    AddAbilityChoices(choices);
    return choices;
}

// Weighs each slot on its own: the spares that fit it, the guns for sale at the levels within
// reach, and an upgrade of what it holds. Gains are differences from the gun now mounted, so a
// weaker one comes out negative and Shop drops it unless its fares make up for that.
void Shopper::AddWeaponChoices(std::vector<Choice>& choices) {
    const Player& player = StorageManager::Player();
    const auto& parts = TheGame().Train()->Carriages();
    for (int p = 0; p < std::ssize(parts); ++p) {
        for (int s = 0; s < std::ssize(parts[p]->WeaponSlots); ++s) {
            const WeaponSlot& slot = *parts[p]->WeaponSlots[s];
            const Weapon* weapon = slot.GetWeapon();
            const double dps = GunDps(weapon);
            const int seats = weapon ? weapon->Passengers() : 0;
            // Goes into the choice as the item it displaces, so that no coins go into upgrading
            // this gun while Shop saves up for its successor.
            const int mounted = weapon ? weapon->GetItem()->Id : 0;
            const std::string where = fmt::format("{} slot {}", PlaceName(p), s + 1);
            // The locomotive keeps its guns: the train is lost with it.
            const auto fits = [&slot, engine = p == 0](const WeaponData& data) {
                return data.stype == slot.SType && !(engine && data.wtype == WeaponType::Window);
            };
            for (const ItemPtr& spare : player.GetItems(ItemType::Weapon)) {
                const auto* data = spare->DataAs<WeaponData>();
                if (spare->Used || !data || !fits(*data))
                    continue;
                choices.push_back({Deal::Fit, fmt::format("fit {} to {}", Named(*spare), where), 0,
                                   GainOf(GunDpsOf(*data, spare->Level) - dps, 0),
                                   FaresOf(SeatsOf(*data, spare->Level) - seats), mounted, 0,
                                   [this, p, s, spare] { MountSpare(p, s, *spare); }});
            }
            for (const WeaponData* data : LoadManager::WeaponsData()) {
                if (!IsOffered(*data, player.Level()) || !fits(*data))
                    continue;
                // A new gun is weighed with the upgrades that can follow at once.
                for (int level = 0, price = 0; level <= HighestLevelNow(*data); ++level) {
                    price += PriceAt(*data, level);
                    choices.push_back({Deal::Buy, fmt::format("buy {} {} for {}", data->dataId, level + 1, where),
                                       price, GainOf(GunDpsOf(*data, level) - dps, 0),
                                       FaresOf(SeatsOf(*data, level) - seats), mounted, 0,
                                       [this, p, s, level, record = data->dataId] {
                                           // The purchase comes first, because UpgradeInSlot looks
                                           // up whatever gun the slot holds by then.
                                           BuyForSlot(p, s, record);
                                           for (int upgrade = 0; upgrade < level; ++upgrade)
                                               UpgradeInSlot(p, s);
                                       }});
                }
            }
            if (weapon && CanUpgrade(*weapon->GetItem())) {
                const Item& item = *weapon->GetItem();
                const auto& data = *item.DataAs<WeaponData>();
                // The stored level counts from 0, so the next level is Level + 1 in the tables and
                // Level + 2 in the label.
                choices.push_back({Deal::Upgrade,
                                   fmt::format("upgrade {} to {} in {}", item.DataId, item.Level + 2, where),
                                   PriceAt(data, item.Level + 1),
                                   GainOf(GunDpsOf(data, item.Level + 1) - GunDpsOf(data, item.Level), 0),
                                   FaresOf(SeatsOf(data, item.Level + 1) - SeatsOf(data, item.Level)), 0, item.Id,
                                   [this, p, s] { UpgradeInSlot(p, s); }});
            }
        }
    }
}

// Offers armor upgrades for the whole train, a replacement for each carriage behind the
// locomotive, and one more carriage at the end when there is room. Replacing the locomotive is
// left to AddLocomotiveChoices.
void Shopper::AddPartChoices(std::vector<Choice>& choices) {
    const Train& train = *TheGame().Train();
    const auto& parts = train.Carriages();
    for (int p = 0; p < std::ssize(parts); ++p) {
        const Item& item = *parts[p]->GetItem();
        const auto* data = item.DataAs<CarriageData>();
        if (data && CanUpgrade(item))
            choices.push_back({Deal::Upgrade, fmt::format("upgrade {} to {}", PlaceName(p), item.Level + 2),
                               PriceAt(*data, item.Level + 1),
                               GainOf(0, (data->maxArmor.At(item.Level + 1) - data->maxArmor.At(item.Level)) *
                                             (p == 0 ? EngineArmorWorth() : 1)),
                               0, 0, item.Id, [this, p] { UpgradePart(p); }});
    }
    const std::vector<PartOffer> offers = PartOffers(false);
    // A carriage may give way to a better one, or to a spare, whose slots keep the guns that fit them.
    for (int p = 1; p < std::ssize(parts); ++p) {
        const Carriage& part = *parts[p];
        const Item& item = *part.GetItem();
        const auto* current = item.DataAs<CarriageData>();
        // A place already dealt with in this visit, or a part coupled in the last one, is left
        // alone, so that a place does not change hands again and again.
        if (!current || _settled.contains(p) || _fresh.contains(item.Id))
            continue;
        for (const PartOffer& offer : offers) {
            // Buying the same record again is pointless, but a spare of it may have a higher
            // level.
            if (offer.Data == current && !offer.SpareId)
                continue;
            const PartFit fit = FitOf(offer.Data->dataId, &part);
            choices.push_back({offer.SpareId ? Deal::Recouple : Deal::Buy,
                               fmt::format("{} for {}", offer.Label(), PlaceName(p)), offer.Price + fit.GunsPrice,
                               GainOf(fit.Dps - PartDps(part),
                                      offer.Data->maxArmor.At(offer.Level) - current->maxArmor.At(item.Level)),
                               FaresOf(fit.Seats - part.GetPassengersCount()), item.Id, 0, [this, p, offer] {
                                   // Marked before the taps, so the place is settled even if they
                                   // change nothing.
                                   _settled.insert(p);
                                   TakePart(p, offer);
                               }});
        }
    }
    // The first entry is the locomotive, which does not count toward the number it can pull.
    if (std::ssize(parts) - 1 >= train.MaxCarriages())
        return;
    const int end = static_cast<int>(parts.size());
    for (const PartOffer& offer : offers) {
        const PartFit fit = FitOf(offer.Data->dataId, nullptr);
        // No fares are counted: FitOf takes seats only from what is carried over, and here nothing
        // is.
        choices.push_back({offer.SpareId ? Deal::Recouple : Deal::Buy, fmt::format("{} at the end", offer.Label()),
                           offer.Price + fit.GunsPrice, GainOf(fit.Dps, offer.Data->maxArmor.At(offer.Level)), 0, 0, 0,
                           [this, end, offer] {
                               _settled.insert(end);
                               TakePart(end, offer);
                           }});
    }
}

// Finds the carriage with the best gain for its price, guns included, to put a value on free room
// behind a locomotive. If none brings a gain, the result stays as it was initialised.
Shopper::Coupling Shopper::BestCoupling() {
    Coupling best;
    double bestRate = 0;
    for (const PartOffer& offer : PartOffers(false)) {
        const PartFit fit = FitOf(offer.Data->dataId, nullptr);
        const Coupling coupling{fit.Dps, static_cast<double>(offer.Data->maxArmor.At(offer.Level)),
                                offer.Price + fit.GunsPrice};
        const double rate = GainOf(coupling.Dps, coupling.Armor) / std::max(coupling.Price, 1);
        if (rate > bestRate) {
            best = coupling;
            bestRate = rate;
        }
    }
    return best;
}

// Compares each locomotive on offer with the present one by its own guns and armor, and by the
// carriages it could add or would have to leave behind.
void Shopper::AddLocomotiveChoices(std::vector<Choice>& choices) {
    const auto& parts = TheGame().Train()->Carriages();
    const Carriage& engine = *parts.front();
    const Item& item = *engine.GetItem();
    const auto* current = item.DataAs<TrainData>();
    if (!current || _settled.contains(0) || _fresh.contains(item.Id))
        return;
    // Room for more carriages is worth the best that could be coupled there, at its price; an engine that pulls
    // fewer leaves the last ones behind.
    const Coupling coupling = BestCoupling();
    for (const PartOffer& offer : PartOffers(true)) {
        const auto& data = static_cast<const TrainData&>(*offer.Data);
        const PartFit fit = FitOf(data.dataId, &engine);
        double dps = fit.Dps - PartDps(engine);
        double armor = (data.maxArmor.At(offer.Level) - current->maxArmor.At(item.Level)) * EngineArmorWorth();
        int price = offer.Price + fit.GunsPrice;
        const int room = data.maxCarriages - current->maxCarriages;
        // From 3 carriages to 5 there is room for 2, so twice the best coupling's damage, armor
        // and price are added. The price is included to keep the comparison fair, though the deal
        // itself buys just the locomotive.
        if (room > 0) {
            dps += room * coupling.Dps;
            armor += room * coupling.Armor;
            price += room * coupling.Price;
        }
        // Index 0 is the locomotive, so one that pulls 3 keeps the parts at 1 to 3 and loses those
        // from 4 on.
        for (int p = data.maxCarriages + 1; p < std::ssize(parts); ++p) {
            dps -= PartDps(*parts[p]);
            armor -= parts[p]->MaxArmor();
        }
        choices.push_back({offer.SpareId ? Deal::Recouple : Deal::Buy,
                           fmt::format("{} for {}", offer.Label(), item.DataId), price, GainOf(dps, armor), 0, item.Id,
                           0, [this, offer] {
                               _settled.insert(0);
                               TakePart(0, offer);
                           }});
    }
}

// Offers upgrades for the abilities in the slots, and new ones at their first level if a slot is
// free.
void Shopper::AddAbilityChoices(std::vector<Choice>& choices) {
    const Player& player = StorageManager::Player();
    const auto& slots = Controller().Abilities();
    const double dps = Dps();
    std::optional<int> empty;
    for (int s = 0; s < std::ssize(slots); ++s) {
        const ItemPtr& item = slots[s]->Item();
        if (!item || item->Id <= 0) {
            // Keeps the first free slot found; later ones do not replace it.
            empty = empty.value_or(s);
            continue;
        }
        const auto* data = item->DataAs<AbilityData>();
        if (!data || !CanUpgrade(*item))
            continue;
        const auto [dps0, armor0] = AbilityWorth(*data, item->Level, dps);
        const auto [dps1, armor1] = AbilityWorth(*data, item->Level + 1, dps);
        choices.push_back({Deal::Upgrade, fmt::format("upgrade {} to {}", item->DataId, item->Level + 2),
                           PriceAt(*data, item->Level + 1), GainOf(dps1 - dps0, armor1 - armor0), 0, 0, item->Id,
                           [this, s] { UpgradeAbility(s); }});
    }
    if (!empty)
        return;
    for (const AbilityData* data : LoadManager::AbilitiesData()) {
        if (!IsOffered(*data, player.Level()))
            continue;
        const auto [gainDps, gainArmor] = AbilityWorth(*data, 0, dps);
        choices.push_back({Deal::Buy, fmt::format("buy {} 1", data->dataId), PriceAt(*data, 0),
                           GainOf(gainDps, gainArmor), 0, 0, 0,
                           [this, s = *empty, record = data->dataId] { BuyAbility(s, record); }});
    }
}

double Shopper::Dps() const {
    double dps = 0;
    for (const auto& part : TheGame().Train()->Carriages())
        dps += PartDps(*part);
    return dps;
}

double Shopper::Armor() const {
    double armor = 0;
    for (const auto& part : TheGame().Train()->Carriages())
        armor += part->MaxArmor();
    return armor;
}

// Gives one net figure for both changes together, so a swap that gains damage and loses armor can
// be judged as a whole. Either amount may be negative.
double Shopper::GainOf(double dps, double armor) const {
    // The train wins by outlasting the raiders: its strength grows with its damage and its armor alike.
    return Strength(Dps() + dps, Armor() + armor) - Strength(Dps(), Armor());
}

// The last level index that a purchase may be taken to. With five prices, an overgradeIndex of 1
// and a player at level 2, it is min(4, 3) = 3.
int Shopper::HighestLevelNow(const ShopData& data) const {
    return std::min(static_cast<int>(data.prices.size()) - 1,
                    LoadManager::Config()->overgradeIndex + StorageManager::Player().Level());
}

// The limit is on the present level, so an item one below overgradeIndex plus the player's level
// may still take the step up to it.
bool Shopper::CanUpgrade(const Item& item) const {
    const auto* data = item.DataAs<ShopData>();
    return data && item.Level < std::ssize(data->prices) - 1 && PriceAt(*data, item.Level + 1) > 0 &&
           data->prices[item.Level + 1].currency == CurrencyType::Soft &&
           item.Level < LoadManager::Config()->overgradeIndex + StorageManager::Player().Level();
}

void Shopper::MountSpare(int part, int slot, const Item& spare) {
    OpenView("WeaponsButton");
    SelectSlot(part, slot);
    TapRow(SpareLike(spare));
    Equip();
}

void Shopper::BuyForSlot(int part, int slot, const std::string& record) {
    OpenView("WeaponsButton");
    SelectSlot(part, slot);
    TapRow([&record](const Item& item) { return item.Id == Item::NewId && item.DataId == record; });
    Buy();
}

// The id is read after the slot is selected and anew on each call, so it is that of the gun
// mounted now, including one just bought.
void Shopper::UpgradeInSlot(int part, int slot) {
    OpenView("WeaponsButton");
    SelectSlot(part, slot);
    const int id = TheGame().Train()->Carriages().at(part)->WeaponSlots.at(slot)->GetWeapon()->GetItem()->Id;
    TapRow([id](const Item& item) { return item.Id == id; });
    Upgrade();
}

// The index may be one past the last part, which stands for the connector at the end. After a
// purchase the part is expected at that index, where the upgrades then find it.
void Shopper::TakePart(int part, const PartOffer& offer) {
    SelectPlace(part);
    if (offer.SpareId) {
        TapRow(SpareLike(*StorageManager::Player().GetItem(offer.SpareId)));
        Equip();
        return;
    }
    TapRow([&offer](const Item& item) { return item.Id == Item::NewId && item.DataId == offer.Data->dataId; });
    Buy();
    // A new part starts at level 0, so reaching offer.Level takes that many upgrades.
    for (int upgrade = 0; upgrade < offer.Level; ++upgrade)
        UpgradePart(part);
}

void Shopper::UpgradePart(int part) {
    OpenView("ShowcaseButton");
    LookAt(part);
    const int id = TheGame().Train()->Carriages().at(part)->GetItem()->Id;
    TapRow([id](const Item& item) { return item.Id == id; });
    Upgrade();
}

void Shopper::BuyAbility(int slot, const std::string& record) {
    OpenView("AbilitiesButton");
    Tap(fmt::format("DepotAbility{}", slot + 1));
    _driver.Wait(TapSeconds);
    TapRow([&record](const Item& item) { return item.Id == Item::NewId && item.DataId == record; });
    Buy();
}

void Shopper::UpgradeAbility(int slot) {
    OpenView("AbilitiesButton");
    Tap(fmt::format("DepotAbility{}", slot + 1));
    _driver.Wait(TapSeconds);
    const int id = Controller().Abilities().at(slot)->Item()->Id;
    TapRow([id](const Item& item) { return item.Id == id; });
    Upgrade();
}

// Goes through the hall first, whatever view or popup is open, so the button is looked for from
// the same starting point each time.
void Shopper::OpenView(const std::string& button) {
    BackToHall();
    Tap(button);
    _driver.Wait(CameraSeconds);
}

// Closes one thing at a time, popups before views: the first tap that succeeds ends the attempt,
// and the state is checked again after a pause.
void Shopper::BackToHall() {
    for (double waited = 0; Controller().DepotState() != DepotState::Default; waited += Look) {
        if (waited > Patience)
            throw std::runtime_error("the depot's hall cannot be reached again");
        if (!TryTap("NoMoneyNo") && !TryTap("UpgradeCancel") && !TryTap("BuyCancel"))
            TryTap("BackButton");
        _driver.Wait(Look);
    }
}

void Shopper::LookAt(int part) {
    Tap(part == 0 ? std::string("Locomotive") : fmt::format("Carriage{}", part));
    _driver.Wait(CameraSeconds);
}

// For an existing part this is just a look at it. For the place past the end, it looks at the last
// part and taps its connector, so the train must have at least one part.
void Shopper::SelectPlace(int part) {
    OpenView("ShowcaseButton");
    const auto& parts = TheGame().Train()->Carriages();
    if (part < std::ssize(parts))
        return LookAt(part);
    LookAt(part - 1);
    TapNode(parts.at(part - 1)->CarriageConnector->GetNode());
    _driver.Wait(CameraSeconds);
}

void Shopper::SelectSlot(int part, int slot) {
    LookAt(part);
    TapNode(TheGame().Train()->Carriages().at(part)->WeaponSlots.at(slot)->GetNode());
    _driver.Wait(TapSeconds);
}

// Finds the row by the item it shows and taps it, dragging the list up to three times if the tap
// is refused. The rows are fetched again on each pass, and a row that is not listed at all throws
// at once.
void Shopper::TapRow(const std::function<bool(const Item&)>& matches) {
    for (int scrolls = 0;; ++scrolls) {
        const auto rows = ActiveInScene<UIItemV2>(_driver.GetScene());
        const auto row =
            std::ranges::find_if(rows, [&](const UIItemV2* row) { return row->Item() && matches(*row->Item()); });
        if (row == rows.end())
            throw std::runtime_error("the depot lists no such row");
        if (TryTap((*row)->GetNode().Name())) {
            _driver.Wait(TapSeconds);
            return;
        }
        if (scrolls == 3)
            throw std::runtime_error(fmt::format("the row @{} cannot be scrolled into view", (*row)->GetNode().Name()));
        // Drags the list so that the row comes to the middle of its view.
        const auto scroll = ActiveInScene<ScrollView>(_driver.GetScene());
        const Rect view = scroll.front()->GetNode().Require<UiRect>().ScreenRect();
        const float shift = (*row)->GetNode().Require<UiRect>().ScreenRect().Center().x - view.Center().x;
        const Vec2 from = view.Center();
        // The drag goes against the shift and is held to half the view's width. In a view 800
        // wide, a row 600 right of the middle moves 400 and ends 200 from it, which the next pass
        // can make up.
        _driver.Drag(from, from - Vec2{std::clamp(shift, -view.Size().x / 2, view.Size().x / 2), 0});
        _driver.Wait(CameraSeconds);
    }
}

void Shopper::Buy() {
    Tap("BuyButton");
    Tap("BuyOk");
    _driver.Wait(PopupSeconds);
}

// When the upgrade cannot be confirmed, the popup is cancelled instead of throwing; Shop then sees
// that nothing changed and bars the choice.
void Shopper::Upgrade() {
    Tap("UpgradeButton");
    if (!TryTap("UpgradeOk"))
        TryTap("UpgradeCancel");
    _driver.Wait(PopupSeconds);
}

void Shopper::Equip() {
    Tap("EquipButton");
    _driver.Wait(PopupSeconds);
}

// Taps the node itself when it has no collider. Otherwise it tries a grid of points over the
// collider's bounds and taps the first where physics reports this very node, so that a gun or slot
// lying over a carriage does not take the tap.
void Shopper::TapNode(const Node& node) {
    Scene& scene = _driver.GetScene();
    const Camera* camera = scene.Find<Camera>();
    const auto* body = node.Get<Collider>();
    if (!body)
        return _driver.Tap(camera->WorldToScreen(node.Position()));
    // A player taps the part of it that nothing smaller lies over.
    const Shape shape = body->WorldShape();
    // The radius is added because rounded shapes extend beyond their half size.
    const Vec2 reach = shape.HalfSize + Vec2{shape.Radius};
    for (int row = 0; row < NodeGrid; ++row)
        for (int column = 0; column < NodeGrid; ++column) {
            // The middles of the cells, at 0.1, 0.3, 0.5, 0.7 and 0.9 of the width, which keeps
            // the points off the very edge.
            const Vec2 step{(column + 0.5f) / NodeGrid, (row + 0.5f) / NodeGrid};
            const Vec2 point = shape.Center - reach + 2.f * reach * step;
            const Collider* hit = scene.System<Physics>().ColliderAt(point, TouchLayers);
            if (hit && &hit->GetNode() == &node)
                return _driver.Tap(camera->WorldToScreen(point));
        }
    throw std::runtime_error(fmt::format("@{} is covered all over", node.Name()));
}

// Keeps trying until the press succeeds, for buttons that are still on their way in; use TryTap
// where a refusal is an answer in itself.
void Shopper::Tap(const std::string& name) {
    for (double waited = 0; !TryTap(name); waited += Look) {
        if (waited > Patience)
            throw std::runtime_error(fmt::format("@{} cannot be pressed", name));
        _driver.Wait(Look);
    }
}

bool Shopper::TryTap(const std::string& name) {
    try {
        _driver.Tap(ByName{name});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// Looked up in the driver's current scene on each call rather than kept. The scene must hold a
// Game, as the result is dereferenced unchecked.
Game& Shopper::TheGame() const {
    return *_driver.GetScene().Find<Game>();
}

UIController& Shopper::Controller() const {
    return *_driver.GetScene().Find<UIController>();
}

int Shopper::Soft() const {
    return StorageManager::Player().GetCurrency(CurrencyType::Soft);
}

} // namespace cinderline
