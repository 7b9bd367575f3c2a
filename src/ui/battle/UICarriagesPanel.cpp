/*
 * Maps the train's carriages to widgets by index, in one of two modes set by SetCarriages. With
 * armor hidden, the buttons work and a click moves the selection before listeners hear of it. With
 * armor shown, the buttons are inert, nothing is marked as selected, and SetStats feeds the
 * gauges.
 */
#include "ui/battle/UICarriagesPanel.h"

#include "engine/content/ComponentType.h"
#include "world/train/Train.h"

namespace cinderline {

CINDERLINE_COMPONENT(UICarriagesPanel);

void UICarriagesPanel::Describe(Fields& fields) {
    fields.Required("Carriages", Carriages);
}

void UICarriagesPanel::Create() {
    for (int i = 0; i < std::ssize(Carriages); ++i)
        Carriages[i]->Button->OnClick.Add(this, [this, i] { OnButton(i); });
}

void UICarriagesPanel::OnButton(int index) {
    Select(index);
    OnCarriageSelected(index);
}

void UICarriagesPanel::Select(int index) {
    for (int i = 0; i < std::ssize(Carriages); ++i)
        Carriages[i]->SetSelected(i == index && !_showArmor);
}

void UICarriagesPanel::SetCarriages(const std::vector<Handle<Carriage>>& carriages, int selectedIndex, bool showArmor) {
    // Stored before Select runs below, because Select reads it to decide whether a mark may be
    // shown.
    _showArmor = showArmor;
    for (std::size_t i = 0; i < Carriages.size(); ++i) {
        UICarriage& widget = *Carriages[i];
        widget.SetEnabled(i < carriages.size());
        widget.ProgressBar->SetEnabled(showArmor);
        widget.Button->SetInteractable(!showArmor);
    }
    Select(selectedIndex);
}

void UICarriagesPanel::SetStats(const Train& train) {
    for (std::size_t i = 0; i < train.Carriages().size(); ++i) {
        // A broken train breaks every carriage with it, whatever armor each had left.
        const float percent = train.IsBroken() ? 0 : train.Carriages()[i]->ArmorPercent();
        // The bar drops the fraction while the broken mark tests the exact value: 0.4 percent
        // shows as 0 but is not broken. A train with more carriages than there are widgets makes
        // at() throw.
        Carriages.at(i)->SetArmor(static_cast<int>(percent));
        Carriages.at(i)->SetBroken(percent == 0);
    }
}

void UICarriagesPanel::ReInit() {
    for (const auto& widget : Carriages) {
        widget->SetArmor(UIProgressBar::Full);
        widget->SetBroken(false);
    }
}

} // namespace cinderline
