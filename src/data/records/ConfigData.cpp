/*
 * Loads the global configuration record and its nested entries, then checks rules that a single
 * read cannot express. The reads come first because the checks look at the values just loaded.
 * Item references are typed only as ShopData, so the kind of item that a slot needs is tested
 * here.
 */
#include "data/records/ConfigData.h"

#include "data/Item.h"
#include "engine/content/Fields.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

// The null test comes first, so an empty slot counts as unusable and is not dereferenced.
bool IsUsableAs(ItemType type, const ShopData* item) {
    return item && item->enabled && IsRecordOf(type, *item);
}

// Looser than CheckTrain: an empty slot passes, and so does a disabled item. Only a record of the
// wrong kind is reported.
void CheckSlots(const Fields& fields, std::string_view name, const std::vector<TutorialItemData>& slots,
                ItemType type) {
    for (const TutorialItemData& slot : slots)
        if (slot.item && !IsRecordOf(type, *slot.item))
            fields.Fail(name, fmt::format("\"{}\" is not a record of the kind {}", slot.item->dataId, NameOf(type)));
}

// The position decides the kind: a list of three entries is checked as Train, Carriage, Carriage.
// An empty item is reported, but an empty list passes.
void CheckTrain(const Fields& fields, std::string_view name, const std::vector<TutorialCarriageData>& train) {
    for (std::size_t slot = 0; slot < train.size(); ++slot) {
        const ItemType type = slot == 0 ? ItemType::Train : ItemType::Carriage;
        if (!IsUsableAs(type, train[slot].item))
            fields.Fail(name, fmt::format("the item of entry {} must be an enabled {} record", slot, NameOf(type)));
    }
}

} // namespace

void TutorialItemData::Describe(Fields& fields) {
    fields("item", item);
    fields("level", level);
}

void TutorialCarriageData::Describe(Fields& fields) {
    // The base method is not virtual and is hidden by this one, so it must be called by its
    // qualified name to read the item and level.
    TutorialItemData::Describe(fields);
    fields("weapons", weapons);
    CheckSlots(fields, "weapons", weapons, ItemType::Weapon);
}

void AbilityEquipHelpData::Describe(Fields& fields) {
    fields("ability", ability);
    fields("minLevel", minLevel);
}

void TrainEquipHelpData::Describe(Fields& fields) {
    fields("level", level);
    fields("minDps", minDps);
    fields("minArmor", minArmor);
    fields("abilities", abilities);
}

void ConfigData::Describe(Fields& fields) {
    fields("maxFuel", maxFuel);
    fields("addFuelMinutes", addFuelMinutes);
    fields("startSoft", startSoft);
    fields("startHard", startHard);
    fields("overgradeIndex", overgradeIndex);
    fields("startTrain", startTrain);
    fields("startAbility", startAbility);
    fields.Required("startLevel", startLevel);
    fields.Required("tutorial0Level", tutorial0Level);
    fields("tutorial1Level", tutorial1Level);
    fields("depotPrefab", depotPrefab);
    fields("depotStartPoint", depotStartPoint);
    fields("targetEffect", targetEffect);
    fields("extinguisherEffect", extinguisherEffect);
    fields("touchScrollSpeed", touchScrollSpeed);
    fields("levelScrollSpeed", levelScrollSpeed);
    fields("tutorialTrain", tutorialTrain);
    fields("tutorialAbility", tutorialAbility);
    fields("tutorialIntro", tutorialIntro);
    fields("trainEquipHelp", trainEquipHelp);
    fields("celvoEndPoint", celvoEndPoint);
    fields("celvoTitleId", celvoTitleId);
    fields("celvoSecret", celvoSecret);

    if (addFuelMinutes < 1)
        fields.Fail("addFuelMinutes", "must be at least 1");
    // CheckTrain accepts an empty list, so the start train needs this test of its own.
    // tutorialTrain may stay empty.
    if (startTrain.empty())
        fields.Fail("startTrain", "needs at least a locomotive");
    CheckTrain(fields, "startTrain", startTrain);
    CheckTrain(fields, "tutorialTrain", tutorialTrain);
    CheckSlots(fields, "startAbility", startAbility, ItemType::Ability);
    CheckSlots(fields, "tutorialAbility", tutorialAbility, ItemType::Ability);
}

} // namespace cinderline
