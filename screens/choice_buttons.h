#pragma once
// The choice buttons of the pre-battle board: one per cannon kind and per battle item. A tap on an
// available button sends a small copy of its picture (its icon) into the first free slot of its
// row; a tap on a slot sends the icon home. Each slot's content is stored at once
// ("idCannonBtnOnToPlay" / "idItemBtnOnToPlay" + slot, -1 empty) and each button's state as
// "TypeStateOnBoard" + its id ("typeLock", "typeChoosed", "typeToChoose"), so the icons chosen on
// an earlier visit fly into the slots again. Stage rules of protect-ship mode lock the cannon kinds
// they forbid. Icons move 0.5 world units per frame. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "screens/game_rulers.h"
#include "screens/sub_ui_select_begin_play.h"

class TextInObj;
class ObjOnBoardMove_Parent;
namespace engine {
class SpriteRenderer;
}

enum class TypeStateOnBoard : int { typeLock = 0, typeChoosed = 1, typeToChoose = 2 };

/// One row of slots: the slot buttons in slot order, where an icon rests in each, and the movers
/// of the icons sent to it, in slot order.
class ListOnToPlay : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> arr_TraCannonToPlay;
  std::vector<engine::Ref<engine::GameObject>> arr_TraCannonToPlayGetPos;
  engine::Ref<engine::GameObject> objDisplayWhenFull;
  /// Icons at which the row counts as full (its indicator blinks on every read from then on).
  int numberCheckFullOnToPLay = 6;
  std::vector<engine::Ref<ObjOnBoardMove_Parent>> lisTraOnToPlay;

  /// The movers sent to this row; a read while the row is full blinks the indicator.
  std::vector<engine::Ref<ObjOnBoardMove_Parent>>& GetlisTraMoveOnToPlay();
  /// Where an icon rests in each slot, at this moment.
  std::vector<engine::Vector3> GetlisPosOnToPlay() const;
  engine::GameObject* SlotButton(int i) const;
  int PlaceOf(const ObjOnBoardMove_Parent* mover) const;
  void Remove(const ObjOnBoardMove_Parent* mover);
  void SetOffObjDisplayWhenFull();
  void Start() override;

 private:
  engine::Routine DisFull();
  engine::RoutineHandle corDisFull;
};

class ObjButtonOnBoard_Parent : public engine::Component, public InterfaceClickDown {
 public:
  int indexObjToGetData = 0;
  std::string idSetStateObj;
  engine::Ref<ListOnToPlay> lisOnToPlayScript;
  engine::Ref<engine::GameObject> traMove;
  std::vector<engine::Ref<engine::SpriteRenderer>> arr_srToChangColor;
  engine::Ref<ObjOnBoardMove_Parent> objMoveParentScript;
  engine::Ref<engine::GameObject> banObj;
  std::optional<GameRulers> gameRulers;
  TypeStateOnBoard typeSave = TypeStateOnBoard::typeLock;

  /// The stored state; a kind the stage rules forbid answers typeLock (and a stored "typeChoosed"
  /// becomes "typeToChoose").
  TypeStateOnBoard GetState();
  void SetState(TypeStateOnBoard s);
  std::string GetNameObj() const { return idSetStateObj; }
  virtual void SetColorObj();
  void ChooseThis(bool isClickInBtnOnToPlay) override;
  /// The icon's picture: the first picture's sprite.
  std::string IconSprite() const;

  ObjButtonOnBoard_Parent();
  void Awake() override;
  void Start() override { StartStep(); }
  void OnEnable() override { EnableStep(); }

 protected:
  virtual bool IsCannon() const { return false; }
  virtual void StartStep();
  virtual void EnableStep();
  /// The end-of-frame step after the start: makes the icon, sends the icons chosen earlier again.
  void DelayStart();
  void TintFirst(engine::Color c);
  bool started = false;
};

class ObjButtonOnBoardCannon : public ObjButtonOnBoard_Parent {
 public:
  engine::Ref<TextInObj> tex_MoneyToBuy;
  engine::Ref<engine::GameObject> objLock;
  std::vector<engine::Ref<engine::SpriteRenderer>> arr_srLevelCannon;
  bool isChooseThis = false;
  /// Set while the icon rests in a slot: refreshes that slot.
  bool hasShowLevelCannon = false;

  void ChooseThis(bool isClickInBtnOnToPlay) override;
  void SetColorObj() override;
  /// The panel's view of this kind, the button's pips and lock, and its slot when it has one.
  void ShowInforThis();
  void ShowLevelThis();
  void ShowLevelCannonOnToPlay();

 protected:
  bool IsCannon() const override { return true; }
  void StartStep() override;
  void EnableStep() override;
};

class ObjButtonOnBoardItem : public ObjButtonOnBoard_Parent {
 public:
  engine::Ref<TextInObj> textNumberItem;
  bool isAwakeFirst = true;
  bool hasShowNumberItem = false;

  void ChooseThis(bool isClickInBtnOnToPlay) override;
  /// The item panel's view of this item and the button's count.
  void ShowInforItem();
  void ShowLevelCannonOnToPlay();
  /// When the board has appeared: the remembered item's button takes a tap from its slot.
  void ShowWhenStart();
  void ShowNumber();

 protected:
  void StartStep() override;
  void EnableStep() override;
};

/// The icon mover on a choice button's child.
class ObjOnBoardMove_Parent : public engine::Component {
 public:
  float speedMove = 0.5f;
  engine::Vector3 posDefault;
  engine::Vector3 posTarget;
  bool isStopMove = false;
  bool isMoveToPosDefault = false;
  bool isSetPosToMoveWhenStart = false;
  engine::Ref<ListOnToPlay> lisOnToPlayScript;
  engine::Ref<engine::GameObject> objMove;
  std::string sprObjMove;
  int indexThisInLisTraMoveOnToPlay = -1;
  int indexThisOld = -1;
  int indexObjToGetData = 0;
  engine::Ref<ObjButtonOnBoard_Parent> owner;

  void SetPosTarget(engine::Vector3 p);
  /// Sends the icon home: it leaves the row, the icons after it close up toward slot 0.
  void OnMoveToPosDefault();
  void SetObjMoveBegin();
  void CreatObjMove(const std::string& sprite);
  /// True while the icon's current trip goes to a slot (or it rests in one).
  bool IsBoundToSlot() const { return isSetPosToMoveWhenStart && !isMoveToPosDefault; }
  virtual void DisplayOnToPlay(bool isOn) = 0;
  void Update() override;
  void Awake() override;
};

class ObjMoveOnBoardCannon : public ObjOnBoardMove_Parent {
 public:
  /// The cannon icons resting in slots now.
  static inline std::vector<engine::Ref<ObjMoveOnBoardCannon>> lisObjMoveOnToPlay;
  void DisplayOnToPlay(bool isOn) override;
  void Update() override;
  static int CountResting();
  static void ResetRunState() { lisObjMoveOnToPlay.clear(); }
};

class ObjMoveOnBoardItem : public ObjOnBoardMove_Parent {
 public:
  void DisplayOnToPlay(bool isOn) override;
};

/// The stored state key of a choice button.
std::string StateKey(const std::string& id);
