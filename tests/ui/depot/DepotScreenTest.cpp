/*
 * Walks through the depot inside the running game: taps on named nodes move between its views, and
 * the results are read from the UI state, the visible texts and the train itself. EnterDepot comes
 * first in each test, because it starts the game from a player record; the tests of the reminder's
 * wording pass it records edited as JSON. Views and popups take time to open, so taps that lead to
 * one are followed by Wait, Frame or Until before the next check.
 */
#include "data/StorageManager.h"
#include "game/Game.h"
#include "ui/MainScene.h"
#include "ui/depot/UIDepotItemsV2Panel.h"
#include "ui/depot/UIDepotScreen.h"
#include "ui/depot/UIItemV2.h"
#include "ui/widgets/UIPopup.h"
#include "world/train/Train.h"
#include "world/train/WeaponSlot.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

// The depot in the whole game, played with a finger from the veteran's record.

namespace cinderline {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

struct DepotScreenTest : MainScene {
    // Asks just whether the node is active. Pressable asks for more: the roadmap button is not
    // pressable while a popup stands over the depot.
    bool Shown(std::string_view name) { return Named(name).IsActiveInTree(); }
    Train& TheTrain() { return *Ui().Game->Train(); }
    // Counts filled slots on the locomotive and the cars alike, so it changes by one for a single
    // gun wherever that gun is mounted.
    int MountedWeapons() {
        int count = 0;
        for (const auto& part : TheTrain().Carriages())
            for (const auto& slot : part->WeaponSlots)
                count += !slot->IsEmpty();
        return count;
    }
};

TEST_F(DepotScreenTest, EveryViewIsReachedByTapsAndItsListEditsTheTrainAtOnce) {
    EnterDepot();
    EXPECT_TRUE(Shown("CarriageTile"));
    EXPECT_THAT(VisibleTexts(), Contains("Train"));

    Tap("CarriageTile");
    EXPECT_EQ(Ui().DepotState(), DepotState::Default) << "a first tap selects";
    EXPECT_THAT(VisibleTexts(), Contains("Cars"));
    Tap("CarriageTile");
    EXPECT_EQ(Ui().DepotState(), DepotState::Showcase) << "a second tap opens the choice";
    Wait(1);
    EXPECT_TRUE(Pressable("OwnPioneer"));
    EXPECT_TRUE(Pressable("ShopBulwark")) << "what is for sale is listed after what is owned";

    Tap("BackButton");
    Wait(1);
    Tap("WeaponsButton");
    Wait(1);
    ASSERT_EQ(Ui().DepotState(), DepotState::Weapons);
    const ItemPtr checked = Ui().DepotScreen->ItemsPanel->GetSelectedItem();
    ASSERT_TRUE(checked) << "the weapon in the slot comes selected";
    EXPECT_TRUE(Pressable("UnequipButton"));
    const int before = MountedWeapons();
    Tap("UnequipButton");
    // There is no wait between the tap and this count: the train loses the gun at once, not when
    // the view is left.
    EXPECT_EQ(MountedWeapons(), before - 1);

    Tap("BackButton");
    Wait(1);
    Tap("AbilitiesButton");
    Wait(1);
    EXPECT_EQ(Ui().DepotState(), DepotState::Abilities);
    EXPECT_TRUE(Pressable("DepotAbility2"));
    EXPECT_TRUE(Pressable("OwnFireball"));
}

TEST_F(DepotScreenTest, TheEquipReminderTakesInputUntilItIsAnswered) {
    EnterDepot();
    Ui().ShowHelpEquipPopup(50);
    Frame();
    EXPECT_FALSE(Ui().IsInput());
    EXPECT_FALSE(Pressable("RoadmapButton")) << "the reminder stands over the depot";
    Tap("HelpEquipOk");
    EXPECT_TRUE(Ui().IsInput());
    EXPECT_FALSE(Ui().HelpEquipPopup->Enabled());
    EXPECT_TRUE(Pressable("RoadmapButton"));
}

TEST_F(DepotScreenTest, TheEquipReminderSaysWhatTheTrainLacks) {
    // Plays one whole game per call, from the record to the reminder that the roadmap button
    // brings up, and returns the reminder's text. An offer may open over the depot first and has
    // to be closed, or the tap on the button would not reach it.
    const auto advice = [&](const std::string& record) {
        EnterDepot(record);
        if (!Pressable("RoadmapButton"))
            Tap("OfferClose");
        Tap("RoadmapButton");
        Until("HelpEquipOk");
        // The text is copied before the game is quit and reset, since the popup goes with the
        // game. The reset lets the next call start from its own record.
        std::string text = Ui().HelpEquipPopup->Description->Markup();
        Game->Quit();
        Game.reset();
        return text;
    };
    auto veteran = nlohmann::json::parse(VeteranRecord);
    veteran["Player"]["Level"] = 2;
    const std::string weakTrain = advice(veteran.dump());
    EXPECT_THAT(weakTrain, HasSubstr("guns"));
    EXPECT_THAT(weakTrain, HasSubstr("armor"));
    EXPECT_THAT(weakTrain, Not(HasSubstr("Fireball")));
    EXPECT_THAT(weakTrain, HasSubstr("Couple another car")) << "the locomotive takes a second car";
    EXPECT_THAT(weakTrain, Not(HasSubstr("empty"))) << "every slot holds a gun";

    // A second, bare car fills the locomotive's last place and brings two empty slots; the boss ahead still outguns it.
    veteran["Player"]["Level"] = 4;
    // The car is entered twice under the id 2001: among the items as owned, and in the train as
    // coupled with no weapons.
    veteran["Player"]["Items"].push_back({{"Id", 2001}, {"Type", 2000}, {"DataId", "Gunwagon"}, {"Level", 0}});
    veteran["Player"]["Train"].push_back({{"Id", 2001}, {"Weapons", nlohmann::json::object()}});
    const std::string fullTrain = advice(veteran.dump());
    EXPECT_THAT(fullTrain, HasSubstr("empty gun slots"));
    EXPECT_THAT(fullTrain, HasSubstr("armor"));
    // Leaving out the first letter rules out both "Couple" and "couple".
    EXPECT_THAT(fullTrain, Not(HasSubstr("ouple"))) << "no place is left for a car";

    std::ifstream file(CINDERLINE_TESTS_DIR "/play/records/bosshunter.json");
    const std::string weakFireball = advice(std::string(std::istreambuf_iterator<char>(file), {}));
    // This record lacks neither guns nor armor, so the one weakness left is named, with the level
    // to reach.
    EXPECT_THAT(weakFireball, HasSubstr("upgrade Fireball to lvl2"));
    EXPECT_THAT(weakFireball, Not(HasSubstr("gun")));
    EXPECT_THAT(weakFireball, Not(HasSubstr("armor")));
}

} // namespace
} // namespace cinderline
