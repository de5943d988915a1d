#pragma once
// The part of an enemy that takes harm and healing. Direct hits come through the adapter's
// IHeart.AddHeart (applied only when the attacker's terrain mask shares the enemy's terrain); contact
// damage comes from the enemy's own scan each frame of the damage sources (IGetDamage) overlapping
// it on the layer "BulletCannon". Every amount is multiplied by the game speed: at double speed a
// hit counts double, and while paused nothing changes. The part also runs the slowing (by cannons,
// by items and by show-time), the burn, the health bar, the hit flash and, for kinds that allow it,
// self-healing 10 s after the last change of hit points and every 6 s after that; below 1 hit
// point the enemy dies as killed. Main thread only.
#include <array>

#include "app/geometry/battle_interfaces.h"
#include "app/motion/fades.h"
#include "enemies/enemy_data_in_obj.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/physics.h"

class Enemy_Die_Parent;

class Enemy_Attacked_Parent : public Enemy_GetComponentData {
 public:
  enum class TypeMinusSpeed : int { normal = 0, notMinusSpeed = 1 };

 private:
  // What Update reads, as last seen: for prefetching only, never followed. First, so that the
  // update sweep's early fetch of the part's first lines brings them.
  std::array<const void*, 5> seen{};
  std::array<const engine::GameObject*, 4> seenObjects{};

 public:
  // What every Update reads comes next, within the lines the sweep fetches ahead; the fields
  // further down are read on a contact, a hit or an appearance only.
  /// The enemy has appeared at least once (the scan runs only then).
  bool isInit = false;
  bool isSlowedByItem = false;
  bool isShowTime = false;
  bool isSlowedByCannon = false;
  /// Radius of the contact scan (world units); from the box when the part starts.
  float radiusCheckAttacked = 1;
  /// Seconds burnt since the last contact with a burning source.
  float checkTimeBurn = 0;
  /// Seconds of game time a burn lasts after the last contact with a burning source (template
  /// value).
  float timeBurned = 3;
  /// The fill of the health bar; its parent object is the bar (template value).
  engine::Ref<engine::GameObject> tra_Heart;
  engine::Ref<engine::GameObject> objEfxBurned;  // template value

  // Template values.
  /// Heals itself after a pause in damage.
  bool isAutoRecoverHeart = false;
  /// Seconds of game time an item's slowing lasts.
  float timeSlowedByItem = 10;
  TypeMinusSpeed typeMinusSpeed = TypeMinusSpeed::normal;
  /// Listed alive at each appearance (false for a boss's gun parts, which never hold up a wave).
  bool isCountedAlive = true;

  engine::Ref<OnMaterialHit> onMateHitScript;
  engine::Ref<engine::BoxCollider2D> boxThis;
  engine::Ref<Enemy_Die_Parent> enemyDie;

  static constexpr engine::Vector3 posNull{1000, 1000, 1000};
  engine::Vector3 localScaleHeart;
  engine::Vector3 localScaeHeartDefault = posNull;
  /// Hit points lost per frame while burning (the last burning source's damage).
  float mHeartWhenBurning = 0;
  double timeSlowByItemTarget = 0;
  double timeSlow = 0;
  IGetDamage* getBulletAttack = nullptr;  // the source read last (valid during its frame only)
  engine::Ref<engine::GameObject> objEfxPlusHeart;
  float heartOld = -1;
  float heartCurrent = -1;

  void Awake() override;
  void Start() override;
  /// The contact scan, slowing ends, burn and death check (see the class comment).
  void Update() override;
  void PrefetchUpdate() const override;

  /// The IHeart path of the adapter: applied when the mask shares the enemy's terrain.
  virtual void SetAddHeart(const TypeTerrain& typeTerrain, float minusHeart);
  /// Applies an amount now, times the game speed; healing a hurt enemy shows the healing effect.
  void SetAddHeart(float minusHeart);
  /// Resets for a new appearance: effects and bar hidden, full hit points with CheckEnemyDie as
  /// the heart-change callback, bar width, the object on and (every id but 1130) listed alive.
  void Appear();
  /// The heart-change callback: flash when hurt, the bar, death below 1 hit point, and the
  /// self-healing schedule restarted.
  void CheckEnemyDie();
  /// Hides the bar at full health (within 1); else shows the fill at the share of hit points left.
  void DisplayHeart();
  /// Heals 30 % of the full hit points (no callback); stops repeating at full health.
  void AutoRecoverHeart();
  /// The bar's width from the full hit points (4 to 12), independent of the enemy's own scale.
  void ScaleParentTraHeart();
  /// The bar's width for full hit points `heartDefault`.
  static float BarWidth(float heartDefault);

 private:
  /// One contact: `terrainOf` is the source seen as a terrain holder (nullptr when it is none).
  void ApplyContact(engine::Collider2D& shape, IGetDamage& source, IGetTypeTerrain* terrainOf);
  void EndSlowingWithoutContact();
  /// Keeps where Update reads (`seen`, `seenObjects`).
  void NoteWhatUpdateReads();
  void Burn();
  engine::GameObject* Bar() const;
};
