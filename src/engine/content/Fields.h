#pragma once

#include "engine/content/Value.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ramp.h"
#include "engine/scene/Node.h"

#include <map>

namespace cinderline {

/// Reads the members of an object into the fields that name themselves to it. Any type with a
/// `Read(const Value&, T&)` overload or a `Describe(Fields&)` member can be a field.
class Fields {
public:
    /// Later layers override earlier ones, field by field.
    explicit Fields(std::vector<Value> layers) : _layers(std::move(layers)) {}
    explicit Fields(const Value& object) : _layers{object} {}

    /// A field that keeps its default when the file leaves it out.
    template <class T>
    void operator()(std::string_view name, T& field) {
        if (const auto value = Take(name))
            Read(*value, field);
    }
    template <class T>
    void Required(std::string_view name, T& field) {
        const auto value = Take(name);
        if (!value || value->IsNull())
            Fail(name, "is missing");
        Read(*value, field);
    }

    /// Makes the name known and gives its value, for a field that is read by hand.
    std::optional<Value> Take(std::string_view name);
    /// Rejects a field's value, also when that is the default.
    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;
    /// Rejects any member that no field has named.
    void Finish() const;

private:
    std::optional<Value> Lookup(std::string_view name) const;

    std::vector<Value> _layers;
    std::vector<std::string> _known;
};

void Read(const Value& value, bool& out);
void Read(const Value& value, int& out);
void Read(const Value& value, float& out);
void Read(const Value& value, std::string& out);
/// `[x, y]`, or one number for both.
void Read(const Value& value, Vec2& out);
/// "#rrggbb", "#rrggbbaa" or the name of a theme colour.
void Read(const Value& value, Color& out);

template <NamedEnum E>
void Read(const Value& value, E& out) {
    const auto parsed = ParseEnum<E>(value.AsText());
    if (!parsed)
        value.Fail("\"" + value.AsText() + "\" is not one of " + std::string(NamesOf(E{}).List));
    out = *parsed;
}

template <class T>
concept Described = requires(T& object, Fields& fields) {
    object.Describe(fields);
};

template <Described T>
void Read(const Value& value, T& out) {
    Fields fields(value);
    out.Describe(fields);
    fields.Finish();
}

/// A reference to a node, or to the `T` on it.
template <class T>
void Read(const Value& value, Handle<T>& out) {
    if (value.IsNull())
        out = nullptr;
    else if constexpr (std::same_as<T, Node>)
        out = &value.AsNode();
    else if (!(out = value.AsNode().Get<T>()))
        value.Fail("node \"" + value.AsText() + "\" has no " + TypeName<T>());
}

template <class T>
void Read(const Value& value, std::optional<T>& out) {
    if (value.IsNull())
        out.reset();
    else
        Read(value, out.emplace());
}

template <class T>
void Read(const Value& value, std::vector<T>& out) {
    out.clear();
    for (const Value& item : value.Items())
        Read(item, out.emplace_back());
}

template <class T, class Less>
void Read(const Value& value, std::map<std::string, T, Less>& out) {
    out.clear();
    for (const auto& [name, member] : value.Members())
        Read(member, out[name]);
}

/// One value, values spread evenly from 0 to 1, or `[time, value]` keys.
template <class T>
void Read(const Value& value, Ramp<T>& out) {
    const auto items = value.IsList() ? value.Items() : std::vector{value};
    out.Keys.clear();
    for (const Value& item : items) {
        const float even = items.size() > 1 ? static_cast<float>(out.Keys.size()) / (items.size() - 1) : 0.f;
        const float time = item.IsList() ? item.Items(2)[0].AsFloat() : even;
        if (!out.Keys.empty() && time < out.Keys.back().Time)
            item.Fail("keys must be in the order of their times");
        out.Keys.push_back({time, T{}});
        Read(item.IsList() ? item.Items(2)[1] : item, out.Keys.back().Value);
    }
}

} // namespace cinderline
