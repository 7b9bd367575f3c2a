/*
 * Turns touches and joystick movement into selections and camera moves, finds targets for
 * abilities, and plays movies. UpdateSwipe, LookAt and LookAtFast store the carriage list and the
 * index being looked at, which the swipes and the search for an ability's target then use. A busy
 * camera blocks touches and swipes, so one move ends before the next begins. An ability is armed
 * by one of the ShowAbilityRect methods, executed from a tap or a drag, and disarmed by
 * ResetAbilityRects, which DoCoolDown also calls.
 */
#include "engine/content/ContentLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineLog.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoPlayer.h"
#include "game/Game.h"
#include "services/CelvoManager.h"
#include "services/FacebookManager.h"
#include "services/SoundManager.h"
#include "ui/UIController.h"
#include "ui/battle/AbilityDrop.h"
#include "ui/battle/UIAbilitiesPanel.h"
#include "ui/controls/ButtonLongPress.h"
#include "ui/controls/TapPoint.h"
#include "ui/controls/UIDynamicJoystick.h"
#include "ui/level/UILevelScreen.h"
#include "ui/widgets/UIFade.h"
#include "world/scenery/FollowCamera.h"
#include "world/train/Carriage.h"

namespace cinderline {
namespace {

/// How far the joystick must be pushed sideways before the depot's view steps to the next carriage.
constexpr float SwipeThreshold = 0.1f;
/// The movie cannot be skipped before this much of it has played.
constexpr float SkipShownAfter = 1;
/// Under the content folder.
constexpr const char* MovieFolder = "movie";

} // namespace

// A touch that hits no object is not reported, so it leaves the game's selection as it is.
void UIController::UpdateTouch(Vec2 pos) {
    if (NCamera->Busy() || !_isInput)
        return;
    if (BaseObject* hit = TryGetBaseObject(pos))
        Game->UpdateSelection(hit);
}

BaseObject* UIController::TryGetBaseObject(Vec2 screenPosition) const {
    const Vec2 point = NCamera->Cam->ScreenToWorld(screenPosition);
    const Collider* collider = GetScene().System<Physics>().ColliderAt(point, TouchColliderLayers);
    // A trigger at the point counts as a miss. The collider may sit on a child node, hence the
    // search up the parents for the object that owns it.
    if (!collider || collider->IsTrigger)
        return nullptr;
    return collider->GetNode().GetInParents<BaseObject>();
}

// In free mode the camera is dragged between the last carriage (lowest x) and the first (highest
// x), so the list must not be empty; the stored list and index stay untouched. Otherwise the
// joystick steps from carriage to carriage.
void UIController::UpdateSwipe(bool free, const Carriages& carriages) {
    if (free) {
        if (DJoystick->IsPointerDown()) {
            _dragStarted = true;
            const float min = carriages.back()->GetNode().Position().x;
            const float max = carriages.front()->GetNode().Position().x;
            NCamera->Drag(DJoystick->PointerPosition().x, min, max);
        } else if (_dragStarted) {
            // The flag makes Drop run once, on the first update after the release, and not on each
            // idle update.
            _dragStarted = false;
            NCamera->Drop();
        }
        return;
    }
    // The train may have become shorter since the last look: index 4 with three carriages becomes
    // 2.
    if (_lookIndex >= std::ssize(carriages))
        _lookIndex = static_cast<int>(carriages.size()) - 1;
    _carriages = carriages;
    if (NCamera->Busy() || !DJoystick->IsPointerDown())
        return;
    // Index 0 is the front carriage, so a push to the left lowers the index: x = -0.3 at index 2
    // leads to 1, while -0.1 exactly does nothing. A joystick that is held steps again once the
    // camera is free.
    const float x = DJoystick->Horizontal();
    if (x < -SwipeThreshold && _lookIndex > 0)
        OnRightSwipe();
    else if (x > SwipeThreshold && _lookIndex < std::ssize(carriages) - 1)
        OnLeftSwipe();
}

void UIController::OnRightSwipe() {
    SwipeTo(_lookIndex - 1);
}

void UIController::OnLeftSwipe() {
    SwipeTo(_lookIndex + 1);
}

void UIController::SwipeTo(int index) {
    // The swipe methods pass a neighbouring index unchecked, so the range is tested here.
    if (_carriages.empty() || NCamera->Busy() || index < 0 || index >= std::ssize(_carriages))
        return;
    _lookIndex = index;
    NCamera->FollowTarget(*_carriages[index]->CenterGroundPoint, TouchScrollSpeed);
    SoundManager& sound = SoundManager::Instance();
    sound.Play(sound.TrainSwipeEmitter);
}

// Null keeps the list stored earlier.
void UIController::TakeCarriages(const Carriages* carriages) {
    if (carriages)
        _carriages = *carriages;
}

// The new list is taken before the index is used, because at() checks the index against the stored
// list and throws if it is outside. func, if given, runs once the camera has stopped being busy.
void UIController::LookAt(int index, const Carriages* carriages, std::function<void()> func) {
    TakeCarriages(carriages);
    _lookIndex = index;
    const float speed = _depotState == DepotState::Level ? LevelScrollSpeed : TouchScrollSpeed;
    NCamera->FollowTarget(*_carriages.at(index)->CenterGroundPoint, speed);
    if (func)
        StartRoutine(WaitCamera(std::move(func), false));
}

void UIController::LookAtFast(int index, const Carriages* carriages, std::function<void()> func) {
    TakeCarriages(carriages);
    _lookIndex = index;
    NCamera->SetTarget(_carriages.at(index)->CenterGroundPoint.Get());
    if (func)
        StartRoutine(WaitCamera(std::move(func), true));
}

// func is taken by value so that the coroutine's frame owns it; a reference could dangle after the
// first suspension. With waitFrame the frame is allowed to end before the camera is first polled.
Routine UIController::WaitCamera(std::function<void()> func, bool waitFrame) {
    if (waitFrame)
        co_await EndOfFrame{};
    while (NCamera->Busy())
        co_await NextFrame{};
    func();
}

void UIController::UpdateLook() {
    Game->UpdateLook();
}

void UIController::ShowAbilityRectCenter(const ItemPtr& item) {
    LevelScreen->CenterAbilityRect->GetNode().SetActive(true);
    LevelScreen->BottomAbilityRect->SetEnabled(false);
    Game->SetAbilityBottomRegion(false);
    _abilityMode = AbilityRect::Center;
    _abilityItem = item;
}

void UIController::ShowAbilityRectBottom(const ItemPtr& item, int radius) {
    LevelScreen->CenterAbilityRect->GetNode().SetActive(false);
    LevelScreen->BottomAbilityRect->SetPoint(radius);
    LevelScreen->BottomAbilityRect->SetEnabled(true);
    Game->SetAbilityBottomRegion(true);
    _abilityMode = AbilityRect::Bottom;
    _abilityItem = item;
}

// Besides hiding both areas, this lets go of the armed item, so it must come after the last use of
// _abilityItem.
void UIController::ResetAbilityRects() {
    LevelScreen->CenterAbilityRect->GetNode().SetActive(false);
    LevelScreen->BottomAbilityRect->SetEnabled(false);
    Game->SetAbilityBottomRegion(false);
    _abilityMode = AbilityRect::None;
    _abilityItem.reset();
    LevelScreen->AbilitiesPanel->ResetStates();
}

// A tap that hits nothing cancels the ability. A tap on an object that yields no target, such as a
// broken carriage, leaves the area open for another try.
void UIController::OnAbilityRectCenter() {
    if (_abilityMode != AbilityRect::Center)
        return ResetAbilityRects();
    BaseObject* hit = TryGetBaseObject(LevelScreen->CenterAbilityRect->GetNode().Require<TapPoint>().Last());
    if (!hit)
        return ResetAbilityRects();
    if (BaseObject* target = AbilityTarget(*hit))
        StartRoutine(Game->ExecuteAbility(_abilityItem, target, Vec2{0}));
}

// A slot passes the question up to its parent: a slot on a carriage yields that carriage unless it
// is broken, and a slot on an enemy yields the carriage nearest to that enemy.
BaseObject* UIController::AbilityTarget(BaseObject& hit) const {
    switch (hit.Type()) {
    case ObjectType::SlotDamage:
    case ObjectType::SlotWeapon:
        return hit.Parent() ? AbilityTarget(*hit.Parent()) : nullptr;
    case ObjectType::Enemy:
        return NearestCarriage(hit.GetNode().Position());
    case ObjectType::Carriage:
    case ObjectType::Train:
        return TargetCarriage(&hit);
    default:
        return &hit;
    }
}

// Anything that is not a Carriage gives null, including an object of type Train that fails the
// cast.
BaseObject* UIController::TargetCarriage(BaseObject* object) {
    auto* carriage = dynamic_cast<Carriage*>(object);
    return carriage && !carriage->IsBroken() ? carriage : nullptr;
}

// Returns null when no carriage stands. On equal distances the earlier one wins: 5, 3, 3 gives the
// second.
Carriage* UIController::NearestCarriage(Vec2 position) const {
    Carriage* nearest = nullptr;
    float nearestDistance = 0;
    for (const auto& carriage : _carriages) {
        // A wreck takes no repair or shield, so the ability goes to the nearest carriage that still stands.
        if (carriage->IsBroken())
            continue;
        const float distance = glm::distance(position, carriage->GetNode().Position());
        if (!nearest || distance < nearestDistance) {
            nearest = carriage.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

// A dragged ability is aimed at a point in the world and has no target object, the reverse of the
// tap in OnAbilityRectCenter.
void UIController::OnAbilityDraged(Vec2 pos) {
    StartRoutine(Game->ExecuteAbility(_abilityItem, nullptr, NCamera->Cam->ScreenToWorld(pos)));
}

void UIController::DoCoolDown(const ItemPtr& item) {
    for (const auto& ability : LevelScreen->AbilitiesPanel->Abilities)
        if (ability->Item() == item)
            ability->CoolDown();
    ResetAbilityRects();
}

// Both exits follow a FadeIn with no FadeOut after it, so lifting the fade is left to the caller.
Routine UIController::PlayVideo(std::string fileName) {
    const auto address = Provided<ContentLibrary>().Root() / MovieFolder / fileName;
    co_await FadeIn();
    HideAll();
    VideoPlayer->GetNode().SetActive(true);
    // Cleared before Prepare, because VideoError sets this flag and a later reset would lose a
    // failure to load.
    _skipVideo = false;
    VideoPlayer->Prepare(address);
    while (!VideoPlayer->IsPrepared()) {
        if (_skipVideo) {
            SkipVideo->GetNode().SetActive(false);
            VideoPlayer->GetNode().SetActive(false);
            co_return;
        }
        co_await NextFrame{};
    }
    VideoPlayer->Play();
    FacebookManager::Instance().LogMovieStartEvent();
    // Taken before the fade-out, so the reported seconds include the fade and the wait before the
    // skip button. The fraction is cut off: 12.9 is sent as 12.
    const double startTime = RealTime();
    co_await FadeOut();
    co_await Seconds{SkipShownAfter};
    SkipVideo->GetNode().SetActive(true);
    while (VideoPlayer->IsPlaying() && !_skipVideo)
        co_await NextFrame{};
    co_await FadeIn();
    const int seconds = static_cast<int>(RealTime() - startTime);
    if (_skipVideo)
        FacebookManager::Instance().LogMovieSkipEvent(seconds);
    else
        FacebookManager::Instance().LogMovieSeenEvent();
    CelvoManager::Instance().SendMovie(seconds);
    VideoPlayer->Stop();
    SkipVideo->GetNode().SetActive(false);
    VideoPlayer->GetNode().SetActive(false);
}

void UIController::VideoError(const std::string& message) {
    EngineLog::Error("load video error: " + message);
    // Ends the loops in PlayVideo, which would otherwise go on waiting for a movie that cannot be
    // prepared.
    _skipVideo = true;
}

} // namespace cinderline
