/*
 * Places the save point markers along the bar and hides the spare ones.
 */
#include "ui/battle/UITracker.h"

#include "engine/content/ComponentType.h"

#include <algorithm>

namespace cinderline {

CINDERLINE_COMPONENT(UITracker);

void UITracker::Describe(Fields& fields) {
    UIProgressBar::Describe(fields);
    fields("Points", Points);
}

void UITracker::SetSavePoints(const std::vector<int>& percentages) {
    // Percentages beyond the number of markers are ignored. With three markers and {30, 70}, the
    // third is hidden.
    for (std::size_t i = 0; i < Points.size(); ++i) {
        Points[i]->Visible = i < percentages.size();
        if (Points[i]->Visible) {
            auto& marker = Points[i]->GetNode().Require<UiRect>();
            // Only x follows the percentage; the marker keeps its own height.
            marker.SetAnchoredPosition({std::clamp(percentages[i], 0, Full), marker.AnchoredPosition().y});
        }
    }
}

void UITracker::ReInit() {
    UIProgressBar::ReInit();
    SetSavePoints({});
}

} // namespace cinderline
