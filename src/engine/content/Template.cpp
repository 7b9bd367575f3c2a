#include "engine/content/Template.h"

#include "engine/content/ComponentType.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Scene.h"

namespace cinderline {

class TemplateBuilder {
public:
    /// References are looked up no further out than `scopeRoot`, or else than the instance itself.
    Node& Build(const TemplateRef& source, Node& parent, bool hidden, Node* scopeRoot) {
        if (!source)
            throw MissingObject("there is no template to make");
        Node& root = MakeNodes(source, parent, source->Active && !hidden);
        try {
            ReadFields(scopeRoot ? *scopeRoot : root);
        } catch (...) {
            root.Destroy();
            throw;
        }
        Node::CreateAll(_components);
        return root;
    }

private:
    Node& MakeNodes(const TemplateRef& source, Node& parent, bool active) {
        Node& node = parent.AddChild(source->Name);
        node._source = source;
        node.SetActive(active);
        node.SetLocalPosition(source->Position);
        node.SetLocalRotation(source->Rotation);
        node.SetLocalScale(source->Scale);
        for (const Template::Part& part : source->Components) {
            _components.push_back(&node.Attach(part.Type->Make(), part.Type->UsedPhases));
            _parts.push_back(&part);
        }
        for (const TemplateRef& child : source->Children)
            MakeNodes(child, node, child->Active);
        return node;
    }

    void ReadFields(Node& scopeRoot) {
        for (std::size_t i = 0; i < _components.size(); ++i) {
            std::vector<Value> layers;
            for (const Value& layer : _parts[i]->Layers)
                layers.push_back(layer.In({&_components[i]->GetNode(), &scopeRoot}));
            Fields fields(std::move(layers));
            _components[i]->Describe(fields);
            fields.Finish();
        }
    }

    std::vector<Component*> _components;
    std::vector<const Template::Part*> _parts;
};

void Read(const Value& value, TemplateRef& out) {
    out = value.IsNull() ? nullptr : Provided<ContentLibrary>().GetTemplate(value);
}

Node& Instantiate(const TemplateRef& source, Node& parent, bool hidden) {
    return TemplateBuilder{}.Build(source, parent, hidden, nullptr);
}

Node& Copy(const Node& original, Node& parent) {
    return TemplateBuilder{}.Build(original.Source(), parent, false, &parent.GetScene().Root());
}

} // namespace cinderline
