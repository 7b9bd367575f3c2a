#pragma once

#include "engine/render/Sprite.h"

#include <deque>
#include <map>

namespace cinderline {

/// Every sprite of the atlases that the build made. Reads their index only, no pixels.
class SpriteLibrary {
public:
    explicit SpriteLibrary(const std::filesystem::path& artFolder);

    /// No sprite for an unknown name.
    Sprite Find(std::string_view name) const;
    /// The middle of each cell of a grid over the sprite that is mostly covered, in -0.5..0.5 with y up.
    const std::vector<Vec2>& SolidPoints(Sprite sprite);

private:
    std::deque<Texture> _pages;
    std::map<std::string, SpriteInfo, std::less<>> _sprites;
    std::map<std::string, std::vector<Vec2>> _solidPoints;
};

} // namespace cinderline
