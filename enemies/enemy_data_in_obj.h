#pragma once
// The run-time data of one enemy object: its stats row, hit points, attack strength, speed and
// the lane it walks. Every appearance re-initialises hit points, speed and lane; the row and the
// damage value carry over between appearances of the same object.
#include <functional>
#include <memory>
#include <optional>

#include "app/geometry/battle_interfaces.h"
#include "app/motion/shadow.h"
#include "enemies/enemy_stats.h"
#include "engine/handle.h"
#include "engine/object.h"

class EBoss1130_Control;
class Enemy_Data_InObj;

/// Base of the enemy parts that read the data part; finds it on the same object when it wakes.
class Enemy_GetComponentData : public engine::Component {
 public:
  engine::Ref<Enemy_Data_InObj> dataEnemy;
  /// Subclasses that override this call the base first.
  void Awake() override;
};

class Enemy_Data_InObj : public engine::Component {
 public:
  /// The enemy id (template value).
  int indexEnemyGetData = 0;
  /// Raised after every checked change of `heart`.
  std::function<void()> CallBackWhenHeartChange;
  float heart = 0;         // current hit points
  float heartDefault = 0;  // full hit points of this appearance
  /// Attack strength; −1 (or any value not above 0) makes GetDamage take the row's value.
  float damage = -1;
  bool isMoved = false;
  int speedMove = 0;         // lane points per frame
  int speedMoveDefault = 0;  // the row's speed
  int indexInLisMoveCurrent = 0;
  int indexInLisMax = 0;
  /// The shadow the mover places (template value; the look variant replaces it).
  EnemyShadow shadowThis;

  /// The stats row, fetched on first use and kept.
  const IntityEnemy& GetIntityEnemy();
  int GetMoneyWhenDie();
  float GetHeart() const { return heart; }
  float GetHeartDefault() const { return heartDefault; }
  /// The checked change: results of 1 or less become 0, never above the full hit points; boss
  /// 1130 ignores it while its control forbids damage and never falls below 0.1 % of its full
  /// hit points. Then the heart-change callback. The game speed and terrain are the caller's.
  void AddHeart(float aHeart);
  /// Adds without clamp and without the callback.
  void AddHeartNotCheck(float aHeart) { heart += aHeart; }
  /// Full and current hit points = the row's base × the battle's rate (castle defense: by wave;
  /// otherwise by map and difficulty).
  void SetHeartDefault();
  /// The factor on the stats table's hit points for enemies set up now: in castle defense
  /// 0.05 × the current wave + 0.3, elsewhere the campaign rate of the map and difficulty.
  static float RateHeartInBattle();
  void SetHeartDefault(std::function<void()> callBackWhenHeartChange);
  void SetHeart(float value) { heart = value; }

  float GetDamage();
  void AddDamage(float aDamage);
  void SetDamageDefault(float damageDefault) { damage = damageDefault; }

  int GetSpeedMove() const { return speedMove; }
  int GetSpeedMoveDefault();
  void SetSpeedMoveDefaultWhenAwake();
  void SetSpeedMove(int value) { speedMove = value; }
  /// The three changers below do nothing while boss 1130 stands parked before the last wave.
  void AddSpeedMove(int aSpeedMove);
  void AddSpeedMoveToSlow(int aSlowSpeedMove);
  void SetSpeedMoveReturnDefault();
  bool isSpeedMoveWithDefault() const { return speedMove == speedMoveDefault; }
  bool isSpeedMoveNegative() const { return speedMove < 0; }
  float GetSpeedRotate() const { return static_cast<float>(speedMove); }

  void SetIndexInLisMoveAtCurrent(int index) { indexInLisMoveCurrent = index; }
  int GetIndexInLisMoveAtCurrent() const { return indexInLisMoveCurrent; }
  void SetIndexInLisMax(int index) { indexInLisMax = index; }
  int GetIndexInLisMax() const { return indexInLisMax; }
  /// Lane points left: the lane's point count − the current index (0 − index without a lane).
  int GetDistanIndexFromCurrentToEndPoint() const;

  TypeTerrain GetTypeTerrain();
  void SetIntityPath(std::shared_ptr<const IntityPath> path) { intityPath = std::move(path); }
  const std::shared_ptr<const IntityPath>& GetIntityPath() const { return intityPath; }

 private:
  bool IsBossParked() const;
  std::optional<IntityEnemy> intityDataThis;
  engine::Ref<EBoss1130_Control> e1130Control;
  bool e1130Looked = false;
  std::shared_ptr<const IntityPath> intityPath;
};
