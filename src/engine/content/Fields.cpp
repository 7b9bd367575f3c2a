#include "engine/content/Fields.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/Provided.h"

#include <fmt/format.h>

#include <algorithm>

namespace cinderline {

std::optional<Value> Fields::Take(std::string_view name) {
    _known.emplace_back(name);
    return Lookup(name);
}

std::optional<Value> Fields::Lookup(std::string_view name) const {
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer)
        if (auto value = layer->Find(name))
            return value;
    return std::nullopt;
}

void Fields::Fail(std::string_view name, std::string_view problem) const {
    if (const auto value = Lookup(name))
        value->Fail(problem);
    _layers.back().Fail(fmt::format("{}: {}", name, problem));
}

void Fields::Finish() const {
    for (const Value& layer : _layers)
        for (const auto& [name, value] : layer.Members())
            if (std::ranges::find(_known, name) == _known.end())
                value.Fail(fmt::format("unknown field; the fields are: {}", fmt::join(_known, ", ")));
}

void Read(const Value& value, bool& out) {
    out = value.AsBool();
}
void Read(const Value& value, int& out) {
    out = value.AsInt();
}
void Read(const Value& value, float& out) {
    out = value.AsFloat();
}
void Read(const Value& value, std::string& out) {
    out = value.AsText();
}

void Read(const Value& value, Vec2& out) {
    if (value.IsNumber()) {
        out = Vec2{value.AsFloat()};
        return;
    }
    const auto items = value.Items(2);
    out = {items[0].AsFloat(), items[1].AsFloat()};
}

void Read(const Value& value, Color& out) {
    const std::string& text = value.AsText();
    const auto color = text.starts_with('#') ? ParseColor(text) : Provided<ContentLibrary>().GetTheme().FindColor(text);
    if (!color)
        value.Expected("\"#rrggbb\", \"#rrggbbaa\" or a colour of theme.json");
    out = *color;
}

} // namespace cinderline
