#pragma once
// The watch-video board (popup WatchVideo, 26): what a rewarded video would grant, with Yes and
// No. The advertising facade opens it for every offer (rewards/sub_ads.h). With no video ready
// (always, in this build) it says so in red and lists nothing; Yes closes it and asks the wrapper,
// whose answer (false here) goes to the offer's callback.
//
// One offer is pending at a time: a new offer answers the one it replaces with false. Closing
// with No or the back key leaves the offer unanswered until the next offer replaces it. While the
// board is open the battle is paused under "strPauseWatchVideo" (nothing outside a battle).
// Put the component on an object that stays shown, the board (moveBoard's object) under it.
// Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "rewards/sub_ads.h"

class MoveObjToPos;
class TextInObj;

class Sub_WatchVideo : public engine::Component {
 public:
  /// The first board that woke.
  static inline engine::Ref<Sub_WatchVideo> instan;
  static inline const std::string strPauseWatchVideo = "strPauseWatchVideo";

  engine::Ref<MoveObjToPos> moveBoard;
  engine::Ref<TextInObj> texHeader, texContent;
  /// The large centred message (not-ready and load-wave texts).
  engine::Ref<TextInObj> texMessage;
  // The seven amount lines; a line is its text's object.
  engine::Ref<TextInObj> texQuarn, texExp, texMoneyPlaying, texAddHeart, texAddTicket;
  engine::Ref<TextInObj> texYes, texNo;
  engine::Ref<TextInObj> texItemBombFree, texItemFlyFree;
  /// The board's shown place and its parent (moved in a battle by PosOnBoardWatchVideo).
  engine::Ref<engine::GameObject> traPosOn, traParent;
  /// Horizontal spacing of the amount lines (world units).
  float disTex = 2.5f;
  engine::Ref<engine::GameObject> traPosCenter;
  /// The amount lines shown, in order.
  std::vector<engine::Ref<engine::GameObject>> lisTraTexOn;
  Sub_Ads::CallBack callBack;
  /// The pending offer is a wave-load offer.
  bool isShowVideoGoogle = false;

  /// Shows the board for one offer (see the file comment); `c` gets the answer of Yes.
  void OnBoard(Sub_Ads::CallBack c, const GiftAppterWatchVideo& gift);
  /// Yes: closes the board and asks the wrapper; the answer goes to the pending callback.
  void ClickOk();
  /// Closes the board (No, the back key); the pending callback is not called.
  void OffBoard();
  /// The slide's target is taken from traPosOn again.
  void SetPosTargetInThis();
  /// The amount lines and the explanation for a gift when a video is ready: one line per positive
  /// amount (exp, Quarn, money, hearts, bombs, air strikes, tickets), placed around traPosCenter.
  void ShowGiftLines(const GiftAppterWatchVideo& gift);
  bool IsOpen() const { return isOpen; }

  Sub_WatchVideo();
  void Awake() override;
  void OnDestroy() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  void HideLines();
  void ShowLine(const engine::Ref<TextInObj>& text, int amount);
  void PlaceLines();
  bool isOpen = false;
};

/// In a battle: 0.1 s after it starts, puts the board's shown place and parent at the battle's
/// own places and lets the board's slide read its target again.
class PosOnBoardWatchVideo : public engine::Component {
 public:
  engine::Ref<engine::GameObject> posOnWhenPlay1, posOnWhenPlay2;
  PosOnBoardWatchVideo();
  void Start() override;
  void SetPos();
};
