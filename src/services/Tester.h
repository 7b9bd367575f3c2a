#pragma once

#include "data/Item.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "ui/battle/AbilityDrop.h"

namespace cinderline {

class Enemy;
struct AbilityData;
struct EnemyData;
struct WeaponData;

/// The developer scene that tries one weapon and one ability on some enemies. It needs neither the game's controller
/// nor the saved game. A splash lands at once, and the ability stays armed and has no cooldown.
class Tester final : public Component {
public:
    /// Without a weapon no enemies are placed either.
    const WeaponData* WeaponConfig = nullptr;
    int WeaponLevel = 0;
    const AbilityData* AbilityConfig = nullptr;
    int AbilityLevel = 0;
    std::vector<const EnemyData*> EnemyConfigs;
    int EnemyLevel = 0;

    Handle<Node> WeaponRoot;
    Handle<Node> EnemyRoot;
    Handle<Node> EffectRoot;
    Handle<Camera> Cam;
    Handle<Button> AbilityButton;
    /// If there is one, it shows the chosen ability.
    Handle<Image> AbilityFace;
    /// If there is one, it is shown while the ability is armed.
    Handle<Image> AbilityArmed;
    Handle<AbilityDrop> AbilityRect;

    void Describe(Fields& fields) override;
    void Create() override;
    void Start() override;

private:
    Routine SetUpRange();
    void OnAbilityClick();
    void SetAbilityRect(ItemPtr item);
    void OnAbilityDrag(Vec2 screenPosition);
    void ExecuteAbility(const Item& item, Vec2 position);
    Routine EffectCoroutine(std::string dataId, float time, Vec2 position, int radius);

    ItemPtr _abilityItem;
    std::vector<Handle<Enemy>> _activeEnemies;
};

} // namespace cinderline
