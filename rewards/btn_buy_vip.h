#pragma once
// The VIP tiers ("PREMIUM"): three tiers labelled 30, 7 and 99 days, taken on the VIP board with
// no payment. Taking one stores the tier ("BuyVIP", Data_MoneyGame::SetVip) and its end, one day
// past the label ("idTimeBuyVip": now + 31, 8 or 100 days); tier 3 also switches advertising off
// for good. While a tier is active a victory's Quarn and exp count 5 times (except on a gift map).
// The tier ends when a countdown of the map screen finds its end reached. Main thread only.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "rewards/reward_board.h"

class TextInObj;
class CountTime;
class MoveObjToPos;
namespace engine {
class SpriteRenderer;
}

/// The map-screen VIP button, with the tier's countdowns.
class BtnBuyVip : public engine::Component {
 public:
  static constexpr const char* idTimeBuyVip = "idTimeBuyVip";
  engine::Ref<TextInObj> texNameBtn, texContent;
  engine::Ref<CountTime> countTimeScript, countTimeInBoardScript;
  engine::Ref<engine::SpriteRenderer> srVip, srVipInBoard, srVipMove;
  /// Tier icons, entry tier − 1.
  std::vector<std::string> arrSprVip;
  engine::Ref<MoveObjToPos> logoMoveScript;

  /// The tier's end: now + 31 days (tier 1), 8 days (tier 2), 100 days (any other).
  static void AddTime(int tier);
  /// Fills the button and runs both countdowns while a tier is active; a countdown that finds the
  /// end reached ends the tier.
  void CountTime();
  /// The board closes with a tier active: its icon flies to the button.
  void BoardVipOff();
  void Start() override;
};

class BoardVip : public engine::Component {
 public:
  engine::Ref<BtnBuyVip> btnBuyVip;
  engine::Ref<engine::GameObject> objBtnBuy, objCongratulation;
  engine::Ref<TextInObj> texNamePremium, texContentPremium, texCongratulations, texX5Gift, texDay10, texDay30,
      texDayMax;
  void Appear();
  /// Takes a tier (1, 2 or 3; bound to the three offers). Nothing while a tier is active.
  void TakeTier(int tier);
  BoardVip();
};

class SubBoardVip : public RewardBoard {
 public:
  static inline engine::Ref<SubBoardVip> instan;
  engine::Ref<BoardVip> boardVipScript;
  engine::Ref<BtnBuyVip> btnBuyVipScript;
  void OnBoard();
  void OffBoard();
  SubBoardVip();
  void Start() override;
  void Awake() override;
  void OnDestroy() override;
  static void ResetRunState() { instan.Reset(); }
};
