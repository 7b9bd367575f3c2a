#pragma once

#include "engine/content/Template.h"
#include "engine/content/Theme.h"

#include <map>

namespace cinderline {

/// The content folder. Every path here is relative to it.
class ContentLibrary {
public:
    explicit ContentLibrary(std::filesystem::path root) : _root(std::move(root)) {}

    const std::filesystem::path& Root() const { return _root; }
    Value Load(const std::string& file) const;
    /// The JSON files in and below a folder, sorted, relative to that folder and without extension.
    std::vector<std::string> List(const std::string& folder) const;

    const Theme& GetTheme();
    TemplateRef GetTemplate(const std::string& name);
    /// As above, but a missing template is reported where the name stands.
    TemplateRef GetTemplate(const Value& name);
    TemplateRef GetScene(const std::string& name);
    /// A template from any value, such as one written in a test.
    TemplateRef MakeTemplate(const Value& node);

private:
    std::string TemplateFile(const Value& name) const;
    Template ReadFile(const std::string& file, const std::optional<Value>& arguments);
    void Apply(const Value& node, Template& target);
    void Include(const Value& name, const std::optional<Value>& arguments, Template& target);
    void ApplyChildren(const Value& children, Template& parent);

    std::filesystem::path _root;
    std::optional<Theme> _theme;
    std::map<std::string, TemplateRef> _templates;
    std::vector<std::string> _including;
};

} // namespace cinderline
