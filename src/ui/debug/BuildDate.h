#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/widgets/Text.h"

namespace cinderline {

/// Shows the game's version. Three quick taps on it open the debug-options panel, which asks for its entry code
/// when one is set.
class BuildDate final : public Component, public PressHandler {
public:
    Handle<cinderline::Text> Text;
    /// In seconds of real time: how long a series of taps may take.
    float TapSpeed = 0.3f;

    void Describe(Fields& fields) override;
    void Create() override;
    void Start() override;
    void Deactivated() override { EndWindow(); }
    void OnPointerDown(const PointerEvent& pointer) override;

private:
    static constexpr int TapsThatOpen = 3;

    Routine Timer();
    void EndWindow();
    static void EvaluateClickCount(int clickCount);

    int _clickCount = 0;
    bool _isFirstClick = true;
};

} // namespace cinderline
