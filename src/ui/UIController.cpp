/*
 * Connects the events of the screens, popups, camera and joystick to handlers, and runs most
 * screen changes through one command switch. Two states are kept side by side: _depotState says
 * which view is up, and _globalWindowState, with its start time, says which broad part of the
 * program the player is in, for reporting. A Show method sets the view state first, then enables
 * its own screen and disables the others, and last sets input and ambience. Create has to run
 * before any of these events can arrive, and it needs the scene's handles to be filled in.
 */
#include "ui/UIController.h"

#include "data/StorageManager.h"
#include "engine/content/ComponentType.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoPlayer.h"
#include "game/Game.h"
#include "game/TutorialSteps.h"
#include "services/CelvoManager.h"
#include "services/SoundManager.h"
#include "ui/battle/AbilityDrop.h"
#include "ui/battle/UIAbilitiesPanel.h"
#include "ui/battle/UICarriagesPanel.h"
#include "ui/battle/UITracker.h"
#include "ui/controls/ButtonLongPress.h"
#include "ui/controls/ButtonV2.h"
#include "ui/controls/UIDynamicJoystick.h"
#include "ui/depot/UIDepotItemsV2Panel.h"
#include "ui/depot/UIDepotScreen.h"
#include "ui/level/UILevelScreen.h"
#include "ui/popups/UIDefeatPopup.h"
#include "ui/popups/UIWinPopup.h"
#include "ui/roadmap/UIRoadmapScreen.h"
#include "ui/top/UICurrencyPanel.h"
#include "ui/top/UIMenuPanel.h"
#include "ui/top/UITopPanel.h"
#include "ui/widgets/UIDialogPopup.h"
#include "ui/widgets/UIFade.h"
#include "ui/widgets/UILoadingScreen.h"
#include "world/scenery/FollowCamera.h"

