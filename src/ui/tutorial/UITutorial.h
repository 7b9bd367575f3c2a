#pragma once

#include "engine/core/Event.h"
#include "ui/widgets/UIScreen.h"

#include <optional>

namespace cinderline {

class AbilityDrop;
class Button;
class ButtonV2;
class Canvas;
class DamageSlot;
class Selectable;
class Text;
class Toggle;
class UIDepotItemsV2Panel;
class UIItemV2;
class UiRect;

/// One step of the guided tutorial as the player sees it: a hint, a pointer, and the one control that the step asks
/// for, lifted above the tutorial's darkening and blocking layers while the step is up. Using that control raises
/// `Next` with the step's number.
class UITutorial : public UIScreen {
public:
    /// Shown and hidden together with the step.
    Handle<UIScreen> AdditionalScreen;
    bool IncrementStep = true;
    bool NoBlock = false;
    bool NoUnBlock = false;
    bool NeedPause = false;
    bool NeedDark = true;
    float DarkAlpha = 0.3f;
    bool NeedSortingOrder = true;
    /// Real seconds between the step's preparation and its display.
    float Wait = 0;
    /// Real seconds after which the step completes by itself; 0 or below: never.
    int Timeout = -1;

    // The target: the first of these that is set.
    Handle<cinderline::Button> Button;
    Handle<cinderline::ButtonV2> ButtonV2;
    /// The ability drop area: a drop completes the step. `ButtonsPanel` is then what is lifted.
    Handle<AbilityDrop> BottomRect;
    /// Any of `Buttons` completes the step. Without a panel, the one of them on the screen is lifted and pointed at:
    /// the result hint serves the win and the defeat popup alike.
    Handle<UIScreen> ButtonsPanel;
    std::vector<Handle<cinderline::Button>> Buttons;
    /// Switching it on completes the step.
    Handle<cinderline::Toggle> Toggle;
    /// Its row `ItemIndex` is the target of a catalogue step.
    Handle<UIDepotItemsV2Panel> ItemsPanel;
    /// The catalogue row that a depot step points at.
    int ItemIndex = 0;
    /// The step asks for the train's fires to be tapped out: the pointer points at one that burns, the first first.
    bool PointAtFire = false;

    /// The panel with the step's sentences; it is moved off the target.
    Handle<UiRect> Hint;
    /// The arrow that points at the target from beside it.
    Handle<UiRect> Pointer;
    /// What the hint keeps off while they are on the screen, besides the target: what the player must still read.
    /// The hint keeps off the words inside them above all.
    std::vector<Handle<UiRect>> KeepClear;

    /// Raised with the step number when the target is used.
    Event<int> Next;

    /// Shows the step and binds and lifts its target; ends a frame later.
    Routine Show(int tutorSorting, int step);
    void ReInit() override;
    /// Bound to the moment the step's text is up.
    virtual void OnTextShowed() {}

    /// The node lifted above the tutorial layers while shown, or null.
    Node* LiftedObject() const;
    int StepNumber() const { return _step; }

    void Describe(Fields& fields) override;
    void Update() override;

protected:
    void OnButton() { Next(_step); }
    void OnToggle(bool on);
    void OnDrag(Vec2) { Next(_step); }

private:
    void Bind();
    void Unbind();
    void Lift(int tutorSorting);
    void Lower();
    /// Puts the hint where it leaves the target free, and the pointer beside the target, aimed at it.
    void Place();
    Rect TargetRect() const;
    /// Where the fires of the train that can be tapped out are seen, in train order; the first is the target.
    std::vector<Rect> FiresSeen() const;
    /// Beside the target and inside the view, off the other controls, fires and words where it can.
    void PlacePointer(const Rect& view, const Rect& target);
    /// The controls and the texts on the screen besides the target's own and the step's, which the pointer keeps off.
    void FindWhatToKeepOff();
    bool InKeptClear(const Node& node) const;
    /// Whether something of `KeepClear` stands in front of what lies at `area`.
    bool HiddenBehindKeptClear(const Node& node, const Rect& area) const;
    /// Where those texts now show their lines, but those hidden behind `KeepClear`; with `keptClearOnly`, those
    /// inside `KeepClear` alone.
    std::vector<Rect> WordsOnScreen(bool keptClearOnly) const;
    /// Where the hint leaves the target, if any, and `KeepClear` free.
    Rect HintPlace(const Rect& view, const Rect& target) const;

    int _step = -1;
    bool _childNeedCanvas = false;
    bool _childNeedSortingOrder = false;
    int _oldSortingOrder = 0;
    Handle<Node> _lifted;
    /// The catalogue row bound by the last `Show`; none when the list had no such row.
    Handle<UIItemV2> _row;
    /// The one of `Buttons`, without a panel, that was on the screen at the last `Show`.
    Handle<cinderline::Button> _shownButton;
    std::vector<Handle<Selectable>> _otherControls;
    std::vector<Handle<Text>> _words;
    /// The train's fire points, in train order, for a step that points at a fire.
    std::vector<Handle<DamageSlot>> _fires;
    /// Where the pointer rests and which way it nudges towards the target.
    Vec2 _pointerRest{0};
    Vec2 _pointerToward{0};
    double _shownAt = 0;
};

} // namespace cinderline
