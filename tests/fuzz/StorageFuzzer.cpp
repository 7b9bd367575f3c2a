// Feeds any bytes to the saved game's reader, then loads what it accepts the way the game does at start-up and
// assembles the depot's train from it. Whatever the bytes: no crash, no hang, an unreadable text is kept aside, and
// every record that is read or saved reads back as itself.

#include "data/LoadManager.h"
#include "data/StorageManager.h"
#include "data/StorageText.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Random.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "platform/Preferences.h"

#include <cstdio>
#include <cstdlib>

namespace cinderline {
namespace {

/// Each save would otherwise sync a file to the disk.
class MemoryPreferences final : public Preferences {
public:
    bool HasKey(std::string_view key) const override { return _values.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        const auto found = _values.find(key);
        return found == _values.end() ? std::string(fallback) : found->second;
    }
    int GetInt(std::string_view key, int fallback) const override {
        const auto found = _values.find(key);
        return found == _values.end() ? fallback : std::atoi(found->second.c_str());
    }
    void SetString(std::string_view key, std::string_view value) override { _values[std::string(key)] = value; }
    void SetInt(std::string_view key, int value) override { _values[std::string(key)] = std::to_string(value); }
    void DeleteKey(std::string_view key) override { _values.erase(std::string(key)); }
    bool Commit() override { return true; }
    std::optional<std::filesystem::path> KeepAside(std::string_view, std::string_view text) override {
        KeptAside.emplace_back(text);
        return "kept";
    }

    std::vector<std::string> KeptAside;

private:
    std::map<std::string, std::string, std::less<>> _values;
};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "FAULT: %s\n", what.c_str());
    std::abort();
}

/// A saved game without its player id, which is new in every run.
std::string WithoutUid(std::string text, const Storage& storage) {
    const std::string& uid = storage.Player.Uid();
    if (const auto at = text.find(uid); at != std::string::npos)
        text.erase(at, uid.size());
    return text;
}

void CheckReadsBack(const Storage& storage) {
    const std::string written = WriteStorage(storage);
    const auto again = ReadStorage(written);
    if (!again)
        Fail("a saved game cannot be read back: " + written);
    if (WithoutUid(WriteStorage(*again), *again) != WithoutUid(written, storage))
        Fail("a saved game reads back as another: " + written);
}

/// The real content, loaded once, and everything the managers lean on.
struct World {
    World() {
        _log.emplace([](const LogEntry& entry) {
            if (entry.Kind == LogKind::Exception)
                Fail("logged exception: " + entry.Message);
        });
        Routine loading = LoadManager::Initialize(Scene.Root().AddChild("Pools"));
        for (const bool stopped = false; loading.Resume(stopped);) {
        }
        if (!LoadManager::Config())
            Fail("the content did not load");
    }

    VirtualClock Time;
    Random Dice{1};
    GuidSource Guids{1};
    ContentLibrary Content{CINDERLINE_CONTENT_DIR};
    SpriteLibrary Sprites{CINDERLINE_ART_DIR};
    FontLibrary Fonts;
    Audio Sound{Content, SilentOutput()};
    MemoryPreferences Prefs;
    Provide<Clock> ProvidedClock{Time};
    Provide<Random> ProvidedRandom{Dice};
    Provide<GuidSource> ProvidedGuids{Guids};
    Provide<ContentLibrary> ProvidedContent{Content};
    Provide<SpriteLibrary> ProvidedSprites{Sprites};
    Provide<FontLibrary> ProvidedFonts{Fonts};
    Provide<Audio> ProvidedSound{Sound};
    Provide<Preferences> ProvidedPrefs{Prefs};
    cinderline::Scene Scene;

private:
    std::optional<EngineLog::Subscription> _log;
};

/// What the depot asks of the record when it assembles the train and its screens.
void AssembleDepot() {
    Player& player = StorageManager::Player();
    constexpr int SomeWeaponSlots = 6;
    constexpr int SomeAbilitySlots = 4;
    const int parts = std::max<int>(1, static_cast<int>(std::ssize(player.Train)));
    for (int slot = 0; slot < parts; ++slot) {
        StorageManager::LoadTrainPartId(slot);
        StorageManager::LoadWeapons(slot, SomeWeaponSlots);
    }
    StorageManager::LoadAbilities(SomeAbilitySlots);
    StorageManager::GetLevel(player.CurrentGameLevel());
    StorageManager::GetCurrentOffer();
    StorageManager::CheckOfferPopup();
    StorageManager::GetBonus(BonusType::OutOfFuel);
}

} // namespace
} // namespace cinderline

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace cinderline;
    static World world;
    const std::string text(reinterpret_cast<const char*>(bytes), size);

    const auto read = ReadStorage(text);
    if (read)
        CheckReadsBack(*read);

    world.Prefs.KeptAside.clear();
    world.Prefs.SetString("Storage", text);
    StorageManager::Clear();
    StorageManager::LoadStorage();
    const bool keptAside = world.Prefs.KeptAside.size() == 1 && world.Prefs.KeptAside.front() == text;
    if (!text.empty() && read.has_value() == keptAside)
        Fail(read ? "a readable text was kept aside" : "an unreadable text was not kept aside");
    AssembleDepot();
    if (!StorageManager::SaveStorage())
        Fail("the record was not saved");
    CheckReadsBack(StorageManager::Storage());
    return 0;
}