namespace cinderline {
namespace {

/// Lets the menu's own sound and look settle before the game stands still.
constexpr float PauseDelay = 0.2f;
/// The equip reminder stands over the depot's screens and the top bar.
constexpr int HelpEquipOrder = 50;

} // namespace

CINDERLINE_COMPONENT(UIController);

// TouchColliderLayers is the one field here that is not required, since it has a default. The
// purchase popups and the depot describe their own fields in the two calls at the end.
void UIController::Describe(Fields& fields) {
    fields.Required("Game", Game);
    fields.Required("VideoPlayer", VideoPlayer);
    fields.Required("SkipVideo", SkipVideo);
    fields.Required("NCamera", NCamera);
    fields("TouchColliderLayers", TouchColliderLayers);
    fields.Required("FadeScreen", FadeScreen);
    fields.Required("TopPanel", TopPanel);
    fields.Required("DJoystick", DJoystick);
    fields.Required("LoadingScreen", LoadingScreen);
    fields.Required("DepotScreen", DepotScreen);
    fields.Required("LevelScreen", LevelScreen);
    fields.Required("RoadmapScreen", RoadmapScreen);
    fields.Required("MessagePopup", MessagePopup);
    fields.Required("ResetPopup", ResetPopup);
    fields.Required("NoFuelPopup", NoFuelPopup);
    fields.Required("WinPopup", WinPopup);
    fields.Required("DefeatPopup", DefeatPopup);
    DescribePurchasePopups(fields);
    DescribeDepot(fields);
}

// Subscribes with this as the owner of each handler. The handles are used without a check, which
// relies on Describe having marked them as required.
void UIController::Create() {
    // Loading the game waits for the loading screen to report its start.
    LoadingScreen->OnStart.Add(this, [this] { Game->LoadGame(); });

    MessagePopup->OnSelected.Add(this, &UIController::OnMessagePopupResult);
    WinPopup->OnSelected.Add(this, &UIController::OnWinPopupResult);
    DefeatPopup->OnSelected.Add(this, &UIController::OnDefeatPopupResult);
    ResetPopup->OnSelected.Add(this, &UIController::OnResetPopupResult);
    NoFuelPopup->OnSelected.Add(this, &UIController::OnNoFuelPopupResult);
    CreatePurchasePopups();

    TopPanel->Command.Add(this, &UIController::OnUICommand);
    TopPanel->CarriagesPanel->OnCarriageSelected.Add(this, &UIController::OnCarriageSelected);
    TopPanel->MenuPanel->OnPause.Add(this, &UIController::OnPause);

    DepotScreen->Command.Add(this, &UIController::OnUICommand);
    CreateDepot();

    RoadmapScreen->Command.Add(this, &UIController::OnUICommand);
    RoadmapScreen->SelectedLevel.Add(this, &UIController::OnLevelSelected);

    LevelScreen->AbilitiesPanel->Select.Add(this, &UIController::OnAbilitySelected);
    LevelScreen->AbilitiesPanel->Reset.Add(this, &UIController::ResetAbilityRects);
    LevelScreen->CenterAbilityRect->OnClick.Add(this, &UIController::OnAbilityRectCenter);
    LevelScreen->BottomAbilityRect->Drag.Add(this, &UIController::OnAbilityDraged);
    LevelScreen->TimeShiftButton->onClick.Add(this, &UIController::OnTimeShift);

    NCamera->OnUpdateLook.Add(this, &UIController::UpdateLook);
    DJoystick->OnTouch.Add(this, &UIController::UpdateTouch);
    SkipVideo->onLongPress.Add(this, &UIController::OnSkipVideo);
    // The type is written with its namespace because the member of the same name hides it inside
    // this class.
    VideoPlayer->OnError.Add(this,
                             [this](cinderline::VideoPlayer&, const std::string& message) { VideoError(message); });

    _lookIndex = 0;
    // Black behind the scene, for as long as nothing else sets the colour. The camera handle may
    // be empty, so it is checked.
    if (NCamera->Cam)
        NCamera->Cam->Background = Color{0, 0, 0, 1};
}

void UIController::SetIsInput(bool value) {
    _isInput = value;
    TopPanel->CurrencyPanel->StoreButton->SetInteractable(value);
    TopPanel->CurrencyPanel->FuelButton->SetInteractable(value);
    TopPanel->MenuPanel->MenuToggle->SetInteractable(value);
    TopPanel->MenuPanel->CloseButton->SetInteractable(value);
}

// Hands out the panel's own list, not a copy, so later changes to the panel show through the
// reference.
const std::vector<Handle<UIAbility>>& UIController::Abilities() const {
    return DepotScreen->AbilitiesPanel->Abilities;
}

void UIController::Initialize() {
    DepotScreen->ItemsPanel->Initialize();
}

// Takes commands from the top bar, the depot and the roadmap, and from the game through DoCommand.
// The parameter is the level for ShowLevel and the tab for ShowStore; the other commands ignore
// it, and commands without a case do nothing.
void UIController::OnUICommand(UICommand command, int param) {
    switch (command) {
    case UICommand::HideAll:
        HideAll();
        break;
    case UICommand::ResetGame:
        ShowResetPopup();
        break;
    case UICommand::ShowDepot:
    case UICommand::Back:
        ShowDepot();
        break;
    case UICommand::ShowRoadmap:
        // A true result means the train still needs equipping, so the reminder takes the roadmap's
        // place and the view stays as it was.
        if (Game->CheckTrainEquip())
            ShowHelpEquipPopup(HelpEquipOrder);
        else
            ShowRoadmap();
        break;
    case UICommand::ShowLevel:
        ShowLevel(param);
        break;
    case UICommand::StartLevel:
        // The click is played here just when StartGame returns false.
        if (!Game->StartGame())
            SoundManager::Instance().Click();
        break;
    case UICommand::ShowDepotCarriages:
    case UICommand::ShowDepotWeapons:
    case UICommand::ShowDepotAbilities:
        // While the camera is busy the command is dropped, not queued, and _depotState keeps its
        // value. Otherwise the new state is stored before UpdateLook, so that the game can already
        // read it through DepotState().
        if (!NCamera->Busy()) {
            _depotState = command == UICommand::ShowDepotCarriages ? DepotState::Showcase
                          : command == UICommand::ShowDepotWeapons ? DepotState::Weapons
                                                                   : DepotState::Abilities;
            Game->UpdateLook();
        }
        break;
    case UICommand::UpdateSoft:
        Game->UpdateCurrency(CurrencyType::Soft);
        break;
    case UICommand::UpdateHard:
        Game->UpdateCurrency(CurrencyType::Hard);
        break;
    case UICommand::UpdateFuel:
        Game->UpdateCurrency(CurrencyType::Fuel);
        break;
    case UICommand::Upgrade:
        ShowUpgradePopup(DepotScreen->ItemsPanel->GetSelectedItem());
        break;
    case UICommand::Equip:
        Equip();
        break;
    case UICommand::Buy:
        ShowBuyPopup(DepotScreen->ItemsPanel->GetSelectedItem());
        break;
    case UICommand::Unequip:
        Unequip();
        break;
    case UICommand::ShowStore:
        // The store stays shut during a battle and until the tutorial is done; the request is then
        // ignored without a sound.
        if (_depotState != DepotState::Level && IsTutorialDone()) {
            SoundManager::Instance().Click();
            ShowStorePopup(param, true);
        }
        break;
    default:
        break;
    }
}

// Clears everything down to the fade screen, which is switched on. It leaves _globalWindowState
// alone, so hiding the screens does not count as a screen change.
void UIController::HideAll() {
    _depotState = DepotState::Default;
    FadeScreen->SetEnabled(true);
    LoadingScreen->SetEnabled(false);
    TopPanel->SetEnabled(false);
    DepotScreen->SetEnabled(false);
    RoadmapScreen->SetEnabled(false);
    LevelScreen->SetEnabled(false);
    VideoPlayer->GetNode().SetActive(false);
    SkipVideo->GetNode().SetActive(false);
    // Uses Find and a check, where the Show methods use Instance, so hiding also works when there
    // is no sound manager.
    if (SoundManager* sound = SoundManager::Find()) {
        sound->Stop(sound->DepotAmbienceEmitter);
        sound->Stop(sound->MapAmbienceEmitter);
    }
}

void UIController::ShowLoading() {
    // Must come first, because HideAll also switches off the loading screen that the next line
    // switches on.
    HideAll();
    LoadingScreen->SetEnabled(true);
    // Set directly and not through EnterGlobalState, so going to the loading screen sends no
    // screen change; the time spent before it is not reported here.
    _globalWindowState = GlobalWindowState::Loading;
    _globalStateTime = RealTime();
}

void UIController::UpdateLoading(int progress) {
    LoadingScreen->SetProgress(progress);
}

Routine UIController::FadeIn() {
    co_await FadeScreen->FadeIn();
}

Routine UIController::FadeOut() {
    co_await FadeScreen->FadeOut();
}

// Reports the state being left together with the time it began, so the call must come before both
// are overwritten. If loading began at second 3 and the depot opens at second 10, Loading is sent
// with 3, and the depot's own start becomes 10. Callers check first that the state really changes;
// a repeated call would send the same state again and restart its time.
void UIController::EnterGlobalState(cinderline::GlobalWindowState state) {
    CelvoManager::Instance().SendScreenChange(_globalWindowState, _globalStateTime);
    _globalWindowState = state;
    _globalStateTime = RealTime();
}

// Serves both ShowDepot and Back. The roadmap does not change the global state, so coming back
// from it to the depot sends no screen change.
void UIController::ShowDepot() {
    if (_globalWindowState != GlobalWindowState::Depot)
        EnterGlobalState(GlobalWindowState::Depot);
    _depotState = DepotState::Default;
    // -1 stands where ShowLevel passes its level number.
    TopPanel->SetState(DepotState::Default, -1);
    LoadingScreen->SetEnabled(false);
    DepotScreen->SetEnabled(true);
    LevelScreen->SetEnabled(false);
    RoadmapScreen->SetEnabled(false);
    SetIsInput(true);
    // Drops any ability aiming left over from a battle.
    ResetAbilityRects();
    Game->UpdateLook();
    SoundManager& sound = SoundManager::Instance();
    sound.Play(sound.OpenDepotEmitter);
    // Checked so that showing the depot again does not restart an ambience that is already
    // running.
    if (!sound.DepotAmbienceEmitter->IsPlaying())
        sound.Play(sound.DepotAmbienceEmitter);
    sound.Stop(sound.MapAmbienceEmitter);
}

void UIController::ShowRoadmap() {
    _depotState = DepotState::Roadmap;
    TopPanel->SetState(DepotState::Roadmap, -1);
    LoadingScreen->SetEnabled(false);
    DepotScreen->SetEnabled(false);
    LevelScreen->SetEnabled(false);
    // Turns off world input and the top bar's store, fuel and menu controls. ShowDepot and
    // ShowLevel turn them on again.
    SetIsInput(false);
    const Player& player = StorageManager::Player();
    RoadmapScreen->Show(player.GameLevels, player.CurrentGameLevel());
    SoundManager& sound = SoundManager::Instance();
    sound.Stop(sound.DepotAmbienceEmitter);
    if (!sound.MapAmbienceEmitter->IsPlaying())
        sound.Play(sound.MapAmbienceEmitter);
}

// Can run twice in one battle. The guard keeps the second call from sending another screen change,
// but progress goes back to 0 and aiming is cleared each time.
void UIController::ShowLevel(int level) {
    // The first tutorial battle shows its level a second time, for its first hint.
    if (_globalWindowState != GlobalWindowState::Battle)
        EnterGlobalState(GlobalWindowState::Battle);
    _depotState = DepotState::Level;
    TopPanel->SetState(DepotState::Level, level);
    LoadingScreen->SetEnabled(false);
    DepotScreen->SetEnabled(false);
    LevelScreen->SetEnabled(true);
    RoadmapScreen->SetEnabled(false);
    LevelScreen->Tracker->SetValue(0);
    SetIsInput(true);
    ResetAbilityRects();
    SoundManager& sound = SoundManager::Instance();
    sound.Stop(sound.DepotAmbienceEmitter);
    sound.Stop(sound.MapAmbienceEmitter);
}

// Just stores the choice with the player. The battle begins with a separate StartLevel command.
void UIController::OnLevelSelected(int index) {
    StorageManager::Player().SetCurrentGameLevel(index);
}

void UIController::OnCarriageSelected(int value) {
    LookAtFast(value);
    Game->UpdateLook();
}

void UIController::OnAbilitySelected(UIAbility& ability) {
    Game->SelectedAbility(ability);
}

void UIController::OnTimeShift() {
    Game->SetTimeShift();
    // Hides the button once it has been used; it stays away until ShowTimeShift(true) is called.
    ShowTimeShift(false);
}

// Visibility and interactivity change together, so the button is never shown but dead, or hidden
// but live, after this call.
void UIController::ShowTimeShift(bool value) {
    LevelScreen->TimeShiftButton->GetNode().SetActive(value);
    LevelScreen->TimeShiftButton->SetInteractable(value);
}

// Outside a battle, or before the tutorial is done, the pause panel is closed and the game is not
// told anything. Otherwise the panel opens at once while the game itself stops a little later, in
// PauseCoroutine.
void UIController::OnPause(bool pause) {
    UIMenuPanel& menu = *TopPanel->MenuPanel;
    if (_depotState != DepotState::Level || !IsTutorialDone()) {
        menu.Pause->SetEnabled(false);
        return;
    }
    menu.Pause->SetEnabled(pause);
    if (pause) {
        // Locked until the game has really stopped, so that the menu cannot be toggled during the
        // delay.
        SetPauseControlsInteractable(false);
        _pauseRoutine = StartRoutine(PauseCoroutine());
    } else {
        SetPauseControlsInteractable(true);
        // Stopped before the game resumes; a routine still waiting would otherwise pause the game
        // again after the menu had closed.
        _pauseRoutine.Stop();
        Game->OnPause(false);
    }
}

Routine UIController::PauseCoroutine() {
    // Waits in real time, so the delay does not depend on the game's clock.
    co_await RealSeconds{PauseDelay};
    Game->OnPause(true);
    SetPauseControlsInteractable(true);
}

// Covers the two menu controls alone. Unlike SetIsInput, it leaves _isInput and the store and fuel
// buttons as they are.
void UIController::SetPauseControlsInteractable(bool value) {
    TopPanel->MenuPanel->MenuToggle->SetInteractable(value);
    TopPanel->MenuPanel->CloseButton->SetInteractable(value);
}

void UIController::UpdateCurrencies() {
    const Player& player = StorageManager::Player();
    for (const CurrencyType type : {CurrencyType::Fuel, CurrencyType::Soft, CurrencyType::Hard})
        TopPanel->SetCurrency(player.GetCurrency(type), type);
}

void UIController::SetCurrency(int value, CurrencyType type) {
    TopPanel->SetCurrency(value, type);
}

// Brings the panels and popups back in line with the player's data. Any aiming mode is dropped,
// and the currencies are read again from storage instead of being taken from what was last shown.
void UIController::ReInit() {
    DepotScreen->ReInit();
    LevelScreen->ReInit();
    _abilityMode = AbilityRect::None;
    UpdateCurrencies();
    TopPanel->ReInit();
    MessagePopup->ReInit();
    WinPopup->ReInit();
    DefeatPopup->ReInit();
    ReInitPurchasePopups();
}

void UIController::SetProgress(int value) {
    LevelScreen->Tracker->SetValue(value);
}

void UIController::SetSavePoints(const std::vector<int>& points) {
    LevelScreen->Tracker->SetSavePoints(points);
}

// Also passes the current look index and whether a battle is on, so call it again if either
// changes and the panel has to follow.
void UIController::SetCarriages(const Carriages& carriages) {
    TopPanel->CarriagesPanel->SetCarriages(carriages, _lookIndex, _depotState == DepotState::Level);
}

void UIController::SetCarriagesStats(const Train& train) {
    TopPanel->CarriagesPanel->SetStats(train);
}

void UIController::AbilitiesPanelState(bool state) {
    LevelScreen->AbilitiesPanel->VisualPanel->SetEnabled(state);
}

// Both panels get the same items; the flag is true for the depot's and false for the battle's.
void UIController::SetAbilities(const std::vector<ItemPtr>& items) {
    DepotScreen->AbilitiesPanel->Set(items, true);
    LevelScreen->AbilitiesPanel->Set(items, false);
}

// Clears the depot's slots; the battle panel's selection is not touched.
void UIController::ResetAbilitySelection() {
    for (const auto& ability : Abilities())
        ability->SetSelected(false);
}

} // namespace cinderline
