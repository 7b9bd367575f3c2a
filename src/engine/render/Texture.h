#pragma once

#include "engine/render/Picture.h"

#include <memory>

namespace cinderline {

/// A picture to draw from. Each draw target fetches the pixels when it first needs them and keeps its own copy.
class Texture {
public:
    /// A PNG file that is not read until it is drawn. `texelsPerUnit` is the fewest pixels of it that any of its
    /// drawings spends on one unit of the view.
    Texture(std::filesystem::path file, int width, int height, float texelsPerUnit = 0);
    /// Pixels that stay in memory and may change, such as glyphs or a movie's frame.
    explicit Texture(Picture picture);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Never used twice in a process, unlike the texture's address.
    std::uint64_t Id() const { return _id; }
    /// None for pixels made in memory, which are shown as they are.
    float TexelsPerUnit() const { return _texelsPerUnit; }
    /// Rises with every edit.
    std::uint64_t Revision() const { return _revision; }

    std::shared_ptr<const Picture> Pixels() const;
    /// The pixels of an in-memory texture, to be changed but not resized.
    Picture& Edit();

private:
    std::filesystem::path _file;
    std::shared_ptr<Picture> _picture;
    int _width;
    int _height;
    float _texelsPerUnit = 0;
    std::uint64_t _id;
    std::uint64_t _revision = 0;
};

} // namespace cinderline
