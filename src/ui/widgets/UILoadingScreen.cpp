/*
 * Shows loading progress and swaps the bar for the start button at full. Create binds the button,
 * SetProgress decides which of the two is seen, and a click raises OnStart.
 */
#include "ui/widgets/UILoadingScreen.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(UILoadingScreen);

void UILoadingScreen::Describe(Fields& fields) {
    fields.Required("Button", Button);
    fields.Required("ProgressBar", ProgressBar);
}

void UILoadingScreen::Create() {
    Button->onClick.Add(this, &UILoadingScreen::OnButton);
    Button->SetInteractable(false);
}

void UILoadingScreen::SetEnabled(bool value) {
    UIScreen::SetEnabled(value);
    if (value)
        ReInit();
}

void UILoadingScreen::SetProgress(int value) {
    const bool loaded = value >= UIProgressBar::Full;
    ProgressBar->SetValue(value);
    ProgressBar->SetEnabled(!loaded);
    Button->SetInteractable(loaded);
    Button->GetNode().SetActive(loaded);
}

void UILoadingScreen::OnButton() {
    // Locked before OnStart is raised, so that a second click does not raise it again.
    Button->SetInteractable(false);
    OnStart();
}

} // namespace cinderline
