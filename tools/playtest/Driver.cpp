/*
 * Runs the game one frame at a time on a virtual clock and turns scripted actions into touch
 * events. Waiting, touching and provoking a fault all pass through Frame, which advances the
 * clock, steps the app and then throws if the log callback has stored a fault. Targets are
 * resolved by Locate, first among the canvas items and then, for names not found there, in the
 * world through the camera. The callback only stores a fault under a mutex; CheckLog throws it
 * later, outside the game's own code.
 */
#include "Driver.h"

#include "engine/input/InputRouter.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasSystem.h"
#include "ui/controls/UIDynamicJoystick.h"

#include <fmt/format.h>

#include <thread>

namespace cinderline {
namespace {

constexpr double UntilPatience = 300;
constexpr double DragSeconds = 0.3;
constexpr double IdlePollSeconds = 60;
/// How far a listening run that fell behind may hurry to catch up with the clock.
constexpr auto FrameSlack = std::chrono::milliseconds(100);
constexpr std::string_view ProvokedFault = "a fault provoked by the playtest";

/// Throws once, in the middle of a frame, and goes.
class Saboteur final : public Component {
public:
    // Destroy has to come before the throw, as nothing after the throw runs and the node would
    // otherwise stay to throw again in the next frame.
    void Update() override {
        GetNode().Destroy();
        throw std::runtime_error(std::string(ProvokedFault));
    }
};

constexpr std::array TouchLayers{PhysicsLayer::Touch};

// A node counts as within itself. A null node gives false, which ends the climb above the root.
bool IsWithin(const Node* node, const Node* ancestor) {
    return node && (node == ancestor || IsWithin(node->Parent(), ancestor));
}

bool IsWithin(const Node* node, const std::string& name) {
    return node && (node->Name() == name || IsWithin(node->Parent(), name));
}

/// The active nodes of that name in the tree, shallowest first.
void FindActive(Node& node, const std::string& name, std::vector<Node*>& found) {
    if (!node.IsActiveInTree())
        return;
    if (node.Name() == name)
        found.push_back(&node);
    for (const auto& child : node.Children())
        FindActive(*child, name, found);
}

} // namespace

// Members are built in the order of their declaration, so the log subscription, with the mutex and
// strings it uses, exists before the app and catches faults logged while the app starts. The first
// frame then makes such a fault throw from the constructor.
Driver::Driver(const Options& options, DateTime start, std::uint64_t seed, int fps, bool listen)
    : _clock(start), _frameTime(1.0 / fps),
      _nextFrame(listen ? std::optional{std::chrono::steady_clock::now()} : std::nullopt),
      _log([this](const LogEntry& entry) {
          const std::scoped_lock lock(_faultMutex);
          const bool provoked = !_provoked.empty() && entry.Message.find(_provoked) != std::string::npos;
          // The first exception is kept and later ones are dropped, since they are often only its
          // consequences.
          if (entry.Kind == LogKind::Exception && _fault.empty() && !provoked)
              _fault = entry.Message;
      }),
      _app(options, {.Time = _clock, .Seed = seed, .Sound = listen ? OpenSoundDevice() : SilentOutput()}) {
    Frame();
}

// Rounds to the nearest whole frame: at 60 fps 0.1 seconds is 6 frames, and less than half a frame
// is none.
void Driver::Wait(double seconds) {
    for (long frames = std::lround(seconds / _frameTime); frames > 0; --frames)
        Frame();
}

// Looks before running a frame, so a target already in view costs no time. The deadline is in
// virtual seconds and does not depend on the speed of the machine. A disabled control is enough
// here, as only sight is asked for.
void Driver::Until(const Target& target) {
    for (const double deadline = _clock.Elapsed() + UntilPatience; !Locate(target, false); Frame())
        if (_clock.Elapsed() > deadline)
            throw std::runtime_error(fmt::format("it did not appear within {} seconds", UntilPatience));
}

// The place is found once, before the press, so the release lands there even if the target has
// moved since. Each touch runs a frame of its own, so a hold of 0 seconds still takes two frames.
void Driver::Hold(const Target& target, double seconds) {
    const auto position = Locate(target, true);
    if (!position)
        throw std::runtime_error("it is not on the screen, or cannot be pressed");
    Touch(InputEvent::Kind::Down, *position);
    Wait(seconds);
    Touch(InputEvent::Kind::Up, *position);
}

// The number of moves is rounded up: at 25 fps a frame is 0.04 seconds, 0.3 / 0.04 is 7.5, and so
// 8 moves are sent. The last has a factor of 1 and lands on `to` before the finger lifts.
void Driver::Drag(Vec2 from, Vec2 to) {
    Touch(InputEvent::Kind::Down, from);
    const int moves = static_cast<int>(std::ceil(DragSeconds / _frameTime));
    for (int i = 1; i <= moves; ++i)
        Touch(InputEvent::Kind::Move, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    Touch(InputEvent::Kind::Up, to);
}

// Time passes in steps of at most a minute with Idle in place of Step: 2.5 minutes becomes 60, 60
// and 30 seconds. These steps are not counted as frames, and a fault logged during them is thrown
// by the Frame at the end.
void Driver::Away(double minutes) {
    _app.SetInBackground(true);
    for (double left = minutes * 60; left > 0; left -= IdlePollSeconds) {
        _clock.Advance(std::min(left, IdlePollSeconds));
        _app.Idle();
    }
    _app.SetInBackground(false);
    Frame();
}

void Driver::Fault() {
    {
        // The message has to be set before the frame runs, or the callback would store the
        // provoked exception as a real fault. The lock ends with this block because Frame takes
        // the same mutex in CheckLog, and it is not recursive.
        const std::scoped_lock lock(_faultMutex);
        _provoked = ProvokedFault;
    }
    _app.GetScene().Root().AddChild("Saboteur").Add<Saboteur>();
    Frame();
}

// Draws the game as it stands, without moving the clock. The log is checked after saving, so the
// picture is on disk even when drawing logged an exception.
void Driver::Shot(const std::filesystem::path& file) {
    SoftwareTarget picture;
    Painter painter(picture);
    _app.Draw(painter);
    picture.SavePng(file);
    CheckLog();
}

std::string Driver::DescribeScreen() {
    std::string lines;
    for (const ScreenItem& item : _app.GetScene().System<CanvasSystem>().List()) {
        const Vec2 size = item.Bounds.Size();
        // View units have their origin in the middle with y upwards, so this is the reverse of
        // FromPixels for the top left corner: a left edge at -ViewSize.x / 2 prints as 0.
        lines += fmt::format("@{} {} at {:.0f} {:.0f} size {:.0f} {:.0f}{}{}\n", item.Owner->Name(),
                             item.IsControl ? "control" : '"' + item.Text + '"', item.Bounds.Min.x + ViewSize.x / 2,
                             ViewSize.y / 2 - item.Bounds.Max.y, size.x, size.y, item.Interactable ? "" : " (disabled)",
                             item.Covered ? " (covered)" : "");
    }
    return lines;
}

void Driver::Quit() {
    _app.Quit();
    CheckLog();
}

void Driver::Frame() {
    if (_nextFrame) {
        // The next frame is due one frame after this one was, not after it ended, so small delays
        // even out. After a delay of 250 ms the due time is moved up to 100 ms ago, and the other
        // 150 ms are given up rather than hurried through.
        std::this_thread::sleep_until(*_nextFrame);
        *_nextFrame =
            std::max(*_nextFrame, std::chrono::steady_clock::now() - FrameSlack) +
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(_frameTime));
    }
    ++_frames;
    _clock.Advance(_frameTime);
    _app.Step();
    // Comes before AfterFrame, so the watching tools are not called for a frame that logged a
    // fault.
    CheckLog();
    if (AfterFrame)
        AfterFrame();
}

void Driver::CheckLog() {
    // The fault is not cleared, so once one is stored each later check throws it again.
    const std::scoped_lock lock(_faultMutex);
    if (!_fault.empty())
        throw std::runtime_error("the game logged " + _fault);
}

void Driver::Touch(InputEvent::Kind kind, Vec2 position) {
    _app.GetScene().System<InputRouter>().Post({kind, position});
    Frame();
}

std::optional<Vec2> Driver::Locate(const Target& target, bool pressable) {
    if (const auto* place = std::get_if<Vec2>(&target))
        return Rect::Around(Vec2{0}, ViewSize).Contains(*place) ? std::optional{*place} : std::nullopt;

    Scene& scene = _app.GetScene();
    const auto items = scene.System<CanvasSystem>().List();
    const auto* text = std::get_if<ByText>(&target);
    bool seen = false;
    // Goes from the end of the list, so of several items that match, the last listed that
    // qualifies is taken.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        // Text has to match in full and is not sought in controls. A name matches the items of
        // that node and of the nodes below it, so the name of a button also finds its label.
        const bool matches =
            text ? !item->IsControl && item->Text == text->Text : IsWithin(item->Owner, std::get<ByName>(target).Name);
        seen = seen || matches;
        if (!matches || item->Covered)
            continue;
        // The press may land on the item's own node or on one above it, as when a label lies on a
        // button. If it would land on nothing, or on a control that is listed as disabled, the
        // item does not count as pressable.
        const Node* pressed = scene.System<InputRouter>().PressTargetAt(item->Bounds.Center());
        const bool disabled = std::ranges::any_of(
            items, [&](const ScreenItem& control) { return control.Owner == pressed && !control.Interactable; });
        if (!pressable || (IsWithin(item->Owner, pressed) && !disabled))
            return item->Bounds.Center();
    }
    // Text is not sought in the world. A name that is on a canvas but covered or not pressable
    // gives nothing, rather than a world node that shares the name.
    if (text || seen)
        return std::nullopt;
    return LocateInWorld(std::get<ByName>(target).Name, pressable);
}

