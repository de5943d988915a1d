#pragma once
// Boss 1130's controller, on its body. The body walks its lane to a stop marker (a shape on the
// layer "PosStopEBoss1130") and fights there with its gun parts: mini-guns first, then rocket
// launchers (two mini-guns gone, or the rocket wave), then two laser guns (three launchers gone, or
// all of them, or the laser wave). The body can be hurt only once every part has come on and been
// destroyed; at a tenth of its heart, or when it is the last enemy of the last wave, it walks back
// to a retreat marker ("PosEBoss1130Die") and leaves the battle there. It joins the live-enemy
// registry only in the last wave, so earlier waves end while it stands. Main thread only.
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/physics.h"

class Enemy_Data_InObj;
class Enemy_Die_Parent;

class EBoss1130_Control : public engine::Component {
 public:
  /// 0-based wave indices at which the rockets and the lasers come on whatever the parts.
  int WaveAttackRocket = 9;
  int WaveAttackLazer = 12;
  engine::Ref<engine::BoxCollider2D> boxBoss1130;
  engine::Ref<Enemy_Data_InObj> eData;
  engine::Ref<engine::GameObject> objGunLazerLeft, objGunLazerRight;
  std::vector<engine::Ref<engine::GameObject>> lisObjRocket, lisObjMiniGun;
  engine::Ref<Enemy_Die_Parent> enemyDieScript;
  float heartToMoveReturn = 0;
  /// The body may be hurt; false until the boss has lost its weapons.
  bool isOkMinusHeart = false;
  bool isStopUpdate = false;
  bool isMoveBack = false;
  bool isOnRocket = false;
  bool isOnLazer = false;
  /// The walking look's flag: true while the body stands.
  bool isIdle = false;

  /// The set-up of an appearance, run after the body and its parts have appeared: the body's box
  /// off, the retreat heart, the boss-map hook, every part off, then the wave rules once.
  void SetUpPhases();
  void WhenNewWave();
  /// Stops the body and switches on the mini-guns that are not destroyed; ignored while retreating.
  void StopEnemy();
  void MoveBack();
  void OnLazer();
  void OnRocket();

  static void SetOnOffObjInLis(const std::vector<engine::Ref<engine::GameObject>>& lis, bool on);
  static bool isAllObjActiveOff(const std::vector<engine::Ref<engine::GameObject>>& lis);
  static int NumberObjOffInlis(const std::vector<engine::Ref<engine::GameObject>>& lis);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void UpdateStanding();
  bool IsMarkerNear(int layerMask) const;
};
