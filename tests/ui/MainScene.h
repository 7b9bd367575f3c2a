#pragma once

#include "app/App.h"
#include "engine/input/InputRouter.h"
#include "engine/widgets/CanvasSystem.h"
#include "support/TempDir.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace cinderline {

/// A player who is past the tutorial: the first locomotive and carriage, armed, a fireball and a repair, and level 1
/// open.
inline const char* const VeteranRecord = R"({
  "Player": {
    "PlayerName": "Veteran",
    "Currencies": {"Soft": 300, "Hard": 10, "Fuel": 5},
    "FirstLaunch": "2027-01-01T12:00:00+00:00",
    "LaunchNumber": 3,
    "LastFuel": "2027-01-05T12:01:00+00:00",
    "TutorialStep": 1000,
    "CurrentGameLevel": 1,
    "Abilities": {"0": 4000, "1": 4001},
    "Items": [
      {"Id": 1000, "Type": 1000, "DataId": "Pioneer", "Level": 1},
      {"Id": 2000, "Type": 2000, "DataId": "Gunwagon", "Level": 1},
      {"Id": 3000, "Type": 3000, "DataId": "Cannon", "Level": 1},
      {"Id": 3001, "Type": 3000, "DataId": "Gatling", "Level": 0},
      {"Id": 3002, "Type": 3000, "DataId": "Cannon", "Level": 0},
      {"Id": 3003, "Type": 3000, "DataId": "Cabin", "Level": 0},
      {"Id": 4000, "Type": 4000, "DataId": "Fireball", "Level": 0},
      {"Id": 4001, "Type": 4000, "DataId": "Repair", "Level": 0}
    ],
    "GameLevels": [{"Index": 1, "Enabled": true, "Complited": false, "Stars": 0}],
    "Train": [{"Id": 1000, "Weapons": {"0": 3000, "1": 3001}}, {"Id": 2000, "Weapons": {"0": 3002, "1": 3003}}]
  },
  "Settings": {"Game": 0}
})";

/// The whole game on a virtual clock, started from a saved record and played with a finger, as a player would.
struct MainScene : testing::Test {
    static constexpr double FrameSeconds = 1.0 / 60;

    void Launch(const std::string& record = VeteranRecord) {
        Data.Write("prefs.json",
                   nlohmann::json{{"Debug", 0}, {"Storage", nlohmann::json::parse(record).dump()}}.dump());
        Options options;
        options.DataDir = Data.Path();
        if (!ContentDir.empty())
            options.ContentDir = ContentDir;
        Game.emplace(options, Devices{.Time = Clock});
        Frame();
    }
    /// Through the loading screen into the depot.
    void EnterDepot(const std::string& record = VeteranRecord) {
        Launch(record);
        Until("StartButton");
        Tap("StartButton");
        Wait(3);
    }
    /// Through the depot and the roadmap into level 1.
    void EnterLevel() {
        EnterDepot();
        Tap("RoadmapButton");
        Wait(1);
        Tap("PlayButton");
        Wait(3);
    }
    void TearDown() override {
        if (Game)
            Game->Quit();
        EXPECT_EQ(Fault, "");
    }

    void Frame() {
        Clock.Advance(FrameSeconds);
        Game->Step();
    }
    void Wait(double seconds) {
        for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames)
            Frame();
    }
    void Touch(InputEvent::Kind kind, Vec2 at) {
        Scene().System<InputRouter>().Post({kind, at});
        Frame();
    }
    void TapAt(Vec2 at) {
        Touch(InputEvent::Kind::Down, at);
        Touch(InputEvent::Kind::Up, at);
    }
    void Drag(Vec2 from, Vec2 to, int moves = 20) {
        Touch(InputEvent::Kind::Down, from);
        for (int i = 1; i <= moves; ++i)
            Touch(InputEvent::Kind::Move, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(moves)));
        Touch(InputEvent::Kind::Up, to);
    }
    /// Taps the control of that name where a finger would. One that cannot be seen and pressed ends the test.
    void Tap(std::string_view control) {
        const auto at = Pressable(control);
        if (!at)
            throw std::runtime_error(std::string(control) + " cannot be pressed");
        TapAt(*at);
    }
    void Until(std::string_view control, double patience = 30) {
        for (double waited = 0; !Pressable(control); waited += FrameSeconds, Frame())
            if (waited > patience)
                throw std::runtime_error(std::string(control) + " did not come");
    }
    /// Where a press would reach the control of that name.
    std::optional<Vec2> Pressable(std::string_view control) {
        for (const ScreenItem& item : Scene().System<CanvasSystem>().List())
            if (item.IsControl && item.Interactable && !item.Covered && item.Owner->Name() == control &&
                Scene().System<InputRouter>().PressTargetAt(item.Bounds.Center()) == item.Owner)
                return item.Bounds.Center();
        return std::nullopt;
    }
    std::vector<std::string> VisibleTexts() {
        std::vector<std::string> texts;
        for (const ScreenItem& item : Scene().System<CanvasSystem>().List())
            if (!item.IsControl && !item.Covered)
                texts.push_back(item.Text);
        return texts;
    }

    cinderline::Scene& Scene() { return Game->GetScene(); }
    UIController& Ui() { return *Scene().Find<UIController>(); }
    /// By its name, or a path of names such as "Level1/Selected". A missing one ends the test.
    Node& Named(std::string_view path) {
        Node* node = &Scene().Root();
        for (std::size_t start = 0; node && start <= path.size();) {
            const std::size_t slash = std::min(path.find('/', start), path.size());
            node = node->Find(path.substr(start, slash - start));
            start = slash + 1;
        }
        if (!node)
            throw std::runtime_error("there is no " + std::string(path));
        return *node;
    }
    template <class T>
    T& The(std::string_view name) {
        return Named(name).Require<T>();
    }

    /// The context of each telemetry event of that type sent so far.
    std::vector<nlohmann::json> Telemetry(const std::string& type) {
        std::vector<nlohmann::json> found;
        std::ifstream file(Data.Path() / "telemetry.jsonl");
        for (std::string line; std::getline(file, line);)
            if (const auto event = nlohmann::json::parse(line); event.value("type", "") == type)
                found.push_back(event["standartContexts"]);
        return found;
    }

    /// Names of the analytics events reported so far.
    std::vector<std::string> Analytics() {
        std::vector<std::string> names;
        std::ifstream file(Data.Path() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);)
            if (const auto event = nlohmann::json::parse(line); event.contains("name"))
                names.push_back(event["name"]);
        return names;
    }

    TempDir Data;
    /// The game's own content when empty.
    std::filesystem::path ContentDir;
    VirtualClock Clock;
    std::string Fault;
    EngineLog::Subscription Log{[this](const LogEntry& entry) {
        if (entry.Kind == LogKind::Exception && Fault.empty())
            Fault = entry.Message;
    }};
    std::optional<App> Game;
};

} // namespace cinderline
