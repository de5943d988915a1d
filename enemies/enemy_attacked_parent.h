#pragma once
// The part of an enemy that takes harm. So far it starts an appearance (full hit points, the
// object switched on, the enemy listed as alive) and sends the enemy to its death when its hit
// points fall below 1; contact damage, slowing, burning, the health bar and self-healing come with
// the damage intake.
#include "battle/battle_interfaces.h"
#include "enemies/enemy_data_in_obj.h"
#include "engine/handle.h"

class Enemy_Die_Parent;

class Enemy_Attacked_Parent : public Enemy_GetComponentData {
 public:
  engine::Ref<Enemy_Die_Parent> enemyDie;
  /// The enemy has appeared at least once.
  bool isInit = false;

  void Awake() override;
  /// The IHeart path of the adapter: applied only when the mask shares the enemy's terrain. The
  /// amount itself is not applied yet.
  virtual void SetAddHeart(const TypeTerrain& typeTerrain, float minusHeart);
  /// Resets for a new appearance: full hit points with the death check as the heart-change
  /// callback, the object on, and (every id but 1130) the enemy listed in the live-enemy registry.
  void Appear();
  /// The heart-change callback: below 1 hit point the enemy dies as killed.
  void CheckEnemyDie();
};
