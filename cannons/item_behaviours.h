#pragma once
// What a dropped item does on the map: the bomb's growing blast, the sweeping areas, the air
// strike with its planes and bombs, the blade that flies through nearby enemies at a tap, the
// storm that loads and strikes at a tap, the free bomb and its damage area. The one-shot items go
// back to their pool when done; the blade and the storm stay and recharge. Main thread.
#include <string>
#include <vector>

#include "app/geometry/battle_interfaces.h"
#include "app/services/sound_service.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/routine.h"

class Sub_Item;
class Item_Data_InObj;

/// The bomb: one second after the drop its blast circle grows from radiusDefault by disStep every
/// timeWaitStep seconds up to radiusMax; enemies inside take the item's damage by contact.
class Item2 : public engine::Component {
 public:
  float radiusDefault = 0.1f;
  float radiusMax = 2.f;
  float disStep = 0.3f;
  float timeWaitStep = 0.05f;
  virtual void Appear(const engine::Vector3& pos);

 private:
  engine::Routine Blast();
};

/// A sweeping area (items 3 and 5): crosses the map from where it was made to posTarget, hurting
/// the enemies it passes by contact.
class Item3_5 : public engine::Component {
 public:
  engine::Vector3 posTarget{12, 0, 5};
  float speedMove = 8;  // world units per game second
  bool isVibrateCamera = true;
  virtual void Appear();
  void Awake() override;
  void Update() override;

 private:
  bool isMoving = false;
  void Arrive();
};

/// The air strike (items 4 and 112): planes fly over the strike point, each dropping its bombs,
/// one every timeToAppearOneBullet seconds while within distanceToAttack; each bomb hurts the
/// enemies within 0.8 where it lands. The strike leaves once every bomb has landed and the planes
/// have reached their destination.
class Item4 : public engine::Component {
 public:
  bool isItemFree = false;
  /// The planes (children of the strike); each carries its body, its shadow and its bombs.
  std::vector<engine::Ref<engine::GameObject>> lisPlane;
  /// Bombs in drop order, plane by plane.
  std::vector<engine::Ref<engine::GameObject>> lisBulletObj;
  std::vector<engine::Ref<engine::GameObject>> lisShadowScript;
  int numberBulletDefault = 0;
  float speedMove = 0.16f;  // per frame, times the game speed
  float speedBullet = 6;    // world units per game second
  float scaleBulletStart = 0.6f, scaleBulletEnd = 1.f;
  float distanceToAttack = 3.5f;
  float timeToAppearOneBullet = 0.07f;
  float min = -0.8f, max = 0.8f;
  Sub_Sound::Clips aClipExplose;

  virtual void Appear(const engine::Vector3& posStrike);
  void SetPosDirectionToMove(const engine::Vector3& posStrike);
  /// A bomb reached its point: the blast, then back under its plane.
  void WhenBulletAttack(engine::GameObject* bomb);
  void Update() override;

 private:
  struct Flight {
    engine::Ref<engine::GameObject> bomb;
    engine::Vector3 to;
  };
  std::vector<Flight> flying;
  bool isSetDestination = false;
  bool isShadowSetUp = false;
  bool isAttacked = false;
  bool isFinishCallBullet = false;
  int countCartrigded = 0;
  int indexBulletItem4 = 0;
  double t = 0;
  engine::Vector3 posStrike, posDestination;
  void DropNext();
  void MoveBombs();
  void Landed();
};

/// The blade (item 7): usable once an enemy near it has gone far enough down its lane; a tap
/// sends it through the enemies within 20, then it reloads.
class Item7 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> objBlade;
  engine::Ref<engine::GameObject> traRotate;
  engine::Ref<engine::GameObject> objHandTutorial;
  engine::Ref<engine::GameObject> objNoEnemy;
  engine::Ref<engine::Collider2D> boxTap;
  float speedMove = 0.25f;
  float speedRotate = 1.5f;
  float epsilon = 0.2f;
  float timeWaitForNextGun = 6;
  Sub_Sound::Clips arrClipAppear, arrClipAttack;
  bool isReady = true;

  void Item7Attack();
  void CanAttackFromAnimation();
  void Start() override;
  void Awake() override;

 private:
  float damage = 0;
  TypeTerrain terrain;
  void CheckEnemyToAttack();
  engine::Routine Flight(std::vector<engine::Ref<engine::GameObject>> targets);
  engine::Routine Reload();
};

/// The storm (item 8): loads through its load pictures, one every timeLoad seconds; a tap then
/// shows the storm, which hurts the enemies under it by contact, and it loads again.
class Item8 : public engine::Component {
 public:
  std::vector<std::string> lisSpriteLoad;
  engine::Ref<engine::SpriteRenderer> srLoad;
  engine::Ref<engine::GameObject> objAnimation;
  engine::Ref<engine::GameObject> objHandTutorial;
  engine::Ref<engine::Collider2D> contact;
  float timeLoad = 5;
  float timeFire = 1.2f;
  Sub_Sound::Clips arrClipAppear, arrClipAttack;
  bool isCanGun = false;
  int indexSprLoad = 0;

  void LoadToGunRepeat(bool isOn);
  void Item8Attack();
  void Start() override;
  void Awake() override;

 private:
  void SetLoadGun();
  engine::Routine Fire();
};

/// The damage area of the free bomb: shown for a while at a point as a contact source.
class MinusHeartEnemy : public engine::Component, public IGetDamage, public IGetTypeTerrain {
 public:
  float timeAppear = 0.3f;
  engine::Ref<Item_Data_InObj> dataItemScript;
  engine::Ref<engine::GameObject> traParent;
  void StartMinusHeart(const engine::Vector3& pos);
  float GetDamage(engine::GameObject* objHit) override;
  TypeDamageAttack GetTypeDamageAttack() override;
  TypeTerrain GetTypeTerrain() override;
  void Awake() override;
};

/// The free bomb (item 111): a short fuse after the drop, then its damage area and back to its pool.
class ItemBoomFree : public engine::Component {
 public:
  float timeFuse = 0.6f;
  engine::Ref<MinusHeartEnemy> minusHeart;
  Sub_Sound::Clips aClipPrepareAttack, aClipExplose;
  void Appear();
  void CallSoundAttack();
  void Attack();

 private:
  engine::Routine Fuse();
};
