#pragma once
// The cannon chosen on the information panel, the panel itself (its controller, its per-frame
// display and its button actions), and the holder of the battle interface's camera.
//
// The panel's buttons are its texts: each has a box shape that is on while the action is possible
// (drawn in colorTargetCanChoose) and off otherwise. Main thread.
#include <string>
#include <vector>

#include "app/services/sound_service.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"

class Cannon_Control_Base;
class Cannon_Data_InObj;
class TextInObj;

class InfoCannonChoosed {
 public:
  /// The cannon shown on the panel; empty while none is.
  static inline engine::Ref<engine::GameObject> objCannonChoosed;
  /// The last chosen cannon's parts (kept after a reset).
  static inline engine::Ref<Cannon_Control_Base> control;
  static inline engine::Ref<Cannon_Data_InObj> cannonData;
  static void SetDataCannonChoosed(engine::GameObject* cannon);
  /// Releases the selected cannon and hides its range.
  static void ResetCannonChoosed();
  static void ResetRunState() {
    objCannonChoosed.Reset();
    control.Reset();
    cannonData.Reset();
  }
};

/// The camera that draws the battle interface.
class CameraUI : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;
  static inline engine::Ref<CameraUI> instan;
  static engine::Camera* CamUI() { return instan ? instan->cam.Get() : nullptr; }
  void Awake() override {
    if (!instan) instan = this;
  }
};

/// The panel's texts and objects.
struct Cannon_UI_ObjComponent {
  engine::Ref<TextInObj> tex_Name, tex_Sell, tex_ChangePosition, tex_FixHeart, tex_UpLevel, tex_Damage, tex_Speed,
      tex_Ranger, tex_DamageUp, tex_SpeedUp, tex_RangerUp, tex_HellFire, tex_XDamage;
  /// Nearest, nearest exit, weakest, strongest (the target modes' order).
  engine::Ref<TextInObj> tex_Target[4];
  engine::Ref<engine::SpriteRenderer> sr_LevelProCannon, sr_LevelNormal;
  engine::Ref<engine::GameObject> objBtnAutoHellfireOn, objBtnAutoHellfireOff;
  engine::Ref<engine::GameObject> tra_TimeHoldHellFire, tra_TimeUplevel, tra_ScaleHeart;
  /// Air, land, sea: the group and its On and Off buttons.
  engine::Ref<engine::GameObject> objTerrainParent[3], objTerrainOn[3], objTerrainOff[3];
  engine::Ref<engine::GameObject> objBtnCancelPos;
};

struct Cannon_UI_Data {
  // Dark enough to read on the panel's light board.
  engine::Color colorTargetCanChoose{0.78f, 0.36f, 0.04f, 1};
  engine::Color colorTargetNotChoose{0.5f, 0.46f, 0.4f, 1};
  engine::Color colorTexDamageHellFire{0.8f, 0.15f, 0.1f, 1};
  engine::Color colorTexNormal{0.15f, 0.12f, 0.2f, 1};
  engine::Color colorTexUplevelDark{0.56f, 0.52f, 0.46f, 1};
  /// Badge per in-battle level and per shop level.
  std::vector<std::string> spr_LevelNormal, spr_LevelPro;
};

/// The panel's per-frame display of the chosen cannon.
class Cannon_DisplayInformaiton_Common : public engine::Component {
 public:
  Cannon_UI_ObjComponent cannonUI;
  Cannon_UI_Data cannonUIData;
  float scaleDefault = -1;
  static inline float scaleXTimeHoldHellFire = 1;
  static inline float scaleXTimeUp = 1;
  bool isTutorial = false;
  engine::Ref<engine::GameObject> objCannonChoosedOld;
  engine::Ref<Cannon_Data_InObj> cannonData;
  engine::Ref<engine::GameObject> lockMoveObj;

  void SetUpWhenChooseNewCannon();
  void Awake() override;
  void Start() override;
  void Update() override;
  /// The percent of a running upgrade shown with the bar: whole part of 100 x the progress the
  /// bar draws, at most 99.
  static int PercentShown(float progress);

 private:
  void ShowUpgrade(Cannon_Data_InObj& d);
  void ShowValues(Cannon_Data_InObj& d);
  void ShowSpecial(Cannon_Data_InObj& d);
  void ShowRepairAndHealth(Cannon_Data_InObj& d);
  void ShowTerrain(Cannon_Data_InObj& d);
  void SetChoosable(TextInObj* t, bool can, bool dark = true);
};

/// The panel's controller (one per battle scene).
class Cannon_UI_Control_Common : public engine::Component {
 public:
  engine::Ref<engine::GameObject> moveBoardUI;
  engine::Ref<Cannon_DisplayInformaiton_Common> cannonDisplayInfoCommon;
  engine::Ref<engine::GameObject> cannonSelected;
  static inline engine::Ref<Cannon_UI_Control_Common> instan;

  static void ChooseNewCannonOnUI(engine::GameObject* cannon);
  void DisplayInforNewCannon(engine::GameObject* cannon);
  void OnOffObjUI(bool isOn);
  static void OnOffObjUICommondStatic(bool isOn);
  static engine::GameObject* CannonSelected();
  engine::GameObject* GetBtnCancelPosCannon();
  static engine::GameObject* GetBtnCancelPosCannonStatic();
  static void ResetRunState() { instan.Reset(); }
  void Awake() override;
  void Start() override;

 private:
  /// Puts the board's slide on the half of the view away from the cannon.
  void PlaceBoardBeside(engine::GameObject* cannon);
  bool isRightSideTaken = false;
  engine::Vector3 posTargetRight, posRestRight;  // the board's slide as built: on the right
};

/// The panel's button actions, on the chosen cannon (bound by name in the scene data).
class Cannon_UI_Button_Common : public engine::Component {
 public:
  Sub_Sound::Clips clipSell, clipFixHeart, clipMoveCannon, clipUpgrade, clipHellFire, clipAutoHellFire;
  Sub_Sound::Clips clipTarget[4];
  Sub_Sound::Clips clipTargetLand, clipTargetFly, clipTargetSea;

  void ChooseSell();
  void ChooseMoveCannon();
  void ChooseFixHeart();
  void ChooseUpLevel();
  void ChooseHellFire();
  void AutoHellFire();
  void NotAutoHellFire();
  void ChooseTargetNeargest();
  /// Mode 1, the target nearest the exit.
  void ChooseTargetNearExitMost();
  void ChooseTargetWeakest();
  void ChooseTargetStrongest();
  /// Terrain 0 air, 1 land, 2 sea.
  void ChooseTerrain(int terrain, bool isOn);
  void Awake() override;

 private:
  void ChooseTargetMode(int mode);
};

/// A cannon is being moved to another place.
class CheckCannonChangPos {
 public:
  static inline bool isChangingPositionCannon = false;
  static void ResetRunState() { isChangingPositionCannon = false; }
};
