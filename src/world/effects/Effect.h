#pragma once

#include "world/BaseObject.h"

namespace cinderline {

/// Something to see for a while: a hit, a blast, a fire. It hands itself back when its time is up.
class Effect : public BaseObject {
public:
    ObjectType Type() const override { return ObjectType::Effect; }
    const std::string& DataId() const { return _dataId; }
    /// Seconds to stay shown; with 0 or less it stays until hidden.
    float Time() const { return _time; }
    void SetTime(float time) { _time = time; }

    virtual void Show(float effectRadius);
    void Hide();

    void Create() override;
    void ReInit(ItemPtr item, BaseObject* parent) override;

private:
    float _time = 0;
    std::string _dataId;
    RoutineHandle _showing;
    Vec2 _defaultPosition{0};
};

/// The effect of an ability.
class EffectAbility final : public Effect {};

} // namespace cinderline
