/*
 * Keeps a backend client signed in and feeds it the queued events. The CheckConnection routine
 * loops for as long as the component runs: it opens a client through InitCelvo, signs in again
 * when only the login was lost, and idles while _needReconnect is false. A failed first sign-in
 * disposes of the client, and RetryLater sets the loop going again. Client callbacks change only
 * the atomic flags, which Update and the loop read on their next turn.
 */
#include "services/CelvoManager.h"

#include "data/LoadManager.h"
#include "data/records/ConfigData.h"
#include "engine/content/ComponentType.h"
#include "engine/core/Clock.h"
#include "platform/DeviceInformation.h"
#include "services/Await.h"
#include "services/DebugManager.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

constexpr const char* PlatformName = "android";
constexpr RealSeconds CheckInterval{1};
constexpr RealSeconds IdleCheckInterval{3};
constexpr RealSeconds ResumeSettleTime{0.5F};
constexpr float LongestRetryWait = 60;
/// After longer than this in the background the backend has dropped the session.
constexpr std::chrono::seconds SessionLifetime{1500};

template <class... Args>
void LogMessage(fmt::format_string<Args...> format, Args&&... args) {
    DebugManager::LogMessage(Log::Celvo, fmt::format(format, std::forward<Args>(args)...));
}

void SdkConsoleLogger(BackendLogType type, std::string_view category, std::string_view description) {
    LogMessage("[{}] {} :: {}", NameOf(type), category, description);
}

BackendSettings ClientSettings() {
    BackendSettings settings{.ClientVersion = Provided<AppInformation>().Version, .PlatformName = PlatformName};
    // Without a config the key, title and endpoint keep the defaults of BackendSettings.
    if (const ConfigData* config = LoadManager::Config()) {
        settings.SecretKey = config->celvoSecret;
        settings.TitleId = config->celvoTitleId;
        settings.Endpoint = config->celvoEndPoint;
    }
    return settings;
}

} // namespace

CINDERLINE_COMPONENT(CelvoManager);

void CelvoManager::Initialize() {
    _loadTime = RealTime();
    StartRoutine(CheckConnection());
}

void CelvoManager::EnqueueEvent(BIEvent event) {
    const std::scoped_lock lock(_queueLock);
    _executionQueue.push_back(std::move(event));
}

void CelvoManager::Update() {
    // Events stay queued while any of these conditions holds. _inited also guarantees that _sdk
    // exists.
    if (!_internetConnected || _busy || !_inited || _suspended || !_connected || !_logined)
        return;
    const std::scoped_lock lock(_queueLock);
    // An event is popped only after the client has taken it, so one that throws stays at the
    // front. Stamping here gives events queued before the sign-in the session known now. Nothing
    // called in this loop may enqueue an event, since the mutex is not recursive.
    for (; !_executionQueue.empty(); _executionQueue.pop_front()) {
        BIEvent& event = _executionQueue.front();
        event.Stamp(_kernelSessionUid);
        const std::string json = event.GetJson();
        LogMessage("{}: {}", event.type, json);
        _sdk->AddTelemetryEvent(json);
    }
}

Routine CelvoManager::CheckConnection() {
    auto lastSeen = NetworkReachability::NotReachable;
    for (;;) {
        // Waiting at the top means that no continue below can spin within a frame.
        co_await CheckInterval;
        while (!_needReconnect)
            co_await IdleCheckInterval;

        const NetworkReachability reachability = Provided<DeviceInformation>().Reachability();
        _internetConnected = reachability != NetworkReachability::NotReachable;
        if (std::exchange(lastSeen, reachability) != reachability)
            LogMessage("device internet state {}", NameOf(reachability));
        if (!_internetConnected || _connected || _suspended)
            continue;

        // An exception that left this loop would end all reconnecting, so it is logged and the
        // next pass tries again.
        try {
            if (!_inited)
                co_await InitCelvo();
            // Signing in to a client that is not set up would look like a connection and end the retries.
            if (_inited && !_logined)
                co_await SignInCelvo();
        } catch (const std::exception& failure) {
            LogMessage("connection error: {}", failure.what());
        }
    }
}

Routine CelvoManager::InitCelvo() {
    if (_busy)
        co_return;
    LogMessage("init..");
    _busy = true;
    // _busy has to be cleared on failure too, or each later init would return at its first check.
    try {
        co_await OpenEnvironment();
    } catch (...) {
        _busy = false;
        throw;
    }
    _busy = false;

    // The environment opened but the sign-in failed. RetryLater is started rather than awaited, so
    // CheckConnection returns to its loop and idles there until the wait is over.
    if (_inited && !_logined) {
        co_await DisposeCelvo();
        StartRoutine(RetryLater());
        co_return;
    }
    LogMessage("init done");
    // Reports only the first attempt that gets this far, with a false result if the environment
    // was not ready.
    if (std::exchange(_firstInit, false))
        SendLoadingStep(LoadingStep::CelvoConnect, _inited, _loadTime);
}

