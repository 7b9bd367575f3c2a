/*
 * Turns game happenings into analytics events, adding figures from the player's record, and
 * mirrors each one in the debug log. Most methods only build parameters and a log line for Report,
 * which drops both until the client is initialised. Initialize leads to Activate, either at once
 * or from the client's callback, and a long enough pause runs it again. Real-money purchases take
 * a separate client call. Player figures are read when a method is called, so the moment of the
 * call decides what is reported.
 */
#include "services/FacebookManager.h"

#include "data/StorageManager.h"
#include "engine/content/ComponentType.h"
#include "engine/core/Clock.h"
#include "platform/AnalyticsClient.h"
#include "services/CelvoManager.h"
#include "services/DebugManager.h"

#include <fmt/format.h>

#include <numeric>

namespace cinderline {
namespace {

/// Coming back after longer than this counts as a new activation.
constexpr std::chrono::seconds ActivationGap{3600};

void Report(std::string_view event, const AnalyticsParameters& parameters, std::string_view logLine,
            std::optional<float> valueToSum = std::nullopt) {
    // Callers build the parameters and the log line before this check, so the player's record is
    // read even for an event that is then dropped.
    if (!FacebookManager::Inited())
        return;
    Provided<AnalyticsClient>().LogAppEvent(event, valueToSum, parameters);
    DebugManager::LogMessage(Log::FB, logLine);
}

// The index goes in unshifted, unlike item levels: 5 gives level_5.
std::string LevelName(int index) {
    return fmt::format("level_{}", index);
}

std::string StepName(int step) {
    return fmt::format("tutorial_step_{}", step);
}

/// -1 for no levels at all.
double Average(const std::vector<int>& levels) {
    // Starting the sum at 0.0 makes it a double and keeps the fraction, so levels 1 and 2 average
    // 1.5. The check for an empty list also avoids dividing by zero.
    return levels.empty() ? -1 : std::accumulate(levels.begin(), levels.end(), 0.0) / std::ssize(levels);
}

void ReportOffer(std::string_view event, std::string_view what, const std::string& contentId,
                 const std::string& contentType, bool autoShow) {
    const Player& player = StorageManager::Player();
    // The balances are read once, so the event and the log line agree.
    const int soft = player.GetCurrency(CurrencyType::Soft);
    const int hard = player.GetCurrency(CurrencyType::Hard);
    const int fuel = player.GetCurrency(CurrencyType::Fuel);
    Report(event,
           {{"fb_content_id", contentId},
            {"fb_content_type", contentType},
            {"fb_player_balance_soft", soft},
            {"fb_player_balance_hard", hard},
            {"fb_fuel_available", fuel},
            {"fb_player_level", player.Level()},
            {"fb_show_type", autoShow ? "Auto" : "OfferBtn"}},
           fmt::format("log offer {}, soft = {}, hard = {}, fuel = {}, playerLevel = {}", what, soft, hard, fuel,
                       player.Level()));
}

} // namespace

CINDERLINE_COMPONENT(FacebookManager);

bool FacebookManager::Inited() {
    // Asks the client each time instead of keeping a flag, so the answer follows the client's own
    // state.
    return Provided<AnalyticsClient>().IsInitialized();
}

void FacebookManager::Initialize(std::function<void()> action) {
    // With the client ready, activation and `action` finish before this returns, and no loading
    // step is sent.
    if (Inited()) {
        Activate(action);
        return;
    }
    // The answer may come after this component is gone, so the callback holds a handle and checks
    // it instead of using a bare pointer. The start time is taken as the callback is built, before
    // the client begins its work, so the loading step covers the whole wait.
    Provided<AnalyticsClient>().Initialize([self = Handle(this), action = std::move(action), began = RealTime()] {
        if (!self)
            return;
        CelvoManager::Instance().SendLoadingStep(LoadingStep::Facebook, Inited(), began);
        // Runs whatever the outcome. If initialisation failed, Report drops the events that
        // follow.
        self->Activate(action);
    });
}

void FacebookManager::Activate(const std::function<void()>& action) {
    Provided<AnalyticsClient>().ActivateApp();
    // Calling an empty std::function would throw, and Initialize passes one by default.
    if (action)
        action();
    LogAppActivatedEvent();
}

void FacebookManager::AppPaused(bool paused) {
    if (paused)
        _lastPausedTime = Now();
    else if (_lastPausedTime && Now() - *_lastPausedTime > ActivationGap)
        Initialize();
}

void FacebookManager::LogAppActivatedEvent() {
    Report("fb_mobile_activate_app", {{"fb_launch_num", StorageManager::Player().LaunchNumber}}, "log app launch");
}

void FacebookManager::LogAppInstallEvent() {
    // Captures nothing, so it can outlive this call while the client initialises. On that path
    // Activate runs it, which puts the install event ahead of the activation event. With the
    // client ready it is sent alone, without another activation.
    const auto report = [] { Report("fb_mobile_first_app_launch", {{"fb_auto_published", 0}}, "log app install"); };
    if (Inited())
        report();
    else
        Initialize(report);
}

void FacebookManager::LogCompletedTutorialEvent(int step, bool success) {
    // Success travels as 1 or 0 in the event and is spelled True or False in the log line.
    Report("fb_mobile_tutorial_completion", {{"fb_content_id", StepName(step)}, {"fb_success", int{success}}},
           fmt::format("log completed tutorial {} {}", step, BoolText(success)));
}

void FacebookManager::LogCompletedTutorialStepEvent(int step, const std::string& description) {
    // The description goes into the event only, not into the log line.
    Report("fb_mobile_tutorial_step_completion", {{"fb_content_id", StepName(step)}, {"fb_description", description}},
           fmt::format("log completed tutorial step {}", step));
}

void FacebookManager::LogTutorialSkipEvent(int step) {
    Report("fb_mobile_tutorial_skip", {{"fb_content_id", StepName(step)}}, fmt::format("log tutorial skip {}", step));
}

void FacebookManager::LogLevelStartEvent(const std::string& trainName, int trainLevel) {
    // The level comes from the player's record, so this must be called while the record still
    // points at the level being started. A train level of 0 is reported as 1.
    const Player& player = StorageManager::Player();
    Report("fb_mobile_level_start",
           {{"fb_level", LevelName(player.CurrentGameLevel())},
            {"fb_train_name", trainName},
            {"fb_train_level", trainLevel + 1},
            {"fb_player_level", player.Level()}},
           fmt::format("log started level {}, playerLevel = {}, train = {}, trainLevel = {}", player.CurrentGameLevel(),
                       player.Level(), trainName, trainLevel + 1));
}

void FacebookManager::LogAchievedLevelEvent(bool success, const std::string& trainName, int trainLevel) {
    // Level and score are both read from the player's record, so the call belongs after the
    // battle's score is stored and before the current level moves on.
    const Player& player = StorageManager::Player();
    Report("fb_mobile_level_achieved",
           {{"fb_level", LevelName(player.CurrentGameLevel())},
            {"fb_score", player.LastBattleSoft},
            {"fb_train_name", trainName},
            {"fb_train_level", trainLevel + 1},
            {"fb_player_level", player.Level()},
            {"fb_success", int{success}}},
           fmt::format("log achieved level {}, score = {}, result = {}, playerLevel = {}, train = {}, trainLevel = {}",
                       player.CurrentGameLevel(), player.LastBattleSoft, BoolText(success), player.Level(), trainName,
                       trainLevel + 1));
}

void FacebookManager::LogOutOfFuelEvent(int levelIndex, const std::string& trainName, int trainLevel,
                                        const std::string& popularCarriageName, const std::vector<int>& cariageLevels,
                                        const std::vector<int>& weaponLevels, const std::vector<int>& abilityLevels,
                                        int passengers) {
    // Here the level is given by the caller and not taken from the player's record, which supplies
    // only the soft balance and the player level.
    const Player& player = StorageManager::Player();
    const int soft = player.GetCurrency(CurrencyType::Soft);
    // Worked out once for both the event and the log line. A list with no levels shows up as -1,
    // which keeps it apart from a real average of 0.
    const double carriage = Average(cariageLevels);
    const double weapon = Average(weaponLevels);
    const double ability = Average(abilityLevels);
    Report("fb_mobile_out_of_fuel",
           {{"fb_level", LevelName(levelIndex)},
            {"fb_player_balance_soft", soft},
            {"fb_train_name", trainName},
            {"fb_train_level", trainLevel + 1},
            {"fb_popular_carriage_name", popularCarriageName},
            {"fb_average_carriage_level", carriage},
            {"fb_average_weapon_level", weapon},
            {"fb_average_ability_level", ability},
            {"fb_passengers", passengers},
            {"fb_player_level", player.Level()}},
           fmt::format("log out of fuel, level {}, playerLevel = {}, train = {}, trainLevel = {}, soft = {}, "
                       "popularCarriage = {}, averageCarriage = {}, averageWeapon = {}, averageAbility = {}, "
                       "passengers = {}",
                       levelIndex, player.Level(), trainName, trainLevel + 1, soft, popularCarriageName, carriage,
                       weapon, ability, passengers));
}

void FacebookManager::LogIngameItemPurchaseEvent(const std::string& contentId, const std::string& contentType,
                                                 const std::string& inGameCurrency, float price,
                                                 const std::string& trainName) {
    const int playerLevel = StorageManager::Player().Level();
    // The price is passed twice: as a parameter of the event, and as the last argument, the value
    // that the client is given to sum.
    Report("fb_mobile_ingame_item_purchase",
           {{"fb_content_id", contentId},
            {"fb_content_type", contentType},
            {"fb_game_currency", inGameCurrency},
            {"fb_train_name", trainName},
            {"fb_player_level", playerLevel},
            {"fb_price", price}},
           fmt::format("log ingame item purchased, content = {}, contentType = {}, currency = {}, price = {}, "
                       "playerLevel = {}, train = {}",
                       contentId, contentType, inGameCurrency, price, playerLevel, trainName),
           price);
}

void FacebookManager::LogIngameItemUpgradeEvent(const std::string& contentId, const std::string& contentType,
                                                const std::string& inGameCurrency, float price, int upgradeLevel) {
    const Player& player = StorageManager::Player();
    // The last level and its result come from the player's record and show what preceded the
    // upgrade. An upgrade level of 2 is reported as 3, in the event and the log line alike, and
    // the price is again also the value to sum.
    Report("fb_mobile_ingame_item_upgrade",
           {{"fb_content_id", contentId},
            {"fb_content_type", contentType},
            {"fb_game_currency", inGameCurrency},
            {"fb_last_level", LevelName(player.LastLevel)},
            {"fb_last_result", int{player.LastBattleResult}},
            {"fb_item_upgrade_level", upgradeLevel + 1},
            {"fb_player_level", player.Level()},
            {"fb_price", price}},
           fmt::format("log ingame item upgraded, content = {}, contentType = {}, currency = {}, price = {}, "
                       "upgradeLevel = {}, playerLevel = {}, lastLevel {}, lastResult = {}",
                       contentId, contentType, inGameCurrency, price, upgradeLevel + 1, player.Level(),
                       player.LastLevel, BoolText(player.LastBattleResult)),
           price);
}

void FacebookManager::LogOfferShowEvent(const std::string& contentId, const std::string& contentType, bool autoShow) {
    ReportOffer("fb_mobile_offer_show", "show", contentId, contentType, autoShow);
}

void FacebookManager::LogOfferPurchaseEvent(const std::string& contentId, const std::string& contentType,
                                            bool autoShow) {
    // Differs from the show event only in its name and log word, and carries no price.
    ReportOffer("fb_mobile_offer_purchase", "purchase", contentId, contentType, autoShow);
}

void FacebookManager::LogPurchasedEvent(const std::string& contentId, const std::string& contentType, int numItems,
                                        const std::string& currency, float price) {
    // LogPurchase is a call of its own with price and currency as arguments, so this bypasses
    // Report and has to repeat its check.
    if (!Inited())
        return;
    Provided<AnalyticsClient>().LogPurchase(price, currency,
                                            {{"fb_num_items", numItems},
                                             {"fb_content_type", contentType},
                                             {"fb_content_id", contentId},
                                             {"fb_currency", currency}});
    DebugManager::LogMessage(Log::FB,
                             fmt::format("log purchased, content = {}, contentType = {}, currency = {}, price = {}",
                                         contentId, contentType, currency, price));
}

void FacebookManager::LogMovieStartEvent() {
    Report("fb_mobile_movie_start", {}, "log intro movie start");
}

void FacebookManager::LogMovieSeenEvent() {
    Report("fb_mobile_movie_seen", {}, "log intro movie seen");
}

void FacebookManager::LogMovieSkipEvent(int skipTime) {
    // The skip time is sent as fb_skip_step and does not appear in the log line.
    Report("fb_mobile_movie_skip", {{"fb_skip_step", skipTime}}, "log intro movie skip");
}

} // namespace cinderline
