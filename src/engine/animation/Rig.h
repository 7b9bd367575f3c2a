#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

#include <optional>

namespace cinderline {

/// How one node departs from the way it was authored. The default pose is no departure.
struct Pose {
    Vec2 Offset{0};
    float Rotation = 0;
    Vec2 Scale{1};
    Color Tint;
    std::optional<float> Flash;
    std::optional<float> Emission;
    std::optional<bool> Active;
    std::optional<Sprite> Image;

    bool operator==(const Pose&) const = default;
};

/// The nodes that an animator moves. It writes only what a pose changes, so the game may set all the rest.
class Rig {
public:
    using PieceId = std::size_t;

    PieceId Add(Node& node);
    /// The pose being put together for the next `Show`; it starts out as the default.
    Pose& NextPose(PieceId piece) { return _pieces[piece].Next; }
    void Show();

private:
    struct Piece {
        Handle<Node> Target;
        Pose Next;
        Pose Shown;
        /// The node's own value of each property, noted whenever a pose begins to change it.
        Pose Rest;

        void ShowPlace();
        void ShowLook();
    };

    std::vector<Piece> _pieces;
};

/// A name, a path of names or "." on or below `root`; fails at `where` when there is none.
Node& FindPiece(Node& root, std::string_view path, const Value& where);

} // namespace cinderline
