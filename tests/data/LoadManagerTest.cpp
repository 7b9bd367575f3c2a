/*
 * Loads small sets of JSON records and checks what LoadManager makes of them, both good and
 * broken. Each test starts from the records that SmallContent writes, adds its own, and runs the
 * whole load through LoadRecords, or frame by frame through the Initialize routine. Results are
 * read back through static accessors, so a test that loads more than once calls Clear in between.
 */
#include "data/LoadManager.h"

#include "data/SmallContent.h"
#include "data/records/AbilityData.h"
#include "data/records/CarriageData.h"
#include "data/records/EnemyData.h"
#include "data/records/LevelData.h"
#include "data/records/NotificationsData.h"
#include "data/records/OfferData.h"
#include "data/records/StoreData.h"

namespace cinderline {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using LoadManagerTest = SmallContent;

TEST_F(LoadManagerTest, TakesAFrameForEachStep) {
    Game.Root().Add<Component>().StartRoutine(LoadManager::Initialize(Game.Root()));
    std::vector<int> states;
    // The state is noted before each step, so the values 0 to 8 stand for nine frames, and Inited
    // turns true in the last of them. The cap of 20 ends a load that never finishes, and the
    // comparison below then fails instead of the test hanging.
    while (!LoadManager::Inited() && states.size() < 20) {
        states.push_back(LoadManager::LoadState());
        Game.Step();
    }
    EXPECT_THAT(states, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(LoadManagerTest, RecordsTakeTheirKindAndMayReferToEachOtherInAnyOrder) {
    Add("Levels/Raid", R"({"spawnPoints": [{"Enemies": ["Chief"]}]})");
    Add("Enemies/Chief", R"({"enemyType": "Boss", "secondBolt": "Slug"})");
    Add("Bolts/Slug", R"({"_speed": 900})");
    Add("Carriages/Stray", R"({"kind": "Train", "speed": 5})");
    Add("Store/Purse", R"({"kind": "Soft", "title": "{0} coins", "amount": [10, 20, 30]})");
    Add("Store/Coal", R"({"kind": "Fuel", "amount": 3})");
    LoadRecords(Game);

    const auto& levels = LoadManager::LevelsData();
    // First and Closed name each other as nextLevel, a cycle that no reading order could resolve
    // in one pass. Two hops must lead back to the very same object, not to an equal copy.
    EXPECT_EQ(levels.front()->nextLevel->nextLevel, levels.front());
    const auto& chief = dynamic_cast<const BossEnemyData&>(*levels.back()->spawnPoints.at(0).Enemies.at(0));
    EXPECT_EQ(chief.secondBolt->speed, 900);
    EXPECT_EQ(LoadManager::GetItemData("Chief"), &chief);
    EXPECT_EQ(LoadManager::GetEnemy("Chief"), nullptr);
    EXPECT_NE(dynamic_cast<const AbilityRepairData*>(LoadManager::GetItemData("Mend")), nullptr);
    // Two files lie in the Carriages folder, but Stray gives its kind as Train, and the list holds
    // one.
    EXPECT_EQ(LoadManager::CarriagesData().size(), 1u);
    EXPECT_EQ(LoadManager::FuelPacksData().at(0)->amount, 3);
    EXPECT_EQ(LoadManager::Notifications(), nullptr);

    const PerLevel& amount = LoadManager::SoftPacksData().at(0)->amount;
    // With amounts 10, 20, 30, At clamps the level to the ends of the list: -1 gives 10 and 7
    // gives 30. AtOrFirst(2) still finds 30, but 3 is past the end and falls back to the first,
    // 10.
    EXPECT_THAT((std::array{amount.At(-1), amount.At(7), amount.AtOrFirst(2), amount.AtOrFirst(3)}),
                ElementsAre(10, 30, 30, 10));
}

TEST_F(LoadManagerTest, ADateOfAnotherShapeIsTheMomentOfLoading) {
    Add("Offers/A", R"({"fromDate": "31/12/2024 23:59:59", "toDate": "31/12/2024"})");
    Add("Offers/B", R"({"fromDate": "1/2/2024 03:04:05", "toDate": "30/02/2024 00:00:00"})");
    Add("Notifications/N", R"({"notificationFrom": "22:00:00", "notificationTo": "08:30:00"})");
    LoadRecords(Game);

    const auto& offers = LoadManager::OffersData();
    EXPECT_EQ(offers[0]->fromDate.dateTime, local_days{2025y / 1 / 1} - 1s);
    // One lacks the time, one has single digits for day and month, and one names a day that
    // February does not have. The exact comparison holds because the game's clock does not move
    // between loading and this check.
    for (const UDateTime& date : {offers[0]->toDate, offers[1]->fromDate, offers[1]->toDate})
        EXPECT_EQ(date.dateTime, LocalNow()) << date.value;
    EXPECT_EQ(LoadManager::Notifications()->notificationFrom.TimeOfDay(), 22h);
    EXPECT_EQ(LoadManager::Notifications()->notificationTo.TimeOfDay(), 8h + 30min);
}

TEST_F(LoadManagerTest, BrokenContentIsReportedWithFileAndField) {
    // Left open on purpose: a case appends its own field and the closing brace.
    const std::string config = R"({"startLevel": "First", "tutorial0Level": "Intro", )";
    const struct {
        std::string Record, Json, Error;
    } cases[] = {
        {"Weapons/Bad", "{", "Weapons/Bad.json: not valid JSON"},
        {"Weapons/Bad", R"({"dsp": []})", "Weapons/Bad.json: dsp: unknown field"},
        {"Weapons/Bad", R"({"wtype": "Rocket"})", R"(Bad.json: wtype: "Rocket" is not one of None, PhotonCannon)"},
        {"Weapons/Bad", R"({"bolt": "Gun"})", R"(Bad.json: bolt: there is no BoltData "Gun")"},
        {"Weapons/Bad", R"({"prefab": "Gone"})", "Bad.json: prefab: there is no template"},
        {"Weapons/Bad", R"({"enabled": true, "prefab": "Empty"})", "Bad.json: prefab: the template has no Weapon"},
        {"Weapons/Bad", R"({"prices": [{}, {}], "dps": [1]})", "Bad.json: dps: covers 1 of the 2 levels"},
        {"Weapons/Bad", R"({"prices": [{}], "wtype": "Window"})", "Bad.json: passengers: covers 0 of the 1"},
        {"Enemies/Bad", R"({"iceResist": 50})", "Bad.json: iceResist: must lie between 0 and 1"},
        {"Effects/Gun", "{}", R"(Effects/Gun.json: the data id "Gun" is taken by content/records/Weapons/Gun.json)"},
        {"Levels/Bad", R"({"levelPrefab": "Typo"})", "Typo.json: Camera.Zoom: unknown field"},
        {"Offers/Bad", R"({"description": "{1}% off"})", "Bad.json: description: is not a format text"},
        {"Store/Bad", R"({"kind": "Hard", "title": "{0 gems"})", "Bad.json: title: is not a format text"},
        {"Config/Bad", config + R"("addFuelMinutes": 0})", "Bad.json: addFuelMinutes: must be at least 1"},
        {"Config/Bad", config + R"("startTrain": [{"item": "Wagon"}]})", "Bad.json: startTrain: the item of entry 0"},
    };
    Folder.Write("templates/Empty.json", "{}");
    Folder.Write("templates/Typo.json", R"({"Camera": {"Zoom": 2}})");
    for (const auto& broken : cases) {
        Add(broken.Record, broken.Json);
        EXPECT_THAT([&] { LoadRecords(Game); }, ThrowsMessage<ContentError>(HasSubstr(broken.Error)));
        EXPECT_FALSE(LoadManager::Inited());
        // Left in place, this record would fail the later cases too, since they use other names
        // and do not all overwrite it.
        std::filesystem::remove(Folder.Path() / "records" / (broken.Record + ".json"));
        LoadManager::Clear();
    }

    std::filesystem::remove_all(Folder.Path() / "records/Config");
    EXPECT_THAT([&] { LoadRecords(Game); }, ThrowsMessage<ContentError>(HasSubstr("No config found")));
    // Loading stays at the step that threw instead of going on to 8.
    EXPECT_EQ(LoadManager::LoadState(), 7);
}

} // namespace
} // namespace cinderline
