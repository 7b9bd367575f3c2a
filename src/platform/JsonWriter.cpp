/*
 * Builds JSON text piece by piece in one string. Values, keys and opening brackets pass through
 * Token and closing ones through Close, and both look at the position left by the step before to
 * place commas and line breaks. The caller must pair the brackets and give a key before each
 * member's value. CompactJson stands apart and strips finished text.
 */
#include "platform/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>

namespace cinderline {
namespace {

constexpr std::size_t IndentWidth = 2;

std::string Quoted(std::string_view text) {
    // Invalid UTF-8 becomes the replacement character; the default handler would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string RealText(std::floating_point auto value) {
    // JSON has no numbers for these three.
    if (std::isnan(value))
        return Quoted("NaN");
    if (std::isinf(value))
        return Quoted(value > 0 ? "Infinity" : "-Infinity");

    std::array<char, 400> digits; // Room for any double without an exponent.
    std::string text(digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr);
    if (text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

} // namespace

JsonWriter& JsonWriter::Key(std::string_view name) {
    // Writing the name as a value brings the comma and line break it needs. The position is then
    // changed, so that the value follows with neither.
    Write(name);
    _text += _layout == Layout::Indented ? ": " : ":";
    _position = Position::AfterKey;
    return *this;
}

JsonWriter& JsonWriter::Write(float value) {
    return Token(RealText(value));
}

JsonWriter& JsonWriter::Write(double value) {
    return Token(RealText(value));
}

JsonWriter& JsonWriter::Write(std::string_view text) {
    return Token(Quoted(text));
}

JsonWriter& JsonWriter::Open(char bracket) {
    Token({&bracket, 1});
    ++_depth;
    // Must follow Token, which leaves AfterValue and would put a comma before the first member.
    _position = Position::ContainerStart;
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
    // Lowered before the line break, so that the bracket lines up with the line that opened it. An
    // empty container gets no break and stays {} or [].
    --_depth;
    if (_position != Position::ContainerStart)
        BreakLine();
    _text += bracket;
    _position = Position::AfterValue;
    return *this;
}

JsonWriter& JsonWriter::Token(std::string_view token) {
    if (_position == Position::AfterValue)
        _text += ',';
    // A new writer starts at AfterKey, so the text does not begin with a line break.
    if (_position != Position::AfterKey)
        BreakLine();
    _text += token;
    _position = Position::AfterValue;
    return *this;
}

void JsonWriter::BreakLine() {
    if (_layout == Layout::Indented)
        _text.append("\n").append(_depth * IndentWidth, ' ');
}

std::string CompactJson(std::string_view json) {
    constexpr std::string_view WhiteSpace = " \t\r\n";
    std::string compact;
    bool inString = false;
    bool escaped = false;
    for (const char c : json) {
        if (inString || WhiteSpace.find(c) == std::string_view::npos)
            compact += c;
        if (c == '"' && !escaped)
            inString = !inString;
        // In a text that ends with \\" the second backslash is itself escaped, so the quote does
        // close the string.
        escaped = c == '\\' && !escaped;
    }
    return compact;
}

} // namespace cinderline
