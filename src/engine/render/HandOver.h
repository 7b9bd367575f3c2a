#pragma once

#include <chrono>
#include <vector>

namespace cinderline {

/// Chooses how each recorded frame is handed to the renderer: in the parts that the painter submitted, so that the
/// renderer fills the first while the rest is handed over, or at once. Parts are faster on a quiet machine; but each
/// part ends with all the renderer's threads waiting for the slowest, and a busy machine keeps one of them waiting. So
/// now and then it hands a few frames over the other way, weighs them against the frames on either side, and keeps to
/// whichever way gave the shorter frames.
class HandOver {
public:
    using Seconds = std::chrono::duration<double>;

    /// Whether the frame about to be handed over goes in parts.
    bool InParts() const { return _way == Way::InParts; }
    /// How long the frame just handed over took from its start. Its time is mostly the wait for the one before, so it
    /// counts for the way that one was handed over.
    void Took(Seconds frame);

private:
    enum class Way { InParts, AtOnce };
    enum class Stage { Keeping, Trying, Weighing };
    static Way Other(Way way) { return way == Way::InParts ? Way::AtOnce : Way::InParts; }

    void Note(Way way, double seconds);
    void Begin(Stage stage);
    void Weigh();

    Way _kept = Way::InParts;
    Way _way = Way::InParts;
    Way _previous = Way::InParts;
    Stage _stage = Stage::Keeping;
    int _stageFrames = 0;
    /// The kept way's last frames before a trial, the trial's, and the kept way's first after it.
    std::vector<double> _before;
    std::vector<double> _tried;
    std::vector<double> _after;
};

} // namespace cinderline
