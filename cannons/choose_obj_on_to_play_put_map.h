#pragma once
// The placement drag controller: runs every drag that starts on a battle-bar button (a cannon, a
// battle item, a free item, the hero's move and skill buttons). A press selects the button and prepares the object that
// follows the finger; moving the finger beyond distanSetMove from the button starts the drag; for what is put on land
// (cannons and the items that place cannons) the land slots show and the game slows to 0.2; releasing on an accepted
// place creates the object, releasing near the button or on no accepted place cancels. The bar's buttons stand in the
// interface camera's world, where the distances to them are measured. Main thread only.
#include <functional>
#include <vector>

#include "cannons/type_obj_moving.h"
#include "engine/events.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"

class CreatObjBase;
class BtnHeroOnToPlay;
class HeroCheckPosMouse;

class ChooseObjOnToPlayPutMap : public engine::Component {
 public:
  /// The first that woke; reads as missing once it is gone.
  static inline engine::Ref<ChooseObjOnToPlayPutMap> instan;
  /// A button is selected and its drag not finished (the controller owns the pointer).
  static inline bool isPuttingObj = false;
  static inline TypeObjMoving typeObjMoving = TypeObjMoving::none;
  /// Raised every frame of a selection with what is dragged and the finger's world position.
  static engine::Event<TypeObjMoving, engine::Vector3> deleWhenMoveMouse;
  /// Raised on every cancel (every frame while a popup stops a drag on map 2 and later): its
  /// listeners must be idempotent.
  static engine::Event<> deleWhenCancel;

  // Scene values.
  engine::Ref<engine::Camera> cameraUI;
  /// The range circle (white over an accepted place, red elsewhere).
  engine::Ref<engine::SpriteRenderer> srRanger;
  /// One draggable creator per cannon kind, kind 1 first.
  std::vector<engine::Ref<engine::GameObject>> lisCannonMoveFlowHand;
  /// One draggable creator per item, item 1 first.
  std::vector<engine::Ref<engine::GameObject>> lisItemMoveFlowHand;
  /// The free items' creators, 111 first.
  std::vector<engine::Ref<engine::GameObject>> lisItemFreeMoveFlowHand;
  /// Selection markers: item, cannon, hero move, skill 1, skill 2.
  std::vector<engine::Ref<engine::GameObject>> arr_traEfxObjChoosed;

  // Working state.
  engine::Ref<engine::GameObject> traEfxObjChoosed;
  bool isSetPosEfxObjChoosed = false;
  engine::Ref<engine::GameObject> objCanPut;
  bool isItem = false, isHero = false, isLandOn = true, isHerMove = false, isSkillHero = false;
  /// How far (interface units) the finger must move from the button before the drag starts.
  float distanSetMove = 0.68f;
  int indexClick = 0;
  int indexToGetData = -1;
  engine::Ref<engine::GameObject> objClicked, objToCreat, objclickedOld;
  /// The pressed button and the finger, in the interface camera's world.
  engine::Vector3 posMouseDown, posDefault;
  /// The finger in the battle's world.
  engine::Vector3 posMouseOnScreen, posMouse;
  std::function<void()> CallBackWhenPutFinish;
  /// A hero button's release at a map point.
  std::function<void(engine::Vector3)> CallBackControlHero;
  engine::Ref<HeroCheckPosMouse> heroCheckPosScript;
  float rangerSkillHero = 0;
  engine::Ref<engine::SpriteRenderer> srObjChoosed;
  bool isSameButton = false;
  /// How far the finger may move from a snapped object before the snap is released.
  float disFix = 1;
  bool isFixPos = false;
  float disMHero = 10, disMHeroBtn = 0;

  /// Selects a battle-bar button (called by the bar's buttons).
  void ObjBtnChoosed(engine::GameObject* button);
  /// Ends the selection: dragged object, marker and circle hidden, placement mode off.
  void ResetClick();
  /// Raises the cancel event; a touch on another object than the pressed button (and not on
  /// placing ground) ends the selection.
  void CancelAll();
  /// What the finger touches: the interface first, then the map; an enemy reads as nothing.
  engine::GameObject* GetObjTouch() const;
  /// A popup is open.
  static bool isStopUpdate();
  /// The map point under a point of the interface camera's world (same place on the screen).
  engine::Vector3 MapPointOfUi(const engine::Vector3& ui) const;

  void Awake() override;
  void Update() override;
  static void ResetRunState();

 private:
  void ClickTwo();
  void PutOrCancel();
  void SelectCreator(engine::GameObject* button);
  /// The hero button's part of a press (choose_obj_on_to_play_hero.cpp); answers the marker.
  int SelectHeroButton(BtnHeroOnToPlay& button);
  void PrepareHeroDrag();
  /// The release of a live hero drag beyond the button.
  void PutHero();
  void ShowMarker(int index, engine::GameObject* button);
  void Cancel();
  void SetRangerColor(bool ok);
  engine::Vector3 FingerWorld() const;
  engine::Vector3 FingerUi() const;
  CreatObjBase* Creator() const;
};
