#pragma once
// The victory board's hero panel and the crediting of a victory's exp to the hero in use. The
// exp is credited when the victory is decided (so leaving the board early loses nothing); the
// panel shows the hero's level and exp at that moment and, once the star show has finished, runs
// its bar through every level gained. Main thread only.
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

class Data_Hero_Parent;
class TextInObj;

/// The hero's values before a victory's credit and what the credit gave.
struct HeroExpCredit {
  int expBefore = 0;
  int levelBefore = 1;
  std::vector<int> lisExpToUp;
  /// Exp added (0 when nothing was credited).
  int gain = 0;
  bool isCredited = false;
};

class DisplayExpHeroEndGame : public engine::Component {
 public:
  /// The panel of the battle: the first that wakes while none is set.
  static engine::Ref<DisplayExpHeroEndGame> instan;

  engine::Ref<TextInObj> texLevel, texExp;
  /// The bar: its x scale is the fill; its parent holds the whole bar.
  engine::Ref<engine::GameObject> traScale;
  int numberStepRun = 20;
  /// Seconds of game time between two steps of the bar.
  float timeWaitRun = 0.1f;

  /// Credits a victory of `star` stars on `mapIndex` at `difficulty` to `hero`: gain = map ×
  /// stars × difficulty × 8 + 120; the hero gains a level while the total is above the exp needed
  /// at its level (one upgrade point each, and the level-up badge); exp and level are stored.
  /// Nothing is credited above level 30 (or below 0). Also stores "MapExpHeroOked".
  static HeroExpCredit CaculateSaveExp(const Data_Hero_Parent& hero, int mapIndex, int star, int difficulty);

  /// Level `level`, and exp / exp needed with the bar, or no exp and no bar at level 30.
  void DisplayTex(int exp, int level, const std::vector<int>& lisExpToUp);
  /// Shows the values before the credit and runs the bar through the gain (game time).
  void DisplayCreditedExp(const HeroExpCredit& credit);

  void Awake() override;
  static void ResetRunState() { instan.Reset(); }

 private:
  engine::Routine RunExpIE(int exp, int gain, int level, std::vector<int> lisExpToUp);
  void ShowBar(int exp, int need);
  void ShowLevel(int level);
};
