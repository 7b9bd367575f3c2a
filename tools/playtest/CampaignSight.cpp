/*
 * Measures how much of a battle a player could follow on the screen, and sums it up in two lines
 * of text. Look gathers frame time and, at each sample, passes the elapsed seconds to four checks:
 * damage to the train, bosses, fires and raiders covered by the HUD. The checks share the same
 * screen-rectangle helpers and add to running totals that last across battles. What is tracked by
 * part, fire or raider belongs to one battle, so EndBattle has to close it before the next battle
 * is looked at.
 */
#include "CampaignSight.h"

#include "Driver.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/UiRect.h"
#include "game/Game.h"
#include "world/DamageSlot.h"
#include "world/enemies/Enemy.h"
#include "world/train/Train.h"

#include <fmt/format.h>

namespace cinderline {
namespace {

/// A part or a raider counts as in view with at least this share of its width on the screen.
constexpr float ShareInView = 0.5f;
/// A fire counts as seen when it was in view for this share of its burning.
constexpr double FireSeenShare = 0.9;
/// A look at the field this often is as good as one every frame, at a fraction of the cost.
constexpr double SampleSeconds = 1.0 / 15;
/// A raider may spend this long under the HUD as it comes in.
constexpr double LongUnderHud = 1;
/// Larger than this share of the view, a HUD graphic is an aiming area or a shade, not an element that hides.
constexpr float LargestHudShare = 0.25f;

// A hidden DrawGroup on the node itself or on any ancestor hides it, so the walk goes up to the
// root before the node's own active state is asked.
bool IsSeen(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent())
        if (const auto* group = above->Get<DrawGroup>(); group && !group->Visible)
            return false;
    return node.IsActiveInTree();
}

/// What a world object draws of itself on the screen, its smoke, glows and shots aside, and the carriages coupled
/// under it apart; empty when nothing.
Rect OnScreen(const Node& body, const Camera& camera) {
    // Null for a body that is no carriage, such as a raider; then every sprite below it counts.
    // For a carriage, only sprites whose nearest carriage is this one do, or a part would seem as
    // long as all that is coupled under it.
    const Carriage* part = body.Get<Carriage>();
    std::optional<Rect> world;
    for (const SpriteRenderer* sprite : body.GetAllInChildren<SpriteRenderer>())
        if (sprite->Visible && !sprite->Additive && IsSeen(sprite->GetNode()) &&
            (!part || sprite->GetNode().GetInParents<Carriage>() == part)) {
            const Rect drawn = sprite->GetNode().ToWorld().Bounds(sprite->Bounds());
            world = world ? Rect{glm::min(world->Min, drawn.Min), glm::max(world->Max, drawn.Max)} : drawn;
        }
    if (!world)
        return {};
    return {camera.WorldToScreen(world->Min), camera.WorldToScreen(world->Max)};
}

// Only the width is held to the share; in height any overlap will do. A part drawn 200 wide needs
// 100 of it inside the view. One that draws nothing is not in view.
bool InView(const Rect& drawn, const Rect& view) {
    if (drawn.IsEmpty())
        return false;
    const Rect seen = drawn.Intersection(view);
    return !seen.IsEmpty() && seen.Size().x >= drawn.Size().x * ShareInView;
}

/// The rectangles of what the top bar and the battle HUD show now.
std::vector<Rect> HudElements(Scene& scene) {
    std::vector<Rect> elements;
    for (const char* panel : {"TopPanel", "LevelScreen"}) {
        const Node* root = scene.Root().Find(panel);
        if (!root || !root->IsActiveInTree())
            continue;
        for (const Graphic* graphic : root->GetAllInChildren<Graphic>()) {
            const Node& node = graphic->GetNode();
            if (!graphic->Visible || graphic->ShownColor().A <= 0 || !node.IsActiveInTree())
                continue;
            const Rect rect = node.ToWorld().Bounds(graphic->Area());
            const Vec2 size = rect.Size();
            // Both limits are strict. A graphic as wide as the view is left out however thin it
            // is, while one of half the width and 40 % of the height covers 0.2 of the view and
            // counts.
            if (size.x < ViewSize.x && size.x * size.y < ViewSize.x * ViewSize.y * LargestHudShare)
                elements.push_back(rect);
        }
    }
    return elements;
}

// With nothing to measure the answer is 100, so a run without damage or boss fights reads as fully
// in view, and there is no division by zero.
double Percent(double part, double whole) {
    return whole > 0 ? part * 100 / whole : 100;
}

} // namespace

