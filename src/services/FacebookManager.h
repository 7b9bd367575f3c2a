#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Singleton.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cinderline {

/// Reports app events to the analytics client. One asked for before the client is initialised is dropped.
/// Item levels are given from 0, as the player's record has them, and reported from 1.
class FacebookManager final : public Component, public Singleton<FacebookManager> {
public:
    static bool Inited();

    /// Activates the app, initialising the client first if need be. `action` runs just before the activation event.
    void Initialize(std::function<void()> action = {});

    void LogAppActivatedEvent();
    /// Initialises the client when it has to, rather than being dropped.
    void LogAppInstallEvent();

    void LogCompletedTutorialEvent(int step, bool success);
    void LogCompletedTutorialStepEvent(int step, const std::string& description);
    void LogTutorialSkipEvent(int step);

    void LogLevelStartEvent(const std::string& trainName, int trainLevel);
    void LogAchievedLevelEvent(bool success, const std::string& trainName, int trainLevel);
    void LogOutOfFuelEvent(int levelIndex, const std::string& trainName, int trainLevel,
                           const std::string& popularCarriageName, const std::vector<int>& cariageLevels,
                           const std::vector<int>& weaponLevels, const std::vector<int>& abilityLevels, int passengers);

    void LogIngameItemPurchaseEvent(const std::string& contentId, const std::string& contentType,
                                    const std::string& inGameCurrency, float price, const std::string& trainName);
    void LogIngameItemUpgradeEvent(const std::string& contentId, const std::string& contentType,
                                   const std::string& inGameCurrency, float price, int upgradeLevel);
    void LogOfferShowEvent(const std::string& contentId, const std::string& contentType, bool autoShow);
    void LogOfferPurchaseEvent(const std::string& contentId, const std::string& contentType, bool autoShow);
    /// A purchase made with real money.
    void LogPurchasedEvent(const std::string& contentId, const std::string& contentType, int numItems,
                           const std::string& currency, float price);

    void LogMovieStartEvent();
    void LogMovieSeenEvent();
    void LogMovieSkipEvent(int skipTime);

    void AppPaused(bool paused) override;

private:
    void Activate(const std::function<void()>& action);

    std::optional<DateTime> _lastPausedTime;
};

} // namespace cinderline
