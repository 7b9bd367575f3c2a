#include "engine/physics/Physics.h"

#include "engine/core/EngineLog.h"

namespace cinderline {

Collider* Physics::ColliderAt(Vec2 point, std::span<const PhysicsLayer> layers) const {
    Collider* smallest = nullptr;
    for (const Entry& entry : _entries) {
        const Shape shape = entry.Owner->WorldShape();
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
    for (Entry& entry : _entries)
        std::erase(entry.Inside, &collider);
}

void Physics::FixedStep() {
    for (Entry& entry : _entries)
        entry.Now = entry.Owner->WorldShape();
    std::vector<Contact> contacts;
    for (Entry& entry : _entries)
        if (entry.Owner->IsTrigger && entry.Owner->Entered.HasListeners())
            FindContacts(entry, contacts);
    for (Entry& entry : _entries)
        entry.LastCenter = entry.Now.Center;

    std::ranges::stable_sort(contacts, {}, &Contact::Time);
    for (const Contact& contact : contacts)
        if (contact.Trigger && contact.Solid)
            Guarded([&] { contact.Trigger->Entered(*contact.Solid); });
}

void Physics::FindContacts(Entry& trigger, std::vector<Contact>& contacts) const {
    const Vec2 triggerMotion = trigger.Motion();
    for (const Entry& solid : _entries) {
        if (solid.Owner->IsTrigger)
            continue;
        const Vec2 motion = solid.Motion() - triggerMotion;
        Shape before = solid.Now;
        before.Center -= motion;
        const auto touch = trigger.Now.Sweep(before, motion);
        if (!touch && trigger.Inside.empty())
            continue;
        const auto inside = std::ranges::find(trigger.Inside, solid.Owner);
        if (touch && inside == trigger.Inside.end()) {
            trigger.Inside.emplace_back(solid.Owner);
            contacts.push_back({*touch, trigger.Owner, solid.Owner});
        } else if (!touch && inside != trigger.Inside.end()) {
            trigger.Inside.erase(inside);
        }
    }
}

} // namespace cinderline
