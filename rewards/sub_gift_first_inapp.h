#pragma once
// The starter offer: see sub_board_bounus.h.
#include "engine/handle.h"
#include "engine/object.h"
#include "rewards/reward_board.h"
#include "rewards/sub_board_bounus.h"

class CountTime;
class TextInObj;

class Sub_GiftFirstInapp : public RewardBoard {
 public:
  static constexpr const char* idBeginPack = "idBeginPack";
  static inline engine::Ref<Sub_GiftFirstInapp> instan;
  /// The offer's button (hidden with the offer).
  engine::Ref<engine::GameObject> objButton;
  engine::Ref<TextInObj> texContent, texEndin, texNameBoard;
  engine::Ref<CountTime> countTime;
  /// "isFirstInappOK": 1 once the offer is over.
  static int indexBuyInappOk();
  static void SetIndexBuyInappOk(int v);
  static OfferPack GetPack(int pack);
  /// The offer is still on: not over, and its 7 days (once started) not passed.
  static bool IsOfferOn();
  void OnBoard();
  void OffBoard();
  /// Takes pack 1 or 2 (bound to the two take controls); nothing once the offer is over.
  void TakePack(int pack);
  bool IsShown() const { return isShown; }
  Sub_GiftFirstInapp();
  /// Decides whether the offer shows and starts its 7 days.
  void Awake() override;
  void OnDestroy() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  void Hide();
  bool isShown = false;
};

/// The starter offer's map-screen button.
class BtnGiftFirstInapp : public engine::Component {
 public:
  engine::Ref<TextInObj> texNameBtn;
  engine::Ref<Sub_GiftFirstInapp> sub_GiftFirstInapp;
  void OnBoard();
  BtnGiftFirstInapp();
  void Start() override;
};