Routine CelvoManager::RetryLater() {
    // The waits run 2, 4, 8, 16, 32 and then 60 seconds, as 64 is capped. MarkSignedIn sets the
    // wait back to 2.
    co_await RealSeconds{_retryWait};
    _retryWait = std::min(_retryWait * 2, LongestRetryWait);
    _needReconnect = true;
}

Routine CelvoManager::OpenEnvironment() {
    _sdk = Provided<BackendClientFactory>().Create(ClientSettings(), SdkConsoleLogger);
    _sdk->SetStateCallback(std::bind_front(&CelvoManager::CelvoStateChanged, this));

    auto facts = _sdk->RegisterFactsService();
    co_await Finished(facts);
    // get rethrows a failure of the task, which passes through InitCelvo to the log in
    // CheckConnection.
    facts.get();

    auto environment = _sdk->RequestEnvironment();
    co_await Finished(environment);
    _inited = environment.get() == EnvironmentStatus::Ready;
    if (_inited)
        co_await SignInCelvo();
}

Routine CelvoManager::SignInCelvo() {
    auto session = _sdk->SignInByDevice(Provided<DeviceInformation>().Facts().UniqueIdentifier);
    co_await Finished(session);
    try {
        _kernelSessionUid = session.get();
        MarkSignedIn();
        LogMessage("sign in done, sessionId {}", *_kernelSessionUid);
    } catch (const BackendError& error) {
        // Counts as success, but brings no new session id, so _kernelSessionUid keeps what it had.
        if (error.Message().find("already signed in") != std::string::npos) {
            MarkSignedIn();
        } else {
            LogMessage("sign in error: {} :: {}", error.Code(), error.Message());
            _logined = false;
        }
    }
}

// The client may go offline again at any moment. Asking after the flags are set means that either the question or
// the callback sees it; signed in but not connected is a state that nothing would get us out of.
void CelvoManager::MarkSignedIn() {
    _logined = true;
    _connected = true;
    if (_sdk->State() != BackendState::Online) {
        _connected = false;
        _logined = false;
    } else {
        _retryWait = FirstRetryWait;
    }
}

void CelvoManager::CelvoStateChanged(BackendState state, bool suspended) {
    LogMessage("change state, {}, suspended {}", NameOf(state), BoolText(suspended));
    // Cleared before _connected, so that a pass of CheckConnection that sees the lost connection
    // also sees the lost login. Coming online does not set it; that is left to MarkSignedIn.
    if (state != BackendState::Online)
        _logined = false;
    _connected = state == BackendState::Online;
    _suspended = suspended;
}

// A resume without an earlier pause, or before a client exists, does nothing.
void CelvoManager::AppPaused(bool paused) {
    if (paused) {
        _lastPausedTime = Now();
        if (_inited)
            _sdk->SetInBackground(true);
    } else if (_lastPausedTime && _sdk) {
        StartRoutine(Resume());
    }
}

Routine CelvoManager::Resume() {
    // Holds back Update until the state of the session is known.
    _busy = true;
    if (Now() - *_lastPausedTime > SessionLifetime)
        _logined = false;
    if (_inited)
        _sdk->SetInBackground(false);
    co_await ResumeSettleTime;

    // The settle time lets the client report a lost connection first. Clearing _connected gets
    // CheckConnection past its early continue, and _needReconnect ends its idling.
    if (!_connected || _sdk->State() != BackendState::Online || !_logined) {
        LogMessage("reinit after disconnect in background");
        _connected = false;
        _logined = false;
        _needReconnect = true;
    }
    _busy = false;
}

// No frame follows, so a step that is under way could never end: there is nothing to wait for but the client.
void CelvoManager::AppQuit() {
    StopAllRoutines();
    if (_busy)
        LogMessage("busy timeout on dispose");
    // EndDispose calls get on the future, which here blocks until the client has finished.
    if (_inited)
        EndDispose(BeginDispose());
}

Routine CelvoManager::DisposeCelvo() {
    auto disposal = BeginDispose();
    co_await Finished(disposal);
    EndDispose(std::move(disposal));
}

std::future<void> CelvoManager::BeginDispose() {
    LogMessage("dispose");
    // Detached first, so that a late state change cannot set flags that EndDispose clears.
    _sdk->SetStateCallback({});
    _needReconnect = false;
    _busy = true;
    return _sdk->Dispose();
}

// The flags are cleared before get, so a disposal that fails still leaves the way open for a new
// client.
void CelvoManager::EndDispose(std::future<void> disposal) {
    _inited = false;
    _connected = false;
    _logined = false;
    _suspended = false;
    _busy = false;
    try {
        disposal.get();
    } catch (const BackendError& error) {
        LogMessage("dispose error: {} :: {} :: {}", error.Code(), error.Message(), error.what());
    }
}

} // namespace cinderline
