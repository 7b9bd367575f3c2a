/*
 * Holds the item of one slot and keeps its images in step with it. Set passes through the empty
 * look first and then adds what the ability provides, so nothing of the former item stays visible.
 */
#include "ui/battle/UIAbility.h"

#include "data/StorageManager.h"
#include "data/records/AbilityData.h"
#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(UIAbility);

void UIAbility::Describe(Fields& fields) {
    fields.Required("Button", Button);
    fields.Required("Face", Face);
    fields("Icon", Icon);
    fields("Lock", Lock);
    fields("Empty", Empty);
}

void UIAbility::SetLocked(bool locked) {
    _locked = locked;
    if (Lock)
        Lock->GetNode().SetActive(locked);
}

bool UIAbility::Set(const ItemPtr& item) {
    SetLocked(false);
    ShowEmpty();
    // An item whose id is not above NewId counts as not owned, and is treated like null or an item
    // without ability data.
    const auto* data = item && item->Id > cinderline::Item::NewId ? item->DataAs<AbilityData>() : nullptr;
    if (!data)
        return false;

    _item = item;
    _title = data->title;
    StorageManager::Player().SetItemUse(item, true);
    if (data->back)
        Face->Sprite = data->back;
    // Without a back icon the image stays hidden, as ShowEmpty left it.
    if (data->backIcon && Icon) {
        Icon->Visible = true;
        Icon->Sprite = data->backIcon;
        Icon->SetNativeSize();
    }
    return true;
}

void UIAbility::Clear() {
    // Must precede ShowEmpty, which forgets the item.
    StorageManager::Player().SetItemUse(_item, false);
    ShowEmpty();
}

void UIAbility::ShowEmpty() {
    _item = nullptr;
    _title.clear();
    Face->Sprite = Empty;
    if (Icon)
        Icon->Visible = false;
}

void UIAbility::ReInit() {
    // These setters are virtual, so a derived slot's images are reset too.
    SetSelected(false);
    SetLocked(false);
    SetPressed(false);
    SetBlinked(false);
    Button->SetInteractable(true);
}

} // namespace cinderline
