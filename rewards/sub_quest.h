#pragma once
// The quest board of the map screen (popup Quest): three campaign quests (5 stars on a map at
// normal, hard and very hard, the first map of each difficulty without 5 stars) and a bonus for
// all three. A completed quest is taken once ("QuestReceiveIndex" + quest = 1); when all four are
// taken, the next opening sets a new cycle. "Go" opens the pre-battle board on the quest's map at
// the quest's difficulty (a temporary difficulty, ended when the board closes), and the board
// reopens by itself after that battle. Main thread only.
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "rewards/reward_board.h"
#include "rewards/row_badges.h"

class TextInObj;
class Event_Button;
namespace engine {
class SpriteRenderer;
class BoxCollider2D;
}  // namespace engine

/// A quest and its map: made with a map it stores it ("QuestIndexMap" + quest); made with the quest
/// alone it reads it back (0 when unset).
struct IntityQuest {
  int indexQuest = 0;
  int indexMap = 0;
  IntityQuest(int quest, int map);
  explicit IntityQuest(int quest);
};

/// A quest's reward: an item (−1 none) with its count, Quarn and exp.
struct IntityGiftQuest {
  int idItemGift = -1;
  int numberItem = 0;
  int numberQuarnGift = 0;
  int numberExpGift = 0;
  IntityGiftQuest(int quarn, int exp, int item, int count)
      : idItemGift(item), numberItem(count), numberQuarnGift(quarn), numberExpGift(exp) {}
};

class Data_Quest {
 public:
  /// The rewards are drawn again (at start, and after each new cycle).
  static inline bool isRandomGift = true;
  static inline int exp = 0, item1 = 0, quarn2 = 0, item2 = 0;
  /// Sets a new cycle from the first maps without 5 stars; refused (and "CheckStartQuest" = 0)
  /// when a map lies beyond the last map template or none is unlocked. True when a cycle was set.
  static bool SetNewQuest();
  static void ResetReceiveQuest();
  static bool IsCompletedQuest(int q);
  static bool IsCompletedAllQuest();
  static void SetReceiveQuest(int q);
  static bool IsQuestReceived(int q);
  /// Draws the rewards when due; then quest q's: 1 exp, 2 and 3 one item, 4 (the bonus) Quarn.
  static IntityGiftQuest GetIntityGiftQuest(int q);
  /// The quest's map (0: none).
  static int MapOf(int q) { return IntityQuest(q).indexMap; }
  static void ResetRunState() { isRandomGift = true; }
};

class CheckOpenFromQuest {
 public:
  /// A quest battle was started from the board.
  static inline bool isOpenFromQuest = false;
};

class Btn_ReceiveAllGift : public engine::Component {
 public:
  engine::Ref<engine::BoxCollider2D> boxThis;
  engine::Ref<engine::SpriteRenderer> srThis;
  engine::Ref<TextInObj> texReceive;
  void CanClick();
  void CanNotClick();
  void OffTexReceive();
};

/// One quest row (quests 1..3).
class Quest_UI : public engine::Component {
 public:
  int indexQuest = 1;
  engine::Ref<TextInObj> texContentMission, texGift, texBtnQuest;
  engine::Ref<engine::SpriteRenderer> srGift, srBtnQuest;
  engine::Ref<engine::GameObject> objNotice;
  virtual void AppearShowUI();
  void ShowGift();
  void SetLook(int look);
  void EnablePress(bool on);
};

/// The bonus row (quest 4).
class Quest_TaskFull : public Quest_UI {
 public:
  engine::Ref<TextInObj> texNameQuest;
  /// 0..2: quest 1..3 not done; 3: done.
  std::vector<std::string> arrSprCheckFinish;
  std::vector<engine::Ref<engine::SpriteRenderer>> arrSrCheckFinishQuest;
  void AppearShowUI() override;
};

/// Five badges: 0 on the menu button while the board is closed, 1..4 on the rows.
class Notice_Quest : public RowBadges {
 public:
  static bool IsReady(int q);

 protected:
  int RowCount() const override { return 4; }
  bool IsRowReady(int row) const override { return IsReady(row); }
};

class Quest_Manager : public engine::Component {
 public:
  static inline engine::Ref<Quest_Manager> instan;
  engine::Ref<Btn_ReceiveAllGift> btnReceiveFullGift;
  engine::Ref<TextInObj> texNameBoard;
  /// The four rows in quest order (the fourth the bonus row), and where each row's rewards fly from.
  std::vector<engine::Ref<Quest_UI>> arrQuestUIScript;
  std::vector<engine::Ref<engine::GameObject>> arrTraPosGift;
  /// 0 to do, 1 ready to take, 2 taken.
  std::vector<std::string> arrSprBtnQuest;
  /// 0 Quarn icon, 1 exp icon; item icons in item order.
  std::vector<std::string> arrSprGift, arrSprGiftItem;

  void AppearQuest();
  void RedrawRows();
  /// Take (completed) or go (not yet) for quest q (1..3).
  void ChooseBtnQuest(int q);
  /// Grants quest q's reward once (4: the bonus, once all three are completed).
  void ReceiveGift(int q);
  Quest_Manager();
  /// Sets the first cycle when none was set yet (the map screen's load).
  static void StartRule();
  void Awake() override;
  static void ResetRunState() { instan.Reset(); }
};

class Sub_Quest : public RewardBoard {
 public:
  static inline engine::Ref<Sub_Quest> instan;
  engine::Ref<Quest_Manager> questManagerScript;
  engine::Ref<Notice_Quest> noticeQuestScript;
  engine::Ref<Event_Button> evenButton;
  void OnQuest();
  /// The close control (hides at once) and the back key's closer (slides back); both end the
  /// temporary difficulty.
  void OffQuest();
  void OffMoveQuest();
  Sub_Quest();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void ResetRunState() { instan.Reset(); }
};
