#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace cinderline::atlas {

/// RGBA pixels with straight alpha, top row first.
class Bitmap {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    Bitmap(int width, int height);
    static Bitmap Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsOpaque() const;
    std::uint8_t AlphaAt(int x, int y) const { return _pixels[IndexOf(x, y)][3]; }

    /// Gives clear pixels the colour of their visible neighbours, or filtering would draw dark fringes.
    void BleedColors();
    /// Copies a picture in and repeats its edge `margin` pixels outwards, so that tiles meet without a seam.
    void Paste(const Bitmap& picture, int left, int top, int margin);

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y * _width + x); }

    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

} // namespace cinderline::atlas
