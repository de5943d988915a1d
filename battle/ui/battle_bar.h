#pragma once
// The battle bar: the slide of its item list, the price lighting of its cannon buttons and the
// order of those buttons by price. Main thread only.
#include <vector>

#include "app/motion/move_obj_to_pos.h"
#include "app/ui/screen_fit.h"
#include "engine/events.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/routine.h"

/// Slides the list of item buttons between its two places.
class ControlMoveBuyLisItem : public engine::Component {
 public:
  engine::Ref<MoveObjToPos> moveLisBtnBuyItem;
  /// The first that woke while none is set.
  static engine::Ref<ControlMoveBuyLisItem> instan;
  engine::RoutineHandle corCheckLisItem;

  /// With no board open the list goes to its other place; with the item board open it is sent
  /// back from its target (also when still sliding out, 0.5 s of real time later). Under any
  /// other board nothing moves.
  void MoveBtnBuyItem();

  void Awake() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  engine::Routine CheckLisItemIE();
};

/// Disables a cannon button while the battle money is below its price (and shows its overlay).
class CheckMoneyToOnOffBtn : public engine::Component {
 public:
  /// The price in battle money (set by the cannon button when it starts).
  int moneyToCheck = 0;
  engine::Ref<engine::Collider2D> colliThis;
  engine::Ref<engine::GameObject> objSpr;

  /// Money below the price: shape off and overlay shown; otherwise shape on and overlay hidden.
  void WhenMoneyChange();
  /// Checks 1 s of game time after waking and at every change of battle money while it lives.
  void Awake() override;
};

/// A cannon button and its price.
struct ObjBtn {
  ObjBtn(int moneyBuy, engine::GameObject* objBtn) : moneyBuyBtn(moneyBuy), traBtn(objBtn) {}
  int moneyBuyBtn = 0;
  engine::Ref<engine::GameObject> traBtn;
};

/// Orders the active cannon buttons (children 0 to 4) by price shortly after the battle starts;
/// children 5 and 6 close up behind them with one place left free. The places are kept in the
/// bar's own space, so the order holds wherever the interface stands when the sort runs.
class SortBtnOnToPlay : public engine::Component {
 public:
  engine::Ref<AnchorPointsNew> anchor;
  /// Positions of children 0 to 6 (in the bar's space) once the bar has been fitted.
  std::vector<engine::Vector3> lisPos;
  std::vector<ObjBtn> lisObjBtn;
  std::vector<engine::Ref<engine::GameObject>> lisTraItem;

  void Awake() override;
  /// Sorts 6.8 s of game time later on map 1, 2 s later on other maps.
  void Start() override;
  void DelayStart();

 private:
  void TakePositions();
};
