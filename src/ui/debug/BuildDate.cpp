#include "ui/debug/BuildDate.h"

#include "engine/content/ComponentType.h"
#include "engine/core/Provided.h"
#include "platform/DebugPanel.h"
#include "platform/DeviceInformation.h"

namespace cinderline {

CINDERLINE_COMPONENT(BuildDate);

void BuildDate::Describe(Fields& fields) {
    fields.Required("Text", Text);
    fields("TapSpeed", TapSpeed);
}

void BuildDate::Create() {
    Text->CatchesPointer = true;
}

void BuildDate::Start() {
    const AppInformation* app = Provide<AppInformation>::Current();
    Text->SetText(app ? app->Version : "");
}

void BuildDate::OnPointerDown(const PointerEvent&) {
    ++_clickCount;
    if (std::exchange(_isFirstClick, false))
        StartRoutine(Timer());
}

Routine BuildDate::Timer() {
    co_await RealSeconds{TapSpeed};
    EvaluateClickCount(_clickCount);
    EndWindow();
}

// Hiding the label ends the timer, and the taps of a window it never closed must not keep the next one from opening.
void BuildDate::EndWindow() {
    _clickCount = 0;
    _isFirstClick = true;
}

void BuildDate::EvaluateClickCount(int clickCount) {
    if (clickCount >= TapsThatOpen)
        Provided<DebugPanel>().Show(true);
}

} // namespace cinderline
