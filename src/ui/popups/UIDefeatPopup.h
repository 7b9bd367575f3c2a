#pragma once

#include "ui/widgets/UIPopup.h"

namespace cinderline {

/// The train broke down: what the run earned all the same.
class UIDefeatPopup final : public UIPopup {
public:
    Handle<Text> Reward1;
    Handle<Text> Reward2;

    void Show(int enemiesCount, int enemiesReward, int saveCount, int saveReward);

    void Describe(Fields& fields) override;
};

} // namespace cinderline
