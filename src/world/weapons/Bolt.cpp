/*
 * Flies the visible part of a shot. Take fetches a bolt and gives it its muzzle and record;
 * StartShooting launches the Shooting routine, which moves the bolt frame by frame and begins
 * again at the muzzle after each arrival. Derived kinds replace Shooting and SetBaseProps but
 * share Launch and Vanish.
 */
#include "world/weapons/Bolt.h"

#include "data/LoadManager.h"
#include "engine/content/ComponentType.h"
#include "world/visuals/MeshVisual.h"

namespace cinderline {

CINDERLINE_COMPONENT(Bolt);

Bolt* Bolt::Take(const BoltData* data, BaseObject& owner, Node& source) {
    Bolt* bolt = LoadManager::GetBolt(DataIdOf(data));
    if (bolt) {
        // Comes first because ReInit moves the bolt to its source.
        bolt->SetStartPoint(source);
        LoadManager::Get(*bolt, MakeItem(ItemType::Other, *data), &owner, owner.GetNode());
    }
    return bolt;
}

void Bolt::ReInit(ItemPtr item, BaseObject* parent) {
    BaseObject::ReInit(std::move(item), parent);
    if (const auto* data = ItemData<BoltData>())
        _data = data;
    if (parent)
        Visual->SetSortingOrder(parent->Visual->SortingOrder() + SortingLead());
    // A routine left from the last use would go on moving the reused bolt.
    _flight.Stop();
    Vanish();
}

void Bolt::StartShooting(Node& target) {
    if (_isShooting) {
        StopShooting();
        return;
    }
    _target = &target;
    Launch();
}

// Does not hide the bolt: a running flight sees the cleared flag at its next frame and vanishes by
// itself.
void Bolt::StopShooting() {
    _isShooting = false;
    SetBaseProps();
}

void Bolt::Launch() {
    _isShooting = true;
    _flight.Stop();
    _flight = StartRoutine(Shooting());
}

void Bolt::Vanish() {
    // Named with its class to bypass overrides; that of BoltRocket only begins a wind-down and
    // would leave _isShooting set.
    Bolt::StopShooting();
    Visual->SetVisible(false);
}

void Bolt::SetBaseProps() {
    ShowFlight(0, 0);
    MoveToSource();
}

void Bolt::MoveToSource() {
    if (_source)
        GetNode().SetPosition(_source->Position());
    else
        GetNode().SetLocalPosition(Vec2{0});
}

void Bolt::ShowFlight(float rVertexOffset, float progress) {
    Visual->GetNode().Require<MeshVisual>().SetAllProps(rVertexOffset, _data->color.At(progress));
}

Routine Bolt::Shooting() {
    co_await EndOfFrame{};
    while (_isShooting && _target) {
        const Vec2 aim = _target->Position();
        // Aim and course stay fixed for one flight, so a moving target is followed from the next
        // flight on.
        const Vec2 course = aim - _source->Position();
        GetNode().SetRight(course);
        Visual->SetVisible(true);
        SetBaseProps();

        while (true) {
            co_await EndOfFrame{};
            const Vec2 step = Normalized(course) * _data->speed * DeltaTime();
            const Vec2 remaining = aim - (GetNode().Position() + step);
            // The product turns negative once the step would pass the aim. With the aim at 10, the
            // bolt at 9 and a step of 2, 1 unit remains the other way, and the flight ends before
            // that step is taken.
            if (!_isShooting || glm::dot(course, remaining) <= 0)
                break;
            GetNode().Translate(step);
            const float progress = 1 - glm::length(remaining) / glm::length(course);
            ShowFlight(_data->rVertexOffset.At(progress), progress);
        }
    }
    Vanish();
}

} // namespace cinderline
