#include "engine/content/Value.h"

#include "engine/scene/Node.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <sstream>

namespace cinderline {
namespace {

using Json = nlohmann::ordered_json;

/// The way from `at` down to `target`. It is only worked out for an error, so reading pays nothing for it.
std::optional<std::string> PathTo(const Json& at, const Json* target) {
    if (&at == target)
        return "";
    if (!at.is_structured())
        return std::nullopt;
    for (const auto& item : at.items()) {
        const Json& child = item.value();
        if (const auto rest = PathTo(child, target)) {
            if (at.is_object())
                return "." + item.key() + *rest;
            const bool named = child.is_object() && child.contains("name") && child["name"].is_string();
            return "[" + (named ? child["name"].get<std::string>() : item.key()) + "]" + *rest;
        }
    }
    return std::nullopt;
}

Node* FindPath(Node& from, std::string_view path) {
    const auto slash = path.find('/');
    Node* first = from.Find(path.substr(0, slash));
    return first && slash != std::string_view::npos ? FindPath(*first, path.substr(slash + 1)) : first;
}

} // namespace

struct Value::File {
    std::string Label;
    Json Root;
};

Value Value::Load(const std::filesystem::path& file, const std::string& label) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw ContentError(label + ": the file cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.view(), label);
}

Value Value::Parse(std::string_view text, const std::string& label) {
    try {
        const auto file = std::make_shared<const File>(label, Json::parse(text));
        return {file, file->Root};
    } catch (const Json::exception& error) {
        const std::string_view what = error.what();
        throw ContentError(fmt::format("{}: not valid JSON:{}", label, what.substr(what.find(']') + 1)));
    }
}

bool Value::IsNull() const {
    return _json->is_null();
}
bool Value::IsBool() const {
    return _json->is_boolean();
}
bool Value::IsNumber() const {
    return _json->is_number();
}
bool Value::IsText() const {
    return _json->is_string();
}
bool Value::IsList() const {
    return _json->is_array();
}
bool Value::IsObject() const {
    return _json->is_object();
}

bool Value::AsBool() const {
    if (!IsBool())
        Expected("true or false");
    return _json->get<bool>();
}

int Value::AsInt() const {
    if (!_json->is_number_integer() || std::abs(_json->get<double>()) > std::numeric_limits<int>::max())
        Expected("a whole number");
    return _json->get<int>();
}

float Value::AsFloat() const {
    if (!IsNumber() || std::abs(_json->get<double>()) > std::numeric_limits<float>::max())
        Expected("a number");
    return _json->get<float>();
}

const std::string& Value::AsText() const {
    if (!IsText())
        Expected("a text");
    return _json->get_ref<const std::string&>();
}

std::vector<Value> Value::Items() const {
    if (!IsList())
        Expected("a list");
    std::vector<Value> items;
    for (const Json& item : *_json)
        items.push_back(Child(item));
    return items;
}

std::vector<Value> Value::Items(std::size_t count) const {
    if (!IsList() || _json->size() != count)
        Expected(fmt::format("a list of {}", count));
    return Items();
}

std::vector<std::pair<std::string, Value>> Value::Members() const {
    if (!IsObject())
        Expected("an object");
    std::vector<std::pair<std::string, Value>> members;
    for (const auto& member : _json->items())
        members.emplace_back(member.key(), Child(member.value()));
    return members;
}

std::optional<Value> Value::Find(std::string_view member) const {
    if (!IsObject())
        Expected("an object");
    const auto found = _json->find(std::string(member));
    return found == _json->end() ? std::nullopt : std::optional{Child(*found)};
}

Value Value::Child(const Json& json) const {
    Value child = *this;
    child._json = &json;
    if (!_params || !child.IsText())
        return child;
    const std::string& text = child.AsText();
    if (text.size() < 2 || text[0] != '$' || !std::isalpha(static_cast<unsigned char>(text[1])))
        return child;
    for (const auto& [name, value] : *_params)
        if (name == std::string_view(text).substr(1))
            return value.In(_scope);
    child.Fail(fmt::format("\"{}\" is not among the template's params", text));
}

std::string Value::Where() const {
    const std::string path = PathTo(_file->Root, _json).value_or("");
    return path.empty() ? _file->Label : _file->Label + ": " + path.substr(path.starts_with('.') ? 1 : 0);
}

void Value::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", Where(), problem));
}

void Value::Expected(std::string_view what) const {
    constexpr std::size_t LongestQuote = 60;
    Fail(fmt::format("expected {}, found {}", what, _json->dump().substr(0, LongestQuote)));
}

Value Value::With(std::shared_ptr<const Params> params) const {
    Value copy = *this;
    copy._params = std::move(params);
    return copy;
}

Value Value::In(Scope scope) const {
    Value copy = *this;
    copy._scope = scope;
    return copy;
}

Node& Value::AsNode() const {
    const std::string& path = AsText();
    for (Node* from = _scope.Owner; from; from = from == _scope.Root ? nullptr : from->Parent())
        if (Node* found = path == "." ? from : FindPath(*from, path))
            return *found;
    Fail(fmt::format("there is no node \"{}\"", path));
}

} // namespace cinderline
