#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace cinderline {

class Driver;
class Enemy;
class UILevelAbility;

class Scene;

/// The raiders that still fight, in view.
std::vector<const Enemy*> FightingInView(Scene& scene);

/// A player's hands in a battle: taps out fires and weak spots as they show, drops the splash abilities where they
/// catch the most raiders, and mends the carriage in most trouble.
class BattleHands {
public:
    explicit BattleHands(Driver& driver) : _driver(driver) {}

    /// One look at the field, and whatever it calls for.
    void Act();

private:
    void TapMarkers();
    void UseAbility(const UILevelAbility& slot);
    /// Where a splash of `radius` catches the most raiders on the road, and how many.
    std::pair<Vec2, int> BestDrop(float radius) const;
    /// The screen place of the standing part that most needs help, if one does, below `armorPercent`.
    std::optional<Vec2> PartInNeed(float armorPercent) const;
    bool Arm(const std::string& slot);
    bool TryTap(Vec2 place);
    bool BossOnField() const;

    Driver& _driver;
};

} // namespace cinderline
