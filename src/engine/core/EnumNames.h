#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Gives an enumeration its names for content files, logs and reports. Goes right after the enumeration, at
/// namespace scope: `CINDERLINE_ENUM_NAMES(SlotType, A, B, C)`.
#define CINDERLINE_ENUM_NAMES(Type, ...)                                                                               \
    inline const ::cinderline::EnumNames<Type>& NamesOf(Type) {                                                        \
        using enum Type;                                                                                               \
        static const ::cinderline::EnumNames<Type> names{#__VA_ARGS__, {__VA_ARGS__}};                                 \
        return names;                                                                                                  \
    }

namespace cinderline {

template <class E>
struct EnumNames {
    /// All names, separated by ", ".
    std::string_view List;
    std::vector<std::pair<E, std::string_view>> Entries;

    EnumNames(std::string_view list, std::initializer_list<E> values) : List(list) {
        for (const E value : values) {
            list.remove_prefix(list.find_first_not_of(", "));
            Entries.emplace_back(value, list.substr(0, list.find(',')));
            list.remove_prefix(Entries.back().second.size());
        }
    }
};

template <class E>
concept NamedEnum = requires(E value) {
    NamesOf(value);
};

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string NameOf(E value) {
    for (const auto& [candidate, name] : NamesOf(value).Entries)
        if (candidate == value)
            return std::string(name);
    return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    for (const auto& [value, name] : NamesOf(E{}).Entries)
        if (name == text)
            return value;
    return std::nullopt;
}

} // namespace cinderline
