#pragma once

#include "engine/core/Event.h"
#include "engine/widgets/Graphic.h"

#include <filesystem>
#include <optional>

namespace cinderline {

class Voice;

/// Plays an Ogg Theora movie in real time, fitted into its node's rectangle on black, with its sound on the music bus.
/// Nothing that is wrong with the file throws. Damage that can be passed over, in the pictures or the sound, is logged
/// as a warning and the movie plays on; otherwise the player stops and raises `OnError`.
class VideoPlayer final : public Graphic {
public:
    Event<VideoPlayer&, const std::string&> OnError;

    VideoPlayer();
    ~VideoPlayer() override;

    /// Opens a movie in place of the last one, and shows its first picture.
    void Prepare(const std::filesystem::path& file);
    bool IsPrepared() const { return _movie != nullptr; }
    /// Plays a prepared movie, once. Its last picture stays until the player is stopped.
    void Play();
    bool IsPlaying() const { return _state == State::Playing; }
    /// Closes the movie.
    void Stop();

    void Draw(Painter& painter, cinderline::Color tint) const override;
    void Create() override;
    void Update() override;
    void Deactivated() override { Stop(); }
    void AppPaused(bool paused) override;

private:
    enum class State { Waiting, Playing, Ended };
    struct Movie;

    /// A sound that cannot be played leaves the movie silent.
    void PlaySound();
    /// Runs a step that reads the file.
    void Attempt(const std::function<void()>& step);
    void ShowPictureAt(double seconds);

    std::unique_ptr<Movie> _movie;
    State _state = State::Waiting;
    Handle<Voice> _sound;
    /// In real time, moved on by every stay in the background.
    double _startedAt = 0;
    std::optional<double> _pausedAt;
};

} // namespace cinderline
