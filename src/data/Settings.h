#pragma once

#include <algorithm>

namespace cinderline {

enum class SettingsFlag { MusicMuted = 1, SoundMuted = 2, NotificationsMuted = 4 };

/// The game's switches, saved as one integer of `SettingsFlag` bits.
class Settings {
public:
    int Game() const { return _game; }
    void SetGame(int bits) { _game = std::max(bits, 0); }

    bool Has(SettingsFlag flag) const { return (_game & static_cast<int>(flag)) != 0; }

    void Set(SettingsFlag flag, bool on) {
        const int bit = static_cast<int>(flag);
        _game = on ? _game | bit : _game & ~bit;
    }

private:
    int _game = 0;
};

} // namespace cinderline
