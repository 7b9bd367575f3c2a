/*
 * Moves the drag mark of the step's drop area through the listed places once the step's text is
 * up, then returns it to where it started. Each place's position is read only when its turn comes.
 */
#include "ui/tutorial/UITutorialStep02.h"

#include "engine/content/ComponentType.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/UiRect.h"
#include "ui/battle/AbilityDrop.h"

namespace cinderline {

CINDERLINE_COMPONENT(UITutorialStep02);

void UITutorialStep02::Describe(Fields& fields) {
    UITutorial::Describe(fields);
    fields("Points", Points);
    fields("PointShowTime", PointShowTime);
}

void UITutorialStep02::OnTextShowed() {
    if (BottomRect)
        StartRoutine(MovePointCoroutine());
}

Routine UITutorialStep02::MovePointCoroutine() {
    UiRect& point = BottomRect->Point->GetNode().Require<UiRect>();
    const Vec2 home = point.GetNode().Position();
    if (!Points.empty()) {
        co_await RealSeconds{PointShowTime};
        for (const auto& place : Points) {
            // Tested after each wait, because the drop area or a place may be gone by the time the
            // routine resumes.
            if (!BottomRect || !place)
                co_return;
            point.SetScreenPosition(place->Position());
            co_await RealSeconds{PointShowTime};
        }
    }
    if (BottomRect)
        point.SetScreenPosition(home);
    co_await NextFrame{};
}

} // namespace cinderline
