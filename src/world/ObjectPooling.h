#pragma once

#include "engine/content/Template.h"
#include "world/BaseObject.h"

namespace cinderline {

/// The copies of one template. An inactive copy is free; the pool grows by one when none is, and never shrinks.
class ObjectPooling {
public:
    ObjectPooling(int count, TemplateRef prefab, Node& objectParent);

    /// The first free copy, still inactive.
    BaseObject& Get();
    /// Releases every copy, in use or not.
    void ReInit();

private:
    BaseObject& Add();

    std::vector<Handle<BaseObject>> _objects;
    TemplateRef _prefab;
    Handle<Node> _objectParent;
};

} // namespace cinderline
