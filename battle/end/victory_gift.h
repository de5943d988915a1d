#pragma once
// Working out what a victory grants: the stars from the hearts left, then for each star level 1
// to 5 a gift of exp, Quarn and battle items. The builder keeps the state of the gift being
// worked out in statics (every computation overwrites it); Sub_Victory is the facade the end of
// the battle and the map screen's stage boards call. Main thread only.
#include <functional>
#include <optional>
#include <vector>

#include "rewards/intity_gift.h"

/// How the amounts are laid out over the five star gifts. A victory uses levelGift 10 with exp,
/// Quarn and items on and cards off.
struct TypeGift {
  TypeGift() = default;
  TypeGift(int level, bool exp, bool quarn, bool item, bool card)
      : isQuarn(quarn), isExp(exp), isItem(item), isCard(card), levelGift(level) {}

  bool isQuarn = false;
  bool isExp = false;
  bool isItem = false;
  bool isCard = false;
  int levelGift = 0;
};

namespace EndGameVictory {

class DataGiftVictory {
 public:
  /// The configuration of the last star computation (none before the first).
  static std::optional<TypeGift> typeGift;
  /// Stars of the last computation.
  static int star;
  static IntityObjItem intityItems1, intityItems2, intityItems3;
  static IntityObjCard intityCard1, intityCard2, intityCard3;
  /// Quarn and exp of star levels 1 to 5.
  static int quarns1, quarns2, quarns3, quarns4, quarns5;
  static int exps1, exps2, exps3, exps4, exps5;
  /// Copied into every gift built; nothing reads them.
  static int quarnBetting, expHerro;

  /// Stars from hearts `life` of `lifeMax` (single precision): 5 with every heart, 4 from
  /// lifeMax / 1.2, 3 from half, 2 from a quarter, else 1.
  static void SetUpStar(int life, int lifeMax, const TypeGift& config);
  /// Draws the three item choices from the first min(pool size, levelItem) entries of `pool` and
  /// their counts by levelItem; an empty pool only sets every count to 0.
  static void SetUpItem(int levelItem, const std::vector<int>& pool);
  /// Writes n values (1 to 5) to the last n Quarn slots; any other length changes nothing.
  static void SetUpLisQuarn(const std::vector<int>& values);
  /// The same for the exp slots.
  static void SetUpLisExp(const std::vector<int>& values);
  /// Draws the three card choices like the items, and each count from 0 to numberCard − 1.
  static void SetUpCard(int numberCard, int levelCard, const std::vector<int>& pool);
  /// A new victory gift from the state above (its items are copies).
  static IntityGiftVictory GetDataGift();

  static void ResetRunState();
};

}  // namespace EndGameVictory

class Sub_Victory {
 public:
  static IntityGiftVictory GetIntityGift() { return EndGameVictory::DataGiftVictory::GetDataGift(); }
  static void SetUpStar(int life, int lifeMax, const TypeGift& config) {
    EndGameVictory::DataGiftVictory::SetUpStar(life, lifeMax, config);
  }
  static int GetStar() { return EndGameVictory::DataGiftVictory::star; }
  static void SetUpItem(int levelItem, const std::vector<int>& pool) {
    EndGameVictory::DataGiftVictory::SetUpItem(levelItem, pool);
  }
  /// Each amount times the difficulty factor (truncated), then into the Quarn slots.
  static void SetUpLisQuarn(const std::vector<int>& amounts);
  /// Each amount times the difficulty factor (truncated), then into the exp slots.
  static void SetUpLisExp(const std::vector<int>& amounts);
  static void SetUpCard(int numberCard, int levelItem, const std::vector<int>& pool) {
    EndGameVictory::DataGiftVictory::SetUpCard(numberCard, levelItem, pool);
  }
  static void SetUpQuarnBetting(int value) { EndGameVictory::DataGiftVictory::quarnBetting = value; }
  static void SetUpExpHerro(int value) { EndGameVictory::DataGiftVictory::expHerro = value; }
  /// Opens the victory board with the gift; `callBack` (may be empty) runs when its star show
  /// ends. Nothing without a board.
  static void SetUpRunStarUI(const IntityGiftVictory& gift, std::function<void()> callBack,
                             const std::vector<int>& starLevels);
  /// The victory board's star show has finished (false without a board).
  static bool GetIsFinishRunStar();

  /// The difficulty factor of the amounts: 1 at difficulty 1, else D × 4 / 5 (single precision).
  static float DifficultyFactor(int difficulty);
};
