#pragma once

#include "data/Item.h"
#include "engine/core/Handle.h"

namespace cinderline {

class Effect;
class Node;
struct EffectData;

/// One showing of a pooled effect. Once the effect has gone back to its pool this refers to nothing, so that a
/// late `Hide` cannot end somebody else's showing of the same copy.
class ShownEffect {
public:
    /// Shows a copy under `parent` for `time` seconds (or, with 0, its record's time). Empty without such an effect.
    static ShownEffect Show(const std::string& dataId, Node& parent, float time = 0, float radius = 1);

    Effect* Get() const;
    void Hide() const;

private:
    Handle<Effect> _effect;
    ItemPtr _item;
};

} // namespace cinderline
