/*
 * Keeps a decoded movie in step with real time and draws its current picture. Preparing opens the
 * file and decodes one picture; playing notes the start time, from which every update derives the
 * position to decode up to. Steps that read pictures run through `Attempt`, which turns a runtime
 * error into a closed movie and an `OnError`.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/content/ComponentType.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineLog.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/video/MovieDecoder.h"

#include <fmt/format.h>

namespace cinderline {

CINDERLINE_COMPONENT(VideoPlayer);

struct VideoPlayer::Movie {
    explicit Movie(const std::filesystem::path& file)
        : File(file), Decoder(file), Shown(Picture(Decoder.Width(), Decoder.Height())) {}

    // Members are initialised in this order, and `Shown` takes its size from `Decoder`.
    std::filesystem::path File;
    MovieDecoder Decoder;
    Texture Shown;
};

VideoPlayer::VideoPlayer() : Graphic(true) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare(const std::filesystem::path& file) {
    Stop();
    Attempt([&] {
        _movie = std::make_unique<Movie>(file);
        ShowPictureAt(0);
    });
}

void VideoPlayer::Play() {
    if (!IsPrepared() || _state != State::Waiting)
        return;
    _state = State::Playing;
    _startedAt = RealTime();
    if (_movie->Decoder.HasSound())
        PlaySound();
}

void VideoPlayer::PlaySound() {
    try {
        Audio& audio = Provided<Audio>();
        // Failure is caught here because `Attempt` would close the movie as well.
        _sound = audio.PlayFile(_movie->File, *audio.Catalog().FindBus(MusicBus));
    } catch (const std::runtime_error& error) {
        EngineLog::Warning(fmt::format("{}; the movie plays on without it", error.what()));
    }
}

void VideoPlayer::Stop() {
    if (_sound)
        _sound->Stop();
    _movie.reset();
    _state = State::Waiting;
    _pausedAt.reset();
}

void VideoPlayer::Draw(Painter& painter, cinderline::Color tint) const {
    const Rect area = Area();
    painter.FillRect(area, GetNode().ToWorld(), {0, 0, 0, tint.A});
    if (!_movie)
        return;
    const Vec2 size(_movie->Shown.Width(), _movie->Shown.Height());
    // The smaller ratio fits the whole picture: 400x300 in 1600x900 gives 4 and 3, so it is drawn
    // at 1200x900 with black at the sides.
    const Vec2 room = area.Size() / size;
    const Rect fitted = Rect::Around(area.Center(), size * std::min(room.x, room.y));
    painter.DrawTexture(_movie->Shown, fitted, GetNode().ToWorld(), tint);
}

void VideoPlayer::Create() {
    Audio::UpdateWith(GetScene());
}

void VideoPlayer::Update() {
    if (IsPlaying() && !_pausedAt)
        Attempt([this] { ShowPictureAt(RealTime() - _startedAt); });
}

void VideoPlayer::AppPaused(bool paused) {
    // Started at 10, paused at 14 and resumed at 20, the start moves to 16 and the movie goes on
    // from second 4.
    if (_pausedAt)
        _startedAt += RealTime() - *_pausedAt;
    _pausedAt = paused ? std::optional(RealTime()) : std::nullopt;
}

void VideoPlayer::Attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::runtime_error& error) {
        // Closes the movie first, so that a listener may prepare another.
        Stop();
        OnError(*this, error.what());
    }
}

/// A slow machine skips pictures, and so keeps in step with the sound.
void VideoPlayer::ShowPictureAt(double seconds) {
    MovieDecoder& decoder = _movie->Decoder;
    const double shownUntil = decoder.PictureEnd();
    // At 25 pictures a second, 0.1 s decodes up to the third, which ends at 0.12; only that one is
    // copied.
    while (_state != State::Ended && decoder.PictureEnd() <= seconds)
        if (!decoder.NextPicture())
            _state = State::Ended;
    if (decoder.PictureEnd() > shownUntil)
        decoder.CopyPicture(_movie->Shown.Edit());
}

} // namespace cinderline
