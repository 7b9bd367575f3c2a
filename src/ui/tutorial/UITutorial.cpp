#include "ui/tutorial/UITutorial.h"

#include "engine/content/ComponentType.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiRect.h"
#include "ui/battle/AbilityDrop.h"
#include "ui/controls/ButtonV2.h"
#include "ui/depot/UIDepotItemsV2Panel.h"
#include "ui/depot/UIItemV2.h"
#include "world/DamageSlot.h"
#include "world/train/Carriage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cinderline {
namespace {

/// How far the pointer's tip stays from the target's edge, and how far it nudges towards it.
constexpr float PointerGap = 24;
constexpr float PointerNudge = 22;
/// Nudges a second.
constexpr float PointerBeat = 1.6f;
/// Parts of the view's size, from its centre, that make the pointer come from above or below, and that make a corner.
constexpr float PointerVerticalFrom = 0.3f;
constexpr float PointerCornerFrom = 0.44f;
/// What the pointer aims at around a fire of the train: about the flame's size.
constexpr Vec2 FireSize{110, 110};
/// The hint keeps this far from the view's edge and from the target.
constexpr float HintMargin = 40;

/// What a place that covers the target, or leaves the view, costs; and one that lies over another control.
constexpr float Forbidden = 1e12f;
constexpr float OverControl = 1e8f;
/// Covering words is worse than covering as much of a picture or a frame.
constexpr float OverWordsWeight = 100;

float CoveredArea(const Rect& a, const Rect& b) {
    const Vec2 size = a.Intersection(b).Size();
    return a.Overlaps(b) ? size.x * size.y : 0.f;
}

bool IsInside(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at == &ancestor)
            return true;
    return false;
}

} // namespace

CINDERLINE_COMPONENT(UITutorial);

void UITutorial::Describe(Fields& fields) {
    fields("AdditionalScreen", AdditionalScreen);
    fields("IncrementStep", IncrementStep);
    fields("NoBlock", NoBlock);
    fields("NoUnBlock", NoUnBlock);
    fields("NeedPause", NeedPause);
    fields("NeedDark", NeedDark);
    fields("DarkAlpha", DarkAlpha);
    fields("NeedSortingOrder", NeedSortingOrder);
    fields("Wait", Wait);
    fields("Timeout", Timeout);
    fields("Button", Button);
    fields("ButtonV2", ButtonV2);
    fields("BottomRect", BottomRect);
    fields("ButtonsPanel", ButtonsPanel);
    fields("Buttons", Buttons);
    fields("Toggle", Toggle);
    fields("ItemsPanel", ItemsPanel);
    fields("ItemIndex", ItemIndex);
    fields("PointAtFire", PointAtFire);
    fields("Hint", Hint);
    fields("Pointer", Pointer);
    fields("KeepClear", KeepClear);
}

Routine UITutorial::Show(int tutorSorting, int step) {
    SetEnabled(true);
    _step = step;
    if (AdditionalScreen)
        AdditionalScreen->SetEnabled(true);
    _row = ItemsPanel ? ItemsPanel->GetTutorialItem(ItemIndex) : nullptr;
    _shownButton = nullptr;
    for (const auto& button : Buttons)
        if (!_shownButton && button && button->GetNode().IsActiveInTree())
            _shownButton = button;
    Bind();
    if (NeedSortingOrder)
        Lift(tutorSorting);
    _shownAt = RealTime();
    FindWhatToKeepOff();
    Place();
    // The sentences are up at once.
    OnTextShowed();
    co_await NextFrame{};
}

void UITutorial::ReInit() {
    Unbind();
    if (NeedSortingOrder)
        Lower();
    _lifted = nullptr;
    _row = nullptr;
    _shownButton = nullptr;
    _otherControls.clear();
    _words.clear();
    _fires.clear();
    SetEnabled(false);
    if (AdditionalScreen)
        AdditionalScreen->SetEnabled(false);
}

Node* UITutorial::LiftedObject() const {
    if (Button)
        return &Button->GetNode();
    if (ButtonV2)
        return &ButtonV2->GetNode();
    if (BottomRect)
        return ButtonsPanel ? &ButtonsPanel->GetNode() : nullptr;
    if (ButtonsPanel)
        return &ButtonsPanel->GetNode();
    if (!Buttons.empty())
        return _shownButton ? &_shownButton->GetNode() : nullptr;
    if (Toggle)
        return &Toggle->GetNode();
    if (ItemsPanel && _row)
        return &_row->GetNode();
    return nullptr;
}

