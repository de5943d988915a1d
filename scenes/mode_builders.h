#pragma once
// Builders of the special-mode and soldier pieces: the protected ship and the castle of a map
// template ("ship" and "castle", assets/README.md), the soldier-dropping and shooting parts of the
// enemy templates, the two soldier-drop callers of the battle scene and the burning patch effect.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/object.h"

class Enemy_Move_Parent;
class Enemy_Die_Parent;

namespace scenes {

/// The enemy id of the drop-soldier boat and of the flying dropper.
inline constexpr int kBoatDropSoldierId = 223;
inline constexpr int kFlyDropSoldierId = 332;

/// True when "ship" and "castle" are absent or well formed; else false with the field's path and
/// the fault. A castle's maxHp of 0 or less is accepted here and refused (logged) when built.
bool CheckModeObjects(const nlohmann::json& doc, std::string& field, std::string& why);
/// Builds the ship and the castle of a checked document under the map's root.
void BuildModeObjects(const nlohmann::json& doc, engine::GameObject* root);

/// The mover of an enemy that drops soldiers (with its dropping parts), or null for any other id.
Enemy_Move_Parent* AddSoldierDropperMover(engine::GameObject* root, int id);
/// The death part of the drop-soldier boat, or null for any other id.
Enemy_Die_Parent* AddSoldierDropperDie(engine::GameObject* root, int id);
/// The attack group of an enemy whose template has a turret (search, turning, one attack kind);
/// nothing for ids without one.
void AddEnemyAttackGroup(engine::GameObject* root, int id, engine::GameObject* turret);

/// The two soldier-drop callers of the battle scene, and the burning patch in its effect pool.
void AddSoldierDropCallers();
/// The burning patch prefab.
void RegisterModePrefabs();

}  // namespace scenes
