#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Singleton.h"
#include "platform/backend/BackendClient.h"
#include "services/telemetry/BIEvent.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace cinderline {

/// The game's link to its backend: keeps the connection up, and queues telemetry events until it is.
/// The queue lives in memory only. For the main thread; only the client's callbacks come from others.
class CelvoManager final : public Component, public Singleton<CelvoManager> {
public:
    /// Starts connecting, and from then on reconnects whenever need be.
    void Initialize();

    bool CelvoInited() const { return _inited; }
    bool CelvoConnected() const { return _connected; }
    bool CelvoLogined() const { return _logined; }
    bool CelvoPaused() const { return _suspended; }

    /// Safe on any thread.
    void EnqueueEvent(BIEvent event);

    // A `time` is the `RealTime()` at which the measured stretch began. These are in CelvoManagerEvents.cpp.
    void SendUserCreated();
    void SendUserSignIn();
    void SendTutorialStep(int stepNum, const std::string& stepName, double time);
    void SendTutorialStepSkip(int stepNum, const std::string& stepName);
    void SendMovie(int seconds);
    void SendBattleStart(const std::string& battleUid);
    void SendBattleEnd(const std::string& battleUid, bool isReset, const BattleStats& battleStats);
    void SendItemTransaction(const std::string& transactionUid, TransactionType transactionType,
                             TransactionReason reason, ItemType itemType, const std::string& itemName,
                             int itemIncomeAmount, int itemAmount);
    /// Leaves out empty texts, prices that are not above 0 and an unknown category.
    void SendItemBoughtForMoney(const std::string& purchaseId, const std::string& transactionUid,
                                const std::string& storeUid, const std::string& currency, float purchasePrice,
                                PurchaseCategoryType purchaseCategory, const std::string& purchaseName,
                                PurchaseStepType purchaseStep, float purchasePriceUSD);
    /// `showType` says that the offer opened by itself.
    void SendOfferState(const std::string& offerName, const std::string& offerUid, OfferEventType offerEventType,
                        OfferType offerCategory, double time, bool showType);
    void SendWindowClose(WindowType windowType, double time);
    void SendScreenChange(GlobalWindowState screenName, double time);
    void SendLoadingStep(LoadingStep stepName, bool stepResult, double time);
    void SendPushSent(PushType type);

    void Update() override;
    void AppPaused(bool paused) override;
    void AppQuit() override;

private:
    Routine CheckConnection();
    Routine InitCelvo();
    Routine OpenEnvironment();
    Routine SignInCelvo();
    Routine Resume();
    /// Lets the connection routine try again once the wait is over.
    Routine RetryLater();
    Routine DisposeCelvo();
    std::future<void> BeginDispose();
    void EndDispose(std::future<void> disposal);
    void MarkSignedIn();
    void CelvoStateChanged(BackendState state, bool suspended);

    /// Held by a drain from start to end, so that the events of one hand-over stay together.
    std::mutex _queueLock;
    std::deque<BIEvent> _executionQueue;
    std::optional<std::string> _kernelSessionUid;
    std::optional<DateTime> _lastPausedTime;
    double _loadTime = 0;
    /// After a failed sign-in the client is given up, and a new one tried after a wait that doubles with each failure.
    static constexpr float FirstRetryWait = 2;
    float _retryWait = FirstRetryWait;
    bool _firstInit = true;
    bool _internetConnected = false;
    bool _needReconnect = true;
    /// An init, a resume or a disposal is under way.
    bool _busy = false;
    bool _inited = false;

    // The client's own thread writes these three.
    std::atomic<bool> _connected = false;
    std::atomic<bool> _logined = false;
    std::atomic<bool> _suspended = false;

    /// Last, so that it has stopped calling back before anything else goes.
    std::unique_ptr<BackendClient> _sdk;
};

} // namespace cinderline
