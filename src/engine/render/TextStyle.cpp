/*
 * Turns content values into text styles. A style comes either by name from the theme or as an
 * object in place, and both ways end in ReadFields, which starts from the struct's defaults and
 * rejects a size of zero or less. An unknown name fails with a list of the names the theme does
 * have.
 */
#include "engine/render/TextStyle.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Fields.h"
#include "engine/core/Provided.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

std::optional<Value> FindStyle(std::string_view name) {
    const auto styles = Provided<ContentLibrary>().GetTheme().Section("textStyles");
    return styles ? styles->Find(name) : std::nullopt;
}

std::string NotFound(std::string_view name) {
    std::vector<std::string> names;
    if (const auto styles = Provided<ContentLibrary>().GetTheme().Section("textStyles"))
        for (const auto& member : styles->Members())
            names.push_back(member.first);
    return fmt::format("\"{}\" is not one of the theme's text styles: {}", name, fmt::join(names, ", "));
}

TextStyle ReadFields(const Value& value) {
    TextStyle style;
    Fields fields(value);
    fields("Size", style.Size);
    fields("Bold", style.Bold);
    fields("Color", style.Color);
    fields("Outline", style.Outline);
    fields("OutlineColor", style.OutlineColor);
    fields("Shadow", style.Shadow);
    fields("ShadowColor", style.ShadowColor);
    fields("LineSpacing", style.LineSpacing);
    fields.Finish();
    if (style.Size <= 0)
        fields.Fail("Size", "must be above 0");
    return style;
}

} // namespace

TextStyle TextStyle::Named(std::string_view name) {
    const auto style = FindStyle(name);
    if (!style)
        throw ContentError(NotFound(name));
    return ReadFields(*style);
}

void Read(const Value& value, TextStyle& style) {
    // Only a name can come up empty, so the value is text wherever it fails below. The style found
    // goes straight to ReadFields; a name in its place is not looked up again.
    const auto fields = value.IsText() ? FindStyle(value.AsText()) : value;
    if (!fields)
        value.Fail(NotFound(value.AsText()));
    style = ReadFields(*fields);
}

} // namespace cinderline
