#pragma once

#include "data/Player.h"
#include "engine/scene/Node.h"
#include "engine/scene/Singleton.h"

namespace cinderline {

class Button;
class Canvas;
class Game;
class Image;
class UIController;
class UIDepotItemsV2Panel;
class UIDialogPopup;
class UITutorial;

/// Walks a new player through the guided tutorial. Before each step it puts the depot into the state that the step
/// talks about, shows the step's overlay, and moves on when the overlay's control is used or its time-out passes.
/// The step is the player's `TutorialStep`; 1000 means done or skipped.
class TutorialManager final : public Component, public Singleton<TutorialManager> {
public:
    static constexpr int Done = Player::TutorialDone;
    /// Steps up to this one belong to the first battle and are held by the manager alone.
    static constexpr int LastFirstBattleStep = 9;
    static constexpr int Complete = 64;

    Handle<cinderline::Game> Game;
    Handle<UIController> Controller;
    /// Stops touches outside the step's control.
    Handle<Image> BlockImage;
    Handle<Image> DarkImage;
    Handle<cinderline::Button> SkipButton;
    Handle<UIDialogPopup> SkipTutorialPopup;
    /// The list index is the step number; an entry may be empty.
    std::vector<Handle<UITutorial>> Steps;

    void Initialize();
    /// Takes the step from the player and hides every overlay.
    void ReInit();
    /// Prepares and shows the manager's step, unless the tutorial is over. `firstLaunch` is true only right after the
    /// depot was built: the view then jumps where it would otherwise slide.
    void Check(bool firstLaunch);
    Routine ShowStep(int step);
    void OnNext(int step);

    void ShowAbilityWarning();
    void ShowFuelWarning();
    void ShowFireWarning();
    void ShowWinPopup();
    /// The first battle sets the train on fire once, for the player to tap the flames out.
    void ShowFirstFireHint();

    void OnSkip();
    void ShowSkipTutorialPopup();
    void OnSkipTutorialPopupResult(bool result);
    void SkipTutorial();

    int ShowedStep() const { return _showedStep; }

    void Describe(Fields& fields) override;
    /// Keeps the skip button on the shown step's hint, which never covers the step's control.
    void LateUpdate() override;

private:
    Canvas& ParentCanvas();
    /// The overlay of a step, or null for an empty entry or a number outside the list.
    UITutorial* StepAt(int step) const;
    Routine CheckCoroutine(bool firstLaunch);
    /// Puts the depot into the state that the step talks about.
    void Prepare(int step, bool firstLaunch);
    UIDepotItemsV2Panel& ItemsPanel() const;
    /// Selects the catalogue row that step `step` points at, and shows it in the centre panel when `centre`.
    void SelectItemOfStep(int step, bool clearFirst, bool centre);
    /// Selects again what the catalogue has selected, and shows it in the centre panel.
    void SelectSelectedItem();
    void CompleteTutorial();
    /// Hides the step that is up, if it is not `next`, without completing it.
    void CloseOpenStep(int next);
    void OnMenu(bool open);
    void ShowWarning(int step, int from, int to);
    void SetMenuTitle(bool visible);

    Handle<Canvas> _parentCanvas;
    int _step = 0;
    int _showedStep = -1;
    double _showedStepTime = 0;
    double _showWindowTime = 0;
    /// The step whose overlay is up and not yet completed, so that its time-out cannot complete it again.
    int _openStep = -1;
    RoutineHandle _check;
};

} // namespace cinderline
