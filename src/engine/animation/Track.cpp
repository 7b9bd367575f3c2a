/*
 * Reads the key frames of one property and plays them back into a rig. The constructor settles the
 * property, the nodes and the easing before the keys, because both the type of a sample and the
 * spacing of unnamed times depend on them. Apply then works out one sample for the given time and
 * combines it with the next pose of every node on the track.
 */
#include "engine/animation/Track.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawGroup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <ranges>

namespace cinderline {
namespace {

using Property = Track::Property;

/// In the order of Track::Property.
constexpr std::array<std::string_view, 12> PropertyNames{"x",     "y",     "rotation", "scale",    "scaleX", "scaleY",
                                                         "alpha", "color", "flash",    "emission", "active", "sprite"};

Property ParseProperty(std::string_view trackName, const Value& where) {
    // The last dot separates the property, so node names may contain dots themselves. With no dot
    // the whole name is searched for, and the test below turns it down even if it is a property's
    // name.
    const std::size_t dot = trackName.rfind('.');
    const auto found = std::ranges::find(PropertyNames, trackName.substr(dot + 1));
    if (dot == 0 || dot == std::string_view::npos || found == PropertyNames.end())
        where.Fail(fmt::format("a track is named \"Node.property\", with one of {}", fmt::join(PropertyNames, ", ")));
    return Property(found - PropertyNames.begin());
}

/// The component that the property needs and the node lacks, if any.
const char* MissingComponent(Property property, const Node& node) {
    // Rig::ShowLook requires these components when it writes a pose, so a lack of one is reported
    // here, while the content is being read.
    switch (property) {
    case Property::Alpha:
    case Property::Tint:
        return node.Get<DrawGroup>() || node.Get<Drawable>() ? nullptr : "DrawGroup or drawable";
    case Property::Flash:
        return node.Get<DrawGroup>() ? nullptr : "DrawGroup";
    case Property::Emission:
        return node.Get<ParticleSystem>() ? nullptr : "ParticleSystem";
    case Property::Image:
        return node.Get<SpriteRenderer>() ? nullptr : "SpriteRenderer";
    default:
        return nullptr;
    }
}

float ParseSeconds(const std::string& text, const Value& where) {
    float seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The number must take up the whole text: "0.5" passes and "0.5s" fails.
    if (error != std::errc{} || end != text.data() + text.size())
        where.Fail("a key is named by its time in seconds");
    return seconds;
}

// Each curve leads from 0 to 1. At a t of 0.25, Smooth gives about 0.16, In about 0.06 and Out
// about 0.44.
float Ease(Easing easing, float t) {
    switch (easing) {
    case Easing::Smooth:
        return t * t * (3 - 2 * t);
    case Easing::In:
        return t * t;
    case Easing::Out:
        return t * (2 - t);
    default:
        return t;
    }
}

template <class T>
T ReadAs(const Value& value) {
    T result{};
    Read(value, result);
    return result;
}

} // namespace

Track::Track(std::string_view name, const Value& keys, float length, Node& root, Rig& rig)
    : _property(ParseProperty(name, keys)) {
    // The property has been parsed by now, so there is a dot to cut at. "Arm,Leg.x" moves both
    // nodes with the same keys.
    for (const auto path : std::views::split(name.substr(0, name.rfind('.')), ',')) {
        Node& node = FindPiece(root, {path.begin(), path.end()}, keys);
        if (const char* missing = MissingComponent(_property, node))
            keys.Fail(fmt::format("node \"{}\" has no {}", node.Name(), missing));
        _pieces.push_back(rig.Add(node));
    }

    std::optional<Value> eased;
    // An object with a "Keys" member is the long form, which can also choose an easing. Any other
    // object is itself the list of keys by time.
    if (keys.IsObject() && keys.Find("Keys")) {
        Fields fields(keys);
        eased = fields.Take("Keys");
        fields("Ease", _easing);
        fields.Finish();
    }
    // Flags and sprites cannot be blended, so a chosen easing is overruled. This has to come
    // before ReadKeys, which spaces a list by the easing.
    if (_property == Property::Active || _property == Property::Image)
        _easing = Easing::Step;
    ReadKeys(eased.value_or(keys), length);
}

void Track::ReadKeys(const Value& keys, float length) {
    if (keys.IsObject()) {
        for (const auto& [time, value] : keys.Members())
            _keys.push_back({ParseSeconds(time, value), ReadSample(value)});
        // Keys with equal times stay in the order they were read, which makes a jump: the value
        // blends towards the first of them and goes on from the last.
        std::ranges::stable_sort(_keys, {}, &Key::Time);
    } else {
        // Stepped values each get an equal share of the time; blended ones reach the last value at the very end.
        const auto values = keys.IsList() ? keys.Items() : std::vector{keys};
        // With a length of 1, four stepped values start at 0, 0.25, 0.5 and 0.75, while four
        // blended ones lie at 0, 1/3, 2/3 and 1. A single blended value has no span, hence the
        // minimum of 1 in the division below.
        const float spans = float(values.size()) - (_easing == Easing::Step ? 0 : 1);
        for (const Value& value : values)
            _keys.push_back({length * float(_keys.size()) / std::max(spans, 1.f), ReadSample(value)});
    }
    if (_keys.empty())
        keys.Expected("at least one key");
}

// The type chosen here for a property must be the one that At and ApplyTo get out of the variant,
// which throws on any other.
Track::Sample Track::ReadSample(const Value& value) const {
    switch (_property) {
    case Property::Tint:
        return ReadAs<Color>(value);
    case Property::Active:
        return value.AsBool();
    case Property::Image:
        return ReadAs<Sprite>(value);
    default:
        return value.AsFloat();
    }
}

Track::Sample Track::At(float time) const {
    // The first key later than the time, so the key before it is at or before the time and the
    // division below is never by 0. ReadKeys makes sure that there is at least one key.
    const auto to = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (to == _keys.begin())
        return to->Value;
    const Key& from = *std::prev(to);
    if (to == _keys.end() || _easing == Easing::Step)
        return from.Value;
    const float t = Ease(_easing, (time - from.Time) / (to->Time - from.Time));
    if (_property == Property::Tint)
        return Lerp(std::get<Color>(from.Value), std::get<Color>(to->Value), t);
    return Lerp(std::get<float>(from.Value), std::get<float>(to->Value), t);
}

void Track::Apply(float time, Rig& rig) const {
    const Sample sample = At(time);
    for (const Rig::PieceId piece : _pieces)
        ApplyTo(rig.NextPose(piece), sample);
}

// Numbers and colors add to or multiply what the pose already has, so several tracks can share a
// node, and alpha and color both go into the tint. For flash, emission, active and sprite the
// track applied last wins.
void Track::ApplyTo(Pose& pose, const Sample& sample) const {
    // Called only in the cases that hold a number, since getting a float from a color, flag or
    // sprite would throw.
    const auto number = [&] { return std::get<float>(sample); };
    switch (_property) {
    case Property::X:
        pose.Offset.x += number();
        break;
    case Property::Y:
        pose.Offset.y += number();
        break;
    case Property::Rotation:
        pose.Rotation += number();
        break;
    case Property::Scale:
        pose.Scale *= number();
        break;
    case Property::ScaleX:
        pose.Scale.x *= number();
        break;
    case Property::ScaleY:
        pose.Scale.y *= number();
        break;
    case Property::Alpha:
        pose.Tint.A *= number();
        break;
    case Property::Tint:
        pose.Tint = pose.Tint * std::get<Color>(sample);
        break;
    case Property::Flash:
        pose.Flash = number();
        break;
    case Property::Emission:
        pose.Emission = number();
        break;
    case Property::Active:
        pose.Active = std::get<bool>(sample);
        break;
    case Property::Image:
        pose.Image = std::get<Sprite>(sample);
        break;
    }
}

} // namespace cinderline
