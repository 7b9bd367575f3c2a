/*
 * Checks the scheme of an address, then hands it to xdg-open without waiting for that program.
 * True therefore means that it was started, not that a page appeared.
 */
#include "platform/DesktopUrlOpener.h"

#include "engine/core/EngineLog.h"

#include <fmt/core.h>
#include <glib.h>

#include <array>

namespace cinderline {

bool DesktopUrlOpener::Open(const std::string& url) {
    // xdg-open would take anything else for a file to run or an option.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        EngineLog::Warning(fmt::format("\"{}\" is not a web or mail address", url));
        return false;
    }
    std::string program = "xdg-open";
    std::string address = url;
    // The argument list needs writable strings and a closing null, hence the local copies.
    std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    g_autoptr(GError) error = nullptr;
    if (g_spawn_async(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, &error))
        return true;
    EngineLog::Warning(fmt::format("Cannot open {}: {}", url, error->message));
    return false;
}

} // namespace cinderline
