#pragma once

#include "engine/core/Math.h"

#include <map>
#include <string>
#include <vector>

namespace cinderline {

class DamageSlot;
class Enemy;
class Scene;

/// What the player could see of the fight, frame by frame, against the real camera and the real HUD: the damage the
/// train took on a part in view, the boss fights with the boss and the part it shoots both in view, the fires burning
/// in view, and the seconds raiders spent under a HUD element.
class Sight {
public:
    /// A frame of `seconds` of a battle as it stands now.
    void Look(Scene& scene, double frameSeconds);
    /// Between battles, so that a new train's armor is not read as damage.
    void EndBattle();

    /// `sight: damage taken in view N %, boss fights in view N %, raiders under the HUD N s a battle`.
    std::string Line() const;
    /// The fires' share, and who was under the HUD, which the line leaves out.
    std::string DetailLine() const;

private:
    /// A fire's burning: its seconds, and those in view.
    struct Burn {
        double Seconds = 0;
        double InView = 0;
    };

    void LookAtDamage(Scene& scene, const Rect& view);
    void LookAtBosses(Scene& scene, const Rect& view, double seconds);
    void LookAtFires(Scene& scene, const Rect& view, double seconds);
    void FireOut(const Burn& burn);
    void LookUnderHud(Scene& scene, double seconds);
    /// A raider broken or released: its seconds under the HUD are counted up.
    void RaiderGone(double underHud);

    /// Each part's armor at the last look, by its place in the train.
    std::vector<float> _armor;
    double _damage = 0;
    double _damageInView = 0;
    /// While a boss shoots, and while one is about at all.
    double _bossFight = 0;
    double _bossFightInView = 0;
    double _bossAbout = 0;
    double _bossAboutInView = 0;
    /// Each fire now burning.
    std::map<const DamageSlot*, Burn> _fires;
    /// Fires put out or burnt out, and of them those in view for nearly all of their burning.
    int _firesOut = 0;
    int _firesSeen = 0;
    double _underHud = 0;
    /// Of that, fliers' and bosses' seconds; the rest is vehicles'.
    double _fliersUnderHud = 0;
    double _bossesUnderHud = 0;
    /// Each raider now fighting, with its seconds under the HUD so far.
    std::map<const Enemy*, double> _raiders;
    /// Raiders gone, those of them longer than a second under the HUD, and the longest any spent there.
    int _raidersGone = 0;
    int _raidersLongUnderHud = 0;
    double _longestUnderHud = 0;
    /// Game time since the last look.
    double _unseen = 0;
    int _battles = 0;
    bool _inBattle = false;
};

} // namespace cinderline
