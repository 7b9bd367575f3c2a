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
    };

    /// Writes to the node what the next pose changes, noting its own values in `rest` as a pose begins to change them.
    static void ShowPlace(const Piece& piece, Pose& rest);
    static void ShowLook(const Piece& piece, Pose& rest);

    std::vector<Piece> _pieces;
    /// Each piece's node's own value of each property, noted as a pose begins to change it. Kept apart from the poses,
    /// which are looked at every frame, since it is only read or written on a change.
    std::vector<Pose> _rests;
};

/// A name, a path of names or "." on or below `root`; fails at `where` when there is none.
Node& FindPiece(Node& root, std::string_view path, const Value& where);

} // namespace cinderline
