/*
 * Gives each showing of a pooled effect an item of its own, and later compares items to tell
 * whether the copy still belongs to that showing.
 */
#include "world/effects/ShownEffect.h"

#include "data/LoadManager.h"
#include "world/effects/Effect.h"

namespace cinderline {

ShownEffect ShownEffect::Show(const std::string& dataId, Node& parent, float time, float radius) {
    ShownEffect shown;
    Effect* effect = LoadManager::GetEffect(dataId);
    if (!effect)
        return shown;
    shown._effect = effect;
    shown._item = MakeItem(ItemType::Other, *LoadManager::GetItemData(dataId));
    LoadManager::Get(*effect, shown._item, nullptr, parent);
    // The time has to be replaced before Show, which starts the timer from it.
    if (time > 0)
        effect->SetTime(time);
    effect->Show(radius);
    return shown;
}

Effect* ShownEffect::Get() const {
    return _effect && _effect->GetItem() == _item ? _effect.Get() : nullptr;
}

void ShownEffect::Hide() const {
    if (Effect* effect = Get())
        effect->Hide();
}

} // namespace cinderline
