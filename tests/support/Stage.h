#pragma once

#include "engine/content/ContentLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace cinderline {

/// What a scene leans on: a virtual clock, a seed and a content folder. It keeps what is logged, and fails the
/// test for any exception that the test has not taken.
struct Backstage {
    explicit Backstage(std::filesystem::path contentDir = CINDERLINE_CONTENT_DIR) : Content(std::move(contentDir)) {}
    ~Backstage() {
        for (const LogEntry& entry : TakeLog(LogKind::Exception))
            ADD_FAILURE() << "logged exception: " << entry.Message;
    }

    std::vector<LogEntry> TakeLog(LogKind kind) {
        std::vector<LogEntry> taken;
        std::ranges::copy_if(Logged, std::back_inserter(taken), [&](const auto& entry) { return entry.Kind == kind; });
        std::erase_if(Logged, [&](const auto& entry) { return entry.Kind == kind; });
        return taken;
    }

    VirtualClock Time;
    Random Dice{1};
    GuidSource Guids{1};
    ContentLibrary Content;
    std::vector<LogEntry> Logged;

private:
    Provide<Clock> _clock{Time};
    Provide<Random> _random{Dice};
    Provide<GuidSource> _guids{Guids};
    Provide<ContentLibrary> _content{Content};
    EngineLog::Subscription _log{[this](const LogEntry& entry) { Logged.push_back(entry); }};
};

/// A real scene on a virtual clock. `Services` are further bases, which are there before the scene and outlive it.
template <class... Services>
struct StageWith : Backstage, Services... {
    using Backstage::Backstage;

    Node& Load(std::string_view json) { return Instantiate(Content.MakeTemplate(Value::Parse(json, "test")), Root()); }
    Node& Root() { return World.Root(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Time.Advance(1.0 / Fps);
            World.Step();
        }
    }
    void Run(double realSeconds) { Step(static_cast<int>(std::lround(realSeconds * Fps))); }

    int Fps = 60;
    Scene World;
};

using Stage = StageWith<>;

} // namespace cinderline
