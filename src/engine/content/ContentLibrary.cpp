#include "engine/content/ContentLibrary.h"

#include "engine/content/ComponentType.h"

#include <fmt/format.h>

#include <algorithm>

namespace cinderline {
namespace {

namespace fs = std::filesystem;

std::shared_ptr<const Value::Params> BindParams(const Value& root, const std::optional<Value>& arguments) {
    const auto declared = root.Find("params");
    auto params = std::make_shared<Value::Params>(declared ? declared->Members() : Value::Params{});
    for (const auto& [name, value] : arguments ? arguments->Members() : Value::Params{}) {
        const auto param = std::ranges::find(*params, name, &Value::Params::value_type::first);
        if (param == params->end())
            value.Fail("is not among the params of " + root.Where());
        param->second = value;
    }
    return params;
}

void ApplyComponent(const std::string& typeName, const Value& fields, Template& target) {
    const auto type = ComponentType::All().find(typeName);
    if (type == ComponentType::All().end()) {
        std::string choices = "name, active, position, rotation, scale, children, include, with, params";
        for (const auto& entry : ComponentType::All())
            choices += ", " + entry.first;
        fields.Fail("is not one of " + choices);
    }
    const auto included = std::ranges::find(target.Components, &type->second, &Template::Part::Type);
    if (included != target.Components.end())
        included->Layers.push_back(fields);
    else
        target.Components.push_back({&type->second, {fields}});
}

} // namespace

Value ContentLibrary::Load(const std::string& file) const {
    return Value::Load(_root / file, "content/" + file);
}

std::vector<std::string> ContentLibrary::List(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code missingFolder;
    for (const auto& entry : fs::recursive_directory_iterator(_root / folder, missingFolder))
        if (entry.path().extension() == ".json")
            names.push_back(entry.path().lexically_relative(_root / folder).replace_extension().generic_string());
    std::ranges::sort(names);
    return names;
}

const Theme& ContentLibrary::GetTheme() {
    return _theme ? *_theme : _theme.emplace(Load("theme.json"));
}

TemplateRef ContentLibrary::GetTemplate(const std::string& name) {
    TemplateRef& cached = _templates[name];
    if (!cached)
        cached = std::make_shared<Template>(ReadFile("templates/" + name + ".json", std::nullopt));
    return cached;
}

TemplateRef ContentLibrary::GetTemplate(const Value& name) {
    TemplateFile(name);
    return GetTemplate(name.AsText());
}

TemplateRef ContentLibrary::GetScene(const std::string& name) {
    return std::make_shared<Template>(ReadFile("scenes/" + name + ".json", std::nullopt));
}

TemplateRef ContentLibrary::MakeTemplate(const Value& node) {
    auto made = std::make_shared<Template>();
    Apply(node, *made);
    return made;
}

std::string ContentLibrary::TemplateFile(const Value& name) const {
    std::string file = "templates/" + name.AsText() + ".json";
    if (!fs::is_regular_file(_root / file))
        name.Fail("there is no template content/" + file);
    return file;
}

Template ContentLibrary::ReadFile(const std::string& file, const std::optional<Value>& arguments) {
    const Value root = Load(file);
    Template read;
    read.Name = fs::path(file).stem().string();
    Apply(root.With(BindParams(root, arguments)), read);
    return read;
}

void ContentLibrary::Apply(const Value& node, Template& target) {
    if (const auto name = node.Find("include"))
        Include(*name, node.Find("with"), target);
    else if (const auto arguments = node.Find("with"))
        arguments->Fail("needs an \"include\" beside it");

    for (const auto& [key, value] : node.Members()) {
        if (key == "name")
            Read(value, target.Name);
        else if (key == "active")
            Read(value, target.Active);
        else if (key == "position")
            Read(value, target.Position);
        else if (key == "rotation")
            Read(value, target.Rotation);
        else if (key == "scale")
            Read(value, target.Scale);
        else if (key == "children")
            ApplyChildren(value, target);
        else if (key != "include" && key != "with" && key != "params")
            ApplyComponent(key, value, target);
    }
}

void ContentLibrary::Include(const Value& name, const std::optional<Value>& arguments, Template& target) {
    const std::string file = TemplateFile(name);
    if (std::ranges::find(_including, file) != _including.end())
        name.Fail("the template includes itself");
    _including.push_back(file);
    try {
        target = ReadFile(file, arguments);
    } catch (...) {
        _including.pop_back();
        throw;
    }
    _including.pop_back();
}

void ContentLibrary::ApplyChildren(const Value& children, Template& parent) {
    const auto includedCount = std::ssize(parent.Children);
    for (const Value& child : children.Items()) {
        const auto name = child.Find("name");
        const auto includedEnd = parent.Children.begin() + includedCount;
        const auto included = std::find_if(parent.Children.begin(), includedEnd, [&](const TemplateRef& candidate) {
            return name && candidate->Name == name->AsText();
        });
        auto made = included == includedEnd ? std::make_shared<Template>() : std::make_shared<Template>(**included);
        Apply(child, *made);
        (included == includedEnd ? parent.Children.emplace_back() : *included) = std::move(made);
    }
}

} // namespace cinderline
