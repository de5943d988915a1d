#pragma once
// The battle's video offers: the notice that shows the heart-offer or money-offer badge while a
// video is ready, and the offer actions bound to the badges. With no video ever ready (this
// build) both badges stay hidden and no offer grants anything. Main thread only.
#include "engine/handle.h"
#include "engine/object.h"

class TextInObj;

class Notice_WhenPlay : public engine::Component {
 public:
  engine::Ref<engine::GameObject> objNoticeMoney, objNoticeHeart;
  /// The Quarn display shown while a board is open.
  engine::Ref<engine::GameObject> objCoins;
  /// The dark cover of the Quarn board's video button.
  engine::Ref<engine::GameObject> objDarkVideoInShop;
  /// The most heart badges shown in one battle.
  int numberAddHeart = 4;
  /// Heart badges shown so far in this battle: counted when the badge appears, once per offer.
  int indexAddHeart = 0;
  /// The Quarn board or the item board is open.
  bool isBoardShopAppeared = false;
  /// Game time of the next check.
  float timeOptimal = 0;

  /// The Quarn board opened: the notice holds still and the board's video button is covered
  /// while no video is ready (a paused battle runs no checks, so this is done at once).
  void AppearBoardShop();
  void OffBoardShop();
  /// Covers the Quarn board's video button exactly while no video is ready.
  void SetCoverVideoInShop();

  void Start() override;
  void OnDestroy() override;
  /// Under any board (the battle is then paused): both badges hidden, the Quarn shown.
  void Update() override;
  /// The check of one fixed step (none run while the battle is paused).
  void FixedUpdate() override;

 private:
  static void Show(const engine::Ref<engine::GameObject>& o, bool on);
};

/// The offers, bound in the scene to the badges and buttons; each grants only when the video
/// reports it was watched.
class WatchingAdWhenPlay : public engine::Component {
 public:
  /// Opens the Quarn board (no video).
  void AddQuarn();
  /// One heart.
  void AddHeart();
  /// 300 battle money.
  void AddMoney();
  /// One charge of the free bomb.
  void AddItemBombFree();
  /// A full charge of the free air strike.
  void AddItemFlyFree();
  /// One of money, bomb and air strike, drawn (with more than 3 bomb charges always money).
  void Gift();

  WatchingAdWhenPlay();
};

/// Shows the player's Quarn in its text every frame while shown.
class ShowQuarnNow : public engine::Component {
 public:
  engine::Ref<TextInObj> texQuarn;
  void Update() override;

 private:
  int shown = -1;
};
