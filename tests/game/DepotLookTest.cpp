#include "game/VeteranRecord.h"
#include "support/GameRun.h"
#include "ui/UIController.h"
#include "world/train/Carriage.h"
#include "world/train/Train.h"
#include "world/train/WeaponSlot.h"

#include <gmock/gmock.h>

namespace cinderline {
namespace {

/// A tap on a weapon slot of another part slides the look there first; the player may jump elsewhere meanwhile.
TEST(DepotLook, ASlotTappedOnAPartThatTheLookNeverReachedSelectsNothing) {
    GameRun run{Veteran()};
    run.ToDepot();
    Game& game = run.TheGame();
    UIController& controller = *game.Controller;
    const auto& parts = game.Train()->Carriages();
    ASSERT_GE(parts.size(), 2u);
    controller.LookAtFast(0, &parts);
    run.Step(3);

    game.UpdateSelection(parts[1]->WeaponSlots.back().Get());
    run.Step();
    controller.LookAtFast(0, &parts);
    run.Run(3);

    EXPECT_EQ(controller.LookIndex(), 0);
    EXPECT_EQ(controller.DepotState(), DepotState::Default);
    for (const auto& slot : parts[0]->WeaponSlots)
        EXPECT_FALSE(slot->IsSelected()) << "a slot of the locomotive was selected for one of the carriage";
}

} // namespace
} // namespace cinderline
