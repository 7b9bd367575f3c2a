/*
 * Gives pooled objects their item and parent, and releases them at once or after freeTimeout.
 */
#include "world/BaseObject.h"

#include "engine/content/Fields.h"

namespace cinderline {

void BaseObject::Describe(Fields& fields) {
    fields.Required("Visual", Visual);
}

void BaseObject::ReInit(ItemPtr item, BaseObject* parent) {
    _item = std::move(item);
    _parent = parent;
    Visual->ReInit();
}

void BaseObject::FreeObject() {
    OnReInit(*this);
    // Checked after OnReInit, whose listeners may have switched the object off; in that case there
    // is no wait.
    if (IsActive() && freeTimeout > 0)
        StartRoutine(FreeCoroutine());
    else
        OnFree(*this);
}

Routine BaseObject::FreeCoroutine() {
    co_await Seconds{freeTimeout};
    OnFree(*this);
}

} // namespace cinderline
