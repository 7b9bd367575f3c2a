#include "world/ObjectPooling.h"

namespace cinderline {

ObjectPooling::ObjectPooling(int count, TemplateRef prefab, Node& objectParent)
    : _prefab(std::move(prefab)), _objectParent(&objectParent) {
    for (int i = 0; i < count; ++i)
        Add();
}

BaseObject& ObjectPooling::Get() {
    for (const auto& object : _objects)
        if (!object->GetNode().IsActiveInTree())
            return *object;
    return Add();
}

void ObjectPooling::ReInit() {
    for (const auto& object : _objects)
        object->FreeObject();
}

BaseObject& ObjectPooling::Add() {
    Node& copy = Instantiate(_prefab, *_objectParent, /*hidden=*/true);
    return *_objects.emplace_back(&copy.Require<BaseObject>());
}

} // namespace cinderline
