/*
 * Leads the player through the tutorial, one hint overlay at a time. Check starts a routine in
 * which Prepare brings the screens, camera and selection to the state the step needs, and ShowStep
 * then puts up its hint. When the hint is completed, OnNext advances the step and calls Check
 * again. Battle events enter through ShowWarning, which shows a hint without preparing a screen.
 * _step is the progress, _showedStep the hint last asked for, and _openStep the hint actually up,
 * or -1. _check holds the one running routine, which is stopped before another takes its place.
 */
#include "game/TutorialManager.h"

#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/ConfigData.h"
#include "data/records/LevelData.h"
#include "engine/content/ComponentType.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineLog.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiRect.h"
#include "game/Game.h"
#include "services/CelvoManager.h"
#include "services/FacebookManager.h"
#include "services/SoundManager.h"
#include "ui/UIController.h"
#include "ui/battle/UIAbilitiesPanel.h"
#include "ui/depot/UIDepotItemsV2Panel.h"
#include "ui/depot/UIDepotScreen.h"
#include "ui/depot/UIItemV2.h"
#include "ui/level/UILevelScreen.h"
#include "ui/top/UIMenuPanel.h"
#include "ui/top/UITopPanel.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/widgets/UIDialogPopup.h"
#include "world/scenery/FollowCamera.h"
#include "world/train/Train.h"

