/*
 * Fills the win popup with stars and one line per kind of reward, then enables it. It also defines
 * the enemy and checkpoint lines that the defeat popup uses, so a change of wording here shows in
 * both.
 */
#include "ui/popups/UIWinPopup.h"

#include "engine/content/ComponentType.h"
#include "ui/controls/ToggleV2.h"
#include "ui/popups/ResultLines.h"

#include <fmt/format.h>

namespace cinderline {

CINDERLINE_COMPONENT(UIWinPopup);

// A count of 12 and a reward of 60 give "Enemies defeated: x12 = <sprite=0>60"; the tag passes
// through fmt unchanged.
std::string EnemiesLine(int count, int reward) {
    return fmt::format("Enemies defeated: x{} = <sprite=0>{}", count, reward);
}

std::string CheckpointsLine(int count, int reward) {
    return fmt::format("Checkpoints passed: x{} = <sprite=0>{}", count, reward);
}

void UIWinPopup::Describe(Fields& fields) {
    UIPopup::Describe(fields);
    fields.Required("Stars", Stars);
    fields.Required("Reward1", Reward1);
    fields.Required("Reward2", Reward2);
    fields.Required("Reward3", Reward3);
    fields.Required("Reward4", Reward4);
    fields.Required("Reward5", Reward5);
}

void UIWinPopup::Show(int stars, int enemiesCount, int enemiesReward, int saveCount, int saveReward, int endReward,
                      int passCount, int passReward, int fuel) {
    Header->SetText("Win!");
    // With 2 stars and three toggles, the first two go on and the third off, so stars from an
    // earlier win are cleared.
    for (int i = 0; i < std::ssize(Stars); ++i)
        Stars[i]->SetIsOn(i < stars);
    if (Description)
        Description->Visible = false;
    Reward1->SetText(EnemiesLine(enemiesCount, enemiesReward));
    Reward2->SetText(CheckpointsLine(saveCount, saveReward));
    Reward3->SetText(fmt::format("End station reached: <sprite=0>{}", endReward));
    Reward4->SetText(fmt::format("Passengers carried: x{} = <sprite=0>{}", passCount, passReward));
    Reward5->SetText(fuel > 0 ? fmt::format("Fuel added: x{}", fuel) : "");
    SetEnabled(true);
}

} // namespace cinderline
