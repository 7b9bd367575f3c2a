#pragma once

#include "data/Enums.h"
#include "engine/scene/Component.h"

namespace cinderline {

class Animator;
class Collider;
struct CheckPointData;

/// A place along the track that reports each time the locomotive enters it.
class CheckPoint final : public Component {
public:
    /// The end station's gate.
    Handle<cinderline::Animator> Animator;
    std::function<void(CheckPoint&)> OnTrigger;

    CheckPointType Type() const { return _type; }
    /// Of the kind that goes with its type; null until it is given any.
    const CheckPointData* Data() const { return _data; }
    void ReInit(const CheckPointData* data) { _data = data; }

    void Describe(Fields& fields) override;
    void Create() override;

private:
    void OnEntered(Collider& other);

    CheckPointType _type = CheckPointType::Start;
    const CheckPointData* _data = nullptr;
};

} // namespace cinderline
