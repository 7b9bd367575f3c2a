/*
 * Shows the message, reset, fuel, win and defeat popups and acts on their answers. Each Show
 * method goes through OpenPopup and each result handler through AnswerPopup, which undoes the
 * input lock. The follow-up action waits in the single slot _popupFunc, and the opening time in
 * the single _showWindowTime, so a later popup that uses either one replaces what was there.
 */
#include "engine/core/Clock.h"
#include "engine/widgets/Canvas.h"
#include "game/Game.h"
#include "services/CelvoManager.h"
#include "services/SoundManager.h"
#include "ui/UIController.h"
#include "ui/popups/UIDefeatPopup.h"
#include "ui/popups/UIWinPopup.h"
#include "ui/store/UIStorePopup.h"
#include "ui/widgets/UIDialogPopup.h"

#include <fmt/format.h>

namespace cinderline {

// Every popup takes the player's input while it is up, and gives it back when it is answered.

void UIController::OpenPopup(bool timed) {
    SetIsInput(false);
    SoundManager& sound = SoundManager::Instance();
    sound.Play(sound.PopupShowEmitter);
    // A popup opened as timed should be answered with a window type, since AnswerPopup reports the
    // closing against this time.
    if (timed)
        _showWindowTime = RealTime();
}

void UIController::AnswerPopup(UIPopupFrame& popup, std::optional<WindowType> timedAs, bool playHideSound) {
    SetIsInput(true);
    popup.SetEnabled(false);
    if (playHideSound) {
        SoundManager& sound = SoundManager::Instance();
        sound.Play(sound.PopupHideEmitter);
    }
    if (timedAs)
        CelvoManager::Instance().SendWindowClose(*timedAs, _showWindowTime);
}

void UIController::RunPopupFunc() {
    // The slot is emptied before the call, so the function can open another popup and store a new
    // follow-up without losing it.
    if (_popupFunc)
        std::exchange(_popupFunc, {})();
}

void UIController::ShowMessagePopup(const std::string& header, const std::string& description,
                                    std::function<void()> func, int order) {
    _popupFunc = std::move(func);
    if (auto* canvas = MessagePopup->GetNode().GetInParents<Canvas>())
        canvas->SetSortingOrder(order);
    OpenPopup(false);
    MessagePopup->Show(header, description);
}

void UIController::OnMessagePopupResult(bool) {
    AnswerPopup(*MessagePopup);
    RunPopupFunc();
}

void UIController::ShowResetPopup() {
    OpenPopup(true);
    ResetPopup->Show("", "");
}

void UIController::OnResetPopupResult(bool result) {
    AnswerPopup(*ResetPopup, WindowType::GoToDepot);
    if (result)
        Game->LeaveGame();
}

void UIController::ShowNoFuelPopup(int time) {
    OpenPopup(true);
    NoFuelPopup->Show("", fmt::format("try after {} minutes or buy fuel in store", time));
}

void UIController::OnNoFuelPopupResult(bool result) {
    // On yes the hide sound is left out, because the offer or store that opens next plays the show
    // sound.
    AnswerPopup(*NoFuelPopup, WindowType::NoFuel, !result);
    if (result)
        OpenOfferOrStore(UIStorePopup::FuelTab);
}

void UIController::ShowWinPopup(int stars, int enemiesCount, int enemiesReward, int saveCount, int saveReward,
                                int endReward, int passCount, int passReward, int fuel, std::function<void()> func) {
    _popupFunc = std::move(func);
    OpenPopup(true);
    WinPopup->Show(stars, enemiesCount, enemiesReward, saveCount, saveReward, endReward, passCount, passReward, fuel);
}

void UIController::OnWinPopupResult(bool) {
    // The popup is closed and input restored before the follow-up runs, so a popup opened by it
    // keeps its own input lock.
    AnswerPopup(*WinPopup, WindowType::ResultScreen);
    RunPopupFunc();
}

void UIController::ShowDefeatPopup(int enemiesCount, int enemiesReward, int saveCount, int saveReward,
                                   std::function<void()> func) {
    _popupFunc = std::move(func);
    OpenPopup(true);
    DefeatPopup->Show(enemiesCount, enemiesReward, saveCount, saveReward);
}

void UIController::OnDefeatPopupResult(bool) {
    AnswerPopup(*DefeatPopup, WindowType::ResultScreen);
    RunPopupFunc();
}

} // namespace cinderline
