#pragma once

#include "engine/audio/SoundEvent.h"

#include <map>
#include <memory>

namespace cinderline {

class ContentLibrary;
class Value;

inline constexpr std::string_view SoundBus = "bus:/sound";
inline constexpr std::string_view MusicBus = "bus:/music";

/// The buses, banks and events that content/audio/banks describes. Reading it opens no sound file.
class SoundCatalog {
public:
    using Bank = std::vector<std::shared_ptr<SoundEvent>>;

    explicit SoundCatalog(const ContentLibrary& content);
    SoundCatalog(const SoundCatalog&) = delete;
    SoundCatalog& operator=(const SoundCatalog&) = delete;

    /// Null when there is none.
    AudioBus* FindBus(std::string_view path);
    /// Null when there is none.
    const Bank* FindBank(std::string_view name) const;
    /// An unknown event is reported where its path stands.
    const std::shared_ptr<SoundEvent>& GetEvent(const Value& path) const;

private:
    Bank ReadBank(const Value& file, const std::filesystem::path& root);

    std::map<std::string_view, AudioBus> _buses{{MusicBus, {}}, {SoundBus, {}}};
    std::map<std::string, Bank, std::less<>> _banks;
    std::map<std::string, std::shared_ptr<SoundEvent>> _events;
};

} // namespace cinderline
