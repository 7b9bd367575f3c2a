/*
 * Builds the saved state of a player as JSON text, with the currencies and the locomotive
 * replaceable by the caller.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace cinderline {

/// A player past the tutorial, with the start train.
inline std::string
Veteran(const std::string& currencies = R"("Soft": 300, "Hard": 10, "Fuel": 5)",
        const std::string& locomotive = R"({"Id": 1000, "Type": 1000, "DataId": "Pioneer", "Level": 1})") {
    // The train's first car must name the locomotive's own Id, so it is read from the given text.
    // Malformed JSON, or an Id that is absent, throws here. The currencies are pasted in unparsed,
    // as members without braces.
    const int locomotiveId = nlohmann::json::parse(locomotive)["Id"];
    return R"({"Player": {"LaunchNumber": 2, "TutorialStep": 1000, "CurrentGameLevel": 1, "Currencies": {)" +
           currencies + R"(}, "Abilities": {"0": 4000}, "Items": [)" + locomotive + R"(,
        {"Id": 2000, "Type": 2000, "DataId": "Gunwagon", "Level": 1},
        {"Id": 3000, "Type": 3000, "DataId": "Cannon", "Level": 1},
        {"Id": 3001, "Type": 3000, "DataId": "Gatling"},
        {"Id": 4000, "Type": 4000, "DataId": "Fireball"}],
        "GameLevels": [{"Index": 1, "Enabled": true}],
        "Train": [{"Id": )" +
           std::to_string(locomotiveId) + R"(, "Weapons": {"0": 3000, "1": 3001}}, {"Id": 2000}]}})";
}

} // namespace cinderline
