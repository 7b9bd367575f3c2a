#include "game/Game.h"

#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/records/ConfigData.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "services/CelvoManager.h"

namespace cinderline {
namespace {

using Minutes = std::chrono::duration<double, std::ratio<60>>;

/// Real seconds between two looks at the fuel; the in-game pause does not stop them.
constexpr float FuelTickSeconds = 60;
/// Once the tank is full, the first period after it falls below that begins up to this much later.
constexpr std::chrono::minutes FullTankGrace{1};

} // namespace

Routine Game::TimeUpdater() {
    const std::string trUid = NewGuid();
    while (true) {
        FuelTick(trUid);
        co_await RealSeconds{FuelTickSeconds};
    }
}

void Game::FuelTick(const std::string& trUid) {
    Player& player = StorageManager::Player();
    const ConfigData& config = *LoadManager::Config();
    const int fuel = player.GetCurrency(CurrencyType::Fuel);
    const DateTime now = Now();
    if (fuel >= config.maxFuel) {
        player.LastFuel = now + FullTankGrace;
    } else if (player.LastFuel > now + FullTankGrace) {
        // The clock was set back: the period starts over, rather than the fuel stopping until the clock is back there.
        player.LastFuel = now;
    } else {
        const double minutes = Minutes(now - player.LastFuel).count();
        const int period = config.addFuelMinutes;
        if (minutes >= period) {
            const int periods = static_cast<int>(std::min(minutes / period, static_cast<double>(config.maxFuel)));
            // The unfinished part of a period carries over.
            player.LastFuel = now - std::chrono::round<Ticks>(Minutes(minutes - std::floor(minutes / period) * period));
            const int added = std::min(periods, config.maxFuel - fuel);
            UpdateCurrency(added, CurrencyType::Fuel);
            CelvoManager::Instance().SendItemTransaction(trUid, TransactionType::Get, TransactionReason::TimerFuel,
                                                         ItemType::Currency, "Fuel", added,
                                                         player.GetCurrency(CurrencyType::Fuel));
        }
    }
    StorageManager::SaveStorage();
}

bool Game::IsOutOfFuel() {
    // A record that was written with less than none has none.
    return StorageManager::Player().GetCurrency(CurrencyType::Fuel) <= 0;
}

int Game::MinutesToFuel() const {
    // Worked out now rather than at the timer's last tick, which may be up to a minute old.
    const ConfigData& config = *LoadManager::Config();
    const double waited = Minutes(Now() - StorageManager::Player().LastFuel).count();
    // Never longer than a period: a clock set back since the last tick has not yet started the period over.
    return std::clamp(static_cast<int>(std::ceil(config.addFuelMinutes - waited)), 1, config.addFuelMinutes);
}

} // namespace cinderline
