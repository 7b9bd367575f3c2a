#pragma once

#include "platform/UrlOpener.h"

namespace cinderline {

/// Opens web and mail addresses through xdg-open.
class DesktopUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

} // namespace cinderline
