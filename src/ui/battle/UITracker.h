#pragma once

#include "engine/widgets/Image.h"
#include "ui/widgets/UIProgressBar.h"

namespace cinderline {

/// The level's progress bar, with a marker for each save point.
class UITracker final : public UIProgressBar {
public:
    /// Anchored to the left of the bar, whose unit is one percent.
    std::vector<Handle<Image>> Points;

    void SetSavePoints(const std::vector<int>& percentages);
    void ReInit() override;

    void Describe(Fields& fields) override;
};

} // namespace cinderline
