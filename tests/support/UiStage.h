#pragma once

#include "engine/input/InputRouter.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/widgets/CanvasSystem.h"
#include "support/Stage.h"

namespace cinderline {

struct UiArt {
    SpriteLibrary Sprites{CINDERLINE_ART_DIR};
    FontLibrary Fonts;
    Provide<SpriteLibrary> ProvidedSprites{Sprites};
    Provide<FontLibrary> ProvidedFonts{Fonts};
};

/// A stage with the game's art and a finger. Each gesture takes a frame.
struct UiStage : testing::Test, StageWith<UiArt> {
    using StageWith::Run;
    using Kind = InputEvent::Kind;

    /// Puts nodes, given as a JSON list, on a new canvas.
    Node& Show(const std::string& children) {
        Node& canvas = Load(R"({"Canvas": {}, "children": )" + children + "}");
        Step();
        return canvas;
    }

    Node& Named(std::string_view name) { return *Handle<Node>{Root().Find(name)}; }
    template <class T>
    T& The(std::string_view name) {
        return Named(name).Require<T>();
    }

    CanvasSystem& Canvases() { return World.System<CanvasSystem>(); }
    std::vector<std::string> VisibleTexts() {
        std::vector<std::string> texts;
        for (const ScreenItem& item : Canvases().List())
            if (!item.IsControl)
                texts.push_back(item.Text);
        return texts;
    }

    void Send(const InputEvent& event) {
        World.System<InputRouter>().Post(event);
        Step();
    }
    void Down(Vec2 at) { Send({Kind::Down, at}); }
    void Move(Vec2 to) { Send({Kind::Move, to}); }
    void Up(Vec2 at) { Send({Kind::Up, at}); }
    void Tap(Vec2 at, PointerButton button = PointerButton::Primary) {
        Send({Kind::Down, at, 0, button});
        Send({Kind::Up, at, 0, button});
    }
    /// Taps the middle of a visible text, or of a visible control by its node's name.
    void TapOn(std::string_view target) {
        for (const ScreenItem& item : Canvases().List())
            if (item.IsControl ? item.Owner->Name() == target : item.Text == target)
                return Tap(item.Bounds.Center());
        ADD_FAILURE() << target << " is not on screen";
    }
};

} // namespace cinderline
