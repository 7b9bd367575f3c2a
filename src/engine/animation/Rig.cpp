#include "engine/animation/Rig.h"

#include "engine/content/Value.h"
#include "engine/render/DrawGroup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <fmt/format.h>

#include <ranges>

namespace cinderline {

Rig::PieceId Rig::Add(Node& node) {
    const auto found = std::ranges::find_if(_pieces, [&](const Piece& piece) { return piece.Target == &node; });
    if (found != _pieces.end())
        return PieceId(found - _pieces.begin());
    _pieces.push_back({.Target = &node});
    return _pieces.size() - 1;
}

void Rig::Show() {
    for (Piece& piece : _pieces) {
        // The pose first: a node's handle is a look far away in memory.
        if (piece.Next != piece.Shown && piece.Target) {
            piece.ShowPlace();
            piece.ShowLook();
        }
        piece.Shown = std::exchange(piece.Next, {});
    }
}

void Rig::Piece::ShowPlace() {
    const Pose neutral;
    Node& node = *Target;
    if (Next.Offset != Shown.Offset) {
        if (Shown.Offset == neutral.Offset)
            Rest.Offset = node.LocalPosition();
        node.SetLocalPosition(Rest.Offset + Next.Offset);
    }
    if (Next.Rotation != Shown.Rotation) {
        if (Shown.Rotation == neutral.Rotation)
            Rest.Rotation = node.LocalRotation();
        node.SetLocalRotation(Rest.Rotation + Next.Rotation);
    }
    if (Next.Scale != Shown.Scale) {
        if (Shown.Scale == neutral.Scale)
            Rest.Scale = node.LocalScale();
        node.SetLocalScale(Rest.Scale * Next.Scale);
    }
}

void Rig::Piece::ShowLook() {
    const auto replace = [this](auto Pose::*property, auto& value) {
        if (!(Shown.*property))
            Rest.*property = value;
        value = (Next.*property).value_or(*(Rest.*property));
    };
    Node& node = *Target;
    if (Next.Tint != Shown.Tint) {
        DrawGroup* group = node.Get<DrawGroup>();
        Color& color = group ? group->Tint : node.Require<Drawable>().Color;
        if (Shown.Tint == Color{})
            Rest.Tint = color;
        color = Rest.Tint * Next.Tint;
    }
    if (Next.Flash != Shown.Flash)
        replace(&Pose::Flash, node.Require<DrawGroup>().Flash);
    if (Next.Emission != Shown.Emission)
        replace(&Pose::Emission, node.Require<ParticleSystem>().Emission);
    if (Next.Image != Shown.Image)
        replace(&Pose::Image, node.Require<SpriteRenderer>().Sprite);
    if (Next.Active != Shown.Active) {
        bool active = node.IsActive();
        replace(&Pose::Active, active);
        node.SetActive(active);
    }
}

Node& FindPiece(Node& root, std::string_view path, const Value& where) {
    if (path == ".")
        return root;
    Node* node = &root;
    for (const auto name : std::views::split(path, '/'))
        if (!(node = node->Find({name.begin(), name.end()})))
            where.Fail(fmt::format("there is no node \"{}\" below \"{}\"", path, root.Name()));
    return *node;
}

} // namespace cinderline
