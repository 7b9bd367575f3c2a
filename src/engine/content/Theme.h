#pragma once

#include "engine/content/Value.h"
#include "engine/core/Color.h"

namespace cinderline {

/// Reads "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

/// theme.json: the named colours, and sections that their users read themselves, such as text styles.
class Theme {
public:
    explicit Theme(Value root) : _root(std::move(root)) {}

    /// A name from the "colors" section, or a colour written out.
    std::optional<Color> FindColor(std::string_view name) const;
    std::optional<Value> Section(std::string_view name) const { return _root.Find(name); }

private:
    Value _root;
};

} // namespace cinderline
