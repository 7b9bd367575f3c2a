/*
 * A press records its time and schedules the event; letting go or leaving cancels both.
 */
#include "ui/controls/ButtonLongPress.h"

#include "engine/content/ComponentType.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace cinderline {

CINDERLINE_COMPONENT(ButtonLongPress);

void ButtonLongPress::Describe(Fields& fields) {
    fields("holdTime", holdTime);
}

void ButtonLongPress::OnPointerDown(const PointerEvent&) {
    _pressedAt = GetScene().Time().Game;
    CallAfter(holdTime, [this] { onLongPress(); });
}

void ButtonLongPress::Release() {
    StopAllRoutines();
    _pressedAt.reset();
}

float ButtonLongPress::Progress() const {
    if (!_pressedAt)
        return 0;
    if (holdTime <= 0)
        return 1;
    // Subtracted as doubles, so a long game time costs no precision. A hold of 0.5 seconds out of
    // 2 gives 0.25, and the result stays at 1 until release.
    return std::clamp(static_cast<float>((GetScene().Time().Game - *_pressedAt) / holdTime), 0.f, 1.f);
}

} // namespace cinderline