namespace cinderline {
namespace {

/// The hints shown over a later level, each within its range of steps.
constexpr int FuelWarningStep = 40;
// These numbers, like every step, index the Steps list.
constexpr int FireWarningStep = 41;
constexpr int WinPopupStep = 42;
constexpr int AbilityWarningStep = 1;
constexpr int FirstFireStep = 3;
/// How far the skip button sits inside the hint's lower right corner.
constexpr float SkipInset = 30;
/// The first carriage behind the locomotive.
constexpr int FirstCarriage = 1;

} // namespace

CINDERLINE_COMPONENT(TutorialManager);

void TutorialManager::Describe(Fields& fields) {
    fields.Required("Game", Game);
    fields.Required("Controller", Controller);
    fields.Required("Canvas", _parentCanvas);
    fields.Required("BlockImage", BlockImage);
    fields.Required("DarkImage", DarkImage);
    fields.Required("SkipButton", SkipButton);
    fields("SkipTutorialPopup", SkipTutorialPopup);
    fields("Steps", Steps);
}

Canvas& TutorialManager::ParentCanvas() {
    return *_parentCanvas;
}

// Returns null for a step outside the list or an empty entry. Callers rely on this for _openStep,
// which is -1 when no hint is up.
UITutorial* TutorialManager::StepAt(int step) const {
    if (step < 0 || step >= static_cast<int>(Steps.size()))
        return nullptr;
    return Steps[step].Get();
}

// Keeps the skip button on its hint every frame, so it follows a hint that moves or changes size.
void TutorialManager::LateUpdate() {
    const UITutorial* shown = StepAt(_showedStep);
    if (!SkipButton->GetNode().IsActive() || !shown || !shown->Hint)
        return;
    UiRect& skip = SkipButton->GetNode().Require<UiRect>();
    const Rect hint = shown->Hint->ScreenRect();
    const Vec2 size = skip.ScreenRect().Size();
    // A narrow hint, beside a popup, has it in the middle.
    const float x = std::max(hint.Max.x - SkipInset - size.x / 2, hint.Center().x);
    skip.SetScreenPosition({x, hint.Min.y + SkipInset + size.y / 2});
}

// Makes the subscriptions, once, when the game is created. ReInit runs on every load and must not
// repeat them, or a tap would be handled twice.
void TutorialManager::Initialize() {
    SkipButton->OnClick.Add(this, &TutorialManager::OnSkip);
    for (const auto& overlay : Steps)
        if (overlay)
            overlay->Next.Add(this, &TutorialManager::OnNext);
    if (SkipTutorialPopup)
        SkipTutorialPopup->OnSelected.Add(this, &TutorialManager::OnSkipTutorialPopupResult);
    if (const auto& top = Controller->TopPanel; top && top->MenuPanel && top->MenuPanel->MenuToggle)
        top->MenuPanel->MenuToggle->OnValueChanged.Add(this, &TutorialManager::OnMenu);
}

void TutorialManager::OnMenu(bool open) {
    // A hint that lets the game go on stays out of the way of the menu opened over it.
    UITutorial* shown = StepAt(_openStep);
    if (!shown || !shown->NoBlock)
        return;
    ParentCanvas().GetNode().SetActive(!open);
}

void TutorialManager::ReInit() {
    // Stopped first, so that a routine still waiting to show its hint cannot put it up after the
    // reset.
    _check.Stop();
    // Progress comes from the record, which OnNext writes only past the first battle; whatever was
    // reached inside that battle is forgotten here.
    _step = StorageManager::Player().TutorialStep();
    _openStep = -1;
    for (const auto& overlay : Steps)
        if (overlay)
            overlay->ReInit();
    SkipButton->GetNode().SetActive(false);
    BlockImage->GetNode().SetActive(false);
    DarkImage->GetNode().SetActive(false);
    SetMenuTitle(true);
}

// Hides the canvas and restarts the current step; ShowStep turns the canvas on again. From Done
// onwards nothing is started and the canvas stays hidden. firstLaunch chooses between jumping to a
// carriage and sliding there.
void TutorialManager::Check(bool firstLaunch) {
    ParentCanvas().GetNode().SetActive(false);
    _check.Stop();
    if (_step < Done)
        _check = StartRoutine(CheckCoroutine(firstLaunch));
}

Routine TutorialManager::CheckCoroutine(bool firstLaunch) {
    Prepare(_step, firstLaunch);
    co_await ShowStep(_step);
}

// Sets up the screen for a step from the step number, so a step can be entered without the one
// before it having just run. Steps late in a purchase therefore repeat earlier choices: 15 opens
// the carriages, picks the item of step 13 and then opens the purchase. A step without a case
// needs no preparation.
void TutorialManager::Prepare(int step, bool firstLaunch) {
    UIController& ui = *Controller;
    const auto show = [&](UICommand command) { ui.DoCommand(command, 0); };
    const auto block = [this] { BlockImage->GetNode().SetActive(true); };
    const auto jumpTo = [&](int index) { ui.LookAtFast(index, &Game->Train()->Carriages()); };
    // The optional callback goes along with the camera move, for work that belongs after the
    // slide.
    const auto slideTo = [&](int index, std::function<void()> then = {}) {
        ui.LookAt(index, &Game->Train()->Carriages(), std::move(then));
    };
    const auto weaponSlot = [&](int index) { Game->SelectedFastWeapon(index, true); };
    const auto showcaseB = [&] { Game->ChangeSlotSelection(DepotState::Showcase, SlotType::B, true); };
    const auto centreSelected = [this] { Controller->CenterPanelState(ItemsPanel().GetSelectedItem()); };

    switch (step) {
    case 0:
        show(UICommand::ShowLevel);
        break;
    case 10:
    case 11:
    case 34:
    case 50:
        show(UICommand::ShowDepot);
        break;
    case 12:
    case 51:
    case 53:
        show(UICommand::ShowDepotCarriages);
        break;
    case 13:
    case 16:
        show(UICommand::ShowDepotCarriages);
        showcaseB();
        break;
    case 14:
    case 15:
        show(UICommand::ShowDepotCarriages);
        showcaseB();
        // The row is looked up through the overlay of step 13, so that steps 14 and 15 act on the
        // same item as that step.
        SelectItemOfStep(13, false, true);
        if (step == 15)
            show(UICommand::Buy);
        break;
    case 17:
    case 29:
        show(UICommand::ShowDepot);
        block();
        if (firstLaunch)
            jumpTo(0);
        else
            slideTo(0);
        break;
    case 18:
    case 21:
        weaponSlot(0);
        break;
    case 19:
    case 20:
        weaponSlot(0);
        SelectItemOfStep(18, true, true);
        if (step == 20)
            show(UICommand::Buy);
        break;
    case 22:
        weaponSlot(1);
        centreSelected();
        break;
    case 23:
    case 24:
        weaponSlot(1);
        SelectItemOfStep(22, true, true);
        if (step == 24)
            show(UICommand::Buy);
        break;
    case 25:
        block();
        if (firstLaunch) {
            // Without a slide, the camera jumps and the item is selected straight away, just as
            // for step 26. ShowStep still shows the hint of step 25, because _step has not
            // changed.
            Prepare(26, true);
            break;
        }
        weaponSlot(0);
        slideTo(FirstCarriage, centreSelected);
        break;
    case 26:
    case 27:
        jumpTo(FirstCarriage);
        weaponSlot(0);
        SelectItemOfStep(25, true, true);
        if (step == 27)
            show(UICommand::Buy);
        break;
    case 28:
    case 57:
    case 59:
        jumpTo(FirstCarriage);
        weaponSlot(0);
        break;
    case 30:
    case 33:
        Game->SelectedFastAbility(0, true);
        break;
    case 31:
    case 32:
        Game->SelectedFastAbility(0, true);
        SelectItemOfStep(30, true, true);
        if (step == 32)
            show(UICommand::Buy);
        break;
    case 35:
        show(UICommand::ShowRoadmap);
        break;
    case 52:
        show(UICommand::ShowDepotCarriages);
        show(UICommand::Upgrade);
        break;
    case 54:
        show(UICommand::ShowDepotCarriages);
        block();
        if (firstLaunch) {
            jumpTo(FirstCarriage);
            Game->UpdateLook();
            SelectSelectedItem();
        } else {
            // The selection is left to the callback here, while the jump above can make it at
            // once.
            slideTo(FirstCarriage, [this] { SelectSelectedItem(); });
        }
        break;
    case 55:
    case 56:
        show(UICommand::ShowDepotCarriages);
        jumpTo(FirstCarriage);
        Game->UpdateLook();
        if (step == 55) {
            SelectSelectedItem();
            show(UICommand::Upgrade);
        }
        break;
    case 58:
        jumpTo(FirstCarriage);
        weaponSlot(0);
        show(UICommand::Upgrade);
        break;
    case 60:
        jumpTo(FirstCarriage);
        weaponSlot(1);
        centreSelected();
        break;
    case 61:
        jumpTo(FirstCarriage);
        weaponSlot(1);
        SelectItemOfStep(60, true, true);
        break;
    case 62:
        jumpTo(FirstCarriage);
        weaponSlot(1);
        // Same row as step 61, but the panel is not centred on it, since the purchase opens next.
        SelectItemOfStep(60, true, false);
        show(UICommand::Buy);
        break;
    case 63:
        jumpTo(FirstCarriage);
        weaponSlot(1);
        break;
    case Complete:
        CompleteTutorial();
        break;
    default:
        break;
    }
}

UIDepotItemsV2Panel& TutorialManager::ItemsPanel() const {
    return *Controller->DepotScreen->ItemsPanel;
}

// Selects the catalogue row that the given step's overlay points to. clearFirst drops the current
// selection beforehand, and centre also brings the row to the middle of the panel.
void TutorialManager::SelectItemOfStep(int step, bool clearFirst, bool centre) {
    const UITutorial* overlay = StepAt(step);
    const UIItemV2* row = overlay ? ItemsPanel().GetTutorialItem(overlay->ItemIndex) : nullptr;
    if (!row) {
        // The catalogue is shorter than the step expects: the step goes on without its row, and Skip stays there.
        EngineLog::Warning(fmt::format("[Tutorial] the catalogue has no row for step {}", step));
        return;
    }
    const ItemPtr item = row->Item();
    if (clearFirst)
        Controller->ResetItemSelection();
    Controller->SelectItem(item);
    if (centre)
        Controller->CenterPanelState(item);
}

void TutorialManager::SelectSelectedItem() {
    const ItemPtr item = ItemsPanel().GetSelectedItem();
    Controller->SelectItem(item);
    Controller->CenterPanelState(item);
}

void TutorialManager::CompleteTutorial() {
    // Written before ReInit, which reads the step back from the record.
    StorageManager::Player().SetTutorialStep(Done);
    FacebookManager::Instance().LogCompletedTutorialEvent(Complete - 1, true);
    ReInit();
}

// Shows one hint: closes the one before, waits for the step's delay and the camera, opens the
// overlay and, if it has a timeout, completes it when that runs out. An empty step ends at once.
Routine TutorialManager::ShowStep(int step) {
    UITutorial* overlay = StepAt(step);
    if (!overlay)
        co_return;
    // A handle rather than the bare pointer, so that an overlay destroyed during the waits below
    // is noticed instead of used.
    const Handle<UITutorial> shown = overlay;
    CloseOpenStep(step);
    // Set before the waits, while _openStep follows after them. In between the step is announced
    // but not open, so it cannot be closed or have its pause lifted.
    _showedStep = step;
    ParentCanvas().GetNode().SetActive(true);
    BlockImage->GetNode().SetActive(!shown->NoBlock);
    if (shown->Wait > 0)
        co_await RealSeconds{shown->Wait};
    while (Controller->NCamera && Controller->NCamera->Busy())
        co_await NextFrame{};
    if (!shown)
        co_return;

    _showedStepTime = RealTime();
    _openStep = step;
    SkipButton->GetNode().SetActive(true);
    DarkImage->GetNode().SetActive(shown->NeedDark);
    DarkImage->Color.A = shown->DarkAlpha;
    SetMenuTitle(false);
    co_await shown->Show(ParentCanvas().SortingOrder(), step);
    // The player may complete the hint while it is still appearing. Pausing then would freeze the
    // game with no open hint left to resume it.
    if (shown->NeedPause && _openStep == step)
        Game->OnPause(true);
    // Without a timeout the hint stays until it is completed or replaced.
    if (shown->Timeout > 0) {
        co_await RealSeconds{static_cast<float>(shown->Timeout)};
        // The player may have completed it meanwhile; a step completes once.
        if (_openStep == step)
            OnNext(step);
    }
}

void TutorialManager::CloseOpenStep(int next) {
    // A hint still up when another one comes, such as the first one when the raiders arrive, goes uncompleted.
    UITutorial* open = StepAt(_openStep);
    // Showing the same step again does not count as replacing it.
    if (!open || _openStep == next)
        return;
    open->ReInit();
    // The pause belongs to the hint, so it is lifted with it; otherwise the next hint would wait
    // over a frozen game.
    if (open->NeedPause)
        Game->OnPause(false);
    _openStep = -1;
}

// Completes a step: takes its overlay down, lifts its pause, moves the progress on and reports it.
// It is called by the overlay's Next event and by the timeout in ShowStep.
void TutorialManager::OnNext(int step) {
    UITutorial* overlay = StepAt(step);
    if (!overlay)
        return;
    // Read before _openStep is cleared, because the pause below is lifted only for a hint that was
    // really open.
    const bool wasOpen = _openStep == step;
    _openStep = -1;
    _step = step;
    overlay->ReInit();
    SkipButton->GetNode().SetActive(false);
    BlockImage->GetNode().SetActive(overlay->NoUnBlock);
    DarkImage->GetNode().SetActive(false);
    SetMenuTitle(true);
    if (overlay->NeedPause && wasOpen)
        Game->OnPause(false);
    const std::string name = overlay->GetNode().Name();
    // A hint without this flag starts no next step and leaves the record alone; _step stays at its
    // number until a later step or ReInit changes it.
    if (overlay->IncrementStep) {
        ++_step;
        // Steps of the first battle are not recorded, so leaving the game halfway through it
        // begins it again.
        if (_step > LastFirstBattleStep)
            StorageManager::Player().SetTutorialStep(_step);
        Check(false);
    }
    FacebookManager::Instance().LogCompletedTutorialStepEvent(step, name);
    CelvoManager::Instance().SendTutorialStep(step, name, _showedStepTime);
}

// Shows a hint if the progress lies within from and to, both included: the fuel hint's 11 to 39
// admits 39 but not 40. It replaces the running routine and skips Prepare, so the battle screen
// stays as it is.
void TutorialManager::ShowWarning(int step, int from, int to) {
    if (_step < from || _step > to)
        return;
    _check.Stop();
    _check = StartRoutine(ShowStep(step));
}

void TutorialManager::ShowAbilityWarning() {
    if (_step > LastFirstBattleStep)
        return;
    // LoadLevel switches the abilities panel off for the first tutorial battle, so it has to be
    // turned on before a hint can point at it.
    if (const auto& panel = Controller->LevelScreen->AbilitiesPanel; panel && panel->VisualPanel)
        panel->VisualPanel->SetEnabled(true);
    // The smallest int leaves the range without a lower bound.
    ShowWarning(AbilityWarningStep, std::numeric_limits<int>::min(), LastFirstBattleStep);
}

void TutorialManager::ShowFuelWarning() {
    ShowWarning(FuelWarningStep, 11, 39);
}

void TutorialManager::ShowFireWarning() {
    ShowWarning(FireWarningStep, 11, 49);
}

void TutorialManager::ShowWinPopup() {
    ShowWarning(WinPopupStep, 11, 49);
}

void TutorialManager::ShowFirstFireHint() {
    ShowWarning(FirstFireStep, std::numeric_limits<int>::min(), LastFirstBattleStep);
}

void TutorialManager::OnSkip() {
    SoundManager::Instance().Click();
    ShowSkipTutorialPopup();
}

void TutorialManager::ShowSkipTutorialPopup() {
    SoundManager& sound = SoundManager::Instance();
    sound.Play(sound.PopupShowEmitter);
    // The skip button goes with its hint, so that nothing of the step floats behind the question.
    if (UITutorial* overlay = StepAt(_showedStep)) {
        overlay->SetEnabled(false);
        SkipButton->GetNode().SetActive(false);
    }
    Controller->SetIsInput(false);
    if (!SkipTutorialPopup)
        return;
    // Kept for the report on closing, which measures the window's time from here.
    _showWindowTime = RealTime();
    SkipTutorialPopup->Show("", "");
}

// Input comes back with either answer. A refusal restores the hint and skip button that the
// question had hidden; the step itself was never closed.
void TutorialManager::OnSkipTutorialPopupResult(bool result) {
    SoundManager& sound = SoundManager::Instance();
    sound.Play(sound.PopupHideEmitter);
    Controller->SetIsInput(true);
    SkipTutorialPopup->SetEnabled(false);
    CelvoManager::Instance().SendWindowClose(WindowType::SkipTutorial, _showWindowTime);
    if (result)
        SkipTutorial();
    else if (UITutorial* overlay = StepAt(_showedStep)) {
        overlay->SetEnabled(true);
        SkipButton->GetNode().SetActive(true);
    }
}

void TutorialManager::SkipTutorial() {
    // The skipped hint may have paused the game, and its own completion will not come to lift
    // that.
    Game->OnPause(false);
    // A tutorial that is already over is not reported again, and the items and progress stay
    // untouched.
    if (_step >= Done)
        return;
    // The step and its name are taken for the reports before ReInit clears the tutorial's state.
    const UITutorial* overlay = StepAt(_showedStep);
    const std::string name = overlay ? overlay->GetNode().Name() : std::string{};
    FacebookManager& analytics = FacebookManager::Instance();
    analytics.LogCompletedTutorialEvent(_showedStep, false);
    analytics.LogTutorialSkipEvent(_showedStep);
    CelvoManager::Instance().SendTutorialStepSkip(_showedStep, name);
    StorageManager::ResetItems();
    Player& player = StorageManager::Player();
    // Done has to be in the record before ReInit reads it; Check then finds nothing to start and
    // just hides the canvas.
    player.SetTutorialStep(Done);
    ReInit();
    Check(false);
    if (const LevelData* start = LoadManager::Config()->startLevel) {
        const LevelPtr level = StorageManager::GetLevel(start->index);
        // The level is saved only if it had to be opened; one that is already open is just made
        // the current level.
        if (!level->Enabled) {
            level->Enabled = true;
            player.SaveLevel(level);
        }
        player.SetCurrentGameLevel(level->Index);
    }
    player.SetLevel(0);
    // The reset also saves the record, and with it the changes made above, before it builds the
    // world anew.
    Game->ResetGame();
}

// The title gives way while a hint is up and returns on completion or ReInit. A screen without the
// top panel, menu or title is left alone.
void TutorialManager::SetMenuTitle(bool visible) {
    if (const auto& top = Controller->TopPanel; top && top->MenuPanel && top->MenuPanel->Title)
        top->MenuPanel->Title->GetNode().SetActive(visible);
}

} // namespace cinderline
