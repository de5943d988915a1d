#pragma once
// The battle's Quarn board (popup GetQuarnWhenPlay, 11): the in-battle board for getting Quarn,
// with a video offer whose button is covered while no video is ready (always, in this build). It
// opens on a Quarn shortage in the battle (the item board's cards, the shortage router) and from
// the settings board; while it is open the battle is paused under "idPauseWhenAppearBoardShop".
// Main thread only.
#include <string>

#include "engine/handle.h"
#include "engine/object.h"

class MoveObjToPos;
class Notice_WhenPlay;
class TextInObj;

namespace ShopWhenPlay {

class BoardShopGetQuarn : public engine::Component {
 public:
  /// The board of the battle: the first that woke.
  static inline engine::Ref<BoardShopGetQuarn> instan;
  static inline const std::string idPauseWhenAppearBoardShop = "idPauseWhenAppearBoardShop";

  engine::Ref<Notice_WhenPlay> noticeShopScript;
  engine::Ref<MoveObjToPos> moveObjToPosScript;
  engine::Ref<TextInObj> texNameBoard, texContent;
  /// The Quarn the board's video offer grants.
  int quarnVideo = 0;

  /// Pauses, tells the notice (which covers the video button while no video is ready), pushes the
  /// popup and slides the board in. Nothing while it is open.
  void OnBoard();
  /// Resumes, tells the notice, removes its own popup entry, slides the board out and hides it.
  /// Nothing while it is closed.
  void OffBoard();
  /// The video offer: quarnVideo Quarn for a watched video.
  void WatchVideoQuarn();
  bool IsOpen() const { return isOpen; }

  BoardShopGetQuarn();
  void Awake() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  bool isOpen = false;
};

}  // namespace ShopWhenPlay

class Sub_BoardGetQuarnWhenPlay : public engine::Component {
 public:
  /// The facade of the battle: the first that started.
  static inline engine::Ref<Sub_BoardGetQuarnWhenPlay> instan;
  engine::Ref<ShopWhenPlay::BoardShopGetQuarn> boardShopScript;

  void OnBoard();
  void OffBoard();
  /// Opens the battle's Quarn board through the facade, when the scene has one: what a Quarn
  /// shortage in the battle calls.
  static void OnBoardStatic();
  static void OffBoardStatic();

  Sub_BoardGetQuarnWhenPlay();
  void Start() override;
  void Awake() override;
  void OnDestroy() override;
  static void ResetRunState() { instan.Reset(); }
};
