#pragma once

#include "data/Enums.h"
#include "data/Item.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "world/visuals/BaseVisual.h"

namespace cinderline {

/// Anything in the battle world. It is never destroyed: it is taken from a pool, given an item, and handed back.
class BaseObject : public Component {
public:
    Handle<BaseVisual> Visual;
    /// Raised at once when the object is released.
    Event<BaseObject&> OnReInit;
    /// Raised when the release completes.
    Event<BaseObject&> OnFree;

    virtual ObjectType Type() const { return ObjectType::Unknown; }
    /// What the object is; null while it is free.
    const ItemPtr& GetItem() const { return _item; }
    /// The object that owns it, such as a slot's carriage.
    BaseObject* Parent() const { return _parent.Get(); }
    bool DebugInfo() const { return _debugInfo; }
    bool IsSelected() const { return _isSelected; }

    /// Gives the object its identity; with no item and no parent, takes it away.
    virtual void ReInit(ItemPtr item, BaseObject* parent);
    /// Reacts to a hit that leaves the object standing.
    virtual void DamageObject(bool /*needHitEffect*/, Node* /*point*/) {}
    virtual void BreakObject() {}
    virtual void SetSelected(bool state) { _isSelected = state; }
    virtual void ShowDebugInfo(bool value) { _debugInfo = value; }

    /// Hands the object back to its pool. Releasing it twice does no harm.
    void FreeObject();

    void Describe(Fields& fields) override;

protected:
    template <class Record>
    const Record* ItemData() const {
        return _item ? _item->DataAs<Record>() : nullptr;
    }

    /// How long it stays active after its release, in game seconds.
    float freeTimeout = 0;

private:
    Routine FreeCoroutine();

    ItemPtr _item;
    Handle<BaseObject> _parent;
    bool _debugInfo = false;
    bool _isSelected = false;
};

} // namespace cinderline
