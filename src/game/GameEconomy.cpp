#include "game/Game.h"

#include "data/StorageManager.h"
#include "ui/UIController.h"

namespace cinderline {

void Game::UpdateCurrency(int count, CurrencyType type) {
    StorageManager::Player().AddCurrency(count, type);
    UpdateCurrency(type);
}

void Game::UpdateCurrency(CurrencyType type) {
    Controller->SetCurrency(static_cast<float>(StorageManager::Player().GetCurrency(type)), type);
}

} // namespace cinderline
