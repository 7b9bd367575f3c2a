/*
 * Takes the place of a sound device: loading accepts whatever clip it is given, and starting one
 * yields no channel.
 */
#include "engine/audio/AudioOutput.h"

namespace cinderline {
namespace {

class Silence final : public AudioOutput {
public:
    void Load(const SoundClip&) override {}
    std::unique_ptr<AudioChannel> Start(const SoundClip&, double, bool, float) override { return nullptr; }
};

} // namespace

std::unique_ptr<AudioOutput> SilentOutput() {
    return std::make_unique<Silence>();
}

} // namespace cinderline
