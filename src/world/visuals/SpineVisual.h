#pragma once

#include "engine/animation/AnimatorParameter.h"
#include "engine/render/DrawGroup.h"
#include "world/visuals/RendererVisual.h"

namespace cinderline {

class Animator;

/// A rig of pieces posed by an animator. A parameter that the animator lacks is ignored.
class SpineVisual final : public RendererVisual<DrawGroup> {
public:
    void SetSelected(bool value) override { SetState(AnimatorBoolParam::Holographic, value); }
    void SetState(AnimatorTriggerParam state) override;
    void SetState(AnimatorFloatParam state, float value) override;
    void SetState(AnimatorIntParam state, int value) override;
    void SetState(AnimatorBoolParam state, bool condition) override;
    void ReInit() override;
    void Create() override;

private:
    std::optional<ParameterId> Find(std::string_view name, ParameterKind kind) const;

    Handle<Animator> _animator;
    std::map<std::string, ParameterId, std::less<>> _animatorParamCache;
};

} // namespace cinderline
