#include "Tutorial.h"

#include "Driver.h"
#include "data/StorageManager.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiRect.h"
#include "game/TutorialManager.h"
#include "ui/battle/AbilityDrop.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/widgets/UIPopup.h"

#include <fmt/format.h>

#include <set>

namespace cinderline {
namespace {

/// How far beyond the pointer's tip a player presses: inside the target, which begins a short gap further on.
constexpr float PressBeyondTip = 70;
/// A look at the screen this often while nothing asks for a press.
constexpr double LookEvery = 0.5;
/// After a press, the time a player takes to see what it did.
constexpr double AfterPress = 0.4;
/// How long a step is up before its picture is taken.
constexpr double SettleBeforeShot = 0.8;
/// So long without a hint, a press or a change of step, and the hints have stopped leading anywhere.
constexpr double Patience = 15 * 60;
/// What a player presses between hints: the start button, and the buttons that close a result.
const std::vector<ByText> Onwards{{"Start"}, {"Collect"}, {"Back to the depot"}, {"OK"}};

bool IsInside(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at == &ancestor)
            return true;
    return false;
}

/// The step on the screen, if any.
UITutorial* ShownStep(Scene& scene) {
    for (UITutorial* step : scene.Root().GetAllInChildren<UITutorial>())
        if (step->GetNode().IsActiveInTree())
            return step;
    return nullptr;
}

/// Where the pointer of the shown step points: its tip, and on a little, in view units.
std::optional<Vec2> PointedAt(const UITutorial& step) {
    if (!step.Pointer || !step.Pointer->GetNode().IsActiveInTree())
        return std::nullopt;
    const Node& pointer = step.Pointer->GetNode();
    // The arrow is drawn pointing down its own y axis.
    const Vec2 toward = -Normalized(pointer.ToWorld().Y);
    return step.Pointer->ScreenRect().Center() + toward * (step.Pointer->Size().y / 2 + PressBeyondTip);
}

/// Where the lines of the popups on the screen lie, with what they say.
std::vector<std::pair<Rect, std::string>> PopupWords(Scene& scene) {
    std::vector<std::pair<Rect, std::string>> words;
    for (const UIPopupFrame* popup : ActiveInScene<UIPopupFrame>(scene))
        for (const Text* text : popup->GetNode().GetAllInChildren<Text>())
            if (text->GetNode().IsActiveInTree() && text->ShownColor().A > 0 && !text->PlainText().empty())
                words.emplace_back(text->GetNode().ToWorld().Bounds(text->InkArea()), text->PlainText());
    return words;
}

/// A hint never covers what it asks for, nor does its pointer; the hint keeps off what it lists to keep clear, and
/// neither covers a word of the popup on the screen.
void CheckClear(Scene& scene, const UITutorial& step) {
    // A drop step asks for the aiming mark, inside the lifted drop area.
    const Node* target = step.BottomRect ? &step.BottomRect->Point->GetNode() : step.LiftedObject();
    const UiRect* rect = target && target->IsActiveInTree() ? target->Get<UiRect>() : nullptr;
    if (!rect || (step.Hint && IsInside(*target, step.Hint->GetNode())))
        return;
    const Rect area = rect->ScreenRect();
    const auto shown = [](const Handle<UiRect>& part) { return part && part->GetNode().IsActiveInTree(); };
    const auto covers = [&](const Handle<UiRect>& part, const Rect& other) {
        return shown(part) && part->ScreenRect().Overlaps(other);
    };
    if (covers(step.Hint, area) || covers(step.Pointer, area))
        throw std::runtime_error(fmt::format("step {} covers its own target {}", step.StepNumber(), target->Name()));
    for (const auto& part : step.KeepClear)
        if (shown(part) && covers(step.Hint, part->ScreenRect()))
            throw std::runtime_error(fmt::format("step {} covers {}", step.StepNumber(), part->GetNode().Name()));
    for (const auto& [words, says] : PopupWords(scene)) {
        if (words.Overlaps(area))
            continue;
        if (covers(step.Pointer, words) || covers(step.Hint, words))
            throw std::runtime_error(fmt::format("step {} covers the words \"{}\"", step.StepNumber(), says));
    }
}

bool TryTap(Driver& driver, const Target& target) {
    try {
        driver.Tap(target);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace

void RunTutorial(Driver& driver, const TutorialOptions& options) {
    const int stopStep = options.StopStep;
    const AtStep action = options.Action;
    if (options.Shots)
        std::filesystem::create_directories(*options.Shots);
    std::set<int> pictured;
    Scene& scene = driver.GetScene();
    double progressAt = driver.Elapsed();
    int lastStep = -1;
    /// The skip question is up.
    bool asked = false;
    while (StorageManager::Player().TutorialStep() < TutorialManager::Done) {
        const int step = TutorialManager::Find() ? TutorialManager::Instance().ShowedStep() : -1;
        if (step != lastStep) {
            lastStep = step;
            progressAt = driver.Elapsed();
        }
        if (driver.Elapsed() - progressAt > Patience)
            throw std::runtime_error(fmt::format("the hints led nowhere for {} minutes at step {}; on the screen:\n{}",
                                                 Patience / 60, step, driver.DescribeScreen()));

        bool pressed = false;
        UITutorial* shown = ShownStep(scene);
        if (shown && shown->StepNumber() == stopStep && action == AtStep::Quit)
            return;
        if (action == AtStep::Skip && (asked || (shown && shown->StepNumber() == stopStep))) {
            // The step may be up before a fade has cleared it; a player presses once it can be pressed.
            if (!asked)
                asked = TryTap(driver, ByText{"Skip tutorial"});
            else
                TryTap(driver, ByText{"Skip"});
            driver.Wait(AfterPress);
            continue;
        }
        if (shown && options.Shots && pictured.insert(shown->StepNumber()).second) {
            // After its fade and the pointer's first nudge.
            driver.Wait(SettleBeforeShot);
            if (!shown->GetNode().IsActiveInTree())
                continue;
            driver.Shot(*options.Shots / fmt::format("step{:04}.png", shown->StepNumber()));
        }
        if (shown) {
            CheckClear(scene, *shown);
            if (const auto place = PointedAt(*shown))
                pressed = TryTap(driver, *place);
            else if (const Node* own = shown->LiftedObject(); own && own->IsActiveInTree())
                pressed = TryTap(driver, ByName{own->Name()});
        } else {
            for (const ByText& onward : Onwards)
                if ((pressed = TryTap(driver, onward)))
                    break;
        }
        driver.Wait(pressed ? AfterPress : LookEvery);
    }
    if (stopStep >= 0 && action == AtStep::Quit)
        throw std::runtime_error(fmt::format("the tutorial ended without showing step {}", stopStep));
}

} // namespace cinderline
