#pragma once
// The win-gift board of the map screen ("WIN GIFT", popup DailyPlay): five gifts for 1, 2 and 4
// victories in a day and 12 and 30 in a week. A gift that is reached is claimed by two presses,
// each granting its Quarn and exp once: the first press is stored with its grant, the second takes
// the gift. Badges on the menu button and on each gift tell what is waiting. Main thread only.
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "rewards/daily_play_data.h"
#include "rewards/reward_board.h"
#include "rewards/row_badges.h"

class TextInObj;
class Event_Button;
namespace engine {
class BoxCollider2D;
}

class DailyPlay_UIBoard : public engine::Component {
 public:
  /// The day's progress bar (x scale 0..1).
  engine::Ref<engine::GameObject> tra_Scale;
  engine::Ref<TextInObj> texNameBoard, texNameDaily, texContent, texNameWeek, texContentWeek, texTimeWeek;
  void DisplayBoard();
};

/// One gift button; its threshold is set on the object.
class DailyPlay_UIGift : public engine::Component {
 public:
  int indexThis = 1;
  engine::Ref<engine::GameObject> objDark, objV, giftVideo;
  engine::Ref<engine::BoxCollider2D> boxThis;
  engine::Ref<TextInObj> texQuarn, texExp;
  DailyPlay_Gift gift;
  void Appear(bool canPress);
  /// The claim (bound to the button).
  void ReceiveGift();
  DailyPlay_UIGift();
};

/// Six badges: 0 on the menu button (while the board is closed), 1..5 on the gifts.
class Notice_DailyPlay : public RowBadges {
 protected:
  int RowCount() const override { return 5; }
  bool IsRowReady(int row) const override;
};

class DailyPlay_Control : public engine::Component {
 public:
  engine::Ref<DailyPlay_UIBoard> dailyPlayUIBoardScript;
  std::vector<engine::Ref<DailyPlay_UIGift>> arrDailyPlay_UIGift;
  void Appear();
};

class Sub_DailyPlay : public RewardBoard {
 public:
  static inline engine::Ref<Sub_DailyPlay> instan;
  engine::Ref<DailyPlay_Control> dailyPlayControlScript;
  engine::Ref<Notice_DailyPlay> noticeScript;
  engine::Ref<Event_Button> evenButton;
  void OpenDailyPlay();
  /// The close control (hides at once) and the back key's closer (slides back).
  void OffBoard();
  void OffMoveBoard();
  Sub_DailyPlay();
  /// Runs the due day and week resets (the map screen has just loaded).
  void Awake() override;
  void OnDestroy() override;
  static void ResetRunState() { instan.Reset(); }
};
