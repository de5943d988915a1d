#pragma once
// What the enemies' damage intakes and movers share: the layer of the cannons' bullets, where a
// contact shape's damage comes from, which enemy is boss 1130 and whether the castle-defence mode
// is on.
#include "app/geometry/battle_interfaces.h"
#include "app/geometry/static_function.h"
#include "engine/physics.h"
#include "screens/sub_choose_mode.h"

/// The enemy id of boss 1130, which several enemy parts treat apart.
inline constexpr int kEnemyBoss1130Id = 1130;

/// The layer mask of the cannons' bullets, looked up once.
inline int EnemyBulletMask() {
  static const int mask = Static_Function::GetMask(TypeLayer::BulletCannon);
  return mask;
}

/// The damage source a contact shape belongs to: its parent's, else its own object's; null if neither has one.
inline IGetDamage* DamageSourceOf(engine::Collider2D& shape) {
  if (engine::GameObject* parent = shape.gameObject->transform.Parent())
    if (auto* s = parent->GetComponent<IGetDamage>()) return s;
  return shape.gameObject->GetComponent<IGetDamage>();
}

/// True while the castle-defence mode is played.
inline bool IsCastleDefenseMode() { return Sub_ChooseMode::modeIndex == 2; }
