#pragma once

#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "platform/DebugPanel.h"
#include "platform/LocalSettings.h"
#include "platform/backend/DesktopBackendFactory.h"
#include "services/CelvoManager.h"
#include "services/DebugManager.h"
#include "support/FixedDevice.h"
#include "support/GameData.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <regex>
#include <thread>

namespace cinderline {

/// For `StageWith`: the desktop's own backend clients, local until `User` names an endpoint, and a debug panel.
struct BackendWorld {
    TempDir Folder;
    LocalSettings User;
    DesktopBackendFactory Backend{Folder.Path(), User};
    DebugPanel Panel{""};

private:
    Provide<BackendClientFactory> _backend{Backend};
    Provide<DebugPanel> _panel{Panel};
};

/// The telemetry manager in a scene, with a small game loaded and every log category on.
struct TelemetryStage : testing::Test {
    TelemetryStage() {
        Add("Levels/First", R"({"enabled": true, "index": 1})");
        Add("Trains/Engine", R"({"enabled": true, "maxSlots": 3, "maxCarriages": 1, "maxArmor": [100, 150],
            "prices": [{"value": 1}, {"value": 2}]})");
        Add("Carriages/Wagon", R"({"enabled": true, "maxSlots": 2, "maxArmor": [80]})");
        Add("Weapons/Gun", R"({"enabled": true, "wtype": "HeavyGun", "dps": [10, 20], "prices": [{}, {}]})");
        Add("Weapons/Lamp", R"({"enabled": true, "wtype": "PhotonCannon", "dps": [99]})");
        Add("Weapons/Cabin", R"({"enabled": true, "wtype": "Window", "passengers": [4, 6]})");
        Add("Abilities/Mend", R"({"enabled": true, "type": "Repair", "repair": [5, 6, 7], "prices": [{}, {}, {}]})");
        Add("Config/Config", R"({"startLevel": "First", "tutorial0Level": "First", "startTrain": [{"item": "Engine"}],
            "celvoTitleId": "title-7"})");
    }

    void Add(const std::string& record, std::string_view json) const {
        Content.Write("records/" + record + ".json", json);
    }

    /// Makes the scene and loads the records.
    CelvoManager& Open() {
        Game.Load(R"({"DebugOptions": {}, "CelvoManager": {}})");
        LoadRecords(Game);
        return CelvoManager::Instance();
    }

    /// Loads the saved game and starts the categories of the log, as the start-up does.
    void LoadGame() {
        StorageManager::LoadStorage();
        DebugManager::Initialize(CelvoManager::Instance());
    }

    CelvoManager& Start() {
        CelvoManager& telemetry = Open();
        LoadGame();
        return telemetry;
    }

    /// Steps the scene, giving the network a moment between frames. The limit only keeps a broken test from hanging.
    bool StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 60 * 120; ++frame) {
            if (done())
                return true;
            Game.Step();
            std::this_thread::sleep_for(std::chrono::microseconds{300});
        }
        return done();
    }

    /// Each event of that name handed to the backend, as its text went, with every GUID written as <guid>.
    std::vector<std::string> HandedOver(std::string_view eventName) {
        static const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
        const std::string Marker = fmt::format("Client{}BiEvent: ", eventName);
        std::vector<std::string> texts;
        for (const LogEntry& entry : Game.Logged)
            if (const auto at = entry.Message.find(Marker);
                at != std::string::npos && entry.Message.find("[Celvo]") != std::string::npos)
                texts.push_back(std::regex_replace(entry.Message.substr(at + Marker.size()), guid, "<guid>"));
        return texts;
    }

    bool Logged(std::string_view text) const {
        return std::ranges::any_of(
            Game.Logged, [&](const LogEntry& entry) { return entry.Message.find(text) != std::string::npos; });
    }

    TempDir Content;
    StageWith<FixedDevice, GameData, BackendWorld> Game{Content.Path()};
};

} // namespace cinderline
