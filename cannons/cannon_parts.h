#pragma once
// The parts of a placed cannon around its state: the common base that finds the state, the
// control part that finds the others and starts each appearance, the bases of the targeting,
// turning, range, attack, level-up, special, repair, health and moving parts, and the adapter
// Sub_Cannon through which enemies, items and the battle's save reach the cannon.
//
// Each part resets itself when the cannon appears (built, reused from its pool, or placed by the
// map). The bases carry what every kind shares; the kinds' own parts derive from them. Main thread.
#include <functional>
#include <vector>

#include "app/geometry/battle_interfaces.h"
#include "app/services/sound_service.h"
#include "cannons/cannon_data_in_obj.h"
#include "cannons/cannon_interfaces.h"
#include "cannons/find_target_parent.h"
#include "engine/handle.h"
#include "engine/object.h"

class Cannon_GetDataCommond : public engine::Component {
 public:
  /// The power a cannon took from its slot.
  enum class TypePowerUp : int { none = 0, ranger = 1, damage = 2 };
  engine::Ref<Cannon_Data_InObj> dataCannon;
  TypePowerUp typePowerUp = TypePowerUp::none;
  /// Takes the state of its own object.
  void Awake() override { dataCannon = GetComponent<Cannon_Data_InObj>(); }
};

enum class TypeColorRanger : int { red = 0, white = 1 };

/// The range circle: its colours (0 white, 1 red) and its object.
class Cannon_Ranger_Base : public Cannon_GetDataCommond {
 public:
  std::vector<engine::Color> color{{1, 1, 1, 1}, {1, 0.25f, 0.25f, 1}};
  engine::Ref<engine::GameObject> objRanger;
  /// Ranges with the slot's power: x 2 on a range slot.
  virtual void Appear();
  /// Shows the circle scaled to the attack range in x and y.
  void OnObjRanger();
  void OffObjRanger();
  void ColorRanger(TypeColorRanger c);
};

// The attack, targeting and turning parts (cannons/attack/).
class Cannon_Attack_Base;
class Cannon_Item6_Attack;
class Cannon_RotateToTarget_Base;
class Cannon_FindChooseTargetAttack_Base;

// The level-up, special, repair, health, lock and moving parts (cannons/control/).
class Cannon_Attacked_Base;
class Cannon_ChangePosition_Base;
class Cannon_LevelUP_Base;
class Cannon_Hellfire_Base;
class Cannon_FixHeart_Base;
class Cannon_Lock;

/// Finds the cannon's other parts when it wakes.
class Cannon_GetComponentToControl_Base : public Cannon_GetDataCommond {
 public:
  engine::Ref<Cannon_Attack_Base> cannonAttack;
  engine::Ref<Cannon_RotateToTarget_Base> cannonRotateToTarget;
  engine::Ref<Cannon_Ranger_Base> cannonRanger;
  engine::Ref<Cannon_Hellfire_Base> cannonHellFire;
  engine::Ref<Cannon_LevelUP_Base> cannonLevelUp;
  engine::Ref<Cannon_FindChooseTargetAttack_Base> cannonFindTarget;
  engine::Ref<Cannon_ChangePosition_Base> cannonChangPos;
  engine::Ref<Cannon_FixHeart_Base> cannonFixHeart;
  engine::Ref<Cannon_Attacked_Base> cannonAttacked;
  void Awake() override;
};

/// The cannon's entry point for the panel and the other parts.
class Cannon_Control_Base : public Cannon_GetComponentToControl_Base {
 public:
  /// true on the cannon item 6 places.
  bool isCannonItem = false;
  /// Every appearance: attack, health, moving and range parts reset, and the panel's chosen cannon
  /// is released.
  void Appear();
  /// Picks this cannon on the panel again (white range circle).
  void ChooseThisCannon();
  void OnRanger();
  void OffRanger();
  void ChangColorRanger(TypeColorRanger c);
  /// Unless the battle is over, one frame of the attack part's attack.
  void AutoAttack();
  void StopAttack();
  /// Stops the attack and, when asked, hides the range circle.
  void StopAttackOffRanger(bool isOffRanger);
  /// The turret never turns (a kind whose beams turn by themselves).
  void SetNotRotateTarget();

  // ---- The player's orders (cannons/control/cannon_orders.cpp) ----
  /// The cannon leaves the battle: its parts reset, its removal effect plays, back to its pool.
  void OffThisCannon();
  /// Pays three fifths of the upgrade price and removes the cannon; item 6's cannon pays nothing.
  void SellThisCannon();
  void ChooseUpLevel();
  void ChooseUpNow();
  bool IsUpLeveling();
  /// A level-up ended: new target and turret angle, the special's marker at level 1.
  void UplevelFinish();
  /// From level 1 on.
  void ChooseHellFire();
  void ChooseAutoHellFire();
  void FixHeart(const std::function<void(bool)>& callBack);
  /// Sets the mode and drops the target.
  void ChooseTarget(TypeTarget t);
  void ChooseTargetNewTyterrain(const TypeTerrain& t);
  TypeTerrain GetTypetrrainCannonChoosed();
  /// Starts moving the cannon to another place.
  void ChangPosition();
};

class Sub_Cannon : public engine::Component,
                   public IGetDamage,
                   public IGetTypeTerrain,
                   public IGetIndexToGetData,
                   public IAppear,
                   public IHeart,
                   public ICanAttacked,
                   public IEnemyInTunnel,
                   public ILockCannon {
 public:
  float xDamageWhenEnemyGet = 1;
  engine::Ref<Cannon_Data_InObj> dataCannon;
  engine::Ref<Cannon_LevelUP_Base> cannonLevelUpScript;
  /// A fixed terrain of the kind (all flags false: the state's terrain is used).
  TypeTerrain typeTerrainThis;
  Sub_Sound::Clips arrClipAppear;
  /// Set while a cannon the map places appears: it is not the player's first cannon, which
  /// releases the battle's waiting wave.
  bool isPlacedByMap = false;

  float GetDamage(engine::GameObject* objHit) override;
  TypeDamageAttack GetTypeDamageAttack() override;
  TypeTerrain GetTypeTerrain() override;
  int GetIndexToGetData() override;
  /// Plays the appear clip, moves to the position, resets the parts and tells the battle that a
  /// cannon stands (the battle's first cannon releases the waiting wave).
  void Appear(const engine::Vector3& pos) override;
  /// A positive value shows the healing effect; the terrain mask is not used.
  void AddHeart(const TypeTerrain& mask, float value) override;
  float GetHeart() override;
  bool IsCanAttacked() override { return true; }
  bool GetIsInTunnel() override { return false; }
  void LockThis() override;
  /// Shape off and locked / shape on and unlocked (map-placed cannons).
  void LockThisSetUp();
  void UnLockThisSetUp();

  // ---- Save accessors ----
  int GetLevel();
  void Setlevel(int level);
  void SetHeart(float v);
  bool GetIsAutoHellfire();
  void SetIsAutoHellfire(bool v);
  bool GetIsUpLeving();
  /// Target save codes: TargetNearest 1, TargetNearExitMost 2, TargetStrong 3, TargetWeak 4; any
  /// other mode reads 4, and codes outside 1..4 are ignored.
  int GetTypeTarget();
  void SetTypeTargetAttack(int code);

  void Awake() override;
};
