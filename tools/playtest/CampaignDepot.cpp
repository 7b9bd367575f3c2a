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
constexpr int GunPriceForEmptySlot = 90;
/// An ability's worth in the train's terms: splash damage dealt to this many raiders a use, or repair and shield
/// armor this many times in a battle.
constexpr double RaidersASplash = 2;
constexpr double MendsABattle = 3;
/// The share of the train's damage that a freeze or a stun saves, roughly, at full strength.
constexpr double FreezeWorth = 0.25;
constexpr double StunWorth = 0.1;
/// What a second target of a gun, or a splash, is worth against a level's raiders, who come in groups.
constexpr double CrowdShare = 0.4;
constexpr int MostInACrowd = 3;
constexpr double SplashShare = 0.4;
/// Fares count over this many battles at most. They are paid only for a won battle, and only for the seats of a
/// carriage still standing at its end, so they count at the share of armor that the last few battles left.
constexpr int FareBattles = 5;
constexpr int BattlesRemembered = 3;
/// A battle lost with this much armor still standing was lost with the locomotive, whose armor then counts the more.
constexpr int EngineFellAbovePercent = 25;
constexpr double FallenEngineArmorWorth = 3;
/// A guard against levels that unlock each other in a ring.
constexpr int LongestLine = 1000;
/// Time for the camera to arrive at a part, for a popup to open, and for a tap to be seen.
constexpr double CameraSeconds = 1.2;
constexpr double PopupSeconds = 0.6;
constexpr double TapSeconds = 0.4;
constexpr double Patience = 5;
constexpr double Look = 0.1;
/// Places tried across a node, each way, for one that a tap reaches.
constexpr int NodeGrid = 5;
constexpr std::array TouchLayers{PhysicsLayer::Touch};

int SeatsOf(const WeaponData& data, int level) {
    return data.wtype == WeaponType::Window ? data.passengers.At(level) : 0;
}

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
    const double uses = 60 / std::max(data.coolDown, 1.f);
    switch (data.type) {
    case AbilityType::Fireball:
        return {static_cast<const AbilityFireBallData&>(data).splashDamage.AtOrFirst(level) * RaidersASplash * uses /
                    60,
                0};
    case AbilityType::Lightning:
        return {static_cast<const AbilityLightningData&>(data).splashDamage.AtOrFirst(level) * RaidersASplash * uses /
                        60 +
                    trainDps * StunWorth,
                0};
    case AbilityType::Iceball:
        return {trainDps * FreezeWorth *
                    static_cast<const AbilityIceBallData&>(data).splashFreezePercent.AtOrFirst(level) / 100,
                0};
    case AbilityType::Repair:
        return {0, static_cast<const AbilityRepairData&>(data).repair.AtOrFirst(level) * MendsABattle};
    case AbilityType::Shield:
        return {0, static_cast<const AbilityShieldData&>(data).shield.AtOrFirst(level) * MendsABattle};
    }
    return {0, 0};
}

} // namespace