void UITutorial::OnToggle(bool on) {
    if (on)
        Next(_step);
}

void UITutorial::Bind() {
    if (Button)
        Button->OnClick.Add(this, &UITutorial::OnButton);
    else if (ButtonV2)
        ButtonV2->onClick.Add(this, &UITutorial::OnButton);
    else if (BottomRect)
        BottomRect->Drag.Add(this, &UITutorial::OnDrag);
    else if (ButtonsPanel || !Buttons.empty()) {
        for (const auto& button : Buttons)
            if (button)
                button->OnClick.Add(this, &UITutorial::OnButton);
    } else if (Toggle) {
        Toggle->OnValueChanged.Add(this, &UITutorial::OnToggle);
    } else if (ItemsPanel && _row && _row->Button) {
        _row->Button->OnClick.Add(this, &UITutorial::OnButton);
    }
}

void UITutorial::Unbind() {
    if (Button)
        Button->OnClick.Remove(this);
    else if (ButtonV2)
        ButtonV2->onClick.Remove(this);
    else if (BottomRect)
        BottomRect->Drag.Remove(this);
    else if (ButtonsPanel || !Buttons.empty()) {
        for (const auto& button : Buttons)
            if (button)
                button->OnClick.Remove(this);
    } else if (Toggle) {
        Toggle->OnValueChanged.Remove(this);
    } else if (ItemsPanel && _row && _row->Button) {
        _row->Button->OnClick.Remove(this);
    }
}

void UITutorial::Lift(int tutorSorting) {
    _childNeedCanvas = false;
    _childNeedSortingOrder = false;
    Node* object = LiftedObject();
    if (!object)
        return;
    _lifted = object;
    Canvas* canvas = object->Get<Canvas>();
    if (!canvas && object->Parent() && object->Parent()->GetInParents<Canvas>()) {
        canvas = &object->Add<Canvas>(object->Parent()->GetInParents<Canvas>()->SortingOrder() + 1);
        _childNeedCanvas = true;
    }
    if (canvas) {
        _oldSortingOrder = canvas->SortingOrder();
        canvas->SetSortingOrder(tutorSorting + 1);
        _childNeedSortingOrder = true;
    }
}

void UITutorial::Lower() {
    if (!_lifted)
        return;
    if (Canvas* canvas = _lifted->Get<Canvas>()) {
        if (_childNeedCanvas)
            _lifted->Remove(*canvas);
        else if (_childNeedSortingOrder)
            canvas->SetSortingOrder(_oldSortingOrder);
    }
    _childNeedCanvas = false;
    _childNeedSortingOrder = false;
}

void UITutorial::FindWhatToKeepOff() {
    _otherControls.clear();
    _words.clear();
    const Node* own = LiftedObject();
    const auto elsewhere = [&](const Node& node) {
        const bool related = own && (IsInside(node, *own) || IsInside(*own, node));
        return !related && node.IsActiveInTree() && !IsInside(node, GetNode());
    };
    for (Selectable* control : GetScene().Root().GetAllInChildren<Selectable>())
        if (elsewhere(control->GetNode()) && control->GetNode().Get<UiRect>())
            _otherControls.emplace_back(control);
    for (Text* text : GetScene().Root().GetAllInChildren<Text>())
        if (elsewhere(text->GetNode()))
            _words.emplace_back(text);
    _fires.clear();
    if (PointAtFire)
        for (const Carriage* carriage : GetScene().Root().GetAllInChildren<Carriage>())
            if (carriage->GetNode().IsActiveInTree())
                _fires.insert(_fires.end(), carriage->DamageSlots.begin(), carriage->DamageSlots.end());
}

bool UITutorial::InKeptClear(const Node& node) const {
    return std::ranges::any_of(KeepClear, [&](const Handle<UiRect>& part) {
        return part && part->GetNode().IsActiveInTree() && IsInside(node, part->GetNode());
    });
}

bool UITutorial::HiddenBehindKeptClear(const Node& node, const Rect& area) const {
    // What the step keeps clear, a popup's window, stands in front of the rest.
    return !InKeptClear(node) && std::ranges::any_of(KeepClear, [&](const Handle<UiRect>& part) {
        return part && part->GetNode().IsActiveInTree() && part->ScreenRect().Contains(area.Center());
    });
}

