#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cinderline {

/// Writes JSON text exactly as told: members in the order given, and each real number in the shortest form that reads
/// back as the same `float` or `double`, always with a fraction (4.99f is 4.99, and 12 is 12.0).
///
///     JsonWriter json;
///     json.BeginObject().Member("Level", 3).Key("Items").BeginArray().EndArray().EndObject();
class JsonWriter {
public:
    enum class Layout {
        Compact,  ///< No white space at all.
        Indented, ///< A member or element a line, two blanks a level.
    };

    explicit JsonWriter(Layout layout = Layout::Compact) : _layout(layout) {}

    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    JsonWriter& Key(std::string_view name);

    JsonWriter& Write(std::nullptr_t) { return Token("null"); }
    JsonWriter& Write(bool value) { return Token(value ? "true" : "false"); }
    JsonWriter& Write(std::integral auto value) { return Token(std::to_string(value)); }
    JsonWriter& Write(float value);
    JsonWriter& Write(double value);
    JsonWriter& Write(std::string_view text);
    JsonWriter& Write(const char* text) { return Write(std::string_view(text)); }
    template <class T>
    JsonWriter& Write(const std::optional<T>& value) {
        return value ? Write(*value) : Write(nullptr);
    }

    JsonWriter& Member(std::string_view name, const auto& value) { return Key(name).Write(value); }

    const std::string& Text() const { return _text; }

private:
    enum class Position { ContainerStart, AfterKey, AfterValue };

    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    JsonWriter& Token(std::string_view token);
    void BreakLine();

    Layout _layout;
    Position _position = Position::AfterKey;
    std::size_t _depth = 0;
    std::string _text;
};

/// The same JSON text on one line, with every number and member left as it was.
std::string CompactJson(std::string_view json);

} // namespace cinderline
