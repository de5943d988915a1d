#pragma once
// Builders of what makes a placed cannon fire: its turret, its kind's attack part with the
// beams, bullets, rockets, shells and rings it drives, the targeting and turning parts, and the
// battle's pool of hit and explosion effects.
#include "engine/object.h"

namespace Effect {
class CallEfxController;
}

namespace scenes {

/// Adds the turret, the attack part of `kind` and its objects, and the targeting and turning
/// parts to a cannon template's root (inside the template's build).
void AddCannonAttack(engine::GameObject* root, int kind);
/// Registers the rocket and effect templates.
void RegisterCannonAttackPrefabs();
/// The battle's effect pool with the hit, explosion and healing effects (battle scene).
void AddBattleEffects();
/// Registers the cannon level-up and hero death effect templates.
void RegisterLevelUpAndDeathEffects();
/// Gives the pool its level-up and hero death templates.
void AddLevelUpAndDeathEffects(Effect::CallEfxController& pool);

}  // namespace scenes
