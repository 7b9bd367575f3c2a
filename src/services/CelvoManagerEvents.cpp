/*
 * Builds the telemetry events of the game, each a name with a list of keyed contexts. The Send
 * methods read the player and device data they need when called and pass the finished event to
 * EnqueueEvent. Nothing goes out from here: Update stamps the events and hands them to the client
 * once it is signed in. Durations are worked out at the call as well, so time spent in the queue
 * does not lengthen them.
 */
#include "services/CelvoManager.h"

#include "data/StorageManager.h"
#include "engine/core/Clock.h"
#include "platform/DeviceInformation.h"

#include <cmath>

namespace cinderline {
namespace {

using Contexts = std::vector<BIEvent::Context>;

/// Whole seconds, ties to even.
double SecondsSince(double time) {
    // With a start of 10, a clock at 12.5 gives 2 and one at 13.5 gives 4. A start that lies in
    // the future gives 0 instead of a negative time.
    return std::max(0.0, std::nearbyint(RealTime() - time));
}

BIEvent::Context DeviceContext() {
    return {"deviceInfo", DeviceInfo(Provided<DeviceInformation>())};
}

BIEvent::Context TrainContext() {
    return {"trainStats", TrainStats(StorageManager::Player())};
}

// The caller passes battleNum because the start and the end of a battle derive it differently from
// TotalBattles.
Contexts BattleContexts(const std::string& battleUid, int battleNum) {
    const Player& player = StorageManager::Player();
    // Find gives null for a level without an entry, which is then reported as attempt 1.
    const int* attempt = player.BattleAttempts.Find(player.CurrentGameLevel());
    return {{"battleUid", battleUid},
            {"battleNum", battleNum},
            {"battleLevelNum", player.CurrentGameLevel()},
            {"battleLevelAttempt", attempt ? *attempt : 1}};
}

} // namespace

void CelvoManager::SendUserCreated() {
    EnqueueEvent(BIEvent("UserCreated", {DeviceContext()}));
}

void CelvoManager::SendUserSignIn() {
    const int launches = StorageManager::Player().LaunchNumber;
    EnqueueEvent(BIEvent("UserSignIn", {{"sessionNumber", launches}, DeviceContext(), TrainContext()}));
}

void CelvoManager::SendTutorialStep(int stepNum, const std::string& stepName, double time) {
    EnqueueEvent(BIEvent(
        "TutorialStep",
        {{"completedStepNum", stepNum}, {"completedStepName", stepName}, {"completedStepTime", SecondsSince(time)}}));
}

// Carries no duration, and its keys differ from those of a completed step, so the two kinds cannot
// be mixed up by key.
void CelvoManager::SendTutorialStepSkip(int stepNum, const std::string& stepName) {
    EnqueueEvent(BIEvent("TutorialStepSkip", {{"skippedStepNum", stepNum}, {"skippedStepName", stepName}}));
}

void CelvoManager::SendMovie(int seconds) {
    EnqueueEvent(BIEvent("Movie", {{"timeSeen", seconds}}));
}

void CelvoManager::SendBattleStart(const std::string& battleUid) {
    // The battle that starts is not in the total yet: after 7 battles this one is sent as number
    // 8.
    Contexts contexts = BattleContexts(battleUid, StorageManager::Player().TotalBattles() + 1);
    contexts.push_back(TrainContext());
    EnqueueEvent(BIEvent("BattleStart", std::move(contexts)));
}

// Call this after the player's record has taken in the battle. The number, result and reward are
// read from there, and battleNum matches that of SendBattleStart only if TotalBattles has gone up
// by one in between.
void CelvoManager::SendBattleEnd(const std::string& battleUid, bool isReset, const BattleStats& battleStats) {
    const Player& player = StorageManager::Player();
    Contexts contexts = BattleContexts(battleUid, player.TotalBattles());
    // Leaving takes precedence: with isReset set, LastBattleResult is not looked at.
    contexts.push_back({"battleResult", isReset ? "leave" : player.LastBattleResult ? "win" : "lose"});
    contexts.push_back({"battleReward", player.LastBattleSoft});
    contexts.push_back(TrainContext());
    contexts.push_back({"battleStats", battleStats});
    EnqueueEvent(BIEvent("BattleEnd", std::move(contexts)));
}

void CelvoManager::SendItemTransaction(const std::string& transactionUid, TransactionType transactionType,
                                       TransactionReason reason, ItemType itemType, const std::string& itemName,
                                       int itemIncomeAmount, int itemAmount) {
    // The enums are sent as their NameOf text, not as numbers.
    EnqueueEvent(BIEvent("ItemTransaction", {{"transactionUid", transactionUid},
                                             {"transactionType", NameOf(transactionType)},
                                             {"reason", NameOf(reason)},
                                             {"itemType", NameOf(itemType)},
                                             {"itemName", itemName},
                                             {"itemIncomeAmount", itemIncomeAmount},
                                             {"itemAmount", itemAmount}}));
}

void CelvoManager::SendItemBoughtForMoney(const std::string& purchaseId, const std::string& transactionUid,
                                          const std::string& storeUid, const std::string& currency, float purchasePrice,
                                          PurchaseCategoryType purchaseCategory, const std::string& purchaseName,
                                          PurchaseStepType purchaseStep, float purchasePriceUSD) {
    // Only the contexts with something to say are added. With empty texts for store, currency and
    // name, an unknown category and both prices 0, five remain: purchaseId, transactionUid,
    // purchaseStep, purchaseStepNum and trainStats.
    Contexts contexts{{"purchaseId", purchaseId}, {"transactionUid", transactionUid}};
    if (!storeUid.empty())
        contexts.push_back({"storeUid", storeUid});
    if (!currency.empty())
        contexts.push_back({"currency", currency});
    if (purchasePrice > 0)
        contexts.push_back({"purchasePrice", purchasePrice});
    if (purchaseCategory != PurchaseCategoryType::Unknown)
        contexts.push_back({"purchaseCategory", NameOf(purchaseCategory)});
    if (!purchaseName.empty())
        contexts.push_back({"purchaseName", purchaseName});
    contexts.push_back({"purchaseStep", NameOf(purchaseStep)});
    // The step goes out by name and by number, so reordering the enumerators of PurchaseStepType
    // would change the number sent.
    contexts.push_back({"purchaseStepNum", static_cast<int>(purchaseStep)});
    if (purchasePriceUSD > 0)
        contexts.push_back({"purchasePriceUSD", purchasePriceUSD});
    contexts.push_back(TrainContext());
    EnqueueEvent(BIEvent("ItemBoughtForMoney", std::move(contexts)));
}

void CelvoManager::SendOfferState(const std::string& offerName, const std::string& offerUid,
                                  OfferEventType offerEventType, OfferType offerCategory, double time, bool showType) {
    Contexts contexts{{"offerName", offerName},
                      {"offerUid", offerUid},
                      {"offerEventType", NameOf(offerEventType)},
                      {"offerCategory", NameOf(offerCategory)}};
    // The time counts only for an offer that ends here; for other event types the argument is
    // ignored.
    if (offerEventType == OfferEventType::Accept || offerEventType == OfferEventType::Close)
        contexts.push_back({"offerTimeSeconds", SecondsSince(time)});
    // Likewise showType is read only for Show, so a caller may pass either value with the other
    // types.
    if (offerEventType == OfferEventType::Show)
        contexts.push_back({"showType", showType ? "Auto" : "OfferBtn"});
    EnqueueEvent(BIEvent("OfferState", std::move(contexts)));
}

// The time is when the window opened. One opened at 100 and closed at 107.2 is sent with 7
// seconds.
void CelvoManager::SendWindowClose(WindowType windowType, double time) {
    EnqueueEvent(
        BIEvent("WindowClose", {{"windowType", NameOf(windowType)}, {"windowTimeSeconds", SecondsSince(time)}}));
}

void CelvoManager::SendScreenChange(GlobalWindowState screenName, double time) {
    EnqueueEvent(
        BIEvent("ScreenChange", {{"screenName", NameOf(screenName)}, {"screenTimeSeconds", SecondsSince(time)}}));
}

void CelvoManager::SendLoadingStep(LoadingStep stepName, bool stepResult, double time) {
    // Steps that end before the saved game is loaded belong to no launch yet.
    const std::string& launch = StorageManager::SessionUid();
    // The key is present in each event: it stays null until a session uid exists, rather than
    // being left out.
    BIEvent::Context loadingUid{"loadingUid", nullptr};
    if (!launch.empty())
        loadingUid.Content = launch;
    // The result is sent as the number 1 or 0, not as a JSON boolean. InitCelvo uses this method
    // too, with the time at which Initialize ran.
    EnqueueEvent(BIEvent("LoadingStep", {std::move(loadingUid),
                                         {"stepName", NameOf(stepName)},
                                         {"stepResult", stepResult ? 1 : 0},
                                         {"stepTime", SecondsSince(time)}}));
}

void CelvoManager::SendPushSent(PushType type) {
    // Only the number of the type is sent, without its name, so the values of PushType must stay
    // stable for events to remain comparable.
    EnqueueEvent(BIEvent("PushSent", {{"pushType", static_cast<int>(type)}}));
}

} // namespace cinderline
