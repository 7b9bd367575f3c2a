/*
 * Writes the depot's figures into three blocks: the train's totals, the rows for the places of the
 * view, and the detail of one item. `SetTrainStats` is the single entry: it refreshes the totals,
 * then lets the state choose the fillers for the other two blocks. The default view reads its
 * figures from the live train, carriage and weapon, while the showcase, weapon and ability views
 * read the item's record at the item's level. The row widgets are shared between views, so each
 * filler also hides the rows it does not use.
 */
#include "ui/depot/UIDepotStatsPanel.h"

#include "data/records/AbilityData.h"
#include "data/records/CarriageData.h"
#include "data/records/WeaponData.h"
#include "engine/content/ComponentType.h"
#include "ui/battle/UIAbility.h"
#include "ui/widgets/UIStat.h"
#include "world/train/Carriage.h"
#include "world/train/Train.h"
#include "world/train/WeaponSlot.h"
#include "world/weapons/Weapon.h"

#include <fmt/format.h>

namespace cinderline {

namespace {

/// The units after an ability's times and its freeze strength.
constexpr std::string_view SecondsUnit = "s";
constexpr std::string_view PercentUnit = "%";

// The figures are whole numbers but the rows take floats. The explicit cast is also needed in the
// braces that build ability rows, where an int variable would be rejected as a narrowing
// conversion.
float F(int value) {
    return static_cast<float>(value);
}

} // namespace

CINDERLINE_COMPONENT(UIDepotStatsPanel);

void UIDepotStatsPanel::Describe(Fields& fields) {
    fields.Required("MainTitle", MainTitle);
    fields.Required("MainStats", MainStats);
    fields.Required("SubPanel", SubPanel);
    fields.Required("SubTitle", SubTitle);
    fields.Required("SubStats", SubStats);
    fields.Required("SubSubPanel", SubSubPanel);
    fields.Required("SubSubTitle", SubSubTitle);
    fields.Required("SubSubStats", SubSubStats);
    fields.Required("SubSubDescription", SubSubDescription);
    // The fillers index these two lists by fixed numbers without checking, up to `MainStats[2]`
    // and `SubSubStats[3]`, so short lists are refused here. `SubStats` needs no minimum because
    // its loops stop at its size.
    if (MainStats.size() < 3)
        fields.Fail("MainStats", "needs three rows");
    if (SubSubStats.size() < 4)
        fields.Fail("SubSubStats", "needs four rows");
}

void UIDepotStatsPanel::SetTrainStats(DepotState state, const Train& train, const Carriage& look,
                                      const std::vector<Handle<UIAbility>>& abilities, const ItemPtr& item) {
    SetMainStats(train);
    switch (state) {
    case DepotState::Default:
        SubPanel->SetEnabled(false);
        SetDefaultDetail(train, look, item);
        break;
    case DepotState::Showcase:
        SubPanel->SetEnabled(true);
        SubTitle->SetText("Cars");
        SetCarsRows(train);
        SetShowcaseDetail(item);
        break;
    case DepotState::Weapons:
        // A lone space stands in for the title when the looked-at object is not a carriage or has
        // no record.
        SubTitle->SetText(look.Type() == ObjectType::Carriage && look.Data() ? look.Data()->title : " ");
        SetWeaponRows(look);
        SubPanel->SetEnabled(true);
        SetWeaponDetail(item);
        break;
    case DepotState::Abilities:
        SubPanel->SetEnabled(true);
        SubTitle->SetText("Abilities");
        SetAbilityRows(abilities);
        SetAbilityDetail(item);
        break;
    // These states refresh the totals only and leave the other two blocks as they were.
    case DepotState::Roadmap:
    case DepotState::Level:
        break;
    }
}

// Sums over the filled weapon slots of every carriage. A window adds to passengers and never to
// attack: a gun with a Dps of 10 and a window with 4 passengers give Attack 10 and Passengers 4.
// Armor is the sum of the carriages' maximums, not what is left of it.
void UIDepotStatsPanel::SetMainStats(const Train& train) {
    MainTitle->SetText(train.Data() ? train.Data()->title : "");
    int attack = 0;
    int armor = 0;
    int passengers = 0;
    for (const auto& carriage : train.Carriages()) {
        for (const auto& slot : carriage->WeaponSlots) {
            if (slot->IsEmpty())
                continue;
            const Weapon& weapon = *slot->GetWeapon();
            if (weapon.IsWindow())
                passengers += weapon.Passengers();
            else
                attack += weapon.Dps();
        }
        armor += carriage->MaxArmor();
    }
    MainStats[0]->SetStat("Attack", F(attack));
    MainStats[1]->SetStat("Armor", F(armor));
    MainStats[2]->SetStat("Passengers", F(passengers));
}

// The block is hidden before the item is checked, so a null item can't leave the previous one's
// figures on screen. Callers take a null result as the sign to stop before writing any row.
const BaseData* UIDepotStatsPanel::BeginDetail(const ItemPtr& item) {
    SubSubPanel->SetEnabled(false);
    if (!item || !item->Data)
        return nullptr;
    SubSubPanel->SetEnabled(true);
    SubSubTitle->SetText(item->Data->title);
    return item->Data;
}

// Null hides the text. The string is used only during the call, so a pointer into a record is
// enough.
void UIDepotStatsPanel::ShowDescription(const std::string* text) {
    SubSubDescription->GetNode().SetActive(text != nullptr);
    if (text)
        SubSubDescription->SetText(*text);
}

// `first` may equal or exceed the number of rows, and then nothing happens: with four rows,
// `HideDetailRows(4)` does nothing, while with six it hides the last two.
void UIDepotStatsPanel::HideDetailRows(int first) {
    for (int i = first; i < std::ssize(SubSubStats); ++i)
        SubSubStats[i]->SetEnabled(false);
}

void UIDepotStatsPanel::HideSubRows(int first) {
    for (int i = first; i < std::ssize(SubStats); ++i)
        SubStats[i]->SetEnabled(false);
}

// Here the item supplies the kind, a fallback title and a weapon's description, while the figures
// come from the live objects. The block stays hidden for other kinds, and for a weapon when no
// filled slot is selected.
void UIDepotStatsPanel::SetDefaultDetail(const Train& train, const Carriage& look, const ItemPtr& item) {
    SubSubPanel->SetEnabled(false);
    if (!item || !item->Data)
        return;
    switch (item->Type) {
    case ItemType::Train:
        BeginDetail(item);
        // Replaces the record's title that `BeginDetail` has just set, so this must come after it.
        SubSubTitle->SetText(train.Data() ? train.Data()->title : item->Data->title);
        // Levels count from zero inside and from one on screen: level 0 reads as 1.
        SubSubStats[0]->SetStat("Level", F(train.Level() + 1));
        SubSubStats[1]->SetStat("Armor", F(train.MaxArmor()));
        SubSubStats[2]->SetStat("Cars", F(train.MaxCarriages()));
        SubSubStats[3]->SetStat("Slots", F(train.MaxSlots()));
        HideDetailRows(4);
        ShowDescription(nullptr);
        break;
    case ItemType::Carriage:
        BeginDetail(item);
        SubSubTitle->SetText(look.Data() ? look.Data()->title : item->Data->title);
        SubSubStats[0]->SetStat("Level", F(look.Level() + 1));
        SubSubStats[1]->SetStat("Armor", F(look.MaxArmor()));
        SubSubStats[2]->SetStat("Slots", F(look.MaxSlots()));
        HideDetailRows(3);
        ShowDescription(nullptr);
        break;
    case ItemType::Weapon: {
        const auto selected =
            std::ranges::find_if(look.WeaponSlots, [](const auto& slot) { return slot->IsSelected(); });
        // This check and the one on the record come before `BeginDetail`, so a failure leaves the
        // block hidden instead of showing a title over old rows.
        if (selected == look.WeaponSlots.end() || (*selected)->IsEmpty())
            return;
        const auto* data = item->DataAs<WeaponData>();
        if (!data)
            return;
        const Weapon& weapon = *(*selected)->GetWeapon();
        BeginDetail(item);
        SubSubStats[0]->SetStat("Level", F(weapon.Level() + 1));
        if (weapon.IsWindow())
            SubSubStats[1]->SetStat("Passengers", F(weapon.Passengers()));
        else
            SubSubStats[1]->SetStat("Attack", F(weapon.Dps()));
        HideDetailRows(2);
        ShowDescription(&data->description);
        break;
    }
    default:
        break;
    }
}

// Row `i` stands for carriage `i`, and row 0 is hidden because the numbered places begin at 1.
// With six rows, `MaxCarriages()` of 3 and three entries in the list, rows 1 and 2 show titles,
// row 3 shows an empty place, and rows 4 and 5 are hidden.
void UIDepotStatsPanel::SetCarsRows(const Train& train) {
    if (!SubStats.empty())
        SubStats[0]->SetEnabled(false);
    const auto& cars = train.Carriages();
    for (int i = 1; i < std::ssize(SubStats); ++i) {
        if (i > train.MaxCarriages()) {
            SubStats[i]->SetEnabled(false);
            continue;
        }
        // The index is checked before the carriage is read, since the train may have fewer
        // carriages than it has room for. A carriage without a record also reads as an empty
        // place.
        const bool present = i < std::ssize(cars) && cars[i]->Data();
        SubStats[i]->SetStat(fmt::format("Slot #{}", i), present ? cars[i]->Data()->title : "");
    }
}

// Slots beyond the available rows are not shown. With three slots and five rows, rows 0 to 2 are
// labelled #1 to #3 and the last two are hidden. An empty slot keeps its label with a blank value.
void UIDepotStatsPanel::SetWeaponRows(const Carriage& look) {
    const int slots = static_cast<int>(look.WeaponSlots.size());
    for (int i = 0; i < slots && i < std::ssize(SubStats); ++i) {
        const WeaponSlot& slot = *look.WeaponSlots[i];
        SubStats[i]->SetStat(fmt::format("Slot #{}", i + 1), slot.IsEmpty() ? "" : slot.GetWeapon()->Title());
    }
    HideSubRows(slots);
}

// An ability slot without an item still gets its row, with a blank value, so the numbering matches
// the slots.
void UIDepotStatsPanel::SetAbilityRows(const std::vector<Handle<UIAbility>>& abilities) {
    const int count = static_cast<int>(abilities.size());
    for (int i = 0; i < count && i < std::ssize(SubStats); ++i)
        SubStats[i]->SetStat(fmt::format("Ability {}", i + 1), abilities[i]->Item() ? abilities[i]->Title() : "");
    HideSubRows(count);
}

void UIDepotStatsPanel::SetShowcaseDetail(const ItemPtr& item) {
    if (!BeginDetail(item))
        return;
    // The same level is shown plus one but used unchanged to look up the record: level 2 reads as
    // "3" and takes `maxArmor.At(2)`.
    const int level = item->Level;
    SubSubStats[0]->SetStat("Level", F(level + 1));
    // The record's type picks the rows, not `item->Type`. A record that is neither train nor
    // carriage keeps only its level.
    if (const auto* train = item->DataAs<TrainData>()) {
        SubSubStats[1]->SetStat("Armor", F(train->maxArmor.At(level)));
        SubSubStats[2]->SetStat("Cars", F(train->maxCarriages));
        SubSubStats[3]->SetStat("Slots", F(train->maxSlots));
        HideDetailRows(4);
    } else if (const auto* carriage = item->DataAs<CarriageData>()) {
        SubSubStats[1]->SetStat("Armor", F(carriage->maxArmor.At(level)));
        SubSubStats[2]->SetStat("Slots", F(carriage->maxSlots));
        HideDetailRows(3);
    } else {
        HideDetailRows(1);
    }
    ShowDescription(nullptr);
}

void UIDepotStatsPanel::SetWeaponDetail(const ItemPtr& item) {
    if (!BeginDetail(item))
        return;
    const int level = item->Level;
    SubSubStats[0]->SetStat("Level", F(level + 1));
    const auto* data = item->DataAs<WeaponData>();
    // Without a weapon record only the title and level remain, and the description is hidden so
    // that an earlier weapon's text does not linger.
    if (!data) {
        HideDetailRows(1);
        ShowDescription(nullptr);
        return;
    }
    if (data->wtype == WeaponType::Window)
        SubSubStats[1]->SetStat("Passengers", F(data->passengers.At(level)));
    else
        SubSubStats[1]->SetStat("Attack", F(data->dps.At(level)));
    HideDetailRows(2);
    ShowDescription(&data->description);
}

// Collects the rows for the record's type first, then writes them and hides the rest. An ability
// of no listed type has no rows, so only its title shows. Four rows is the longest list, which is
// also the minimum that `Describe` demands. A kind with a fifth row would write past that minimum
// unless it is raised too.
void UIDepotStatsPanel::SetAbilityDetail(const ItemPtr& item) {
    if (!BeginDetail(item))
        return;
    const int level = item->Level;
    // An empty unit marks a plain amount. The other units view the constants at the top of the
    // file, which outlive the rows. Amounts depend on the item's level, while times are the same
    // at every level.
    struct Row {
        std::string Name;
        float Value;
        std::string_view Unit;
    };
    std::vector<Row> rows;
    if (const auto* fire = item->DataAs<AbilityFireBallData>()) {
        rows = {{"Damage", F(fire->splashDamage.At(level)), {}},
                {"Radius", F(fire->splashRadius.At(level)), {}},
                {"Burn time", fire->burnEffectTime, SecondsUnit},
                {"Cooldown", fire->coolDown, SecondsUnit}};
    } else if (const auto* ice = item->DataAs<AbilityIceBallData>()) {
        rows = {{"Freeze effect", F(ice->splashFreezePercent.At(level)), PercentUnit},
                {"Radius", F(ice->splashRadius.At(level)), {}},
                {"Freeze time", ice->freezeEffectTime, SecondsUnit},
                {"Cooldown", ice->coolDown, SecondsUnit}};
    } else if (const auto* light = item->DataAs<AbilityLightningData>()) {
        rows = {{"Damage", F(light->splashDamage.At(level)), {}},
                {"Radius", F(light->splashRadius.At(level)), {}},
                {"Stun time", light->lightEffectTime, SecondsUnit},
                {"Cooldown", light->coolDown, SecondsUnit}};
    } else if (const auto* shield = item->DataAs<AbilityShieldData>()) {
        rows = {{"Shield", F(shield->shield.At(level)), {}},
                {"Time", shield->shieldEffectTime, SecondsUnit},
                {"Cooldown", shield->coolDown, SecondsUnit}};
    } else if (const auto* repair = item->DataAs<AbilityRepairData>()) {
        rows = {{"Repair armor", F(repair->repair.At(level)), {}}, {"Cooldown", repair->coolDown, SecondsUnit}};
    }
    for (int i = 0; i < std::ssize(rows); ++i)
        SubSubStats[i]->SetStat(rows[i].Name, rows[i].Value, rows[i].Unit);
    HideDetailRows(static_cast<int>(rows.size()));
    ShowDescription(nullptr);
}

} // namespace cinderline