std::vector<Rect> UITutorial::WordsOnScreen(bool keptClearOnly) const {
    std::vector<Rect> words;
    for (const auto& text : _words) {
        if (!text || !text->GetNode().IsActiveInTree() || text->ShownColor().A <= 0 || text->PlainText().empty())
            continue;
        const Node& node = text->GetNode();
        const Rect lines = node.ToWorld().Bounds(text->InkArea());
        if (keptClearOnly ? InKeptClear(node) : !HiddenBehindKeptClear(node, lines))
            words.push_back(lines);
    }
    return words;
}

std::vector<Rect> UITutorial::FiresSeen() const {
    std::vector<Rect> seen;
    const Camera* camera = GetScene().Find<Camera>();
    if (!camera)
        return seen;
    const Rect view = Rect::Around(Vec2{0}, ViewSize);
    for (const auto& fire : _fires) {
        if (!fire || !fire->CanClick() || !fire->GetNode().IsActiveInTree())
            continue;
        const Rect flame = Rect::Around(camera->WorldToScreen(fire->EffectPoint->Position()), FireSize);
        if (view.Contains(flame.Center()))
            seen.push_back(flame);
    }
    return seen;
}

Rect UITutorial::TargetRect() const {
    if (PointAtFire) {
        const std::vector<Rect> fires = FiresSeen();
        return fires.empty() ? Rect{} : fires.front();
    }
    // A drop step points at the aiming mark, and follows it.
    if (BottomRect)
        return BottomRect->Point->GetNode().Require<UiRect>().ScreenRect();
    const Node* object = LiftedObject();
    const UiRect* rect = object ? object->Get<UiRect>() : nullptr;
    return rect ? rect->ScreenRect() : Rect{};
}

void UITutorial::Place() {
    const Rect target = TargetRect();
    const Node* object = LiftedObject();
    const bool insideHint = object && Hint && IsInside(*object, Hint->GetNode());
    const bool controlShown = object && !insideHint && object->IsActiveInTree();
    const bool hasTarget = !target.IsEmpty() && Pointer && (PointAtFire || controlShown);

    const Rect view = GetNode().ToWorld().Bounds(UiRect::AreaOf(GetNode()));
    if (Pointer)
        Pointer->GetNode().SetActive(hasTarget);
    if (hasTarget) {
        PlacePointer(view, target);
        // The arrow is drawn pointing down.
        Pointer->GetNode().SetRight({-_pointerToward.y, _pointerToward.x});
        Pointer->SetScreenPosition(_pointerRest);
    }
    if (!Hint)
        return;
    Hint->SetScreenPosition(HintPlace(view, hasTarget ? target : Rect{}).Center());
}

void UITutorial::PlacePointer(const Rect& view, const Rect& target) {
    // The pointer comes from the side with more room, its tip a gap away from the target: from above or below for a
    // target low or high on the screen, unless it sits in a corner; else from the side. Where that would leave the
    // view, or lie over another control or over words, it comes another way.
    const Vec2 center = target.Center();
    const Vec2 viewCenter = view.Center();
    const Vec2 half = target.Size() / 2.f;
    const Vec2 size = Pointer->Size();
    const float reach = PointerGap + PointerNudge + size.y / 2;
    const float above = center.y > viewCenter.y ? -1.f : 1.f;
    const float beside = center.x > viewCenter.x ? -1.f : 1.f;
    struct Way {
        Vec2 Toward;
        Vec2 Rest;
        /// All that the pointer passes over while it nudges.
        Rect Covered;
    };
    const auto way = [&](Vec2 from, Vec2 extent) {
        const Vec2 rest = center + from * (glm::abs(from.x) * half.x + glm::abs(from.y) * half.y + reach);
        const Rect far = Rect::Around(rest, extent);
        const Rect near = Rect::Around(rest - from * PointerNudge, extent);
        return Way{-from, rest, {glm::min(far.Min, near.Min), glm::max(far.Max, near.Max)}};
    };
    const Vec2 upright = size;
    const Vec2 lying{size.y, size.x};
    const Way vertical = way({0, above}, upright);
    const Way side = way({beside, 0}, lying);
    const Vec2 off = glm::abs(center - viewCenter) / view.Size();
    const bool verticalFirst = off.y > PointerVerticalFrom && off.x < PointerCornerFrom;
    // In order of preference: the way that fits the target's place, the other of the two, then their opposites.
    const std::array ways{verticalFirst ? vertical : side, verticalFirst ? side : vertical,
                          verticalFirst ? way({0, -above}, upright) : way({-beside, 0}, lying),
                          verticalFirst ? way({-beside, 0}, lying) : way({0, -above}, upright)};
    const std::vector<Rect> words = WordsOnScreen(false);
    const std::vector<Rect> fires = FiresSeen();
    const auto cost = [&](const Way& candidate) {
        const Rect& covered = candidate.Covered;
        float sum = covered.Intersection(view) == covered ? 0 : Forbidden;
        for (const auto& control : _otherControls) {
            if (!control || !control->GetNode().IsActiveInTree())
                continue;
            // What lies under the target too, such as the touch area over the world, is no other control.
            const Rect area = control->GetNode().Require<UiRect>().ScreenRect();
            if (!area.Overlaps(target) && area.Overlaps(covered) && !HiddenBehindKeptClear(control->GetNode(), area))
                sum += OverControl;
        }
        for (const Rect& text : words)
            sum += CoveredArea(covered, text);
        for (const Rect& fire : fires)
            if (fire != target && fire.Overlaps(covered))
                sum += OverControl;
        return sum;
    };
    const Way& chosen = *std::ranges::min_element(ways, {}, cost);
    _pointerToward = chosen.Toward;
    _pointerRest = chosen.Rest;
}

