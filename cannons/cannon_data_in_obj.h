#pragma once
// A placed cannon's shared state: its kind's record at the stored shop level, the in-battle level
// (0..4) with one health entry per level, damage and range with the slot's power, the special's
// charge, the lock, the target and the chosen terrain, and the battle-money prices. Every other
// part of the cannon reads it. Main thread only.
#include <functional>
#include <optional>
#include <vector>

#include "app/geometry/battle_interfaces.h"
#include "cannons/data_cannon.h"
#include "engine/handle.h"
#include "engine/object.h"

class GetTypeTerrainThis;

/// A cannon's target mode, as the panel's four target buttons number them. The autosave writes
/// other codes (see Sub_Cannon::GetTypeTarget).
enum class TypeTarget : int { TargetNearest = 0, TargetNearExitMost = 1, TargetWeak = 2, TargetStrong = 3 };

class Cannon_Data_InObj : public engine::Component {
 public:
  /// The cannon kind (1..10, 106), set on the template.
  int indexCannonToGetData = 0;
  engine::Ref<GetTypeTerrainThis> typeTerrainLevel3Script;
  std::function<void()> acLock;
  bool isLock = false;
  /// The cannon is being moved.
  bool isChangePosition = false;
  int levelCannon = 0;
  int levelCannonMax = 4;
  bool isUpLeveling = false;
  /// Progress of the running level-up, 0..1.
  float timeUpLevel = 0;
  /// The last turret angle (degrees).
  float angleOld = 0;
  /// One body per in-battle level (given by the level-up part).
  std::vector<engine::Ref<engine::GameObject>> objUpLevel;
  bool isTypeTerrainSeted = false;
  TypeTerrain typeTerrainSet;
  bool isAutoHellFire = false;
  /// The special's charge, 0..100.
  float persentHellFire = 100;
  /// The special's remaining steps (99..0).
  float TimeHoldHellFire = 0;
  bool isHellfiring = false;
  bool isCanClickHellfire = false;
  /// Raised after every health or level change.
  std::function<void()> WhenHearChange;
  TypeTarget typeTargetAttack = TypeTarget::TargetNearest;
  engine::Ref<engine::GameObject> objTarget;
  /// The turning part of each in-battle level (given by the turning part).
  std::vector<engine::Ref<engine::GameObject>> objRotate;

  // ---- Record and kind ----
  /// The kind's record at its stored shop level, read at first use and kept for the cannon's life.
  const IntityCannon& GetIntityCannon();
  const std::string& GetName() { return GetIntityCannon().nameCannon; }
  TypeDamageAttack GetTypeDamageAttack() { return GetIntityCannon().typeDamageAttack; }
  float GetXDamageHellFire() { return GetIntityCannon().xDamageHellFire; }
  /// The stored shop level, read at first use.
  int GetLevelProCannon();

  // ---- Levels (a level argument of -1 means the current one) ----
  int GetLevelCannon() const { return levelCannon; }
  void SetLevelCannon(int level) { levelCannon = level; }
  int GetLevelCannonUp() const { return levelCannon < levelCannonMax ? levelCannon + 1 : levelCannon; }
  bool CheckLevelMax(int level) const { return level >= levelCannonMax; }
  /// Below the maximum: one level more, then WhenHearChange.
  void UpLevelCannon();
  bool GetIsUpLeveling() const { return isUpLeveling; }
  void SetIsUpLeveling(bool v) { isUpLeveling = v; }
  void SetObjLevelCannon(std::vector<engine::Ref<engine::GameObject>> arr) { objUpLevel = std::move(arr); }
  engine::GameObject* GetObjLevelCannon() const;
  /// 1 for kinds 1 and 4, 3 for the others: the level from which the extra terrain applies.
  int levelAttackGunSpecial() const;

