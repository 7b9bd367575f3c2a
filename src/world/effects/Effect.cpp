/*
 * Shows an effect for a set time and then frees it. ReInit has to come before Show, whose timer
 * uses the time loaded there.
 */
#include "world/effects/Effect.h"

#include "data/records/EffectData.h"
#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(Effect);
CINDERLINE_COMPONENT(EffectAbility);

void Effect::Create() {
    _defaultPosition = GetNode().Position();
    freeTimeout = 1;
}

void Effect::ReInit(ItemPtr item, BaseObject* parent) {
    BaseObject::ReInit(std::move(item), parent);
    // A timer left from an earlier showing would hide this one too soon.
    _showing.Stop();
    if (const auto* data = ItemData<EffectData>()) {
        _time = data->time;
        _dataId = GetItem()->DataId;
    } else {
        GetNode().SetPosition(_defaultPosition);
    }
}

void Effect::Show(float) {
    if (!IsActive())
        return;
    Visual->SetVisible(true);
    if (_time > 0)
        _showing = CallAfter(_time, [this] { Hide(); });
}

void Effect::Hide() {
    // When a caller hides the effect early, the pending timer must not fire later.
    _showing.Stop();
    Visual->SetVisible(false);
    FreeObject();
}

} // namespace cinderline
