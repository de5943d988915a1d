#pragma once
// The extra equipment of some enemy templates and the boss templates: the healer's aura, the
// shield, the cannon-locking ring, and the bosses' gun parts.
#include <nlohmann/json.hpp>

#include "engine/object.h"

namespace scenes {

/// The enemy ids that carry equipment.
inline constexpr int kHealerEnemyId = 119;
inline constexpr int kShieldEnemyId = 1114;
inline constexpr int kLockCannonEnemyId = 1131;

/// Adds the equipment of `id` to its enemy template (root, and its turret when it has one);
/// nothing for other ids.
void AddEnemyEquipment(engine::GameObject* root, int id, engine::GameObject* turret);
/// The adapter of `id`'s template: a boss's own where it has one, else the common one.
void AddEnemyAdapter(engine::GameObject* root, int id);
/// Boss 1130's gun parts (the body's controller and adapter must be on `root`).
void AddBoss1130Parts(engine::GameObject* root);
/// The boss objects a map template lists: boss 1130's stop and retreat markers and its spawner.
/// Malformed entries are logged and left out.
void BuildBossObjects(const nlohmann::json& doc, engine::GameObject* root);

}  // namespace scenes
