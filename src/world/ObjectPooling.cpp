#include "world/ObjectPooling.h"

#include <cmath>

namespace cinderline {
namespace {

/// What a pool that ran short gains before the next battle, as a share of its copies. A battle played again draws
/// its randomness anew and may reach well past its last peak: a busy ride has needed over half as many explosions
/// again as the same ride before it.
constexpr float WarmUpShare = 1;

} // namespace

ObjectPooling::ObjectPooling(int count, TemplateRef prefab, Node& objectParent)
    : _prefab(std::move(prefab)), _objectParent(&objectParent) {
    for (int i = 0; i < count; ++i)
        Add();
}

BaseObject& ObjectPooling::Get() {
    for (const auto& object : _objects)
        if (!object->GetNode().IsActiveInTree())
            return *object;
    _ranShort = true;
    return Add();
}

void ObjectPooling::ReInit() {
    for (const auto& object : _objects)
        object->FreeObject();
}

void ObjectPooling::WarmUp() {
    if (!std::exchange(_ranShort, false))
        return;
    const int more = static_cast<int>(std::ceil(static_cast<float>(_objects.size()) * WarmUpShare));
    for (int i = 0; i < more; ++i)
        Add();
}

BaseObject& ObjectPooling::Add() {
    Node& copy = Instantiate(_prefab, *_objectParent, /*hidden=*/true);
    return *_objects.emplace_back(&copy.Require<BaseObject>());
}

} // namespace cinderline
