#include "app/WindowLoop.h"

#include "app/App.h"
#include "engine/input/InputRouter.h"
#include "engine/input/Keyboard.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/HandOver.h"
#include "engine/render/Painter.h"
#include "engine/render/Window.h"

namespace cinderline {
namespace {

constexpr std::chrono::milliseconds BackgroundPollInterval{250};

/// False when the player has asked to quit.
bool HandleEvents(App& app, Window& window) {
    using enum WindowEvent::Kind;
    Scene& scene = app.GetScene();
    while (const auto event = window.PollEvent()) {
        if (event->Type == Quit)
            return false;
        if (event->Type == Minimised || event->Type == Restored)
            app.SetInBackground(event->Type == Minimised);
        else if (event->Type == KeyDown)
            scene.System<Keyboard>().Press(event->Key);
        else if (event->Type == KeyUp)
            scene.System<Keyboard>().Release(event->Key);
        if (const auto input = InputEvent::From(*event))
            scene.System<InputRouter>().Post(*input);
    }
    return true;
}

} // namespace

void RunInWindow(App& app, Window& window) {
    // Each frame is stepped and drawn into a recording while the renderer still fills the one before, and handed over
    // once that one is shown: the renderer's threads do not wait for the step and the painting, and each frame is
    // shown one frame later than if it were drawn and shown in turn.
    FrameRecorder recorder(window.Target());
    Painter painter(recorder);
    HandOver handOver;
    bool frameWaits = false;
    while (HandleEvents(app, window)) {
        if (window.IsMinimised()) {
            if (app.Idle())
                window.Restore();
            window.WaitForEvent(BackgroundPollInterval);
        } else {
            const auto start = std::chrono::steady_clock::now();
            app.Step();
            app.Draw(painter);
            if (frameWaits)
                window.Present();
            recorder.Play(handOver.InParts());
            window.Target().Submit();
            handOver.Took(std::chrono::steady_clock::now() - start);
            frameWaits = true;
        }
    }
    app.Quit();
}

} // namespace cinderline
