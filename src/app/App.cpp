/*
 * Wires up one run of the game and drives it frame by frame. The constructor instantiates the
 * chosen scene under the root; Step then advances it, and Draw paints the world first and the
 * canvases after it. A load fault that OnLog picks out of the engine's log comes back out of Step
 * as an exception.
 */
#include "app/App.h"

#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "engine/widgets/CanvasSystem.h"
#include "services/DebugManager.h"

namespace cinderline {

App::App(const Options& options, Devices devices)
    : _providedClock(devices.Time), _random(devices.Seed), _guids(~devices.Seed),
      _platform({.DataFolder = options.DataDir,
                 .UseDesktopNotifications = devices.UseDesktopNotifications,
                 .IconFolder = options.ContentDir / "icons"}),
      _content(options.ContentDir), _sprites(options.ArtDir), _audio(_content, std::move(devices.Sound)) {
    Instantiate(_content.GetScene(options.SceneName), _scene.Root());
}

// Runs once the scene is gone, since members are destroyed in reverse order and the scene is
// declared last.
App::StaticManagers::~StaticManagers() {
    DebugManager::Clear();
    StorageManager::Clear();
    LoadManager::Clear();
}

void App::Step() {
    _platform.Poll();
    _scene.Step();
    if (!_loadFault.empty())
        throw std::runtime_error(_loadFault);
}

void App::Draw(Painter& painter) {
    painter.Begin();
    Guarded([&] { _worldRenderer.Draw(_scene.Root(), painter); });
    Guarded([&] { _scene.System<CanvasSystem>().Draw(painter); });
    painter.Flush();
}

void App::SetInBackground(bool inBackground) {
    _platform.SetMinimised(inBackground);
    _scene.SetAppPaused(inBackground);
}

void App::OnLog(const LogEntry& entry) {
    const bool loading = std::this_thread::get_id() == _mainThread && !LoadManager::Inited();
    // Keeps the first fault only; exceptions logged after loading do not end the run.
    if (loading && entry.Kind == LogKind::Exception && _loadFault.empty())
        _loadFault = entry.Message;
}

} // namespace cinderline
