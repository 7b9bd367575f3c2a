/*
 * Reads every bank file at construction and links its events to their buses, so that a mistake in
 * the content shows up before anything plays. Each event is held through one shared object by both
 * its bank and the path index, so a lookup by path and a walk through the bank reach the same
 * state, such as whose turn it is among the clips.
 */
#include "engine/audio/SoundCatalog.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Fields.h"

namespace cinderline {
namespace {

void FailUnknown(const Value& name, const auto& known) {
    std::string choices;
    for (const auto& entry : known)
        choices.append(choices.empty() ? "" : ", ").append(entry.first);
    name.Fail("\"" + name.AsText() + "\" is not one of " + choices);
}

SoundEvent ReadEvent(const std::string& path, const Value& value, const std::filesystem::path& root) {
    SoundEvent event{.Path = path};
    // The event's own path is its default sound: ui/click would play audio/sounds/ui/click.ogg.
    std::vector<std::string> sounds{path};
    bool stream = false;

    Fields fields(value);
    event.Describe(fields);
    fields("Sounds", sounds);
    fields("Stream", stream);
    fields.Finish();

    if (sounds.empty())
        fields.Fail("Sounds", "expected at least one sound");
    for (const std::string& sound : sounds) {
        const std::string file = "audio/sounds/" + sound + ".ogg";
        // Only the file's presence is checked here; whether it decodes shows when it is loaded.
        if (!std::filesystem::is_regular_file(root / file))
            value.Fail("there is no sound content/" + file);
        event.Clips.push_back({.File = root / file, .Stream = stream});
    }
    return event;
}

} // namespace

SoundCatalog::SoundCatalog(const ContentLibrary& content) {
    for (const std::string& name : content.List("audio/banks"))
        _banks[name] = ReadBank(content.Load("audio/banks/" + name + ".json"), content.Root());
}

AudioBus* SoundCatalog::FindBus(std::string_view path) {
    const auto bus = _buses.find(path);
    return bus == _buses.end() ? nullptr : &bus->second;
}

const SoundCatalog::Bank* SoundCatalog::FindBank(std::string_view name) const {
    const auto bank = _banks.find(name);
    return bank == _banks.end() ? nullptr : &bank->second;
}

// The reference is to the catalog's own entry, so copy the pointer to keep the event beyond the
// catalog's life.
const std::shared_ptr<SoundEvent>& SoundCatalog::GetEvent(const Value& path) const {
    if (!_events.contains(path.AsText()))
        FailUnknown(path, _events);
    return _events.at(path.AsText());
}

SoundCatalog::Bank SoundCatalog::ReadBank(const Value& file, const std::filesystem::path& root) {
    Fields fields(file);
    const auto busPath = fields.Take("Bus");
    const auto events = fields.Take("Events");
    fields.Finish();
    // Names the first field that is absent: Bus when both are.
    if (!busPath || !events)
        fields.Fail(busPath ? "Events" : "Bus", "is missing");
    AudioBus* bus = FindBus(busPath->AsText());
    if (!bus)
        FailUnknown(*busPath, _buses);

    Bank bank;
    for (const auto& [path, value] : events->Members()) {
        const auto& event = bank.emplace_back(std::make_shared<SoundEvent>(ReadEvent(path, value, root)));
        // The pointer stays good because map nodes do not move and the catalog cannot be copied.
        event->Bus = bus;
        // The index spans all banks, so emplace refuses a path that an earlier bank has already
        // taken.
        if (!_events.emplace(path, event).second)
            value.Fail("is already in another bank");
    }
    return bank;
}

} // namespace cinderline
