/*
 * Plays one look at a battle through the driver's taps, reading the scene to decide where they go.
 * Act taps markers first, then tries the ability slots that can be pressed: a splash goes to the
 * best-scoring place among the raiders in view, any other ability to the standing carriage with
 * the lowest share of armor. Using an ability takes two taps, one on its slot and one on the
 * field. A refused tap ends in a skipped action rather than an exception, and nothing is
 * remembered between looks.
 */
#include "CampaignBattle.h"

#include "Driver.h"
#include "data/records/AbilityData.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/UiRect.h"
#include "game/Game.h"
#include "ui/battle/AbilityDrop.h"
#include "ui/battle/UILevelAbility.h"
#include "world/enemies/Enemy.h"
#include "world/train/Train.h"

namespace cinderline {
namespace {

/// A splash is dropped where raiders are now, and it lands a moment later: a player aims at the middle of a group.
constexpr float SureReach = 0.7f;
/// Below these, a part is mended or shielded.
constexpr float RepairBelowPercent = 55;
constexpr float ShieldBelowPercent = 75;
/// Fires and weak spots tapped in one look, at most.
constexpr int TapsPerLook = 4;
/// The aiming mark keeps this clear of the drop area's top edge.
constexpr float DropTopMargin = 60;

// The types listed here must have records that derive from AbilitySplashData, since UseAbility
// casts on this answer; any other type is aimed at a carriage.
bool IsSplash(AbilityType type) {
    return type == AbilityType::Fireball || type == AbilityType::Lightning || type == AbilityType::Iceball;
}

} // namespace

// A raider counts by its node's position, not its whole body. Without a camera the list is empty,
// so BestDrop and BossOnField find nothing.
std::vector<const Enemy*> FightingInView(Scene& scene) {
    const Camera* camera = scene.Find<Camera>();
    std::vector<const Enemy*> fighting;
    for (const Enemy* enemy : ActiveInScene<Enemy>(scene))
        if (enemy->IsFighting() && camera &&
            Rect::Around(Vec2{0}, ViewSize).Contains(camera->WorldToScreen(enemy->GetNode().Position())))
            fighting.push_back(enemy);
    return fighting;
}

void BattleHands::Act() {
    TapMarkers();
    for (const UILevelAbility* slot : ActiveInScene<UILevelAbility>(_driver.GetScene()))
        if (slot->Item() && slot->Button && slot->Button->IsInteractable())
            UseAbility(*slot);
}

// A throw from the driver is taken to mean that there is no marker left to tap.
void BattleHands::TapMarkers() {
    for (int taps = 0; taps < TapsPerLook; ++taps) {
        try {
            _driver.Tap(ByName{"Marker"});
        } catch (const std::runtime_error&) {
            return;
        }
    }
}

void BattleHands::UseAbility(const UILevelAbility& slot) {
    const auto* data = slot.Item()->DataAs<AbilityData>();
    if (!data)
        return;
    const int level = slot.Item()->Level;
    const std::string& name = slot.GetNode().Name();
    if (IsSplash(data->type)) {
        const auto* splash = static_cast<const AbilitySplashData*>(data);
        const float radius = static_cast<float>(splash->splashRadius.AtOrFirst(level));
        // The ice ball pays off on a pack, the others on anything worth a hit; a boss is always worth it.
        const int enough = data->type == AbilityType::Iceball && !BossOnField() ? 2 : 1;
        const auto [place, caught] = BestDrop(radius);
        if (caught < enough || !Arm(name))
            return;
        if (!TryTap(place))
            Arm(name); // Puts the aiming away again.
        return;
    }
    const float below = data->type == AbilityType::Repair ? RepairBelowPercent : ShieldBelowPercent;
    const auto part = PartInNeed(below);
    if (!part || !Arm(name))
        return;
    // A refused tap would leave the ability armed, so the slot is tapped again, as for a splash.
    if (!TryTap(*part))
        Arm(name);
}

// Tries the place of each raider in view as the aim. The number returned is a score, the raiders
// caught plus a bonus for a boss, and stays 0 when no drop catches anything.
std::pair<Vec2, int> BattleHands::BestDrop(float radius) const {
    Scene& scene = _driver.GetScene();
    const Camera* camera = scene.Find<Camera>();
    const auto drops = ActiveInScene<AbilityDrop>(scene);
    if (!camera)
        return {Vec2{0}, 0};
    // The drop area shows only once the ability is armed; it lies along the bottom of the view.
    Rect area = drops.empty() ? Rect{{-ViewSize.x / 2, -ViewSize.y / 2}, {ViewSize.x / 2, -ViewSize.y / 2 + 375}}
                              : drops.front()->GetNode().Require<UiRect>().ScreenRect();
    area.Max.y -= DropTopMargin;
    const auto enemies = FightingInView(_driver.GetScene());
    std::pair<Vec2, int> best{Vec2{0}, 0};
    for (const Enemy* aimed : enemies) {
        // A raider beyond the drop area is aimed at from the nearest point inside it. The catch is
        // counted around that point, so it can be zero even for the raider aimed at.
        const Vec2 place = glm::clamp(camera->WorldToScreen(aimed->GetNode().Position()), area.Min, area.Max);
        const Vec2 point = camera->ScreenToWorld(place);
        const int caught = static_cast<int>(std::ranges::count_if(
            enemies, [&](const Enemy* enemy) { return enemy->DistanceTo(point) < radius * SureReach; }));
        // A boss caught alone scores 1 + 2 = 3 and beats a pair of raiders; a pack of three found
        // earlier keeps its place, as a tie does not replace the best.
        const int worth = caught + (aimed->SubType() == EnemyType::Boss ? 2 : 0);
        if (caught > 0 && worth > best.second)
            best = {place, worth};
    }
    return best;
}

std::optional<Vec2> BattleHands::PartInNeed(float armorPercent) const {
    Scene& scene = _driver.GetScene();
    const Game* game = scene.Find<Game>();
    const Camera* camera = scene.Find<Camera>();
    if (!game || !game->Train() || !camera)
        return std::nullopt;
    const Carriage* neediest = nullptr;
    // The lowest share of armor wins: with parts at 70, 40 and 50 percent and a limit of 55, the
    // one at 40 is taken.
    for (const auto& part : game->Train()->Carriages())
        if (part && !part->IsBroken() && part->ArmorPercent() < armorPercent &&
            (!neediest || part->ArmorPercent() < neediest->ArmorPercent()))
            neediest = part.Get();
    if (!neediest)
        return std::nullopt;
    const auto* body = neediest->GetNode().Get<Collider>();
    const Vec2 place = camera->WorldToScreen(body ? body->WorldShape().Center : neediest->GetNode().Position());
    if (!Rect::Around(Vec2{0}, ViewSize).Contains(place))
        return std::nullopt;
    return place;
}

bool BattleHands::Arm(const std::string& slot) {
    try {
        _driver.Tap(ByName{slot});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool BattleHands::TryTap(Vec2 place) {
    try {
        _driver.Tap(place);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool BattleHands::BossOnField() const {
    return std::ranges::any_of(FightingInView(_driver.GetScene()),
                               [](const Enemy* enemy) { return enemy->SubType() == EnemyType::Boss; });
}

} // namespace cinderline