void Sight::Look(Scene& scene, double frameSeconds) {
    _unseen += frameSeconds;
    if (_unseen < SampleSeconds)
        return;
    // The whole gathered time is credited to this sample, not just SampleSeconds: with frames of
    // 0.02 s the fourth one brings it to 0.08 s, and 0.08 is what the checks add. Time gathered
    // while there is no train is dropped by the return below.
    const double seconds = std::exchange(_unseen, 0);
    const Camera* camera = scene.Find<Camera>();
    const Game* game = scene.Find<Game>();
    // The checks below dereference the camera, the game and the train without asking again, so
    // they rely on this test.
    if (!camera || !game || !game->Train())
        return;
    if (!_inBattle) {
        _inBattle = true;
        ++_battles;
    }
    const Rect view = Rect::Around(Vec2{0}, ViewSize);
    LookAtDamage(scene, view);
    LookAtBosses(scene, view, seconds);
    LookAtFires(scene, view, seconds);
    LookUnderHud(scene, seconds);
}

// Fires still burning and raiders still fighting are counted as ended here, or they would be
// missing from the totals. Clearing the maps and the armor also keeps the next battle from being
// compared with objects and values of this one.
void Sight::EndBattle() {
    for (const auto& [fire, burn] : _fires)
        FireOut(burn);
    _fires.clear();
    for (const auto& [raider, underHud] : _raiders)
        RaiderGone(underHud);
    _raiders.clear();
    _armor.clear();
    _unseen = 0;
    _inBattle = false;
}

void Sight::LookAtDamage(Scene& scene, const Rect& view) {
    const Camera& camera = *scene.Find<Camera>();
    const auto& parts = scene.Find<Game>()->Train()->Carriages();
    // A part without an earlier reading gets -1, which real armor, held at 0 or more, can't be.
    // Its first sample therefore only sets the baseline and counts no damage.
    _armor.resize(parts.size(), -1);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Armor below zero is taken as zero, so a hit that takes a part from 30 to -20 counts as
        // 30. A rise from repair is not damage; it just becomes the new baseline.
        const float armor = std::max(parts[i]->Armor(), 0.f);
        if (_armor[i] >= 0 && armor < _armor[i]) {
            _damage += _armor[i] - armor;
            if (InView(OnScreen(parts[i]->GetNode(), camera), view))
                _damageInView += _armor[i] - armor;
        }
        _armor[i] = armor;
    }
}

void Sight::LookAtBosses(Scene& scene, const Rect& view, double seconds) {
    const Camera& camera = *scene.Find<Camera>();
    for (const Enemy* enemy : ActiveInScene<Enemy>(scene)) {
        if (enemy->SubType() != EnemyType::Boss || !enemy->IsFighting())
            continue;
        const bool bossInView = InView(OnScreen(enemy->Visual->GetNode(), camera), view);
        // Two clocks run here: this one for the time a boss is fighting at all, and _bossFight
        // below for the time it is also shooting at a target. The second counts as in view only
        // when boss and target both are.
        _bossAbout += seconds;
        _bossAboutInView += bossInView ? seconds : 0;
        if (!enemy->IsShooting() || !enemy->Target())
            continue;
        _bossFight += seconds;
        if (bossInView && InView(OnScreen(enemy->Target()->GetNode(), camera), view))
            _bossFightInView += seconds;
    }
}

