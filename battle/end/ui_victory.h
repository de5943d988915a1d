#pragma once
// The victory board: the stars won appear one by one (0.3 s of real time apart), each star's
// gift puts its items in a row and adds its Quarn and exp, and with the last star the Quarn and
// exp counters run; when they have reached their totals the star show has finished. A five-star
// win unlocks the achievement of the map and difficulty. The board's and the stars' animations
// call StartShowStar, CallSoundStar and FinishAnimationStar by name at points of their
// timelines. Main thread only.
#include <functional>
#include <vector>

#include "app/services/sound_service.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/routine.h"
#include "rewards/intity_gift.h"

class RunNumber;
class TextInObj;
class UIShowItemCard;

namespace EndGameVictory {

class UIVictory : public engine::Component {
 public:
  /// The board of the battle: the first that wakes while none is set.
  static engine::Ref<UIVictory> instan;

  engine::Ref<engine::GameObject> objBoardVictory;
  engine::Ref<TextInObj> texNameVictory, texGift;
  /// The star objects, shown one by one.
  std::vector<engine::Ref<engine::GameObject>> arrObjStar;
  /// Cover over the hero panel, shown when the battle has no hero.
  engine::Ref<engine::GameObject> maskHero;
  engine::Ref<RunNumber> runNumberQuarn, runNumberExp;
  engine::Ref<UIShowItemCard> uiShowItemCardScript;

  IntityGiftVictory giftFull;
  /// The star levels whose gifts are shown.
  std::vector<int> arrIndexShowInfo{0, 0, 0, 0, 0};
  std::function<void()> callBack;
  /// Quarn and exp of the star gifts shown so far.
  int quarnPlus = 0, expPlus = 0;
  bool isFinishRunStar = false;

  /// Keeps the gift, the callback and the star levels, shows the board and starts its animation;
  /// a five-star win unlocks the map's achievement.
  void SetUpRunStar(const IntityGiftVictory& gift, std::function<void()> cb, const std::vector<int>& starLevels);
  /// Begins showing the stars (the board's animation calls it).
  void StartShowStar();
  /// Marks the show finished.
  void RunFullStarFinish();
  /// Shows the gift of star level k (a star's animation end calls it).
  void DisplayInforGift(int k);

  static bool IsIndexInArr(int k, const std::vector<int>& arr);
  /// The achievement index of the map at the current difficulty: `hard` at 2, `veryHard` at 3,
  /// else `normal`.
  static int IndexUnlock(int normal, int hard, int veryHard);
  /// The achievement of a five-star win on `map` at the current difficulty.
  static int IndexUnlockOfMap(int map);

  void Awake() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  engine::Routine ShowStarsIE();
  void CounterDone();
  void FinishShow();
  int countersRunning = 0;
};

/// One star of the board: its background by mode, its sound, and its gift at the end of its
/// animation.
class StarAnimation : public engine::Component {
 public:
  /// Star level, 1 to 5.
  int indexStar = 1;
  engine::Ref<UIVictory> uiVictoryScript;
  engine::Ref<engine::GameObject> objEfxQuarn;
  SoundInGame::Clips arrClipStar;

  void CallSoundStar();
  void FinishAnimationStar();
  void Awake() override;
  void Start() override;
};

/// The hero picture of the board: the hero in use.
class SetSpriteHero : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> srHero;
  void Start() override;
};

}  // namespace EndGameVictory
