#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cinderline {

class Node;

/// A fault in authored content. Its text says where, and what would be right.
struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A value in a content file that knows where it stands. Asking for what it is not throws a `ContentError`.
class Value {
public:
    using Params = std::vector<std::pair<std::string, Value>>;

    /// Where references are looked up: outwards from `Owner`, no further than `Root`.
    struct Scope {
        Node* Owner = nullptr;
        Node* Root = nullptr;
    };

    /// `label` is how errors name the file.
    static Value Load(const std::filesystem::path& file, const std::string& label);
    static Value Parse(std::string_view text, const std::string& label);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsText() const;
    std::vector<Value> Items() const;
    /// The items of a list that must have exactly `count`.
    std::vector<Value> Items(std::size_t count) const;
    std::vector<std::pair<std::string, Value>> Members() const;
    std::optional<Value> Find(std::string_view member) const;

    /// "file: field.field[index]".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails with "expected <what>, found <this value>".
    [[noreturn]] void Expected(std::string_view what) const;

    /// The same value, in which every "$name" stands for that parameter.
    Value With(std::shared_ptr<const Params> params) const;
    Value In(Scope scope) const;
    /// The node that this text refers to: ".", a name (the nearest wins) or a path of names.
    Node& AsNode() const;

private:
    struct File;

    Value(std::shared_ptr<const File> file, const nlohmann::ordered_json& json)
        : _file(std::move(file)), _json(&json) {}
    Value Child(const nlohmann::ordered_json& json) const;

    std::shared_ptr<const File> _file;
    const nlohmann::ordered_json* _json;
    std::shared_ptr<const Params> _params;
    Scope _scope;
};

} // namespace cinderline
