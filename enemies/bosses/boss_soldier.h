#pragma once
// The two soldier-calling bosses. Both are ordinary pooled enemies whose appear part also starts a
// soldier routine on the boss's own object, so the routine ends when the boss dies.
// - The dropping boss now and then stops where it stands and lets a group of land soldiers out
//   onto its own lane, more often as it nears the end of its road and never in its last 6800
//   lane points.
// - The calling boss now and then stops and throws its effect objects to the in-road spawn points
//   near it; where an effect lands, a group of soldiers of that road's terrain comes out.
// Both measure the pace of their waits once the walk has taken its first step, on the lane this
// appearance walks. Main thread only.
#include <memory>
#include <vector>

#include "app/services/sound_service.h"
#include "enemies/enemy_appear_die.h"
#include "enemies/enemy_move_parent.h"
#include "enemies/soldiers/creat_new_enemy.h"
#include "engine/animation.h"
#include "engine/handle.h"
#include "engine/routine.h"

class MoveObjToPos;

/// The pace of a boss's waits between soldier calls. `Fix` takes the rate from the distance left
/// at that moment: rate = distance / trunc(timeMax) in whole numbers (0 for a zero divisor). A
/// wait is then drawn between timeMin and distance / rate (0 for a zero rate), whichever is
/// smaller as the lower end, so waits shrink as the boss nears the end. Fixed without a lane, the
/// pace has no rate and every wait is drawn between timeMin and timeMax.
struct SoldierCallPace {
  int rate = 0;
  bool hasLane = false;

  void Fix(const Enemy_Data_InObj* data, float timeMax);
  /// The upper bound of a wait (seconds) at `distance` lane points from the end.
  float Bound(int distance) const;
  /// A wait in seconds of game time at the boss's current distance.
  float Draw(const Enemy_Data_InObj* data, float timeMin, float timeMax) const;
};

// ---- The dropping boss ----------------------------------------------------------------------

class Enemy_BossDropSoldierPosThis_DropSolider : public Enemy_GetComponentData {
 public:
  /// Soldiers per group.
  int numberSoldierDrop = 3;
  /// Seconds of game time between two soldiers of a group.
  float timeDelayToAppearOneEnemy = 0.6f;
  /// Bounds of the waits between drop attempts, seconds of game time.
  float timeMinDropEnemy = 5;
  float timeMaxDropEnemy = 20;
  /// Switched off while a group comes out (may be none).
  engine::Ref<engine::Animator> animator;
  /// Soldier levels, indexMax excluded.
  IndexEnemyGetDataMinMax indexSoliderMinMax;
  /// One of them plays at every drop attempt.
  Sub_Sound::Clips arrClipGun;
  engine::RoutineHandle corRandomSoldier;

  /// Lane points from the end at or below which the boss drops no more.
  static constexpr int kDistanceLastDrop = 6800;
  /// Seconds of game time between the stop and the group's first soldier.
  static constexpr float kTimeBeforeGroup = 1.8f;

  /// Each appearance: stops a routine still running, switches the animation on and starts the
  /// drop routine.
  void Appear();
  /// One drop attempt with a random draw of 0 to 9.
  void BossDropSoldierPosThis();
  /// One drop attempt with the given draw: the clip always plays; a walking boss lets a group out
  /// when the draw is 6 or more (its animation off and its speed 0 until the group is out).
  void BossDropSoldierPosThis(int draw);

 private:
  engine::Routine DropRoutine();
  engine::Routine GroupRoutine(int id);
};

class Enemy_BossDropSoldierPosThis_Appear : public Enemy_Appear_Parent {
 public:
  engine::Ref<Enemy_BossDropSoldierPosThis_DropSolider> bossDropScript;
  void Awake() override;
  /// The ordinary appearance, then the drop part's.
  void Appear(int indexPosInLisToMove, std::shared_ptr<const IntityPath> intityPathMove, bool isAppearFromFly) override;
};

/// Walks lane 0 of a random road of its kind that admits its class, whatever path it is given.
class Enemy_BossDropSoldierPosThis_Move : public Enemy_Move_Parent {
 public:
  void StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<const IntityPath> intityPath,
                 bool isAppearFromFly) override;
};

// ---- The calling boss -----------------------------------------------------------------------

class Enemy_Boss_CallSoldierRandom : public CreatEnemyAppearRandomInMap {
 public:
  /// How near (world units, in the plane) a spawn point must be to be called at.
  float rangerCheckPosAppearEnemy = 2;
  /// Seconds of game time after each thrown effect.
  float timeAppearOneEfx = 1;
  /// Bounds of the waits between rounds, seconds of game time.
  float timeMinDropEnemy = 15;
  float timeMaxDropEnemy = 28;
  /// Seconds of game time a thrown effect may fly; one that has not landed by then sends no group
  /// and gives the boss its speed back.
  float timeOutEfx = 3;
  TypeGetPointToAppearEnemy typeCallEnemyAppear = TypeGetPointToAppearEnemy::pointInAllRoad;
  /// The effect objects thrown, in order; each leaves the boss when first thrown and stays where
  /// it lands until thrown again.
  std::vector<engine::Ref<MoveObjToPos>> lisMoveEfxScript;
  /// Its flag "isAttack" is on while the boss calls (may be none).
  engine::Ref<engine::Animator> animator;
  /// One of them plays at each throw.
  Sub_Sound::Clips arrClipGun;

  /// Each appearance: starts the calling routine (the last one stopped).
  void Appear();
  /// Effects thrown and not yet landed or timed out.
  int EffectsInFlight() const { return static_cast<int>(inFlight.size()); }

 private:
  engine::Routine CallRoutine();
  engine::Routine Throw(MoveObjToPos* efx, PosAppearEnemyInMap* point);
  engine::Routine WatchThrow(int throwId);
  void EffectLanded(int throwId, int appearance, engine::Ref<PosAppearEnemyInMap> point);
  /// Ends a throw that will send no group: the boss gets its speed back.
  void DropThrow(int throwId);
  void GroupDone();
  void SetAttack(bool on);
  engine::RoutineHandle corCall;
  std::vector<int> inFlight;
  int nextThrowId = 0;
  int appearance = 0;
};

class Enemy_Boss_CallSoldierRandom_Appear : public Enemy_Appear_Parent {
 public:
  engine::Ref<Enemy_Boss_CallSoldierRandom> callSoliderRandomScript;
  /// The ordinary appearance, then the calling part's.
  void Appear(int indexPosInLisToMove, std::shared_ptr<const IntityPath> intityPathMove, bool isAppearFromFly) override;
};
