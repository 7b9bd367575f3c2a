#pragma once

#include <filesystem>
#include <memory>

namespace cinderline {

class Picture;

/// Reads the Theora pictures of an Ogg file, one after another. Throws on a file that is missing, holds no movie, has
/// a damaged header or ends before its last picture. Damage further on is logged as a warning and passed over.
class MovieDecoder {
public:
    explicit MovieDecoder(const std::filesystem::path& file);
    ~MovieDecoder();

    int Width() const;
    int Height() const;
    bool HasSound() const;

    /// The second at which the current picture gives way to the next; 0 before the first is decoded.
    double PictureEnd() const;

    /// False at the movie's end, where the last picture stays current.
    bool NextPicture();

    /// Writes the current picture into one of the movie's size.
    void CopyPicture(Picture& picture) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace cinderline