std::vector<std::string> Shopper::Shop() {
    MeetNextLevel();
    _settled.clear();
    std::vector<std::string> bought;
    std::unordered_set<std::string> failed;
    const double income = std::max(StorageManager::Player().LastBattleSoft, 1) * SaveUpBattles;
    for (int round = 0; round < MostPurchasesAVisit; ++round) {
        auto choices = Choices();
        // Fares are worth what their coins would buy at the best rate the depot offers now.
        double rate = 0;
        for (const Choice& choice : choices)
            if (choice.Price > 0 && choice.Gain > 0)
                rate = std::max(rate, choice.Gain / choice.Price);
        const auto worth = [rate](const Choice& choice) { return choice.Gain + choice.Fares * rate; };
        std::ranges::stable_sort(choices, std::greater{},
                                 [&](const Choice& choice) { return worth(choice) / std::max(choice.Price, 1); });
        const Choice* taken = nullptr;
        for (const Choice& choice : choices) {
            if (worth(choice) <= 0 || failed.contains(choice.Label))
                continue;
            if (choice.Price <= Soft()) {
                taken = &choice;
                break;
            }
            if (choice.Price <= Soft() + income)
                break;
        }
        if (!taken)
            break;
        const int soft = Soft();
        const double strength = Strength(Dps(), Armor());
        const int seats = Seats();
        try {
            taken->Carry();
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", taken->Label, error.what()));
        }
        BackToHall();
        if (Soft() < soft || Strength(Dps(), Armor()) != strength || Seats() != seats)
            bought.push_back(taken->Label);
        else
            failed.insert(taken->Label);
    }
    return bought;
}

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
    for (const LevelData* level = _next; level && _levelsLeft < LongestLine; level = level->nextLevel)
        ++_levelsLeft;
    for (const SpawnPointData& wave : _next->spawnPoints)
        for (const EnemyData* foe : wave.Enemies)
            if (foe)
                _foes.emplace_back(foe, foe->maxArmor.At(_next->enemyLevel));
}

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

double Shopper::GunDps(const Weapon* weapon) const {
    const auto* data = weapon ? weapon->GetItem()->DataAs<WeaponData>() : nullptr;
    return data ? GunDpsOf(*data, weapon->GetItem()->Level) : 0;
}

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

