/*
 * Loads the sound banks, plays and stops emitters, and applies the player's mute and pause
 * switches to two buses of the audio engine. LoadSoundBanks is the gate: until it has set _inited,
 * Play returns early, IsPlaying is false and GetBus gives null, so the methods built on them have
 * no effect. The mute choices are held in MuteSound and MuteMusic, go to the settings record
 * through SaveSettings and reach the engine through SetBusMuted.
 */
#include "services/SoundManager.h"

#include "data/Settings.h"
#include "data/StorageManager.h"
#include "engine/audio/Audio.h"
#include "engine/content/ComponentType.h"
#include "engine/core/Clock.h"
#include "services/CelvoManager.h"
#include "services/DebugManager.h"

namespace cinderline {
namespace {

constexpr std::string_view SoundBusName = "sound";
constexpr std::string_view MusicBusName = "music";

} // namespace

CINDERLINE_COMPONENT(SoundManager);

// A scene without a SoundManager counts as not loaded, so this can be asked before the component
// exists.
bool SoundManager::Inited() {
    const SoundManager* manager = Find();
    return manager && manager->_inited;
}

void SoundManager::LogMessage(const std::string& text) {
    DebugManager::LogMessage(Log::FMOD, text);
}

Routine SoundManager::LoadSoundBanks() {
    // Taken before the first bank is requested, so that the reported step covers the whole load.
    const double startTime = RealTime();
    Audio& audio = Provided<Audio>();
    for (const std::string& bank : Banks)
        audio.LoadBank(bank);
    // All banks are requested first and then polled together, once a frame. The wait comes before
    // the test, so at least one frame passes even if nothing is loading any more.
    do {
        co_await NextFrame{};
    } while (audio.IsLoading());
    // The end of loading does not mean success, so the outcome is asked for separately; if it is
    // false, the manager stays silent.
    _inited = audio.HasBanksLoaded();
    // The proving ground plays sound without the services around it.
    if (CelvoManager* backend = CelvoManager::Find())
        backend->SendLoadingStep(LoadingStep::SoundBanks, _inited, startTime);
}

void SoundManager::Play(const Handle<SoundEmitter>& emitter, int position) {
    if (!_inited || !emitter)
        return;
    LogMessage("play: " + emitter->EventPath());
    // Any negative position means the start: the default FromStart, -1, becomes 0, while 1500
    // stays 1500 milliseconds.
    emitter->Play(std::max(position, 0));
}

void SoundManager::Stop(const Handle<SoundEmitter>& emitter) {
    // An emitter that is not playing is neither stopped nor logged, so callers need not check
    // first.
    if (!IsPlaying(emitter))
        return;
    LogMessage("stop: " + emitter->EventPath());
    emitter->Stop();
}

void SoundManager::Click() {
    Play(ClickEmitter);
}

int SoundManager::GetPlayPosition(const Handle<SoundEmitter>& emitter) const {
    // An empty handle reads as 0, which Play takes as the start, so the result can be passed back
    // to Play as it is.
    return emitter ? emitter->Position() : 0;
}

void SoundManager::PauseMusic(const Handle<SoundEmitter>& emitter, bool state) {
    if (!IsPlaying(emitter))
        return;
    LogMessage((state ? "pause: " : "unpause: ") + emitter->EventPath());
    emitter->SetPaused(state);
}

void SoundManager::StopAllEvents() {
    if (const AudioBus* bus = GetBus(SoundBusName))
        Provided<Audio>().StopAll(*bus);
}

void SoundManager::StopAll() {
    StopAllEvents();
    Stop(WinJingleEmitter);
    Stop(LoseJingleEmitter);
}

/// The buses are touched only when a switch changes, so until then they keep the audio engine's defaults.
void SoundManager::LoadSettings() {
    // Call this after the banks are loaded. Earlier there is no bus to mute, yet MuteSound would
    // take the stored value, and a later call would see no change and leave the bus alone.
    if (const bool muted = StorageManager::Settings().Has(SettingsFlag::SoundMuted); muted != MuteSound) {
        MuteSound = muted;
        SetBusMuted(SoundBusName, muted);
    }
    if (const bool muted = StorageManager::Settings().Has(SettingsFlag::MusicMuted); muted != MuteMusic) {
        MuteMusic = muted;
        SetBusMuted(MusicBusName, muted);
    }
}

void SoundManager::SaveSettings() const {
    StorageManager::Settings().Set(SettingsFlag::SoundMuted, MuteSound);
    StorageManager::Settings().Set(SettingsFlag::MusicMuted, MuteMusic);
}

void SoundManager::SetMuteSound(bool value) {
    // The field has to change before SaveSettings, which writes whatever both fields hold at that
    // moment.
    MuteSound = value;
    SaveSettings();
    // Comes before the bus is touched, so the click is started under the old mute state.
    Play(SettingsClickEmitter);
    SetBusMuted(SoundBusName, value);
}

void SoundManager::SetMuteMusic(bool value) {
    MuteMusic = value;
    SaveSettings();
    Play(SettingsClickEmitter);
    SetBusMuted(MusicBusName, value);
}

// Pausing is separate from muting and is not saved: a muted bus that is paused and resumed is
// still muted.
void SoundManager::SetPauseSound(bool value) {
    if (AudioBus* bus = GetBus(SoundBusName))
        bus->Paused = value;
}

void SoundManager::SetPauseMusic(bool value) {
    if (AudioBus* bus = GetBus(MusicBusName))
        bus->Paused = value;
}

AudioBus* SoundManager::GetBus(std::string_view name) const {
    // The catalogue is searched by full path, so "music" is looked up as "bus:/music".
    return _inited ? Provided<Audio>().Catalog().FindBus("bus:/" + std::string(name)) : nullptr;
}

void SoundManager::Describe(Fields& fields) {
    // Every field here goes through Required, but the methods above still test for empty handles,
    // because callers also pass in emitters of their own.
    fields.Required("Banks", Banks);
    fields.Required("LevelMusicEmitter", LevelMusicEmitter);
    fields.Required("DepotMusicEmitter", DepotMusicEmitter);
    fields.Required("ClickEmitter", ClickEmitter);
    fields.Required("DepotAmbienceEmitter", DepotAmbienceEmitter);
    fields.Required("MapAmbienceEmitter", MapAmbienceEmitter);
    fields.Required("BuyErrorEmitter", BuyErrorEmitter);
    fields.Required("BuyCompleteEmitter", BuyCompleteEmitter);
    fields.Required("UpgradeCompleteEmitter", UpgradeCompleteEmitter);
    fields.Required("OpenDepotEmitter", OpenDepotEmitter);
    fields.Required("StartGameEmitter", StartGameEmitter);
    fields.Required("WinJingleEmitter", WinJingleEmitter);
    fields.Required("LoseJingleEmitter", LoseJingleEmitter);
    fields.Required("TrainAbilityEmitter", TrainAbilityEmitter);
    fields.Required("EnemiesAttackEmitter", EnemiesAttackEmitter);
    fields.Required("AbilityUpgradeEmitter", AbilityUpgradeEmitter);
    fields.Required("AbilityAddEmitter", AbilityAddEmitter);
    fields.Required("WeaponAddEmitter", WeaponAddEmitter);
    fields.Required("CarriageAddEmitter", CarriageAddEmitter);
    fields.Required("AbilityRemoveEmitter", AbilityRemoveEmitter);
    fields.Required("WeaponRemoveEmitter", WeaponRemoveEmitter);
    fields.Required("TrainSwipeEmitter", TrainSwipeEmitter);
    fields.Required("WeaponUpgradeEmitter", WeaponUpgradeEmitter);
    fields.Required("PopupShowEmitter", PopupShowEmitter);
    fields.Required("PopupHideEmitter", PopupHideEmitter);
    fields.Required("SettingsClickEmitter", SettingsClickEmitter);
    fields.Required("AbilityShieldEmitter", AbilityShieldEmitter);
    fields.Required("AbilityRepairEmitter", AbilityRepairEmitter);
    fields.Required("AbilityIceEmitter", AbilityIceEmitter);
    fields.Required("AbilityLightEmitter", AbilityLightEmitter);
    fields.Required("AbilityFireEmitter", AbilityFireEmitter);
    fields.Required("ExtinguisherEmitter", ExtinguisherEmitter);
}

void SoundManager::AppPaused(bool paused) {
    // Suspends the engine as a whole and leaves the Paused and Muted switches of the buses
    // unwritten, so the player's choices need no restoring afterwards.
    Provided<Audio>().SetSuspended(paused);
}

bool SoundManager::IsPlaying(const Handle<SoundEmitter>& emitter) const {
    return _inited && emitter && emitter->IsPlaying();
}

void SoundManager::SetBusMuted(std::string_view name, bool muted) {
    if (AudioBus* bus = GetBus(name))
        bus->Muted = muted;
}

} // namespace cinderline
