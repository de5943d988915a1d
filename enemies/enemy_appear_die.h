#pragma once
// Starting a pooled enemy for a new appearance, and its one death per appearance: back to its
// pool, the reward or the lost heart, and off the live-enemy registry. Achievements, sounds,
// camera shakes and death effects come with the enemy's full death handling.
#include <memory>

#include "enemies/enemy_data_in_obj.h"
#include "engine/handle.h"
#include "engine/object.h"

class Enemy_Move_Parent;
class Enemy_Attacked_Parent;
class Enemy111;
class Enemy_Die_Parent;

/// How an appearance ended.
enum class TypeEnemyDie : int { moveToEndPos = 0, heartZero = 1 };

class Enemy_Appear_Parent : public engine::Component {
 public:
  engine::Ref<Enemy_Move_Parent> enemyMove;
  engine::Ref<Enemy_Attacked_Parent> enemyAttacked;
  engine::Ref<Enemy_Die_Parent> enemyDie;
  engine::Ref<Enemy111> enemy111Script;

  void Awake() override;
  /// Resets the parts (look, damage part: hit points, object on, registry; mover; death mark),
  /// then starts the walk from `indexPosInLisToMove` on the lane (none: the mover picks one).
  virtual void Appear(int indexPosInLisToMove, std::shared_ptr<const IntityPath> intityPathMove, bool isAppearFromFly);
};

class Enemy_Die_Parent : public engine::Component {
 public:
  engine::Ref<Enemy_Data_InObj> enemy_Data_InObj;

  void Awake() override;
  /// Clears this appearance's death mark.
  virtual void Appear() { isDieHandled = false; }
  /// The appearance's death; a second request in the same appearance does nothing.
  virtual void Die(TypeEnemyDie typeDie);
  /// Back to the pool; a kill pays the reward (capped battle money) and counts, the end of the
  /// lane costs one heart; off the registry; the object switched off.
  void WhenDieDefault(TypeEnemyDie typeDie);

 private:
  bool isDieHandled = false;
};
