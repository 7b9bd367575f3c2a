#pragma once

#include "engine/audio/SoundEmitter.h"
#include "engine/scene/Singleton.h"

namespace cinderline {

struct AudioBus;

/// The game's one way to the audio engine. Until the banks are loaded, or if they cannot be, it plays nothing.
/// An empty emitter handle is ignored everywhere, since most objects' sounds are optional.
class SoundManager final : public Component, public Singleton<SoundManager> {
public:
    static constexpr int FromStart = -1;

    std::vector<std::string> Banks;
    bool MuteSound = false;
    bool MuteMusic = false;

    Handle<SoundEmitter> LevelMusicEmitter;
    Handle<SoundEmitter> DepotMusicEmitter;
    Handle<SoundEmitter> ClickEmitter;
    Handle<SoundEmitter> DepotAmbienceEmitter;
    Handle<SoundEmitter> MapAmbienceEmitter;
    Handle<SoundEmitter> BuyErrorEmitter;
    Handle<SoundEmitter> BuyCompleteEmitter;
    Handle<SoundEmitter> UpgradeCompleteEmitter;
    Handle<SoundEmitter> OpenDepotEmitter;
    Handle<SoundEmitter> StartGameEmitter;
    Handle<SoundEmitter> WinJingleEmitter;
    Handle<SoundEmitter> LoseJingleEmitter;
    Handle<SoundEmitter> TrainAbilityEmitter;
    Handle<SoundEmitter> EnemiesAttackEmitter;
    Handle<SoundEmitter> AbilityUpgradeEmitter;
    Handle<SoundEmitter> AbilityAddEmitter;
    Handle<SoundEmitter> WeaponAddEmitter;
    Handle<SoundEmitter> CarriageAddEmitter;
    Handle<SoundEmitter> AbilityRemoveEmitter;
    Handle<SoundEmitter> WeaponRemoveEmitter;
    Handle<SoundEmitter> TrainSwipeEmitter;
    Handle<SoundEmitter> WeaponUpgradeEmitter;
    Handle<SoundEmitter> PopupShowEmitter;
    Handle<SoundEmitter> PopupHideEmitter;
    Handle<SoundEmitter> SettingsClickEmitter;
    Handle<SoundEmitter> AbilityShieldEmitter;
    Handle<SoundEmitter> AbilityRepairEmitter;
    Handle<SoundEmitter> AbilityIceEmitter;
    Handle<SoundEmitter> AbilityLightEmitter;
    Handle<SoundEmitter> AbilityFireEmitter;
    Handle<SoundEmitter> ExtinguisherEmitter;

    /// Whether the banks are loaded and sounds may be played.
    static bool Inited();
    static void LogMessage(const std::string& text);

    Routine LoadSoundBanks();

    /// `position` is in milliseconds.
    void Play(const Handle<SoundEmitter>& emitter, int position = FromStart);
    void Stop(const Handle<SoundEmitter>& emitter);
    void Click();
    int GetPlayPosition(const Handle<SoundEmitter>& emitter) const;
    void PauseMusic(const Handle<SoundEmitter>& emitter, bool state);
    /// Cuts off everything on the sound bus.
    void StopAllEvents();
    /// The sound bus and the jingles.
    void StopAll();

    void LoadSettings();
    /// Changes the record in memory; it is stored with the next save.
    void SaveSettings() const;
    void SetMuteSound(bool value);
    void SetMuteMusic(bool value);
    void SetPauseSound(bool value);
    void SetPauseMusic(bool value);

    /// The bus "sound" or "music"; null for any other name, and before the banks are loaded.
    AudioBus* GetBus(std::string_view name) const;

    void Describe(Fields& fields) override;
    void AppPaused(bool paused) override;

private:
    bool IsPlaying(const Handle<SoundEmitter>& emitter) const;
    void SetBusMuted(std::string_view name, bool muted);

    bool _inited = false;
};

} // namespace cinderline
