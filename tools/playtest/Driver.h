#pragma once

#include "app/App.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Scene.h"

#include <chrono>
#include <optional>
#include <variant>
#include <vector>

namespace cinderline {

/// Something on the screen: by what it reads, by its node's name (a control, or else a node of the world), or by its
/// place in view units.
struct ByText {
    std::string Text;
};
struct ByName {
    std::string Name;
};
using Target = std::variant<ByText, ByName, Vec2>;

/// Scripts count pixels from the top left.
inline Vec2 FromPixels(Vec2 pixels) {
    return {pixels.x - ViewSize.x / 2, ViewSize.y / 2 - pixels.y};
}

/// Plays the whole game on a virtual clock, with a finger and nothing else. Any logged exception, and anything that
/// cannot be done, throws.
class Driver {
public:
    /// `listen` plays the sound on the sound device, and the frames no faster than the virtual clock runs.
    Driver(const Options& options, DateTime start, std::uint64_t seed, int fps, bool listen = false);

    void Wait(double seconds);
    void Until(const Target& target);
    void Tap(const Target& target) { Hold(target, 0); }
    void Hold(const Target& target, double seconds);
    void Drag(Vec2 from, Vec2 to);
    void Away(double minutes);
    /// Throws an exception inside the game's next frame, as a fault in its code would. The game is then expected to
    /// report the crash; this one exception does not fail the run.
    void Fault();
    void Shot(const std::filesystem::path& file);
    /// Whether a press would reach it now.
    bool CanPress(const Target& target) { return Locate(target, true).has_value(); }
    /// Frames run so far.
    long Frames() const { return _frames; }
    /// Seconds of the virtual clock so far.
    double Elapsed() const { return _clock.Elapsed(); }
    double FrameSeconds() const { return _frameTime; }
    /// Runs after every frame, for the tools that watch the game as it plays.
    std::function<void()> AfterFrame;
    /// What a player sees, for the tools that follow what is shown.
    Scene& GetScene() { return _app.GetScene(); }
    /// A line for each visible text and control.
    std::string DescribeScreen();
    void Quit();

private:
    void Frame();
    void CheckLog();
    void Touch(InputEvent::Kind kind, Vec2 position);
    /// Where it is, if it can be seen and, for `pressable`, a press there would reach it.
    std::optional<Vec2> Locate(const Target& target, bool pressable);
    /// Where an active world node of that name is seen.
    std::optional<Vec2> LocateInWorld(const std::string& name, bool pressable);

    VirtualClock _clock;
    long _frames = 0;
    double _frameTime;
    /// When the next frame is due, while listening.
    std::optional<std::chrono::steady_clock::time_point> _nextFrame;
    std::mutex _faultMutex;
    std::string _fault;
    /// The message of the exception that `Fault` provokes.
    std::string _provoked;
    EngineLog::Subscription _log;
    App _app;
};

/// The `T`s of the scene that are active in the tree.
template <class T>
std::vector<T*> ActiveInScene(Scene& scene) {
    std::vector<T*> active;
    for (T* found : scene.Root().GetAllInChildren<T>())
        if (found->GetNode().IsActiveInTree())
            active.push_back(found);
    return active;
}

} // namespace cinderline
