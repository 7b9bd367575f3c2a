/*
 * Turns markup into symbols, each stamped with the style in force where it stands. The parser goes
 * through the text once from the front: a tag it knows changes the style or adds an icon, and
 * anything else yields one character at a time. Colours nest on a stack, while bold, underline and
 * link are single states. Named colours and inline sprites come from the theme, so a
 * ContentLibrary must be provided before text that uses them is parsed.
 */
#include "engine/render/RichText.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/Provided.h"

#include <bit>
#include <charconv>

namespace cinderline {
namespace {

constexpr char32_t Unreadable = U'?';

/// Takes one UTF-8 character off the front of a text.
char32_t TakeCharacter(std::string_view& text) {
    const auto take = [&] {
        const auto byte = std::uint8_t(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const std::uint8_t first = take();
    // The leading ones of the first byte give the length of the sequence: none for ASCII, two to
    // four for longer ones. Exactly one marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(first);
    if (length == 0)
        return first;
    if (length == 1 || length > 4)
        return Unreadable;
    // For length 3 the mask is 0x0f, so the bytes E2 82 AC build up as 0x2, 0x82 and 0x20AC.
    char32_t character = first & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is left in the text, to be read as the start of the next
        // character.
        if (text.empty() || std::countl_one(std::uint8_t(text.front())) != 1)
            return Unreadable;
        character = character << 6 | (take() & 0x3f);
    }
    return character;
}

Sprite InlineSprite(std::string_view number) {
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    const auto section = Provided<ContentLibrary>().GetTheme().Section("inlineSprites");
    const auto names = section ? section->Items() : std::vector<Value>{};
    Sprite sprite;
    // The whole argument must be a number within the list, so "3x" gives no sprite and its tag
    // stays as text.
    if (error == std::errc{} && end == number.data() + number.size() && index < names.size())
        Read(names[index], sprite);
    return sprite;
}

class Parser {
public:
    RichText Parse(std::string_view rest) {
        while (!rest.empty()) {
            const std::size_t tagEnd = rest.front() == '<' ? rest.find('>') : std::string_view::npos;
            // When a tag is refused only its '<' is taken as a character, and reading goes on
            // right behind it: "<<b>" shows one '<' and then turns bold.
            if (tagEnd != std::string_view::npos && ApplyTag(rest.substr(1, tagEnd - 1))) {
                rest.remove_prefix(tagEnd + 1);
                continue;
            }
            const char* start = rest.data();
            Append().Character = TakeCharacter(rest);
            // Plain gets the bytes as they came, even where the symbol became Unreadable. Icons
            // add nothing to it.
            _text.Plain.append(start, rest.data());
        }
        return std::move(_text);
    }

private:
    RichText::Symbol& Append() {
        // Taken from the stack for each symbol, so that closing a colour brings back the one
        // around it.
        _pen.Tint = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        return _text.Symbols.emplace_back(_pen);
    }

    bool ApplyTag(std::string_view tag) {
        if (const std::size_t equals = tag.find('='); equals != std::string_view::npos) {
            std::string_view argument = tag.substr(equals + 1);
            if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
                argument = argument.substr(1, argument.size() - 2);
            return ApplyTag(tag.substr(0, equals), argument);
        }
        if (tag == "b" || tag == "/b")
            _pen.Bold = tag == "b";
        else if (tag == "u" || tag == "/u")
            _pen.Underlined = tag == "u";
        else if (tag == "/link")
            _pen.Link.reset();
        else if (tag == "/color" && !_colors.empty())
            _colors.pop_back();
        else
            return false;
        return true;
    }

    bool ApplyTag(std::string_view name, std::string_view argument) {
        if (name == "link") {
            // The size before the link is added is the index it will get.
            _pen.Link = _text.Links.size();
            _text.Links.emplace_back(argument);
            return true;
        }
        if (name == "color") {
            const auto color = Provided<ContentLibrary>().GetTheme().FindColor(argument);
            if (color)
                _colors.push_back(*color);
            return color.has_value();
        }
        const Sprite icon = name == "sprite" ? InlineSprite(argument) : Sprite();
        if (icon)
            Append().Icon = icon;
        return bool(icon);
    }

    RichText _text;
    RichText::Symbol _pen;
    std::vector<Color> _colors;
};

} // namespace

RichText RichText::Parse(std::string_view markup) {
    return Parser().Parse(markup);
}

} // namespace cinderline
