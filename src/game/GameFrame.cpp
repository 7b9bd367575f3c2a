/*
 * Does the per-frame work of a battle: swipes go to the controller and the frame time is sampled,
 * then the late pass reads the train's position for the progress bar and carriage stats.
 */
#include "game/Game.h"

#include "engine/core/Clock.h"
#include "ui/UIController.h"
#include "world/train/Train.h"

namespace cinderline {

void Game::Update() {
    if (!_train)
        return;
    if (Controller->IsInput()) {
        if (_levelIndex == DepotLoaded && !_isStarted)
            Controller->UpdateSwipe(false, _train->Carriages());
        if (IsLevelLoaded() && _isStarted)
            Controller->UpdateSwipe(true, _train->Carriages());
    }
    SampleFrameRate();
}

void Game::LateUpdate() {
    if (!_train || !IsLevelLoaded() || !_isStarted)
        return;
    if (_levelLength > 0) {
        const float travelled = _train->CenterGroundPoint->Position().x - _startPoint.x;
        // Percent of the level behind the train: 50 units into a length of 200 gives 25. Values
        // outside 1 to 100 leave the bar as it was.
        const int progress = static_cast<int>(travelled * 100 / _levelLength);
        if (progress > 0 && progress <= 100)
            Controller->SetProgress(progress);
    }
    Controller->SetCarriagesStats(*_train);
}

void Game::SampleFrameRate() {
    const double now = RealTime();
    // The exchange runs outside battles too, so the first sample of a battle spans one frame and
    // not the stay in the depot.
    const double dt = now - std::exchange(lastSample, now);
    if (IsLevelLoaded() && _isStarted)
        _frameRate.Add(dt);
    else
        _frameRate = {};
}

} // namespace cinderline
