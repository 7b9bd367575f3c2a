/*
 * Gathers the poses that tracks put together for a set of nodes and writes them to the nodes.
 * Tracks fill in each piece's next pose, and Show then compares it with the pose shown before and
 * writes just the properties that differ. Afterwards the next pose is the default again, so a
 * property that no track touches the next time returns to the node's own value.
 */
#include "engine/animation/Rig.h"

#include "engine/content/Value.h"
#include "engine/render/DrawGroup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <fmt/format.h>

#include <ranges>

namespace cinderline {

Rig::PieceId Rig::Add(Node& node) {
    // A node added twice keeps its one id, so tracks that share a node work on the same pose.
    const auto found = std::ranges::find_if(_pieces, [&](const Piece& piece) { return piece.Target == &node; });
    if (found != _pieces.end())
        return PieceId(found - _pieces.begin());
    _pieces.push_back({.Target = &node});
    // Grows along with the pieces, since Show finds a piece's rest values by the same index.
    _rests.emplace_back();
    return _pieces.size() - 1;
}

void Rig::Show() {
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        Piece& piece = _pieces[i];
        // The pose first: a node's handle is a look far away in memory.
        if (piece.Next != piece.Shown) {
            if (piece.Target) {
                ShowPlace(piece, _rests[i]);
                ShowLook(piece, _rests[i]);
            }
            piece.Shown = piece.Next;
        }
        piece.Next = {};
    }
}

void Rig::ShowPlace(const Piece& piece, Pose& rest) {
    const Pose neutral;
    const Pose& next = piece.Next;
    const Pose& shown = piece.Shown;
    Node& node = *piece.Target;
    // The node's own value is noted only on leaving the neutral pose, when the node does not yet
    // contain an offset. From a position of 5, offsets of 2 and then 3 write 7 and 8, and going
    // back to 0 writes 5. Rotation and scale work alike, each on its own.
    if (next.Offset != shown.Offset) {
        if (shown.Offset == neutral.Offset)
            rest.Offset = node.LocalPosition();
        node.SetLocalPosition(rest.Offset + next.Offset);
    }
    if (next.Rotation != shown.Rotation) {
        if (shown.Rotation == neutral.Rotation)
            rest.Rotation = node.LocalRotation();
        node.SetLocalRotation(rest.Rotation + next.Rotation);
    }
    if (next.Scale != shown.Scale) {
        if (shown.Scale == neutral.Scale)
            rest.Scale = node.LocalScale();
        node.SetLocalScale(rest.Scale * next.Scale);
    }
}

void Rig::ShowLook(const Piece& piece, Pose& rest) {
    const Pose& next = piece.Next;
    const Pose& shown = piece.Shown;
    // An empty value means that the pose leaves the property alone: if the shown one is empty the
    // node's own value is noted, and if the next one is empty that value is put back.
    const auto replace = [&](auto Pose::*property, auto& value) {
        if (!(shown.*property))
            rest.*property = value;
        value = (next.*property).value_or(*(rest.*property));
    };
    Node& node = *piece.Target;
    if (next.Tint != shown.Tint) {
        // A group's tint takes precedence over the color of a drawable on the same node.
        DrawGroup* group = node.Get<DrawGroup>();
        Color& color = group ? group->Tint : node.Require<Drawable>().Color;
        if (shown.Tint == Color{})
            rest.Tint = color;
        color = rest.Tint * next.Tint;
    }
    if (next.Flash != shown.Flash)
        replace(&Pose::Flash, node.Require<DrawGroup>().Flash);
    if (next.Emission != shown.Emission)
        replace(&Pose::Emission, node.Require<ParticleSystem>().Emission);
    if (next.Image != shown.Image)
        replace(&Pose::Image, node.Require<SpriteRenderer>().Sprite);
    if (next.Active != shown.Active) {
        // Activity is set through a method, so the replacement works on a copy that is then handed
        // to the node.
        bool active = node.IsActive();
        replace(&Pose::Active, active);
        node.SetActive(active);
    }
}

Node& FindPiece(Node& root, std::string_view path, const Value& where) {
    if (path == ".")
        return root;
    // Each name in the path is looked up from the node that the name before it led to.
    Node* node = &root;
    for (const auto name : std::views::split(path, '/'))
        if (!(node = node->Find({name.begin(), name.end()})))
            where.Fail(fmt::format("there is no node \"{}\" below \"{}\"", path, root.Name()));
    return *node;
}

} // namespace cinderline
