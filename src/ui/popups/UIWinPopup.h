#pragma once

#include "ui/widgets/UIPopup.h"

namespace cinderline {

class ToggleV2;

/// The battle is won: the stars and what each part of the run earned.
class UIWinPopup final : public UIPopup {
public:
    std::vector<Handle<ToggleV2>> Stars;
    Handle<Text> Reward1;
    Handle<Text> Reward2;
    Handle<Text> Reward3;
    Handle<Text> Reward4;
    Handle<Text> Reward5;

    /// The rewards are in soft currency; `fuel` is left out when it is 0.
    void Show(int stars, int enemiesCount, int enemiesReward, int saveCount, int saveReward, int endReward,
              int passCount, int passReward, int fuel);

    void Describe(Fields& fields) override;
};

} // namespace cinderline
