#pragma once

#include "engine/render/DrawTarget.h"

#include <unordered_map>

namespace cinderline {

/// Draws into memory, for screenshots without a display. It filters and places textures as a graphics card does,
/// which SDL's own software renderer does not.
class SoftwareTarget final : public DrawTarget {
public:
    explicit SoftwareTarget(Vec2 pixelSize = ViewSize);

    Vec2 PixelSize() const override;
    void Clear(Pixel color) override;
    void Draw(const Batch& batch) override;

    const Picture& Result() const { return _picture; }
    void SavePng(const std::filesystem::path& file) const { _picture.SavePng(file); }

private:
    const Picture* PixelsOf(const Texture* texture);

    Picture _picture;
    std::unordered_map<std::uint64_t, std::shared_ptr<const Picture>> _textures;
};

} // namespace cinderline
