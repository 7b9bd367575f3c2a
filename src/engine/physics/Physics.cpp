/*
 * Holds one entry for each active collider and uses it in two ways. Point queries ask the
 * colliders for their shapes on the spot, while the fixed step compares each entry's present shape
 * with the centre it had a step earlier. The step first gathers contacts from all triggers and
 * then raises their events in order of time.
 */
#include "engine/physics/Physics.h"

#include "engine/core/EngineLog.h"

namespace cinderline {
namespace {

/// How much wider than the shapes the boxes of their ways are taken, so that rounding never keeps two shapes that
/// touch apart.
constexpr float SweptMargin = 1;

} // namespace

Rect Physics::Entry::Swept() const {
    // A shape with half size 2 and no radius that goes from x 0 to x 10 has a reach of 3 and
    // sweeps -3 to 13.
    const Vec2 reach = Now.HalfSize + Now.Radius + SweptMargin;
    const Vec2 from = LastCenter.value_or(Now.Center);
    return {glm::min(from, Now.Center) - reach, glm::max(from, Now.Center) + reach};
}

Collider* Physics::ColliderAt(Vec2 point, std::span<const PhysicsLayer> layers) const {
    Collider* smallest = nullptr;
    for (const Entry& entry : _entries) {
        const Shape shape = entry.Owner->WorldShape();
        // The comparison is strict, so of equally large colliders the one added first wins.
        if (std::ranges::find(layers, entry.Owner->Layer) != layers.end() && shape.Contains(point) &&
            (!smallest || shape.Extent() < smallest->WorldShape().Extent()))
            smallest = entry.Owner;
    }
    return smallest;
}

void Physics::Add(Collider& collider) {
    _entries.push_back({&collider});
}

void Physics::Remove(Collider& collider) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.Owner == &collider; });
    // Forgetting it here lets a solid that is added again while it overlaps a trigger enter anew.
    for (Entry& entry : _entries)
        std::erase(entry.Inside, &collider);
}

void Physics::FixedStep() {
    // Every shape is taken before any pair is tested, so that both motions of a pair span the same
    // step.
    for (Entry& entry : _entries)
        entry.Now = entry.Owner->WorldShape();
    std::vector<Solid> solids;
    for (const Entry& entry : _entries)
        if (!entry.Owner->IsTrigger)
            solids.push_back({entry.Swept(), &entry});
    std::vector<Contact> contacts;
    // A trigger without listeners is skipped and its Inside stays as it was; the first listener is
    // thus also told of solids that were there before it.
    for (Entry& entry : _entries)
        if (entry.Owner->IsTrigger && entry.Owner->Entered.HasListeners())
            FindContacts(entry, solids, contacts);
    // This has to wait until the contacts are found, because Motion and Swept still need the old
    // centres.
    for (Entry& entry : _entries)
        entry.LastCenter = entry.Now.Center;

    // Events are raised once the loops over the entries are done, since a listener may add or
    // remove colliders and so change the vector. Contacts at equal times keep the order of the
    // entries.
    std::ranges::stable_sort(contacts, {}, &Contact::Time);
    for (const Contact& contact : contacts)
        if (contact.Trigger && contact.Solid)
            Guarded([&] { contact.Trigger->Entered(*contact.Solid); });
}

void Physics::FindContacts(Entry& trigger, std::span<const Solid> solids, std::vector<Contact>& contacts) {
    const Vec2 triggerMotion = trigger.Motion();
    const Rect triggerSwept = trigger.Swept();
    for (const auto& [swept, solid] : solids) {
        const bool near = triggerSwept.Overlaps(swept);
        // With something still inside, the loop goes on even for a distant solid, which may be the
        // one that has to be struck off.
        if (!near && trigger.Inside.empty())
            continue;
        std::optional<float> touch;
        if (near) {
            // The trigger is held still at its present place and the solid takes on the
            // difference. If the solid moved by 6 and the trigger by 2, the solid is set back by 4
            // and swept forward by 4.
            const Vec2 motion = solid->Motion() - triggerMotion;
            Shape before = solid->Now;
            before.Center -= motion;
            touch = trigger.Now.Sweep(before, motion);
        }
        const auto inside = std::ranges::find(trigger.Inside, solid->Owner);
        // Only the change from outside to inside makes a contact. A solid that shot through within
        // one step is entered here too, and is struck off in the next step that finds no touch.
        if (touch && inside == trigger.Inside.end()) {
            trigger.Inside.emplace_back(solid->Owner);
            contacts.push_back({*touch, trigger.Owner, solid->Owner});
        } else if (!touch && inside != trigger.Inside.end()) {
            trigger.Inside.erase(inside);
        }
    }
}

} // namespace cinderline
