#pragma once

#include "engine/animation/Rig.h"
#include "engine/core/EnumNames.h"

#include <variant>

namespace cinderline {

enum class Easing { Linear, Smooth, In, Out, Step };
CINDERLINE_ENUM_NAMES(Easing, Linear, Smooth, In, Out, Step)

/// The key frames of one property of one or more nodes.
class Track {
public:
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Tint, Flash, Emission, Active, Image };

    /// `name` is "Node,Node.property"; the nodes are looked up below `root` and join the rig.
    Track(std::string_view name, const Value& keys, float length, Node& root, Rig& rig);

    /// Adds its value at that time to the rig's next pose.
    void Apply(float time, Rig& rig) const;

private:
    using Sample = std::variant<float, Color, bool, Sprite>;

    struct Key {
        float Time;
        Sample Value;
    };

    void ReadKeys(const Value& keys, float length);
    Sample ReadSample(const Value& value) const;
    Sample At(float time) const;
    void ApplyTo(Pose& pose, const Sample& sample) const;

    Property _property;
    Easing _easing = Easing::Linear;
    std::vector<Rig::PieceId> _pieces;
    std::vector<Key> _keys;
};

} // namespace cinderline