Rect UITutorial::HintPlace(const Rect& view, const Rect& target) const {
    // The hint takes the half of the view away from the target: below it when the target is high, else above. Too
    // tall a target, or something to keep in sight there, and it moves to a side, level first, then to the edge of
    // the target's own half, then beside the target.
    const Vec2 size = Hint->ScreenRect().Size();
    const bool hasTarget = !target.IsEmpty();
    const bool targetHigh = hasTarget && target.Center().y > view.Center().y;
    const float lowY = view.Min.y + HintMargin + size.y / 2;
    const float highY = view.Max.y - HintMargin - size.y / 2;
    const float awayY = targetHigh ? lowY : highY;
    const float besideY = hasTarget ? std::clamp(target.Center().y, view.Min.y + HintMargin + size.y / 2,
                                                 view.Max.y - HintMargin - size.y / 2)
                                    : awayY;
    // The side away from the target first.
    const bool targetRight = hasTarget && target.Center().x > view.Center().x;
    const float leftX = view.Min.x + HintMargin + size.x / 2;
    const float rightX = view.Max.x - HintMargin - size.x / 2;
    const float sideX = targetRight ? leftX : rightX;
    const float otherX = targetRight ? rightX : leftX;
    const std::array candidates{
        Rect::Around({view.Center().x, awayY}, size), Rect::Around({sideX, awayY}, size),
        Rect::Around({otherX, awayY}, size),          Rect::Around({view.Center().x, targetHigh ? highY : lowY}, size),
        Rect::Around({sideX, besideY}, size),         Rect::Around({otherX, besideY}, size)};
    // The first place that covers least: never the target or the pointer where another place can help it, nor a fire
    // still to be tapped out, then no words that are to be read, then as little as may be of what is to stay in sight.
    const std::vector<Rect> words = WordsOnScreen(true);
    const std::vector<Rect> fires = FiresSeen();
    const auto cost = [&](const Rect& placed) {
        float sum = hasTarget && placed.Overlaps(target) ? Forbidden : 0;
        if (Pointer && Pointer->GetNode().IsActive() && placed.Overlaps(Pointer->ScreenRect()))
            sum += Forbidden;
        for (const auto& part : KeepClear)
            if (part && part->GetNode().IsActiveInTree())
                sum += CoveredArea(placed, part->ScreenRect());
        for (const Rect& text : words)
            sum += OverWordsWeight * CoveredArea(placed, text);
        for (const Rect& fire : fires)
            if (placed.Overlaps(fire))
                sum += OverControl;
        return sum;
    };
    return *std::ranges::min_element(candidates, {}, cost);
}

void UITutorial::Update() {
    // Layouts and the camera may still move the target after the step appeared.
    Place();
    if (!Pointer || !Pointer->GetNode().IsActive())
        return;
    const double phase = (RealTime() - _shownAt) * PointerBeat * 2 * 3.14159265358979;
    const float nudge = PointerNudge * static_cast<float>(0.5 - 0.5 * std::cos(phase));
    Pointer->SetScreenPosition(_pointerRest + _pointerToward * nudge);
}

} // namespace cinderline
