#pragma once
// The extra equipment of some enemy templates and the boss templates: the healer's aura, the
// shield, the cannon-locking ring, and the bosses' gun parts.
#include "engine/object.h"

namespace scenes {

/// The enemy ids that carry equipment.
inline constexpr int kHealerEnemyId = 119;
inline constexpr int kShieldEnemyId = 1114;
inline constexpr int kLockCannonEnemyId = 1131;

/// Adds the equipment of `id` to its enemy template (root, and its turret when it has one);
/// nothing for other ids.
void AddEnemyEquipment(engine::GameObject* root, int id, engine::GameObject* turret);

}  // namespace scenes
