#pragma once
// The 30-day gift of the map screen. Once per local calendar day the player claims the gift of
// the cycle's current day: the first press grants it, the second press grants it again as the
// bonus, moves the cycle on (day 30 back to day 1) and locks the gift until the next local
// midnight ("IdTimeTargetDailyGift"). Both marks are stored before each grant, in one storage
// transaction with it, so leaving the screen, restarting or midnight between the presses never
// grants a press twice. Main thread only.
#include <string>
#include <vector>

#include "app/services/time_in_game.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "rewards/reward_board.h"

class TextInObj;
class Event_Button;
namespace engine {
class SpriteRenderer;
}

/// One day's gift: exactly one of Quarn, exp (for the exp pool) or one battle item (1-based).
struct IntityDailyGift {
  int quarn = 0;
  int exp = 0;
  int indexItem = 0;
  IntityDailyGift() = default;
  IntityDailyGift(int quarn_, int exp_, int indexItem_) : quarn(quarn_), exp(exp_), indexItem(indexItem_) {}
};

class Data_DailyGift {
 public:
  static constexpr const char* idTimeTarget = "IdTimeTargetDailyGift";
  static constexpr int kDays = 30;
  /// Locks the gift until the next local midnight and forgets a first press (a cloud restore
  /// calls it too).
  static void SetNextTimeReceiveGift();
  /// Now is at or after the stored lock (an unset lock has passed).
  static bool IsCanReceiveGift();
  static IntityTime GetTimeRemain();
  /// The day of the cycle to claim next, 0-based ("DailyGiftReceive", 0..29).
  static int GetIndexGift();
  static void AddIndexGift();
  static IntityDailyGift GetIntityDailyGift();
  /// Day `index` (0-based); an empty gift outside 0..29.
  static IntityDailyGift GetIntityDailyGift(int index);
  /// The first press of the day was made (its base gift granted), stored as
  /// "DailyGiftReceiveBase" = 1 until the bonus press.
  static bool IsReceivedBase();
};

/// The two badges: on the map-screen button while the board is closed, on the claim button
/// while it is open; both hidden when nothing is claimable.
class Notice_DailyGift : public engine::Component {
 public:
  engine::Ref<engine::GameObject> objNoticeBtnTab, objNoticeBtnReceive;
  bool isBoardAppeared = false;
  void AppearBoardThis();
  void OffBoardThis();
  void OffAllNotice();
  void CheckNotice();
  void Start() override;
  void Update() override;

 private:
  float timeOptimal = 0;
};

/// One day cell; its day is its place among its siblings.
class UI_DailyGift : public engine::Component {
 public:
  int dayIndex = 0;
  engine::Ref<TextInObj> texNameDay, texGift;
  engine::Ref<engine::SpriteRenderer> srGift;
  engine::Ref<engine::GameObject> objReceived;
  void ShowInfor();
};

/// The grid of the 30 cells.
class UI_DailyGiftControl : public engine::Component {
 public:
  static inline engine::Ref<UI_DailyGiftControl> instan;
  /// 0 Quarn icon, 1 exp icon.
  std::vector<std::string> arrSprGift;
  /// Item icons in item order.
  std::vector<std::string> arrSprItem;
  void ShowInforBoardGift();
  void Awake() override;
};

/// The claim button.
class ReceiveGift : public engine::Component {
 public:
  static inline engine::Ref<ReceiveGift> instan;
  engine::Ref<TextInObj> texNameBoard, texContent, texTimeRemain;
  engine::Ref<Notice_DailyGift> noticeScript;
  engine::Ref<engine::GameObject> traParentDaily, traReceiveGift, traNextDayReceive, giftVideo;
  engine::Ref<engine::SpriteRenderer> srThis;
  /// 0 claimable, 1 waiting.
  std::vector<std::string> arrSpr;

  void Appear();
  /// The claim (bound to the button).
  void ChooseThis();
  ReceiveGift();
  void Awake() override;

 private:
  engine::GameObject* Cell(int index) const;
  void GiveReward(const IntityDailyGift& gift, engine::GameObject* cell);
  void AppterReceive(int claimed);
  void NotReceiveGift();
  void ShowTexTime();
  engine::Routine CountDown();
  engine::RoutineHandle corShowTexTime;
};

class Sub_DailyGift : public RewardBoard {
 public:
  static inline engine::Ref<Sub_DailyGift> instan;
  engine::Ref<Notice_DailyGift> noticeDailyGiftScript;
  engine::Ref<Event_Button> evenButton;

  /// Forwards to Data_DailyGift (the cloud restore calls it).
  static void SetNextTimeReceiveGift();
  static bool IsCanReceiveGiftToDay();
  /// Opens the board (bound to the map-screen button).
  void Appear();
  /// The close control: hides at once. The back key's closer: slides back.
  void OffBoard();
  void OffMoveBoard();
  Sub_DailyGift();
  void Awake() override;
  void OnDestroy() override;
  static void ResetRunState() { instan.Reset(); }
};

/// Opens the board by itself 1.68 s after the map screen first starts in an app run, when the
/// highest unlocked map is above 2 and a gift is claimable.
class OpenDailyGiftWhenStart : public engine::Component {
 public:
  engine::Ref<Event_Button> evenButtonScript;
  static inline bool isStart = false;
  void Start() override;
  OpenDailyGiftWhenStart();
  static void ResetRunState() { isStart = false; }
};
