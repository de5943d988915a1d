#pragma once
// The two time-limited offers of the map screen, granted with no payment. The bonus offer shows
// from map 15 on in five levels ("Bounus"), each for 68 hours from its first showing
// ("IdTimeBoardBonus"); its board may open by itself once per level ("CheckAutoOnBuyInApp" 1, then
// 2 until the level changes); it moves to the next level when it is taken or its time ends, also
// when that happened while the game was closed. The starter offer shows from map 2 on for 7 days
// ("idBeginPack", started at the first visit with map 2 open) and ends for good ("isFirstInappOK"
// = 1) once a pack is taken or the 7 days are over. Main thread only.
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "rewards/reward_board.h"

class CountTime;
class TextInObj;

/// What a pack grants: Quarn and some battle items, `count` of each.
struct OfferPack {
  int quarn = 0;
  std::vector<int> items;
  int count = 0;
};

class CheckAutoOnBuyInApp {
 public:
  static void SetIndexAutoOnBuy(int n);
  /// The board may still open by itself at this level (stored 1, the default).
  static bool GetIsOKAutoOnBuy();
};

class BtnBonusInApp : public engine::Component {
 public:
  static constexpr const char* idTimeBoardBonus = "IdTimeBoardBonus";
  static constexpr int kLevels = 5;
  static inline engine::Ref<BtnBonusInApp> instan;
  engine::Ref<CountTime> countTimeScript, countTimeInBtnThis;
  static int GetLevelBonus();
  static void AddLevelBonus();
  /// The pack of a level (1-based; the last one beyond).
  static OfferPack GetPack(int level);
  /// The button's press, or the opening by itself.
  void ChooseThis();
  /// The offer ended (time over or taken): its time unset, the button hidden, the next level.
  void CountTimeFinish();
  /// Takes the current level's pack (bound to the board's take control).
  void TakePack();
  BtnBonusInApp();
  void Awake() override;
  void Start() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  void OnThis();
  void ShowTimeToOffBtn();
  void CheckOnBoard();
  bool withCountdown = true;
};

class BoardBonus : public engine::Component {
 public:
  /// One pack object per level, in level order.
  std::vector<engine::Ref<engine::GameObject>> lisObjBonus;
  void Appear();
};

class Sub_BoardBounus : public RewardBoard {
 public:
  static inline engine::Ref<Sub_BoardBounus> instan;
  engine::Ref<BoardBonus> boardBonusScript;
  void OnBoard();
  void OffBoard();
  Sub_BoardBounus();
  void Start() override;
  void Awake() override;
  void OnDestroy() override;
  static void ResetRunState() { instan.Reset(); }
};
