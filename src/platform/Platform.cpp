/*
 * Creates the platform's services together and polls the ones that need regular attention. Each
 * Service pairs an object with the scope that provides it, so building the Services struct puts
 * all of them in place and destroying it takes them down in reverse order. Poll runs payments, the
 * push inbox and notifications from the caller's loop.
 */
#include "platform/Platform.h"

#include "engine/core/Clock.h"
#include "engine/core/EngineLog.h"
#include "platform/DataFolderLock.h"
#include "platform/DebugPanel.h"
#include "platform/DesktopDevice.h"
#include "platform/DesktopUrlOpener.h"
#include "platform/FileAnalyticsClient.h"
#include "platform/FilePreferences.h"
#include "platform/SandboxPaymentService.h"
#include "platform/backend/DesktopBackendFactory.h"
#include "platform/notifications/DesktopNotificationDisplay.h"
#include "platform/notifications/DesktopNotificationScheduler.h"
#include "platform/push/InboxPushClient.h"
#include "platform/web/HttpWebRequests.h"

namespace cinderline {
namespace {

constexpr const char* ProductName = "Cinderline";
constexpr double InboxCheckSeconds = 1;

#ifdef NDEBUG
constexpr bool IsDevelopmentBuild = false;
#else
constexpr bool IsDevelopmentBuild = true;
#endif

/// A `Real` that is provided as the `Interface`.
template <class Interface, class Real = Interface>
struct Service {
    template <class... Args>
    explicit Service(Args&&... args) : Object{std::forward<Args>(args)...} {}

    Real Object;
    // Declared after Object, so that it is made from a finished object and ends before that object
    // is destroyed.
    Provide<Interface> Scope{Object};
};

std::unique_ptr<NotificationDisplay> MakeNotificationDisplay(const PlatformOptions& options) {
    if (!options.UseDesktopNotifications)
        return nullptr;
    return std::make_unique<DesktopNotificationDisplay>(ProductName, options.IconFolder);
}

} // namespace

// Members are built in the order they are declared, and later ones use Options, Folder and User,
// so those must stay above them.
struct Platform::Services {
    explicit Services(const PlatformOptions& options) : Options(options) {}

    // A copy, because Folder refers into it for as long as the services live.
    const PlatformOptions Options;
    const std::filesystem::path& Folder = Options.DataFolder;
    // Comes before the services, so none of them is built if the lock throws, and it is destroyed
    // only after they are gone.
    DataFolderLock Lock{Folder};

    Service<AppInformation> App{ProductName, Options.AppVersion, IsDevelopmentBuild, Folder};
    // A malformed file throws here, before the preferences are opened; the members built so far,
    // the lock among them, are then destroyed.
    Service<LocalSettings> Settings{LocalSettings::Load(Folder)};
    const LocalSettings& User = Settings.Object;

    Service<Preferences, FilePreferences> Prefs{Folder};
    Service<DeviceInformation, DesktopDevice> Device{Folder, Options.GraphicsName, User.NamesAnotherMachine()};
    Service<BackendClientFactory, DesktopBackendFactory> Backend{Folder, User};
    Service<AnalyticsClient, FileAnalyticsClient> Analytics{Folder};
    Service<PaymentService, SandboxPaymentService> Payment;
    Service<NotificationScheduler, DesktopNotificationScheduler> Notifications{MakeNotificationDisplay(Options)};
    Service<PushClient, InboxPushClient> Push{Folder};
    Service<LocationService, FixedLocationService> Location{User.location};
    Service<WebRequests, HttpWebRequests> Web{User.certificateFile};
    Service<UrlOpener, DesktopUrlOpener> Urls;
    Service<DebugPanel> Panel{User.debugEntryCode};
};

Platform::Platform(const PlatformOptions& options) : _services(std::make_unique<Services>(options)) {}

// Defined where Services is complete, which the unique_ptr needs in order to delete it.
Platform::~Platform() = default;

bool Platform::Poll() {
    Guarded([&] { _services->Payment.Object.Poll(); });
    if (RealTime() >= _nextInboxCheck) {
        // Moved on before the inbox is read, so a failing read also waits its turn. It counts from
        // the present: a check at 10.3 makes the next due at 11.3, and a pause until 50 brings one
        // check, not forty.
        _nextInboxCheck = RealTime() + InboxCheckSeconds;
        Guarded([&] { _services->Push.Object.Poll(); });
    }
    return _services->Notifications.Object.Poll(_minimised);
}

} // namespace cinderline
