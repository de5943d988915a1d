#pragma once
// The gift map: from the map screen's "GIFT" button, at most once every 9 hours per difficulty, a
// campaign battle on one of the eight maps beyond the highest unlocked one, played with the gift
// flag (Quarn of the victory × 5, no stars stored, no map unlocked). The wait is the named time
// point "idGiftTime8h" + the difficulty (1, 2 or 3) on the device's local clock; unset counts as
// passed. It starts whenever a battle starts with the gift flag set (Play, or a replay of that
// battle). Main thread only.
#include <string>

#include "engine/events.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "rewards/reward_board.h"

class TextInObj;
class CountTime;
class RunTex;
namespace engine {
class BoxCollider2D;
class TextRenderer;
}  // namespace engine

class Sub_BoardGiftPlay;

/// The "GIFT" button.
class GiftPlay : public engine::Component {
 public:
  /// The wait between two gift maps of one difficulty, in hours.
  static constexpr int kHoursBetweenGifts = 9;
  /// The time point's id for a difficulty.
  static std::string TimeId(int difficulty) { return "idGiftTime8h" + std::to_string(difficulty); }
  /// Starts the wait at the current difficulty: its point becomes now + 9 hours.
  static void SetTimeTargetNextGift();
  /// True when the current difficulty's wait has passed (or never started).
  static bool IsReady();
  /// The button shows while the highest unlocked map is below this: the map count − 10, or the map
  /// count itself for a campaign of 10 maps or fewer.
  static int LastOfferMap();

  engine::Ref<engine::GameObject> objNotice;
  engine::Ref<TextInObj> texTime, nameGift;
  engine::Ref<engine::BoxCollider2D> boxBtn;
  engine::Ref<Sub_BoardGiftPlay> subBoard;
  engine::Ref<CountTime> countTimeScript;
  /// The button's press: opens the offer board.
  void ChooseThis();
  void OkCanChooseBtnGift();
  GiftPlay();
  void Awake() override;
  void Start() override;
  static void ResetRunState();

 private:
  static inline bool isWatching = false;
  static inline engine::SubscriptionId sceneLoadedId = 0;
};

/// The offer board (popup BoardGiftPlay8h): Yes opens the pre-battle board on a drawn gift map.
class Sub_BoardGiftPlay : public RewardBoard {
 public:
  static constexpr int rangerMapGift = 8;
  static inline engine::Ref<Sub_BoardGiftPlay> instan;
  engine::Ref<RunTex> texContent;
  engine::Ref<TextInObj> texYes, texNo;
  engine::Ref<engine::TextRenderer> texNameBoard;
  void OnBoard();
  /// The Yes control.
  void OkPlayMapGift();
  /// The No control and the back key.
  void OffBoard();
  /// The gift map for a highest unlocked map M: a draw from M + 1 to M + 8, within the map templates.
  static int DrawGiftMap();
  Sub_BoardGiftPlay();
  void Start() override;
  void Awake() override;
  void OnDestroy() override;
  static void ResetRunState() { instan.Reset(); }
};
