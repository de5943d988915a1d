#pragma once
// Starting a pooled enemy for a new appearance, and its one death per appearance. The appear part
// resets every part and hands the lane to the mover. The die part pays the kill (reward, death
// effect, kill count) or charges the heart of an enemy that reached the end of its road, returns
// the object to its pool, takes it off the live-enemy registry and switches it off (ending its
// routines). Variants: an enemy that bursts and hurts everything near it (Enemy_Bomb_Die) and
// one that releases soldiers when killed (Enemy_CreatEnemyOtherWhenDie); the castle-defense
// blast at the end of the road is Enemy_ExplosiveOnEnd. Main thread only.
#include <memory>

#include "app/services/effect_pool.h"
#include "app/services/sound_service.h"
#include "enemies/enemy_data_in_obj.h"
#include "enemies/enemy_stats.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/routine.h"

class Enemy_Move_Parent;
class Enemy_Attacked_Parent;
class Enemy111;
class Enemy_Die_Parent;

/// Asks the memory for the enemy's object, its parts and those of its children and grandchildren
/// at once, ahead of a death or an appearance that visits most of them one after the other: in a
/// big crowd none of them is still in the caches, and fetched together their reads overlap instead
/// of waiting one after the other. Reads only the lists it walks; changes nothing.
void PrefetchEnemyParts(const engine::GameObject* enemy);

/// How an appearance ended.
enum class TypeEnemyDie : int { moveToEndPos = 0, heartZero = 1 };

class Enemy_Appear_Parent : public engine::Component {
 public:
  /// Played once when the enemy appears (may be none).
  Sub_Sound::Clip aClipAppear;
  engine::Ref<Enemy_Move_Parent> enemyMove;
  engine::Ref<Enemy_Attacked_Parent> enemyAttacked;
  engine::Ref<Enemy_Die_Parent> enemyDie;
  engine::Ref<Enemy111> enemy111Script;

  void Awake() override;
  /// Resets the parts (look, damage part: hit points, object on, registry; mover; death mark),
  /// plays the appear sound, then starts the walk from `indexPosInLisToMove` on the lane (none:
  /// the mover picks one).
  virtual void Appear(int indexPosInLisToMove, std::shared_ptr<const IntityPath> intityPathMove, bool isAppearFromFly);
};

class Enemy_Die_Parent : public engine::Component {
 public:
  /// The achievement reported at death (−1 or 0: none).
  int indexAchivement = -1;
  /// Shake the camera at death.
  bool isViberate = false;
  /// One of them is played at death.
  Sub_Sound::Clips arr_AudioClip;
  engine::Ref<Enemy_Data_InObj> enemy_Data_InObj;
  float timeDelayCallEfx = 0.2f;

  void Awake() override;
  /// Clears this appearance's death mark.
  virtual void Appear() { isDieHandled = false; }
  /// The appearance's death; a second request in the same appearance does nothing.
  virtual void Die(TypeEnemyDie typeDie);
  /// In order: achievement, back to the pool, death sound, camera shake; a kill pays the reward
  /// (battle money capped at 9999), shows the death effect and counts; the end of the road costs
  /// one heart (castle defense: the death effect too, 3 nearer the camera); off the registry; the
  /// object switched off.
  void WhenDieDefault(TypeEnemyDie typeDie);
  /// Hands every pooled effect hanging under the enemy back to the effect pool, each once.
  void ReuseThis();

 protected:
  bool isDieHandled = false;
};

/// An enemy that bursts when it dies (killed or at the end of its road): every other object with
/// an IHeart within 3 units takes the enemy's attack strength once, with a land-and-sea mask, so
/// land and sea enemies, cannons, the hero and the ship are hurt and air enemies are not.
class Enemy_Bomb_Die : public Enemy_Die_Parent {
 public:
  engine::Ref<engine::Collider2D> colliThis;
  bool isDie = false;
  void Appear() override {
    Enemy_Die_Parent::Appear();
    isDie = false;
  }
  void Die(TypeEnemyDie typeDie) override;
};

/// An enemy that releases soldiers when killed: it pays, shows its death, walks on 0.5 s, then
/// calls numberSoldierDrop soldiers onto its lane a few points ahead (kept 10 points inside the
/// lane's ends), one per frame, before it leaves. At the end of its road it costs a heart and
/// releases none. No achievement, shake or kill count.
class Enemy_CreatEnemyOtherWhenDie : public Enemy_Die_Parent {
 public:
  int numberSoldierDrop = 0;
  int indexEnemyGetData = 1124;
  /// Lane-point offsets of the soldiers, drawn in [indexMin, indexMax).
  IndexEnemyGetDataMinMax indexRoadRandom;
  bool isFuncionDieRuned = false;
  void Appear() override {
    Enemy_Die_Parent::Appear();
    isFuncionDieRuned = false;
  }
  void Die(TypeEnemyDie typeDie) override;
  /// The lane index of a soldier released at lane point `p` with offset `o` on a lane whose last
  /// point is `indexInLisMax`.
  static int SoldierStartIndex(int p, int o, int indexInLisMax);

 private:
  engine::Routine DieIE(TypeEnemyDie typeDie);
};

/// The castle-defense blast of an enemy that reaches the castle: after its end-of-road death, its
/// effect 10 nearer the camera and 2000 damage (no terrain mask) to every object with an IHeart on
/// the layerOpponent layers within 1 unit. Subscribes only in castle defense.
class Enemy_ExplosiveOnEnd : public engine::Component {
 public:
  engine::Ref<InformationEfxToCall> informationEfxToCall;
  engine::Ref<Enemy_Move_Parent> enemy_Move_Parent;
  int layerOpponent = 0;
  float damage() const { return 2000; }

  void Awake() override;
  void Start() override;
  void EnemyMoveEnd();
  void Explosive();
};
