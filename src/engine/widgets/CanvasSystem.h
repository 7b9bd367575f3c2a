#pragma once

#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"

#include <typeinfo>
#include <unordered_map>

namespace cinderline {

class Graphic;
class Painter;

/// A text or a control as the player sees it.
struct ScreenItem {
    Node* Owner = nullptr;
    /// Without tags; empty for a control.
    std::string Text;
    /// In view units: the part that is not clipped away.
    Rect Bounds;
    bool IsControl = false;
    /// False for a control that is disabled.
    bool Interactable = true;
    /// A canvas of a higher order catches the pointer over its centre.
    bool Covered = false;
    /// Where it stands in `CanvasSystem::BackToFront`.
    std::size_t LayerIndex = 0;
    /// The control that a text stands on, or the control itself; null for a text on no control.
    Node* Control = nullptr;
};

/// Lays out, draws and hit-tests all canvases of a scene. Only drawing needs a renderer.
class CanvasSystem final : public SceneSystem {
public:
    explicit CanvasSystem(Scene& scene);

    void Add(Canvas& canvas) { _canvases.emplace_back(&canvas); }

    void Draw(Painter& painter);
    /// The node of the topmost graphic that catches the pointer at a point of the view, or null.
    Node* NodeAt(Vec2 point);
    /// What the nodes above a graphic hand down to it.
    struct Context {
        int Order = 0;
        float Alpha = 1;
        bool CatchesPointer = true;
        Rect Clip = Rect::Around(Vec2{0}, ViewSize);
    };
    struct Layer : Context {
        Graphic* Subject = nullptr;
    };

    /// The texts and controls on screen, from back to front.
    std::vector<ScreenItem> List();
    /// Every visible graphic, in the order drawn.
    std::vector<Layer> BackToFront();

    /// Brings every visible rectangle up to date, as the end of each frame does.
    void Arrange();
    void EndFrame() override { Arrange(); }

private:
    std::vector<Node*> Roots();
    void ArrangeTree(const Node& node);
    static void Collect(const Node& node, Context context, std::vector<Layer>& layers);
    static const Layer* TopmostAt(const std::vector<Layer>& layers, Vec2 point);

    std::vector<Handle<Canvas>> _canvases;
    /// Whether a type of component is a layout, found once for each: every component of every canvas is asked at
    /// every step, and a cast across the class tree costs more than the rest of the arrangement.
    std::unordered_map<const std::type_info*, bool> _arranges;
};

} // namespace cinderline
