#include "engine/render/HandOver.h"

#include "engine/core/Math.h"

#include <utility>

namespace cinderline {
namespace {

/// Frames handed over the kept way before the other is tried again, for how many frames it is tried, and how many
/// frames on either side of a trial it is weighed against.
constexpr int KeptFrames = 240;
constexpr int TriedFrames = 12;
constexpr std::size_t WeighedFrames = 12;
/// How much shorter the other way's frames must be for it to be kept, so that noise does not swap them back and forth.
constexpr double Margin = 0.1;

} // namespace

void HandOver::Took(Seconds frame) {
    Note(std::exchange(_previous, _way), frame.count());
    ++_stageFrames;
    if (_stage == Stage::Keeping && _stageFrames >= KeptFrames)
        Begin(Stage::Trying);
    else if (_stage == Stage::Trying && _stageFrames >= TriedFrames)
        Begin(Stage::Weighing);
    else if (_stage == Stage::Weighing && _after.size() >= WeighedFrames)
        Weigh();
}

void HandOver::Note(Way way, double seconds) {
    if (way != _kept) {
        _tried.push_back(seconds);
    } else if (_stage == Stage::Weighing) {
        _after.push_back(seconds);
    } else {
        _before.push_back(seconds);
        if (_before.size() > WeighedFrames)
            _before.erase(_before.begin());
    }
}

void HandOver::Begin(Stage stage) {
    _stage = stage;
    _stageFrames = 0;
    _way = stage == Stage::Trying ? Other(_kept) : _kept;
    // The last frame of a change of way still counts for the way before it; one trial's frames are weighed alone.
    if (stage == Stage::Trying)
        _tried.clear();
}

void HandOver::Weigh() {
    std::vector<double> kept = _before;
    kept.insert(kept.end(), _after.begin(), _after.end());
    if (!_tried.empty() && Median(_tried) < Median(kept) * (1 - Margin))
        _kept = Other(_kept);
    _before.clear();
    _after.clear();
    Begin(Stage::Keeping);
}

} // namespace cinderline
