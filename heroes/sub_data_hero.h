#pragma once
// The one entrance to hero progress. Two hero numbers are kept apart: the chosen hero
// ("indexHeroChoosed1111", the one the hero board acts on; −1 = none yet, read as hero 1) and the
// hero in use ("HeroUsing", the one a battle creates). Every buy, level and upgrade acts on the
// chosen hero; none checks a cap or a balance itself (the board asks first). Main thread only.
#include <string>
#include <vector>

#include "heroes/data_hero.h"

/// The caps of levels and upgrade levels.
class CheckLevelHeroMax {
 public:
  static constexpr int levelMax = 30;
  static constexpr int levelDamageHeroMax = 10;
  static constexpr int levelSkill1Max = 10;
  static constexpr int levelSkill2Max = 10;
  static bool IsCanUpLevel(int level) { return level < levelMax; }
  static bool IsCanUpDamage(int level) { return level < levelDamageHeroMax; }
  static bool IsCanUpLevelSkill1(int level) { return level < levelSkill1Max; }
  static bool IsCanUpLevelSkill2(int level) { return level < levelSkill2Max; }
};

/// A hero's state on the board.
enum class TypeStateBtnHero : int { thisUsing = 0, selectToUse = 1, buy = 2 };

class Sub_DataHero {
 public:
  /// Portraits of the six heroes, entry hero − 1 (may be empty; readers then skip the portrait).
  static std::vector<std::string> lisSprHero;
  /// Cache of the chosen hero; −1 = not cached (every read goes to storage until it is set).
  static inline int indexHeroChoosedFixBug = -1;

  // ---- Chosen hero and hero in use ----
  /// The cache when set, else stored "indexHeroChoosed1111" (default −1).
  static int indexHeroChoosed();
  /// Cache and store := value.
  static void SetIndexHeroChoosed(int indexHero);
  /// The chosen hero, −1 read as 1.
  static int GetIndexHeroChoosed();
  static bool IsHeroChoosedNew(int indexHero) { return indexHero != GetIndexHeroChoosed(); }
  /// "HeroUsing", default 1.
  static int GetIndexHeroUse() { return Data_Hero_Parent::GetIndexHeroUse(); }
  static void SetIndexHeroUsing(int indexHero) { Data_Hero_Parent::SetIndexHeroUse(indexHero); }
  /// Stored level of the hero in use.
  static int GetLevelHeroUse() { return GetDataHero(GetIndexHeroUse()).GetLevelHero(); }
  /// The store of hero 1..6; any other number gives hero 1's.
  static Data_Hero_Parent GetDataHero(int indexHero);
  /// The chosen hero's store.
  static Data_Hero_Parent GetDataHeroScript() { return GetDataHero(GetIndexHeroChoosed()); }
  /// The store of the hero in use: the hero a won battle credits.
  static Data_Hero_Parent GetDataHeroUse() { return GetDataHero(GetIndexHeroUse()); }

  // ---- Records ----
  static IntityHero GetIntityHero() { return GetDataHeroScript().GetIntityHero(-1); }
  static IntityHero GetIntityHero(int indexHero) { return GetDataHero(indexHero).GetIntityHero(-1); }
  /// Skill 1 of the chosen hero for 1, skill 2 for any other value.
  static IntitySkillHero GetIntitySkill(int idSkill);
  static int GetLevelHero() { return GetDataHeroScript().GetLevelHero(); }
  static int GetLevelDamageHero() { return GetDataHeroScript().GetLevelDamageHero(); }
  static int GetLevelDamageSkill1() { return GetDataHeroScript().GetLevelDamageSkill1(); }
  static int GetLevelDamageSkill2() { return GetDataHeroScript().GetLevelDamageSkill2(); }
  static int GetNumberToUpDate() { return GetDataHeroScript().GetNumberToUpDate(); }

  // ---- Questions ----
  static int GetMoneyToBuyHero() { return GetDataHeroScript().GetMoneyToBuy(); }
  /// Quarn balance ≥ the chosen hero's price.
  static bool IsCanBuyHero();
  /// Exp pool ≥ expToUp.
  static bool IsCanUpLevelExp(int expToUp);
  static bool IsCanUpLevelNumberDamage() { return GetNumberToUpDate() > 0; }
  static TypeStateBtnHero GetTypeStateHero(int indexHero);
  static TypeStateBtnHero GetTypeStateHero() { return GetTypeStateHero(GetIndexHeroChoosed()); }

  // ---- Changes (on the chosen hero) ----
  static void SetHeroIsBought() { GetDataHeroScript().SetHeroIsBuyed(); }
  static void UplevelHero() { GetDataHeroScript().UplevelHero(); }
  static void AddNumberToUpDate(int aN) { GetDataHeroScript().AddNumberToUpDate(aN); }
  static void ResetNumberToUpDate() { GetDataHeroScript().ResetNumberToUpDate(); }
  static void UplevelDamageHero() { GetDataHeroScript().UplevelDamageHero(); }
  static void UplevelDamageSkill1() { GetDataHeroScript().UplevelDamageSkill1(); }
  static void UplevelDamageSkill2() { GetDataHeroScript().UplevelDamageSkill2(); }

  // ---- The board's progression steps: each checks, pays and changes, or answers false ----
  /// Pays the price in Quarn and buys the chosen hero.
  static bool BuyHero();
  /// Pays the exp still missing at this level from the pool, levels up, clears the hero's exp.
  static bool UpLevelWithExp();
  /// Spends a point on the normal attack (0), skill 1 (1) or skill 2 (2) below its cap.
  static bool UpDamage(int which);

  static void ResetRunState() {
    lisSprHero.clear();
    indexHeroChoosedFixBug = -1;
  }
};
