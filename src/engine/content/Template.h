#pragma once

#include "engine/content/Value.h"
#include "engine/core/Math.h"

namespace cinderline {

struct ComponentType;
struct Template;

/// Null means none.
using TemplateRef = std::shared_ptr<const Template>;

/// An authored node with all that it includes worked in, ready to be made any number of times.
struct Template {
    struct Part {
        const ComponentType* Type;
        /// Its fields: first as an included template gives them, then as each includer overrides them.
        std::vector<Value> Layers;
    };

    std::string Name;
    bool Active = true;
    Vec2 Position{0};
    float Rotation = 0;
    Vec2 Scale{1};
    std::vector<Part> Components;
    std::vector<TemplateRef> Children;
};

/// A template's name, such as "enemies/Buggy".
void Read(const Value& value, TemplateRef& out);

/// Makes the nodes under `parent`, reads their fields, then creates the components. On a `ContentError` nothing is
/// left behind. A hidden instance is created without ever being active.
Node& Instantiate(const TemplateRef& source, Node& parent, bool hidden = false);

/// Makes `original` again as it was authored. Its references may also reach the nodes around `parent`.
Node& Copy(const Node& original, Node& parent);

} // namespace cinderline
