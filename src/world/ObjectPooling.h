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
    /// After a battle in which the pool ran short, makes as many copies again as it has, so that the next battle
    /// like it finds them ready instead of making them while it is played.
    void WarmUp();

private:
    BaseObject& Add();

    std::vector<Handle<BaseObject>> _objects;
    TemplateRef _prefab;
    Handle<Node> _objectParent;
    bool _ranShort = false;
};

} // namespace cinderline
