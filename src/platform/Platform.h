#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace cinderline {

struct PlatformOptions {
    std::filesystem::path DataFolder;
    std::string AppVersion = CINDERLINE_VERSION;
    /// Off for runs that must not disturb the desktop; the scheduler then reports itself unavailable.
    bool UseDesktopNotifications = false;
    std::filesystem::path IconFolder = CINDERLINE_CONTENT_DIR "/icons";
    std::string GraphicsName = "none";
};

/// The outside world. For as long as it lives it holds the data folder and provides `AppInformation`,
/// `LocalSettings`, `Preferences`, `DeviceInformation`, `BackendClientFactory`, `AnalyticsClient`, `PaymentService`,
/// `NotificationScheduler`, `PushClient`, `LocationService`, `WebRequests`, `UrlOpener` and `DebugPanel`.
/// It needs a provided `Clock` and `GuidSource`, and must outlive the scene.
class Platform {
public:
    /// Throws, with a message for the player, when another game holds the folder or its settings are malformed.
    explicit Platform(const PlatformOptions& options);
    ~Platform();

    void SetMinimised(bool minimised) { _minimised = minimised; }
    /// Once a frame, and now and then while minimised. True when a click on a notification asks for the window.
    bool Poll();

private:
    struct Services;

    std::unique_ptr<Services> _services;
    bool _minimised = false;
    double _nextInboxCheck = 0;
};

} // namespace cinderline
