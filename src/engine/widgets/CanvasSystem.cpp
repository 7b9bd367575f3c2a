/*
 * Turns the canvas trees of a scene into one flat list of layers, on which drawing, hit-testing
 * and listing all work. Collecting walks down from each outermost canvas, handing order, alpha,
 * pointer catching and clip to the children, and a sort by order follows. The list is built afresh
 * for each request, so it holds no state between calls. Arranging is a separate walk that has to
 * come first for the rectangles to be current.
 */
#include "engine/widgets/CanvasSystem.h"

#include "engine/core/EngineLog.h"
#include "engine/input/InputRouter.h"
#include "engine/render/Painter.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"

#include <ranges>

namespace cinderline {
namespace {

Rect ScreenRectOf(const Node& node) {
    return node.ToWorld().Bounds(UiRect::AreaOf(node));
}

// Starts with the node itself, so a graphic on the control's own node finds that control.
Node* ControlOf(Node* node) {
    while (node && !node->Get<PressHandler>() && !node->Get<DragHandler>())
        node = node->Parent();
    return node;
}

} // namespace

CanvasSystem::CanvasSystem(Scene& scene) {
    scene.System<InputRouter>().SetPicker([this](Vec2 point) { return NodeAt(point); });
}

void CanvasSystem::Arrange() {
    for (const Node* root : Roots())
        ArrangeTree(*root);
}

void CanvasSystem::ArrangeTree(const Node& node) {
    if (auto* rect = node.Get<UiRect>())
        rect->Refresh();
    // Children come before this node's layouts, which therefore work on subtrees that are already
    // arranged.
    for (const auto& child : node.Children())
        if (child->IsActive())
            ArrangeTree(*child);
    for (const auto& component : node.Components()) {
        // `typeid` of the dereferenced component gives its actual class, so the costly cast is
        // tried once per class.
        const auto [known, isNew] = _arranges.try_emplace(&typeid(*component), false);
        if (isNew)
            known->second = dynamic_cast<Layout*>(component.get()) != nullptr;
        if (known->second)
            Guarded([&] { dynamic_cast<Layout&>(*component).Arrange(); });
    }
}

void CanvasSystem::Draw(Painter& painter) {
    std::optional<Rect> clip;
    for (const Layer& layer : BackToFront()) {
        const Color tint = layer.Subject->ShownColor() * Color{}.WithAlpha(layer.Alpha);
        if (tint.A <= 0 || layer.Clip.IsEmpty())
            continue;
        // At most one clip is pushed at a time, and neighbours with equal clips share it. An unset
        // `clip` differs from every rectangle, so the first layer drawn pushes its own.
        if (clip != layer.Clip) {
            if (clip)
                painter.PopClip();
            painter.PushClip(clip.emplace(layer.Clip));
        }
        Guarded([&] { layer.Subject->Draw(painter, tint); });
    }
    if (clip)
        painter.PopClip();
}

Node* CanvasSystem::NodeAt(Vec2 point) {
    const auto layers = BackToFront();
    const Layer* hit = TopmostAt(layers, point);
    return hit ? &hit->Subject->GetNode() : nullptr;
}

std::vector<ScreenItem> CanvasSystem::List() {
    Arrange();
    const auto layers = BackToFront();
    std::vector<ScreenItem> items;
    const auto add = [&](const Layer& layer, ScreenItem item) {
        // Clipping comes first, so the cover test uses the centre of what can be seen: a control
        // 200 wide with only its left 80 showing is tested 40 from its left edge.
        item.Bounds = item.Bounds.Intersection(layer.Clip);
        const Layer* topmost = TopmostAt(layers, item.Bounds.Center());
        // A graphic in front with the same order does not count as cover.
        item.Covered = topmost && topmost->Order > layer.Order;
        if (!item.Bounds.IsEmpty())
            items.push_back(std::move(item));
    };
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const Layer& layer = layers[index];
        Node& node = layer.Subject->GetNode();
        Node* control = layer.CatchesPointer ? ControlOf(&node) : nullptr;
        const auto isListed = [&](const ScreenItem& item) { return item.IsControl && item.Owner == control; };
        // A button's background and label both lead to the same control, which is listed once, at
        // its rearmost layer that catches the pointer.
        if (control && std::ranges::none_of(items, isListed)) {
            const auto* selectable = control->Get<Selectable>();
            add(layer, {.Owner = control,
                        .Bounds = ScreenRectOf(*control),
                        .IsControl = true,
                        .Interactable = !selectable || selectable->IsInteractable(),
                        .LayerIndex = index,
                        .Control = control});
        }
        const auto* text = dynamic_cast<const Text*>(layer.Subject);
        if (text && layer.Alpha * text->ShownColor().A > 0 && !text->PlainText().empty())
            add(layer, {.Owner = &node,
                        .Text = text->PlainText(),
                        .Bounds = node.ToWorld().Bounds(text->InkArea()),
                        .LayerIndex = index,
                        .Control = ControlOf(&node)});
    }
    return items;
}

std::vector<Node*> CanvasSystem::Roots() {
    // Canvases are only ever added, so those that are gone are weeded out here before any handle
    // is followed.
    std::erase_if(_canvases, [](const Handle<Canvas>& canvas) { return !canvas; });
    std::vector<Node*> roots;
    for (const auto& canvas : _canvases)
        if (canvas->IsActive() && !canvas->Outer())
            roots.push_back(&canvas->GetNode());
    return roots;
}

std::vector<CanvasSystem::Layer> CanvasSystem::BackToFront() {
    std::vector<Layer> layers;
    for (const Node* root : Roots())
        Collect(*root, {}, layers);
    // Must be stable to keep tree order among equals: orders 0, 5, 0 become first, third, second.
    std::ranges::stable_sort(layers, {}, &Layer::Order);
    return layers;
}

// The context is passed by value, so what a node changes reaches its children but not its
// siblings.
void CanvasSystem::Collect(const Node& node, Context context, std::vector<Layer>& layers) {
    if (const auto* canvas = node.Get<Canvas>())
        context.Order = canvas->SortingOrder();
    if (const auto* group = node.Get<CanvasGroup>()) {
        context.Alpha *= group->Alpha;
        context.CatchesPointer &= group->CatchesPointer;
    }
    for (const auto& component : node.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->Visible) {
            layers.push_back({context, graphic});
            // A graphic can opt out of catching the pointer, but cannot opt back in under a group
            // that lets it through.
            layers.back().CatchesPointer &= graphic->CatchesPointer;
        }
    }
    // Narrowed only after the node's own graphics were added, so a scroll view clips its children
    // and not itself.
    if (node.Get<ScrollView>())
        context.Clip = context.Clip.Intersection(ScreenRectOf(node));
    for (const auto& child : node.Children())
        if (child->IsActive())
            Collect(*child, context, layers);
}

const CanvasSystem::Layer* CanvasSystem::TopmostAt(const std::vector<Layer>& layers, Vec2 point) {
    // Searches from the front, so the first match wins. The result points into `layers` and is
    // valid only as long as that list.
    for (const Layer& layer : layers | std::views::reverse)
        if (layer.CatchesPointer && layer.Clip.Contains(point) && layer.Subject->Covers(point))
            return &layer;
    return nullptr;
}

} // namespace cinderline