double Shopper::SlotsDps(const std::string& record) {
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
    double dps = 0;
    for (const SlotType type : known->second)
        dps += ClassDps(type);
    return dps;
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

void Shopper::Remember(bool won, int armorPercent) {
    _engineFell = !won && armorPercent >= EngineFellAbovePercent;
    _spareArmor.push_back(won ? armorPercent / 100.0 : 0);
    if (std::ssize(_spareArmor) > BattlesRemembered)
        _spareArmor.pop_front();
}

double Shopper::FaresOf(int passengers) const {
    if (!_next)
        return 0;
    const double share = _spareArmor.empty()
                             ? 1
                             : std::accumulate(_spareArmor.begin(), _spareArmor.end(), 0.0) / std::ssize(_spareArmor);
    return passengers * _next->passengerReward * std::min(_levelsLeft, FareBattles) * share;
}

std::vector<Shopper::Choice> Shopper::Choices() {
    std::vector<Choice> choices;
    AddWeaponChoices(choices);
    AddPartChoices(choices);
    AddAbilityChoices(choices);
    return choices;
}

void Shopper::AddWeaponChoices(std::vector<Choice>& choices) {
    const Player& player = StorageManager::Player();
    const auto& parts = TheGame().Train()->Carriages();
    for (int p = 0; p < std::ssize(parts); ++p) {
        for (int s = 0; s < std::ssize(parts[p]->WeaponSlots); ++s) {
            const WeaponSlot& slot = *parts[p]->WeaponSlots[s];
            const Weapon* weapon = slot.GetWeapon();
            const double dps = GunDps(weapon);
            const int seats = weapon ? weapon->Passengers() : 0;
            const std::string where = fmt::format("{} slot {}", parts[p]->GetItem()->DataId, s + 1);
            // The locomotive keeps its guns: the train is lost with it.
            const auto fits = [&slot, engine = p == 0](const WeaponData& data) {
                return data.stype == slot.SType && !(engine && data.wtype == WeaponType::Window);
            };
            for (const ItemPtr& spare : player.GetItems(ItemType::Weapon)) {
                const auto* data = spare->DataAs<WeaponData>();
                if (spare->Used || !data || !fits(*data))
                    continue;
                choices.push_back({fmt::format("{} to {}", spare->DataId, where), 0,
                                   GainOf(GunDpsOf(*data, spare->Level) - dps, 0),
                                   FaresOf(SeatsOf(*data, spare->Level) - seats),
                                   [this, p, s, id = spare->Id] { MountSpare(p, s, id); }});
            }
            for (const WeaponData* data : LoadManager::WeaponsData()) {
                if (!IsOffered(*data, player.Level()) || !fits(*data))
                    continue;
                // A new gun is weighed with the upgrades that can follow at once.
                for (int level = 0, price = 0; level <= HighestLevelNow(*data); ++level) {
                    price += PriceAt(*data, level);
                    choices.push_back({fmt::format("{} lvl {} for {}", data->dataId, level + 1, where), price,
                                       GainOf(GunDpsOf(*data, level) - dps, 0), FaresOf(SeatsOf(*data, level) - seats),
                                       [this, p, s, level, record = data->dataId] {
                                           BuyForSlot(p, s, record);
                                           for (int upgrade = 0; upgrade < level; ++upgrade)
                                               UpgradeInSlot(p, s);
                                       }});
                }
            }
            if (weapon && CanUpgrade(*weapon->GetItem())) {
                const Item& item = *weapon->GetItem();
                const auto& data = *item.DataAs<WeaponData>();
                choices.push_back({fmt::format("{} lvl {}", item.DataId, item.Level + 2), PriceAt(data, item.Level + 1),
                                   GainOf(GunDpsOf(data, item.Level + 1) - GunDpsOf(data, item.Level), 0),
                                   FaresOf(SeatsOf(data, item.Level + 1) - SeatsOf(data, item.Level)),
                                   [this, p, s] { UpgradeInSlot(p, s); }});
            }
        }
    }
}

void Shopper::AddPartChoices(std::vector<Choice>& choices) {
    const Player& player = StorageManager::Player();
    const Train& train = *TheGame().Train();
    const auto& parts = train.Carriages();
    for (int p = 0; p < std::ssize(parts); ++p) {
        const Item& item = *parts[p]->GetItem();
        const auto* data = item.DataAs<CarriageData>();
        if (data && CanUpgrade(item))
            choices.push_back({fmt::format("{} lvl {}", item.DataId, item.Level + 2), PriceAt(*data, item.Level + 1),
                               GainOf(0, (data->maxArmor.At(item.Level + 1) - data->maxArmor.At(item.Level)) *
                                             (p == 0 ? EngineArmorWorth() : 1)),
                               0, [this, p] { UpgradePart(p); }});
    }
    // A carriage may give way to a better one, whose slots the spare guns then fill.
    for (int p = 1; p < std::ssize(parts); ++p) {
        const Item& item = *parts[p]->GetItem();
        const auto* current = item.DataAs<CarriageData>();
        for (const CarriageData* data : LoadManager::CarriagesData()) {
            if (!current || data == current || !IsOffered(*data, player.Level()) || _settled.contains(p))
                continue;
            const double slots = SlotsDps(data->dataId) - PartDps(*parts[p]);
            for (int level = 0, price = 0; level <= HighestLevelNow(*data); ++level) {
                price += PriceAt(*data, level);
                const double armor = data->maxArmor.At(level) - current->maxArmor.At(item.Level);
                choices.push_back({fmt::format("{} lvl {} for {}", data->dataId, level + 1, item.DataId),
                                   price + std::max(0, data->maxSlots - current->maxSlots) * GunPriceForEmptySlot,
                                   GainOf(slots, armor), 0, [this, p, level, record = data->dataId] {
                                       _settled.insert(p);
                                       ReplaceCarriage(p, record);
                                       for (int upgrade = 0; upgrade < level; ++upgrade)
                                           UpgradePart(p);
                                   }});
            }
        }
    }
    if (std::ssize(parts) - 1 < train.MaxCarriages()) {
        for (const CarriageData* data : LoadManager::CarriagesData()) {
            if (!IsOffered(*data, player.Level()))
                continue;
            choices.push_back({data->dataId, PriceAt(*data, 0) + data->maxSlots * GunPriceForEmptySlot,
                               GainOf(SlotsDps(data->dataId), data->maxArmor.At(0)), 0,
                               [this, record = data->dataId, p = std::ssize(parts)] {
                                   _settled.insert(static_cast<int>(p));
                                   BuyCarriage(record);
                               }});
        }
    }
    const Item& engine = *parts.front()->GetItem();
    const auto* current = engine.DataAs<TrainData>();
    // A carriage more is worth what an average part of the train brings.
    const double partDps = Dps() / std::ssize(parts);
    const double partArmor = Armor() / std::ssize(parts);
    for (const TrainData* data : LoadManager::TrainsData()) {
        if (!current || !IsOffered(*data, player.Level()) || PriceAt(*data, 0) <= 0)
            continue;
        const int carriages = data->maxCarriages - current->maxCarriages;
        const double slots = SlotsDps(data->dataId) - PartDps(*parts.front()) + carriages * partDps;
        for (int level = 0, price = 0; level <= HighestLevelNow(*data); ++level) {
            price += PriceAt(*data, level);
            const double armor = (data->maxArmor.At(level) - current->maxArmor.At(engine.Level)) * EngineArmorWorth() +
                                 carriages * partArmor;
            choices.push_back({fmt::format("{} lvl {}", data->dataId, level + 1), price, GainOf(slots, armor), 0,
                               [this, level, record = data->dataId] {
                                   BuyLocomotive(record);
                                   for (int upgrade = 0; upgrade < level; ++upgrade)
                                       UpgradePart(0);
                               }});
        }
    }
}

void Shopper::AddAbilityChoices(std::vector<Choice>& choices) {
    const Player& player = StorageManager::Player();
    const auto& slots = Controller().Abilities();
    const double dps = Dps();
    std::optional<int> empty;
    for (int s = 0; s < std::ssize(slots); ++s) {
        const ItemPtr& item = slots[s]->Item();
        if (!item || item->Id <= 0) {
            empty = empty.value_or(s);
            continue;
        }
        const auto* data = item->DataAs<AbilityData>();
        if (!data || !CanUpgrade(*item))
            continue;
        const auto [dps0, armor0] = AbilityWorth(*data, item->Level, dps);
        const auto [dps1, armor1] = AbilityWorth(*data, item->Level + 1, dps);
        choices.push_back({fmt::format("{} lvl {}", item->DataId, item->Level + 2), PriceAt(*data, item->Level + 1),
                           GainOf(dps1 - dps0, armor1 - armor0), 0, [this, s] { UpgradeAbility(s); }});
    }
    if (!empty)
        return;
    for (const AbilityData* data : LoadManager::AbilitiesData()) {
        if (!IsOffered(*data, player.Level()))
            continue;
        const auto [gainDps, gainArmor] = AbilityWorth(*data, 0, dps);
        choices.push_back({data->dataId, PriceAt(*data, 0), GainOf(gainDps, gainArmor), 0,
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

double Shopper::GainOf(double dps, double armor) const {
    // The train wins by outlasting the raiders: its strength grows with its damage and its armor alike.
    return Strength(Dps() + dps, Armor() + armor) - Strength(Dps(), Armor());
}

int Shopper::HighestLevelNow(const ShopData& data) const {
    return std::min(static_cast<int>(data.prices.size()) - 1,
                    LoadManager::Config()->overgradeIndex + StorageManager::Player().Level());
}

bool Shopper::CanUpgrade(const Item& item) const {
    const auto* data = item.DataAs<ShopData>();
    return data && item.Level < std::ssize(data->prices) - 1 && PriceAt(*data, item.Level + 1) > 0 &&
           data->prices[item.Level + 1].currency == CurrencyType::Soft &&
           item.Level < LoadManager::Config()->overgradeIndex + StorageManager::Player().Level();
}

void Shopper::MountSpare(int part, int slot, int id) {
    OpenView("WeaponsButton");
    SelectSlot(part, slot);
    TapRow([id](const Item& item) { return item.Id == id; });
    Tap("EquipButton");
    _driver.Wait(TapSeconds);
}

void Shopper::BuyForSlot(int part, int slot, const std::string& record) {
    OpenView("WeaponsButton");
    SelectSlot(part, slot);
    TapRow([&record](const Item& item) { return item.Id == Item::NewId && item.DataId == record; });
    Buy();
}

void Shopper::UpgradeInSlot(int part, int slot) {
    OpenView("WeaponsButton");
    SelectSlot(part, slot);
    const int id = TheGame().Train()->Carriages().at(part)->WeaponSlots.at(slot)->GetWeapon()->GetItem()->Id;
    TapRow([id](const Item& item) { return item.Id == id; });
    Upgrade();
}

void Shopper::BuyCarriage(const std::string& record) {
    OpenView("ShowcaseButton");
    const int last = static_cast<int>(TheGame().Train()->Carriages().size()) - 1;
    LookAt(last);
    TapNode(TheGame().Train()->Carriages().at(last)->CarriageConnector->GetNode());
    _driver.Wait(CameraSeconds);
    TapRow([&record](const Item& item) { return item.Id == Item::NewId && item.DataId == record; });
    Buy();
}

void Shopper::ReplaceCarriage(int part, const std::string& record) {
    OpenView("ShowcaseButton");
    LookAt(part);
    TapRow([&record](const Item& item) { return item.Id == Item::NewId && item.DataId == record; });
    Buy();
}

void Shopper::UpgradePart(int part) {
    OpenView("ShowcaseButton");
    LookAt(part);
    const int id = TheGame().Train()->Carriages().at(part)->GetItem()->Id;
    TapRow([id](const Item& item) { return item.Id == id; });
    Upgrade();
}

void Shopper::BuyLocomotive(const std::string& record) {
    OpenView("ShowcaseButton");
    LookAt(0);
    TapRow([&record](const Item& item) { return item.Id == Item::NewId && item.DataId == record; });
    Buy();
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

void Shopper::OpenView(const std::string& button) {
    BackToHall();
    Tap(button);
    _driver.Wait(CameraSeconds);
}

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

void Shopper::SelectSlot(int part, int slot) {
    LookAt(part);
    TapNode(TheGame().Train()->Carriages().at(part)->WeaponSlots.at(slot)->GetNode());
    _driver.Wait(TapSeconds);
}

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
        _driver.Drag(from, from - Vec2{std::clamp(shift, -view.Size().x / 2, view.Size().x / 2), 0});
        _driver.Wait(CameraSeconds);
    }
}

void Shopper::Buy() {
    Tap("BuyButton");
    Tap("BuyOk");
    _driver.Wait(PopupSeconds);
}

void Shopper::Upgrade() {
    Tap("UpgradeButton");
    if (!TryTap("UpgradeOk"))
        TryTap("UpgradeCancel");
    _driver.Wait(PopupSeconds);
}

void Shopper::TapNode(const Node& node) {
    Scene& scene = _driver.GetScene();
    const Camera* camera = scene.Find<Camera>();
    const auto* body = node.Get<Collider>();
    if (!body)
        return _driver.Tap(camera->WorldToScreen(node.Position()));
    // A player taps the part of it that nothing smaller lies over.
    const Shape shape = body->WorldShape();
    const Vec2 reach = shape.HalfSize + Vec2{shape.Radius};
    for (int row = 0; row < NodeGrid; ++row)
        for (int column = 0; column < NodeGrid; ++column) {
            const Vec2 step{(column + 0.5f) / NodeGrid, (row + 0.5f) / NodeGrid};
            const Vec2 point = shape.Center - reach + 2.f * reach * step;
            const Collider* hit = scene.System<Physics>().ColliderAt(point, TouchLayers);
            if (hit && &hit->GetNode() == &node)
                return _driver.Tap(camera->WorldToScreen(point));
        }
    throw std::runtime_error(fmt::format("@{} is covered all over", node.Name()));
}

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