  // ---- Damage, range and attack time (per in-battle level) ----
  /// damages = the record's damage row x power.
  void SetDamageWhenStart(float power);
  /// Times the special's factor while it runs.
  float GetDamage(int level = -1);
  float GetDamageUp() { return GetDamage(GetLevelCannonUp()); }
  /// rangerShorts = the record's range row x power.
  void SetRangerShotStart(float power);
  float GetRangerShort(int level = -1);
  float GetRangerShortUp() { return GetRangerShort(GetLevelCannonUp()); }
  /// The search radius: the range at the current level + 3.
  float GetRangerToFindEnemy() { return GetRangerShort(-1) + 3; }
  void AddRangerShort(float v);
  void SetSpeedGunStart();
  /// The row's value (x 0.25 while the special runs); 0.02 (0.01) while no row is set.
  float GetSpeedGun(int level = -1);
  float GetSpeedGunUp() { return GetSpeedGun(GetLevelCannonUp()); }

  // ---- Health ----
  /// WhenHearChange = the action; every level's health refilled from the record.
  void SetHeartStart(std::function<void()> action);
  float GetHeart() const;
  float GetHeartDefault();
  /// Ignored while being moved; otherwise adds, capped at the level's full health.
  void AddHeart(float v);
  /// Sets the current level's health (no cap).
  void SetHeart(float v);
  float GetHeartToFull() { return GetHeartDefault() - GetHeart() + 100; }

  // ---- Battle money ----
  /// The next level's price (the last one at level 4).
  int GetMoneyUpLevel();
  /// The price of finishing the running level-up now.
  int GetMoneyUpNow();
  /// Three fifths of GetMoneyUpLevel.
  int GetMoneySell() { return GetMoneyUpLevel() * 3 / 5; }
  /// The money that refills the current level's health: at least 1 while health is below full.
  int GetMoneyToFixFullHeart();
  float GetHeartFromMoney(int money) const;
  int GetMoneyFixHeartToDisplay();

  // ---- Terrain ----
  TypeTerrain GetTypeTerrainDefault();
  TypeTerrain GetTypeTerrain(bool isGetTyterrainDefault);
  void SetTypeTerrain(const TypeTerrain& t);

  // ---- Special ----
  void SetAutoHellfire(bool v) { isAutoHellFire = v; }
  bool GetIsAutoHellFire() const { return isAutoHellFire; }
  void SetPersentHellFire(float v) { persentHellFire = v; }
  float GetPersentHellFire() const { return persentHellFire; }

  // ---- Lock ----
  void SetUpLock(std::function<void()> action) { acLock = std::move(action); }
  void CheckLockThis() {
    if (acLock) acLock();
  }
  void LockThis() { isLock = true; }
  void UnLockThis() { isLock = false; }
  bool GetIsLock() const { return isLock; }

  // ---- Target ----
  TypeTarget GetTypeTargetAttack() const { return typeTargetAttack; }
  void SetTypeTargetAttack(TypeTarget t) { typeTargetAttack = t; }
  engine::GameObject* GetObjTarget() const { return objTarget.Get(); }
  void SetObjTarget(engine::GameObject* o) { objTarget = o; }
  /// Alive and strictly closer than the search radius (nullptr: the current target).
  bool isTagetToRotate(engine::GameObject* o = nullptr);
  /// Alive and strictly closer than the attack range (nullptr: the current target).
  bool isTagetToAttack(engine::GameObject* o = nullptr);
  /// Alive (nullptr: the current target, which is dropped when dead).
  bool isTargetLife(engine::GameObject* o = nullptr);

  // ---- Turning ----
  void SetObjRotate(std::vector<engine::Ref<engine::GameObject>> arr) { objRotate = std::move(arr); }
  engine::GameObject* GetObjRotate() const;
  int GetIndexObjRotate() const { return levelCannon; }
  /// Moving from the turning part toward the target by at most `distance`.
  engine::Vector3 GetPosForwardObjRotate(float distance) const;

  /// Level 0, not levelling up, charge 100, TargetNearest, no target.
  void ResetDataCannon();

  void Awake() override;
  void Start() override;

 private:
  std::optional<IntityCannon> record;
  int levelProCannon = -1;
  bool levelProRead = false;
  std::vector<float> damages, rangerShorts, speedGun, lisHeart;
  static float At(const std::vector<float>& v, int level);
  int Level(int level) const { return level == -1 ? levelCannon : level; }
};
