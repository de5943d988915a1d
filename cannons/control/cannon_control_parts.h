#pragma once
// The parts behind a cannon's orders: the timed in-battle level-up, the special (a timed damage
// boost that recharges), the repair, the health bar with death, the lock by enemies and the move
// to another place. Each reads and writes the cannon's state; removal goes through the control
// part. Waits are game time unless said otherwise. Main thread.
#include <vector>

#include "app/motion/fades.h"
#include "app/services/sound_service.h"
#include "cannons/cannon_parts.h"
#include "engine/routine.h"
#include "text/text_in_obj.h"

/// The timed level-up: 100 progress steps of timeUpLevel[level] / 100 s (one with the top VIP
/// tier), then ten more, then the level rises.
class Cannon_LevelUP_Base : public Cannon_GetDataCommond {
 public:
  float fixSizeEfxUpLevel = 1;
  /// Seconds a level-up from each in-battle level takes.
  std::vector<float> timeUpLevel{4, 6, 8, 10, 10};
  /// The progress text; its parent is the progress badge.
  engine::Ref<TextInObj> textPercentUpLevel;
  std::vector<engine::Ref<engine::GameObject>> arr_objLevelCannon;
  Sub_Sound::Clips arrClipUpFinish;
  engine::Ref<Cannon_Control_Base> cannonControl;
  float scaleHeartDefault = 1;
  engine::RoutineHandle cor_IETimeDelayUp;
  /// The progress step shown, 0..100.
  int persend = 0;

  /// Nothing while one runs, at level 4 or without the money; else pays and starts the routine.
  void UpLevelCannon();
  /// Starts the level-up steps again from 0 without paying (a level-up running when a wave was
  /// saved and restored: it was paid in the earlier battle). Nothing while one runs or at level 4.
  void ResumeUpLevel();
  /// Pays the finish-now price; only an accepted payment ends the progress steps.
  void UpNow();
  void ResetLevelUp();
  /// Hides every level body and shows the current level's.
  void OnObjWithLevelCannon();
  void Awake() override;
  /// The level-up effect marks the cannon's first appearance, where it stands once placed.
  void Start() override;

 private:
  engine::Routine TimeDelayUplevel();
  engine::GameObject* Badge() const;
  void ShowBody(int level);
  void SetBadgeScale(float s);
};

/// The special: `timeHoleXDamage` s of boosted damage, then a recharge of timeLoadHellFire[level] s.
class Cannon_Hellfire_Base : public Cannon_GetDataCommond {
 public:
  bool isItem6 = false;
  float timeHoleXDamage = 8;
  std::vector<int> timeLoadHellFire{20, 20, 18, 16, 14};
  engine::Ref<engine::GameObject> objHellFireToClick;
  engine::Ref<engine::GameObject> objHellFireing;
  engine::Ref<engine::GameObject> objEfxHellFire;
  engine::RoutineHandle cor_IEHellFire;
  bool isRunIE_HellFireXDamage = false;

  /// A ready cannon shows its marker and, with the automatic special on, fires it.
  void CheckHellfire();
  void HellFire();
  void AutoHellfire();
  void OnOffEfxHellFireToClick(bool isOn);
  void ResetHellfire();
  void Awake() override;
  void Start() override { CheckHellfire(); }

 private:
  engine::Routine IE_HellFireXDamage();
};

class Cannon_FixHeart_Base : public Cannon_GetDataCommond {
 public:
  /// Heals to full (or what the battle money buys) and answers whether anything was paid.
  void FixHeart(const std::function<void(bool)>& callBack);
};

/// The health bar and death.
class Cannon_Attacked_Base : public Cannon_GetDataCommond {
 public:
  engine::Ref<engine::GameObject> traHearPicture;
  Sub_Sound::Clips arrClipDie;
  /// The hit flash (optional).
  engine::Ref<OnMaterialHit> onMateHitScript;
  float scaleDefault = -1;
  float heartOld = -1;
  float heartCurrent = -1;
  bool isSetOffAllEfxDNed = false;
  bool isSetOnEfxDNed = false;
  engine::RoutineHandle corEfxFlick;

  virtual void Appear();
  /// After every health or level change: death at 1 or less, else the bar's width and blinking.
  void WhenChangeHear();
  void SetOnOffTraHeart(bool isOn);
  void SetOnEfxDN();
  void SetOffAllEfxDarkNight();

 private:
  engine::Routine EfxFlick();
};

/// The lock: an enemy's lock order starts a watch; a lock box touching the cannon freezes it for
/// timeUnlock s; a watch without a touch ends after twice timeUnlock.
class Cannon_Lock : public Cannon_GetDataCommond {
 public:
  engine::Ref<engine::GameObject> objSprLock;
  float timeUnlock = 12;
  bool isCheckLock = false;
  float tPlusLock = 0;

  void LockThis();
  /// A collider of the layer "CheckLockCannon" lies within 0.1 of the cannon.
  bool IsBoxLock();
  void Awake() override;
  void Update() override;
};