std::optional<Vec2> Driver::LocateInWorld(const std::string& name, bool pressable) {
    Scene& scene = _app.GetScene();
    const Camera* camera = scene.Find<Camera>();
    if (!camera)
        return std::nullopt;
    std::vector<Node*> nodes;
    FindActive(scene.Root(), name, nodes);
    for (const Node* node : nodes) {
        // Nodes under a canvas are left to Locate, which has gone through the canvas items
        // already.
        if (node->GetInParents<Canvas>())
            continue;
        // A node with a touch area is aimed at the middle of it, and only where a tap would reach it.
        const Collider* area = node->Get<Collider>();
        const Vec2 aim = area ? area->WorldShape().Center : node->Position();
        if (area) {
            const Collider* hit = scene.System<Physics>().ColliderAt(aim, TouchLayers);
            if (!hit || !IsWithin(&hit->GetNode(), node))
                continue;
        }
        const Vec2 place = camera->WorldToScreen(aim);
        if (!Rect::Around(Vec2{0}, ViewSize).Contains(place))
            continue;
        // Only where nothing but the touch surface over the world is in the way.
        const Node* pressed = scene.System<InputRouter>().PressTargetAt(place);
        // When only sight is asked for, a widget in the way does not matter, though the touch area
        // test above still applies.
        if (!pressable || !pressed || pressed->Get<UIDynamicJoystick>())
            return place;
    }
    return std::nullopt;
}

} // namespace cinderline
