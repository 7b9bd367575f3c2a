/*
 * Compares the text of telemetry events with what the backend should receive, down to key order
 * and number format. Events are sent through the manager before it is initialized, so they wait
 * until `Initialize` and the stepped frames hand them over. The tests then pick the texts out of
 * the log by event name, with the random GUIDs masked. Fixed device values and a virtual clock
 * make the rest repeatable.
 */
#include "services/CelvoManager.h"

#include "services/TelemetryStage.h"

namespace cinderline {
namespace {

using namespace testing;

using TelemetryText = TelemetryStage;

/// The text from its context values on.
std::string Contexts(const std::string& text) {
    // A text without this key makes `substr` throw, so a malformed event fails the test instead of
    // comparing as empty.
    return text.substr(text.find("  \"standartContexts\""));
}

// Puts an item straight into the player's list and links its record by hand. The records must be
// loaded first. Levels are saved from zero and reported from one.
std::shared_ptr<Item> Own(int id, ItemType type, const std::string& dataId, int level) {
    auto item = std::make_shared<Item>(Item{.Id = id, .Type = type, .DataId = dataId, .Level = level});
    item->Data = LoadManager::GetItemData(dataId);
    StorageManager::Player().Items.push_back(item);
    return item;
}

TEST_F(TelemetryText, AnEventCarriesTheHeaderOfItsHandOverAndTheTrainAsSaved) {
    CelvoManager& telemetry = Start();
    Player& player = StorageManager::Player();
    // The clock starts at noon on 5 January 2027, so this is midnight on 1 January, the
    // `registered` value below.
    player.FirstLaunch = VirtualClock::DefaultStart - std::chrono::days{4} - std::chrono::hours{12};
    player.SetTotalGameTime(600);
    // Four battles are behind the player, so the one being started is reported as `battleNum` 5.
    player.SetTotalBattles(4);
    player.SetCurrentGameLevel(1);
    player.BattleAttempts[1] = 3;
    // Has a third decimal so that the rounding to 35.01 shows.
    player.TotalPurchasesAmount = 35.014f;
    // A level beyond the record's lists is read as its last.
    Own(1000, ItemType::Train, "Engine", 7);
    // Armour is summed over the parts: 150, the last entry of the engine's list, and 80 for the
    // wagon make 230.
    Own(2000, ItemType::Carriage, "Wagon", 0);
    // Level 1 reads the second entry of `dps`, 20. That is the whole `totalAttack`, as the lamp's
    // 99 is not counted.
    Own(3000, ItemType::Weapon, "Gun", 1);
    Own(3001, ItemType::Weapon, "Lamp", 0);
    Own(3002, ItemType::Weapon, "Cabin", 0);
    Own(4000, ItemType::Ability, "Mend", 2);
    // The photon cannon is no kind that the report counts, an ability is no weapon, and the third part names an item
    // that is gone.
    player.GetPart(0) = {1000};
    player.GetPart(0).SetWeapon(0, 3000);
    // The two odd slots end differently: the lamp leaves no entry in `slots`, while the slot that
    // holds an ability is written as "empty". `slotCount` still gives the record's 3.
    player.GetPart(0).SetWeapon(1, 3001);
    player.GetPart(0).SetWeapon(2, 4000);
    player.GetPart(1) = {2000};
    player.GetPart(1).SetWeapon(0, 3002);
    player.GetPart(2) = {2001};
    player.SetAbility(0, 4000);
    // -1 marks a free ability slot; it is listed as "empty" and left out of `abilityCount`.
    player.SetAbility(1, -1);

    telemetry.SendBattleStart("b-1");
    // Changed after the event was sent, yet the expected text has the new name: the header is
    // filled in at hand-over, not when the event is queued.
    player.PlayerName = "Late";
    Game.Run(0.5);
    telemetry.Initialize();
    ASSERT_TRUE(StepUntil([&] { return !HandedOver("BattleStart").empty(); }));

    EXPECT_EQ(HandedOver("BattleStart").at(0), R"({
  "eventUid": "<guid>",
  "titleId": "title-7",
  "gameLaunchUid": "<guid>",
  "time": 1799150400000,
  "playerUid": "<guid>",
  "deviceUid": "device-1",
  "registered": 1798761600000,
  "appVersion": "1.2.3",
  "platformVersion": "Testix 1",
  "playerSessionUid": "<guid>",
  "playerName": "Late",
  "totalPlayTime": 600,
  "totalBattles": 4,
  "totalPurchasesAmount": 35.01,
  "playerCategory": "Whale",
  "userTimezone": 7200,
  "isDeveloper": 0,
  "type": "ClientBattleStartBiEvent",
  "standartContexts": {
    "battleUid": "b-1",
    "battleNum": 5,
    "battleLevelNum": 1,
    "battleLevelAttempt": 3,
    "trainStats": {
      "totalAttack": 20,
      "totalArmor": 230,
      "totalPassengers": 4,
      "carsCount": 1,
      "abilityCount": 1,
      "rocketLaunchers": 0,
      "heavyGuns": 1,
      "heavyGunSinisters": 0,
      "electroGuns": 0,
      "windows": 1,
      "train": {
        "сarLevel": 2,
        "сarName": "Engine",
        "slotCount": 3,
        "slots": [
          {
            "slotName": "Gun",
            "slotLevel": 2
          },
          {
            "slotName": "empty",
            "slotLevel": 0
          }
        ]
      },
      "cars": [
        {
          "сarLevel": 1,
          "сarName": "Wagon",
          "slotCount": 2,
          "slots": [
            {
              "slotName": "Cabin",
              "slotLevel": 1
            },
            {
              "slotName": "empty",
              "slotLevel": 0
            }
          ]
        }
      ],
      "abilities": [
        {
          "slotName": "Mend",
          "slotLevel": 3
        },
        {
          "slotName": "empty",
          "slotLevel": 0
        }
      ]
    }
  }
})");
    // The first letter of those two keys is the Cyrillic es.
    EXPECT_THAT(HandedOver("BattleStart").at(0), HasSubstr("\"\xd1\x81"
                                                           "arLevel\""));
}

TEST_F(TelemetryText, EachKindOfEventSaysWhatItShould) {
    CelvoManager& telemetry = Open();
    // Sent before the saved game is loaded, so its `loadingUid` is null. The sign of the time is
    // dropped and halves go to the even number: -2.5 becomes 2.0, and -3.5 below becomes 4.0.
    telemetry.SendLoadingStep(LoadingStep::Firebase, false, -2.5);
    LoadGame();
    // Sets the first launch to the clock's present time, which `registered` repeats in the user's
    // event.
    StorageManager::InitFirstLaunch();
    telemetry.SendUserCreated();
    telemetry.SendLoadingStep(LoadingStep::SoundBanks, true, -3.5);
    telemetry.SendPushSent(PushType::OneFuelRecovered);
    // The empty texts, the level of -1 and the unknown category have no keys in the expected text,
    // which goes from `transactionUid` straight to `purchaseStep`.
    telemetry.SendItemBoughtForMoney("gems", "t-1", "", "", -1, PurchaseCategoryType::Unknown, "",
                                     PurchaseStepType::Start, 4.99f);
    telemetry.SendOfferState("Crate", "o-1", OfferEventType::Show, OfferType::Starter, 0, true);
    // The same offer closed after a time: -12 is reported as 12.0, and the `showType` of the first
    // event is absent. The zero time of that first event is not written either.
    telemetry.SendOfferState("Crate", "o-1", OfferEventType::Close, OfferType::Starter, -12, true);
    telemetry.SendBattleEnd("b-2", true, {.timeInMatch = 61});
    telemetry.Initialize();
    // The battle's end was sent last, so its arrival is taken as the sign that the earlier events
    // are there too.
    ASSERT_TRUE(StepUntil([&] { return !HandedOver("BattleEnd").empty(); }));
    const std::vector<std::string> steps = HandedOver("LoadingStep");
    // The test itself sends two of the four steps, found at 0 and 2. The others are not examined,
    // but a change in their number would shift these positions.
    ASSERT_THAT(steps, SizeIs(4));

    EXPECT_EQ(Contexts(steps.at(0)), R"(  "standartContexts": {
    "loadingUid": null,
    "stepName": "Firebase",
    "stepResult": 0,
    "stepTime": 2.0
  }
})");
    // Cut at `registered` to skip the ids and the time before it, while still covering the rest of
    // the header.
    const std::string created = HandedOver("UserCreated").at(0);
    EXPECT_EQ(created.substr(created.find("  \"registered\"")), R"(  "registered": 1799150400000,
  "appVersion": "1.2.3",
  "platformVersion": "Testix 1",
  "playerSessionUid": "<guid>",
  "playerName": "none",
  "totalPlayTime": 0,
  "totalBattles": 0,
  "totalPurchasesAmount": 0.0,
  "playerCategory": "Minnow",
  "userTimezone": 7200,
  "isDeveloper": 0,
  "type": "ClientUserCreatedBiEvent",
  "standartContexts": {
    "deviceInfo": {
      "model": "Bench",
      "platformVersion": "Testix 1",
      "processorName": "Quill",
      "cpuCount": 8,
      "cpuFrequency": 2400,
      "gpuFamily": "none",
      "graphicsMemorySize": 0,
      "systemMemorySize": 16000,
      "batteryLevel": -1.0,
      "batteryStatus": "Unknown"
    }
  }
})");
    EXPECT_EQ(Contexts(steps.at(2)), R"(  "standartContexts": {
    "loadingUid": "<guid>",
    "stepName": "SoundBanks",
    "stepResult": 1,
    "stepTime": 4.0
  }
})");
    EXPECT_EQ(Contexts(HandedOver("PushSent").at(0)), R"(  "standartContexts": {
    "pushType": 2
  }
})");
    // Only the beginning is compared, because the train's figures that follow are pinned by the
    // test above.
    EXPECT_THAT(Contexts(HandedOver("ItemBoughtForMoney").at(0)), StartsWith(R"(  "standartContexts": {
    "purchaseId": "gems",
    "transactionUid": "t-1",
    "purchaseStep": "Start",
    "purchaseStepNum": 1,
    "purchasePriceUSD": 4.99,
    "trainStats": {)"));
    EXPECT_EQ(Contexts(HandedOver("OfferState").at(0)), R"(  "standartContexts": {
    "offerName": "Crate",
    "offerUid": "o-1",
    "offerEventType": "Show",
    "offerCategory": "Starter",
    "showType": "Auto"
  }
})");
    EXPECT_THAT(Contexts(HandedOver("OfferState").at(1)), HasSubstr(R"("offerCategory": "Starter",
    "offerTimeSeconds": 12.0
  }
})"));
    // Counters at zero are written out and an empty ability list becomes `{}`; nothing is dropped
    // for being empty.
    EXPECT_THAT(Contexts(HandedOver("BattleEnd").at(0)), AllOf(HasSubstr(R"("battleResult": "leave",)"), HasSubstr(R"(
    "battleStats": {
      "timeInMatch": 61,
      "checkpointsNumber": 0,
      "carsLost": 0,
      "averagePercentageHpLeft": 0,
      "totalDamage": 0,
      "totalKills": 0,
      "instantKills": 0,
      "fires": 0,
      "totalAbilitiesUsed": 0,
      "abilities": {},
      "avgFps": 0
    }
  }
})")));
}

} // namespace
} // namespace cinderline
