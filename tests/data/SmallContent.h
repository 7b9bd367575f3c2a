/*
 * Writes a minimal set of records into a temporary folder and sets up a game that reads from it.
 * Nothing is loaded yet: a test calls LoadRecords itself once its own records are in place.
 */
#pragma once

#include "support/GameData.h"

#include <gmock/gmock.h>

namespace cinderline {

/// A game with a handful of records and no art. A test may add or replace records before it loads them.
struct SmallContent : testing::Test {
    SmallContent() {
        Add("Levels/Intro", R"({"enabled": true, "index": 7, "nextLevel": "First"})");
        Add("Levels/First", R"({"enabled": true, "index": 1, "nextLevel": "Closed"})");
        Add("Levels/Closed", R"({"index": 2, "nextLevel": "First"})");
        Add("Trains/Engine", R"({"enabled": true})");
        Add("Carriages/Wagon", R"({"enabled": true})");
        Add("Weapons/Gun", R"({"enabled": true, "dps": [10, 20]})");
        Add("Weapons/Retired", "{}");
        Add("Abilities/Mend", R"({"enabled": true, "type": "Repair"})");
        Add("Config/Config", R"({"maxFuel": 6, "startLevel": "First", "tutorial0Level": "Intro",
            "startTrain": [{"item": "Engine", "level": 2, "weapons": [{"item": null}, {"item": "Gun", "level": 1}]},
                           {"item": "Wagon", "level": 3, "weapons": [{"item": "Gun"}]}],
            "startAbility": [{}, {"item": "Mend", "level": 4}]})");
    }

    void Add(const std::string& record, std::string_view json) { Folder.Write("records/" + record + ".json", json); }

    // Has to be declared before Game, whose initializer takes its path. Both exist by the time the
    // constructor's body writes the records.
    TempDir Folder;
    StageWith<GameData> Game{Folder.Path()};
};

} // namespace cinderline