void Sight::LookAtFires(Scene& scene, const Rect& view, double seconds) {
    const Camera& camera = *scene.Find<Camera>();
    std::map<const DamageSlot*, Burn> burning;
    for (const auto& part : scene.Find<Game>()->Train()->Carriages())
        for (const auto& fire : part->DamageSlots)
            if (fire && fire->CanClick() && !part->IsBroken()) {
                // Copies what is known of the fire into the new map and goes on counting there.
                // For a new fire, the lookup in _fires inserts a zero entry, which is harmless
                // since burning holds the same key.
                Burn& burn = burning[fire.Get()] = _fires[fire.Get()];
                burn.Seconds += seconds;
                if (view.Contains(camera.WorldToScreen(fire->GetNode().Position())))
                    burn.InView += seconds;
            }
    // A fire known before but not found in this sample has ended. The old keys are only compared,
    // never dereferenced, so it does not matter whether the object still exists.
    for (const auto& [fire, burn] : _fires)
        if (!burning.contains(fire))
            FireOut(burn);
    _fires = std::move(burning);
}

// A fire that burned for 2 s must have been in view for at least 1.8 s of them to count as seen.
void Sight::FireOut(const Burn& burn) {
    ++_firesOut;
    if (burn.InView >= burn.Seconds * FireSeenShare)
        ++_firesSeen;
}

void Sight::LookUnderHud(Scene& scene, double seconds) {
    const Camera& camera = *scene.Find<Camera>();
    const auto hud = HudElements(scene);
    std::map<const Enemy*, double> fighting;
    for (const Enemy* enemy : ActiveInScene<Enemy>(scene)) {
        if (!enemy->IsFighting())
            continue;
        // The reference is to the entry in fighting, which starts from the raider's earlier total,
        // so time under the HUD adds up over separate spells and not just the latest one.
        double& underHud = fighting[enemy] = _raiders[enemy];
        const Rect drawn = OnScreen(enemy->Visual->GetNode(), camera);
        // Touching one element is enough, and overlapping several still adds the time once. A
        // raider that draws nothing can't be covered.
        if (drawn.IsEmpty() || std::ranges::none_of(hud, [&](const Rect& element) { return element.Overlaps(drawn); }))
            continue;
        underHud += seconds;
        _underHud += seconds;
        if (enemy->SubType() == EnemyType::Fly)
            _fliersUnderHud += seconds;
        else if (enemy->SubType() == EnemyType::Boss)
            _bossesUnderHud += seconds;
    }
    for (const auto& [raider, underHud] : _raiders)
        if (!fighting.contains(raider))
            RaiderGone(underHud);
    _raiders = std::move(fighting);
}

// Called once for each raider that stops fighting or is left at the battle's end, with its whole
// time under the HUD. Exactly LongUnderHud is not yet long.
void Sight::RaiderGone(double underHud) {
    ++_raidersGone;
    if (underHud > LongUnderHud)
        ++_raidersLongUnderHud;
    _longestUnderHud = std::max(_longestUnderHud, underHud);
}

// The seconds under the HUD are summed over raiders, so two covered together for 1 s add 2 s to
// the average.
std::string Sight::Line() const {
    return fmt::format("sight: damage taken in view {:.0f} %, boss fights in view {:.0f} %, raiders under the HUD "
                       "{:.1f} s a battle",
                       Percent(_damageInView, _damage), Percent(_bossFightInView, _bossFight),
                       _battles > 0 ? _underHud / _battles : 0.0);
}

std::string Sight::DetailLine() const {
    // At least 1, so that the divisions below hold before the first battle, when the totals are
    // still zero.
    const double battles = std::max(_battles, 1);
    return fmt::format("fires in view for 90 % of their burning: {:.0f} % of {}; a boss in view {:.0f} % of the {:.0f} "
                       "s it was about, "
                       "shooting or not; under the HUD a battle: vehicles {:.1f} s, fliers {:.1f} s, bosses {:.1f} s; "
                       "of {} raiders {} spent over {:.0f} s under the HUD, the longest {:.1f} s",
                       Percent(_firesSeen, _firesOut), _firesOut, Percent(_bossAboutInView, _bossAbout), _bossAbout,
                       (_underHud - _fliersUnderHud - _bossesUnderHud) / battles, _fliersUnderHud / battles,
                       _bossesUnderHud / battles, _raidersGone, _raidersLongUnderHud, LongUnderHud, _longestUnderHud);
}

} // namespace cinderline
