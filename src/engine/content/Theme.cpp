#include "engine/content/Theme.h"

#include <charconv>
#include <cstdint>

namespace cinderline {

std::optional<Color> ParseColor(std::string_view text) {
    const bool hasAlpha = text.size() == sizeof "#rrggbbaa" - 1;
    if (!text.starts_with('#') || (!hasAlpha && text.size() != sizeof "#rrggbb" - 1))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    if (!hasAlpha)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Color> Theme::FindColor(std::string_view name) const {
    const auto colors = Section("colors");
    const auto entry = colors ? colors->Find(name) : std::nullopt;
    if (!entry)
        return ParseColor(name);
    if (const auto color = ParseColor(entry->AsText()))
        return color;
    entry->Expected("\"#rrggbb\" or \"#rrggbbaa\"");
}

} // namespace cinderline
