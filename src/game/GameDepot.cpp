/*
 * Builds the train, either from the player's stored ids or from items lent for the first tutorial
 * battle, and turns taps in the depot into selections. ReInit loads the data first, then creates
 * the train, the look and the camera position. UpdateSelection sorts a tap by object type and
 * depot view, and OnPart delays the reaction until the look has reached the tapped part. The
 * reactions share _slot, _connector and _ability with UpdateLook, which drops the first two and
 * chooses afresh for the view, so the order of these calls matters.
 */
#include "game/Game.h"

#include "game/TutorialManager.h"
#include "game/TutorialSteps.h"

#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/CarriageData.h"
#include "data/records/ConfigData.h"
#include "services/NotificationManager.h"
#include "services/SoundManager.h"
#include "ui/UIController.h"
#include "ui/battle/UIAbility.h"
#include "world/DamageSlot.h"
#include "world/scenery/FollowCamera.h"
#include "world/scenery/Parallax.h"
#include "world/train/Connector.h"
#include "world/train/Train.h"
#include "world/train/WeaponSlot.h"

namespace cinderline {
namespace {

/// The base locomotive's id, and the id of the tutorial's.
constexpr int BaseLocomotiveId = static_cast<int>(ItemType::Train);

bool IsUsableLocomotive(const ItemPtr& item) {
    return item && item->Enabled && item->Type == ItemType::Train;
}

/// An item that the tutorial lends and the record never sees.
ItemPtr LentItem(int id, ItemType type, const TutorialItemData& entry) {
    // The entry must have a record, as it is dereferenced here; LentWeapons and
    // LoadTutorialAbilities test for one beforehand.
    ItemPtr item = MakeItem(type, *entry.item, entry.level);
    item->Id = id;
    item->Used = true;
    return item;
}

/// The weapons of one tutorial carriage; an entry without a record leaves its slot empty and takes no number.
std::vector<ItemPtr> LentWeapons(const TutorialCarriageData& carriage, int& nextId) {
    std::vector<ItemPtr> weapons;
    for (const TutorialItemData& entry : carriage.weapons)
        weapons.push_back(entry.item ? LentItem(nextId++, ItemType::Weapon, entry) : std::make_shared<Item>());
    return weapons;
}

} // namespace

void Game::ReInit() {
    // The items have to be in memory before LoadTrain looks them up by id further down.
    StorageManager::LoadItems();
    SoundManager::Instance().LoadSettings();
    NotificationManager::Instance().LoadSettings();
    Controller->ReInit();
    LoadManager::ReInit();
    TutorialManager::Instance().ReInit();
    _activeEnemies.clear();

    if (!IsFirstTutorialBattle()) {
        LoadTrain(StorageManager::LoadTrainPartId(0));
        Controller->SetAbilities(StorageManager::LoadAbilities(AbilitySlots));
    } else {
        LoadTutorialAbilities();
        LoadTutorialTrain();
    }
    // UpdateLook works on the looked-at part, so the look is first put on index 0, which the new
    // train is sure to have.
    Controller->LookAtFast(0, &_train->Carriages());
    UpdateLook();

    // After the look, so that the camera ends up standing still at its start.
    FollowCamera& camera = *Controller->NCamera;
    camera.ReInit(_train->CenterGroundPoint.Get());
    for (const auto& parallax : _parallaxes)
        parallax->ReInit(&camera.GetNode());
}

void Game::ReleaseTrain() {
    if (!_train)
        return;
    // The item is reached through the train, so its use flag is cleared while the train still
    // exists.
    StorageManager::Player().SetItemUse(_train->GetItem(), false);
    // Unsubscribed before the parts are taken down, so that a break raised on the way does not
    // reach this object.
    _train->OnBreak.Remove(this);
    _train->RemoveCarriages();
    _train->RemoveWeapons();
    _train->FreeObject();
    _train = nullptr;
}

void Game::TakeTrain(const ItemPtr& item) {
    const ConfigData& config = *LoadManager::Config();
    cinderline::Train* train = LoadManager::GetTrain(item->DataId);
    // An item whose own template is not found gets the one of the first start train, but keeps its
    // own id and record.
    if (!train)
        train = LoadManager::GetTrain(DataIdOf(config.startTrain.front().item));
    LoadManager::Get(*train, item, nullptr, CachedTransform());
    train->GetNode().SetLocalPosition(_startPoint);
    _train = train;
}

void Game::LoadTrain(int itemId) {
    Player& player = StorageManager::Player();
    ReleaseTrain();
    // Every train part the player owns is marked as free before the rebuild, so a part left off
    // the new train can be chosen again. Abilities are not mounted on the train and keep their
    // flags.
    for (const ItemType type : {ItemType::Train, ItemType::Carriage, ItemType::Weapon})
        for (const ItemPtr& owned : player.GetItems(type))
            player.SetItemUse(owned, false);

    // Tries the requested id, then the base locomotive, then a newly created one, and moves on
    // only while the item is unusable.
    ItemPtr item = player.GetItem(itemId);
    if (!IsUsableLocomotive(item))
        item = player.GetItem(BaseLocomotiveId);
    if (!IsUsableLocomotive(item))
        item = player.GetItem(StorageManager::CreateBaseTrain());
    TakeTrain(item);
    // Saves the id that was really used, so after a fallback the stored id is replaced too.
    StorageManager::SaveTrainPartId(0, item->Id);
    player.SetItemUse(item, true);

    const auto& data = *item->DataAs<TrainData>();
    _train->AddWeapons(Train::TestWeapons(StorageManager::LoadWeapons(0, data.maxSlots)));
    std::vector<int> carriageIds;
    // Part 0 is the locomotive, so carriages start at 1. Ids that are not positive and repeated
    // ones are dropped: stored ids 7, 0, 7, 9 with maxCarriages 4 become 7, 9.
    for (int slot = 1; slot <= data.maxCarriages; ++slot)
        if (const int id = StorageManager::LoadTrainPartId(slot);
            id > 0 && std::ranges::find(carriageIds, id) == carriageIds.end())
            carriageIds.push_back(id);
    _train->AddCarriages(player.GetItems(carriageIds), true);

    // The parts are new after a rebuild, so each needs its callback again. It captures this, so
    // the Game must outlive the parts.
    for (const auto& part : _train->Carriages())
        part->OnExtinguisher = [this] { CarriageExtinguisher(); };
    Controller->DoCommand(UICommand::UpdateSoft, 0);
}

// Unlike LoadTrain, this saves no part ids and marks none of the player's items as used. The
// configured list must hold at least the locomotive.
void Game::LoadTutorialTrain() {
    ReleaseTrain();
    const auto& parts = LoadManager::Config()->tutorialTrain;
    TakeTrain(LentItem(BaseLocomotiveId, ItemType::Train, parts.front()));

    // One counter runs through the whole train, which keeps the ids distinct: with two weapons on
    // the locomotive, the first weapon of the next part gets this value plus 2.
    int nextWeaponId = static_cast<int>(ItemType::Weapon);
    _train->AddWeapons(LentWeapons(parts.front(), nextWeaponId));
    std::vector<ItemPtr> carriages;
    for (int i = 1; i < std::ssize(parts); ++i)
        carriages.push_back(LentItem(static_cast<int>(ItemType::Carriage) + i, ItemType::Carriage, parts[i]));
    _train->AddCarriages(carriages, false);
    // Both lists begin with the locomotive, so parts[i] describes Carriages()[i] as long as the
    // carriages were coupled in the order given.
    for (int i = 1; i < std::ssize(_train->Carriages()); ++i)
        _train->Carriages()[i]->AddWeapons(LentWeapons(parts[i], nextWeaponId));
}

void Game::LoadTutorialAbilities() {
    std::vector<ItemPtr> abilities;
    // An entry without a record becomes a blank item, so the abilities after it keep their places.
    for (const TutorialItemData& entry : LoadManager::Config()->tutorialAbility)
        abilities.push_back(entry.item ? LentItem(static_cast<int>(ItemType::Ability), ItemType::Ability, entry)
                                       : std::make_shared<Item>());
    Controller->SetAbilities(abilities);
}

Carriage& Game::LookedAtPart() const {
    // The caller must make sure that _train is set; an index outside the train makes at() throw.
    return *_train->Carriages().at(Controller->LookIndex());
}

// Gives the number of slots when the slot is not on the looked-at part, so the caller has to
// compare the result with the size.
int Game::WeaponSlotIndex(const WeaponSlot& slot) const {
    const auto& slots = LookedAtPart().WeaponSlots;
    const auto found = std::ranges::find_if(slots, [&](const auto& each) { return each.Get() == &slot; });
    return static_cast<int>(found - slots.begin());
}

void Game::UpdateLook() {
    if (_levelIndex != DepotLoaded || !_train)
        return;
    Controller->NCamera->Follow = true;
    Controller->SetCarriages(_train->Carriages());
    // Both belong to the part looked at before, so they are dropped before a view chooses its own.
    _slot = nullptr;
    _connector = nullptr;
    // While input is off, highlights and connectors are reset, but nothing is selected and no item
    // list is filled.
    if (!Controller->IsInput()) {
        _train->ResetAnySelection(false);
        _needConnectors = _train->UpdateConnectors(false);
        return;
    }

    switch (Controller->DepotState()) {
    case DepotState::Abilities:
        _train->ResetAnySelection(false);
        Controller->ResetAbilitySelection();
        _ability = Controller->Abilities().front();
        _ability->SetSelected(true);
        _needConnectors = _train->UpdateConnectors(false);
        SetAbilityItems(_ability.Get());
        Controller->SelectCheckedItem();
        break;
    case DepotState::Weapons:
        _train->ResetAnySelection(true);
        // Takes the first slot, so the part must have at least one when this view is open.
        _slot = LookedAtPart().WeaponSlots.front();
        _slot->SetState(WeaponSlotState::Selected);
        _needConnectors = _train->UpdateConnectors(false);
        SetWeaponItems(_slot.Get());
        Controller->SelectCheckedItem();
        break;
    case DepotState::Showcase:
        _train->ResetAnySelection(false);
        LookedAtPart().SetSelected(true);
        // The result must be stored before SetCarriageItems runs, since that passes
        // _needConnectors on to the left panel.
        _needConnectors = _train->UpdateConnectors(true);
        SetCarriageItems(&LookedAtPart());
        Controller->SelectCheckedItem();
        break;
    default:
        _train->ResetAnySelection(false);
        _needConnectors = _train->UpdateConnectors(false);
        SetUserItems();
        break;
    }
}

// Runs the reaction at once if the part is already looked at, and otherwise hands it to LookAt. A
// reaction may therefore run later and must not count on the tapped object still being there.
void Game::OnPart(const Carriage& part, std::function<void()> reaction) {
    if (&part == &LookedAtPart())
        reaction();
    else
        Controller->LookAt(_train->GetCarriageIndex(part), &_train->Carriages(), std::move(reaction));
}

void Game::UpdateSelection(BaseObject* bo) {
    if (!bo || !_train)
        return;
    // Above DepotLoaded a level is being played, and only damage slots answer to a tap.
    if (_levelIndex > DepotLoaded) {
        if (bo->Type() == ObjectType::SlotDamage)
            static_cast<DamageSlot*>(bo)->Click();
        return;
    }

    const DepotState view = Controller->DepotState();
    const ObjectType type = bo->Type();
    const bool isPart = type == ObjectType::Train || type == ObjectType::Carriage;
    // In the showcase a damage slot is no target of its own, so the tap is treated as one on its
    // parent.
    if (view == DepotState::Showcase && type == ObjectType::SlotDamage && bo->Parent())
        return UpdateSelection(bo->Parent());

    // The reactions capture a handle instead of the raw pointer, and those that use it test it
    // when they run.
    const Handle<BaseObject> tapped = bo;
    if (isPart && (view == DepotState::Default || view == DepotState::Weapons)) {
        // From the weapons view one tap opens the carriages. From the default view the first tap
        // selects the part, and a tap on the part already selected opens them.
        const bool opens = view == DepotState::Weapons;
        OnPart(*static_cast<Carriage*>(bo), [this, tapped, opens] {
            Controller->SelectFastCarriage();
            SelectedFastCarriage(opens || (tapped && tapped->IsSelected()));
        });
    } else if (isPart && view == DepotState::Showcase) {
        // Class A with firstSlot false leads to SelectShowcasePart for whichever part is looked
        // at, locomotive or carriage.
        OnPart(*static_cast<Carriage*>(bo), [this, view] { ChangeSlotSelection(view, SlotType::A, false); });
    } else if (type == ObjectType::Connector && view == DepotState::Showcase && bo->Parent()) {
        OnPart(*static_cast<Carriage*>(bo->Parent()), [this, tapped, view] {
            if (!tapped)
                return;
            // Set inside the reaction, because an UpdateLook during the slide would clear it.
            // ChangeSlotSelection reads it for class C.
            _connector = static_cast<Connector*>(tapped.Get());
            ChangeSlotSelection(view, SlotType::C, false);
        });
    } else if (type == ObjectType::SlotWeapon && bo->Parent()) {
        OnPart(*static_cast<Carriage*>(bo->Parent()), [this, tapped, view] {
            // A swipe during the slide may have taken the look on to another part.
            if (!tapped || tapped->Parent() != &LookedAtPart())
                return;
            auto& slot = static_cast<WeaponSlot&>(*tapped);
            if (view == DepotState::Weapons) {
                _slot = &slot;
                ChangeSlotSelection(view, slot.SType, false);
            } else if (view == DepotState::Default || view == DepotState::Showcase) {
                const int index = WeaponSlotIndex(slot);
                if (index >= static_cast<int>(LookedAtPart().WeaponSlots.size()))
                    return;
                Controller->SelectFastWeapon(index);
                // From the showcase one tap is enough to open the weapons; from the default view
                // the slot must already be selected.
                SelectedFastWeapon(index, view == DepotState::Showcase || slot.IsSelected());
            }
        });
    }
}

void Game::SelectedFastCarriage(bool selected) {
    if (selected) {
        Controller->DoCommand(UICommand::ShowDepotCarriages, 0);
        return;
    }
    _train->ResetAnySelection(false);
    LookedAtPart().SetSelected(true);
    Controller->SetTrainStats(*_train);
}

void Game::SelectedFastWeapon(int index, bool selected) {
    // The index may come from a part that the look has left since.
    const auto& slots = LookedAtPart().WeaponSlots;
    if (index < 0 || index >= static_cast<int>(slots.size()))
        return;
    WeaponSlot& slot = *slots[index];
    if (selected) {
        // The command goes first so that DepotState() below gives the new view. _slot is set after
        // it, since an UpdateLook on the way would put the first slot there.
        Controller->DoCommand(UICommand::ShowDepotWeapons, 0);
        _slot = &slot;
        ChangeSlotSelection(Controller->DepotState(), slot.SType, false);
        return;
    }
    _train->ResetAnySelection(false);
    slot.SetState(WeaponSlotState::Selected);
    Controller->SetTrainStats(*_train);
}

void Game::SelectedFastAbility(int index, bool selected) {
    UIAbility& ability = *Controller->Abilities().at(index);
    if (selected) {
        // Same order as for weapons: _ability is set after the command, because UpdateLook would
        // replace it with the first ability.
        Controller->DoCommand(UICommand::ShowDepotAbilities, 0);
        _ability = &ability;
        ChangeSlotSelection(Controller->DepotState(), SlotType::A, false);
        return;
    }
    _train->ResetAnySelection(false);
    Controller->SetTrainStats(*_train);
}

// With firstSlot the method picks the slot itself. Without it, the caller must already have set
// _ability, _slot or _connector, whichever the view uses.
void Game::ChangeSlotSelection(DepotState state, SlotType slot, bool firstSlot) {
    Carriage& part = LookedAtPart();
    switch (state) {
    case DepotState::Abilities:
        if (firstSlot)
            _ability = Controller->Abilities().front();
        Controller->ResetAbilitySelection();
        _ability->SetSelected(true);
        SetAbilityItems(_ability.Get());
        Controller->SelectCheckedItem();
        break;
    case DepotState::Weapons:
        if (firstSlot) {
            // Finds the first slot of the class: on a part with slots A, B, B a request for B
            // picks index 1.
            const auto found = std::ranges::find(part.WeaponSlots, slot, [](const auto& s) { return s->SType; });
            if (found == part.WeaponSlots.end())
                throw std::out_of_range("the looked-at part has no weapon slot of that class");
            _slot = *found;
        }
        _train->ResetAnySelection(true);
        _slot->SetState(WeaponSlotState::Selected);
        SetWeaponItems(_slot.Get());
        Controller->SelectCheckedItem();
        break;
    case DepotState::Showcase:
        _train->ResetAnySelection(false);
        Controller->ResetAbilitySelection();
        // Here the classes stand for parts: A for the locomotive, B for a carriage, C for a
        // connector. With firstSlot, B keeps a carriage already looked at and otherwise slides to
        // index 1; on a train without carriages it falls through to the locomotive's connector.
        // The order of the tests carries this, so they cannot be rearranged freely.
        if (slot == SlotType::A && firstSlot && part.Type() != ObjectType::Train)
            Controller->LookAt(0, nullptr, [this] { SelectShowcasePart(); });
        else if (slot == SlotType::A)
            SelectShowcasePart();
        else if (slot == SlotType::B && (!firstSlot || part.Type() == ObjectType::Carriage))
            SelectShowcasePart();
        else if (slot == SlotType::B && _train->Carriages().size() > 1)
            Controller->LookAt(1, nullptr, [this] { SelectShowcasePart(); });
        else if (slot == SlotType::B || firstSlot)
            SelectConnector(*part.CarriageConnector);
        else if (_connector)
            SelectConnector(*_connector);
        break;
    default:
        break;
    }
}

// Reads the looked-at part anew instead of taking it as an argument, because it also runs after a
// slide has moved the look.
void Game::SelectShowcasePart() {
    LookedAtPart().SetSelected(true);
    SetCarriageItems(&LookedAtPart());
    Controller->SelectCheckedItem();
}

void Game::SelectConnector(Connector& connector) {
    // Kept after the selection, since EquipCarriage reads it to insert a carriage rather than
    // replace one. SelectCheckedItem is not called, as the list for a connector has no checked
    // entry.
    _connector = &connector;
    connector.SetSelected(true);
    SetCarriageItems(&connector);
}

} // namespace cinderline
