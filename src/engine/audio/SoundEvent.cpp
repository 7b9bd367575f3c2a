/*
 * Reads an event's playback settings and checks each range after reading, so that Voice can use
 * them unchecked.
 */
#include "engine/audio/SoundEvent.h"

#include "engine/content/Fields.h"

namespace cinderline {

void SoundEvent::Describe(Fields& fields) {
    for (const auto& [name, share] : {std::pair{"Volume", &Volume}, {"Ducking", &Ducking}}) {
        fields(name, *share);
        if (*share < 0 || *share > 1)
            fields.Fail(name, "expected a number from 0 to 1");
    }
    // Zero is allowed and means at once: Approach in Voice.cpp then takes the whole step from 0 to
    // 1.
    for (const auto& [name, seconds] : {std::pair{"FadeIn", &FadeIn}, {"FadeOut", &FadeOut}}) {
        fields(name, *seconds);
        if (*seconds < 0)
            fields.Fail(name, "expected 0 seconds or more");
    }
    fields("MaxVoices", MaxVoices);
    if (MaxVoices < 1)
        fields.Fail("MaxVoices", "expected 1 or more");
    fields("Loop", Loop);
    fields("IgnoresPause", IgnoresPause);
}

} // namespace cinderline
