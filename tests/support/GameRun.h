#pragma once

#include "app/App.h"
#include "data/StorageManager.h"
#include "engine/render/Painter.h"
#include "engine/render/SoftwareTarget.h"
#include "game/Game.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace cinderline {

/// The whole game with its real content and main scene, on a virtual clock, driven from the test.
/// Any exception that the game logs fails the test.
struct GameRun {
    /// Longer than a fade of the screen.
    static constexpr double FadeSeconds = 1.5;

    /// `savedGame` is the "Storage" text to start from; empty for a new player.
    explicit GameRun(const std::string& savedGame = {}) { Begin(savedGame); }
    ~GameRun() {
        Quit();
        for (const std::string& fault : Faults)
            ADD_FAILURE() << "logged exception: " << fault;
    }

    void Begin(const std::string& savedGame) {
        if (!savedGame.empty())
            std::ofstream(Data.Path() / "prefs.json") << nlohmann::json{{"Storage", savedGame}}.dump();
        Start();
    }
    /// A new run of the game on the same data folder.
    void Start() {
        _app.emplace(Options{.DataDir = Data.Path()}, Devices{.Time = Time, .Seed = 1});
        Step();
    }
    void Quit() {
        if (_app)
            _app->Quit();
        _app.reset();
    }

    Game& TheGame() { return *_app->GetScene().Find<Game>(); }
    Scene& GetScene() { return _app->GetScene(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Time.Advance(1.0 / Fps);
            _app->Step();
        }
    }
    void Run(double realSeconds) { Step(static_cast<int>(std::lround(realSeconds * Fps))); }
    /// Steps until `done` holds, for at most `realSeconds`.
    bool RunUntil(const std::function<bool()>& done, double realSeconds = 120) {
        for (long frames = std::lround(realSeconds * Fps); frames > 0; --frames) {
            if (done())
                return true;
            Step();
        }
        return done();
    }
    /// Through loading and the start button's game loading, into the depot.
    void ToDepot() {
        ASSERT_TRUE(RunUntil([&] { return TheGame().AllLoaded(); }));
        TheGame().LoadGame();
        ASSERT_TRUE(RunUntil([&] { return TheGame().LevelIndex() == Game::DepotLoaded; }));
        Run(FadeSeconds);
    }

    /// The frame as the window would show it.
    Picture Draw() {
        SoftwareTarget target;
        Painter painter(target);
        _app->Draw(painter);
        return target.Result();
    }

    /// Every telemetry event of that name, in order.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> events;
        std::ifstream file(Data.Path() / "telemetry.jsonl");
        for (std::string line; std::getline(file, line);)
            if (auto event = nlohmann::json::parse(line); event["type"] == "Client" + name + "BiEvent")
                events.push_back(std::move(event));
        return events;
    }

    TempDir Data;
    VirtualClock Time;
    int Fps = 60;
    std::vector<std::string> Faults;

private:
    std::mutex _faultsMutex;
    EngineLog::Subscription _log{[this](const LogEntry& entry) {
        const std::scoped_lock lock(_faultsMutex);
        if (entry.Kind == LogKind::Exception)
            Faults.push_back(entry.Message);
    }};
    std::optional<App> _app;
};

} // namespace cinderline
