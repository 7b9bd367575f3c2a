#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace cinderline {

/// Eight bits a channel, with straight alpha.
struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in main memory, top row first.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Pixel fill = {});

    static Picture LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y * _width + x)]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y * _width + x)]; }
    const Pixel* Data() const { return _pixels.data(); }
    /// Half as wide and high, rounded up, each pixel the blend of the two by two it stands for.
    Picture Halved() const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace cinderline
