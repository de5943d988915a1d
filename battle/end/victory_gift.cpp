/*
 * Builds a victory gift in steps over shared static state. The setters fix the stars, draw the
 * items and cards and fill the exp and Quarn tables, and GetDataGift then lays these out over the
 * star levels. The setters can run in any order but must all come before GetDataGift, since a step
 * left out keeps its values from the previous computation. Sub_Victory passes calls through,
 * scaling exp and Quarn by difficulty on the way.
 */
#include "battle/end/victory_gift.h"

#include <algorithm>
#include <array>

#include "battle/end/ui_victory.h"
#include "data/data_map_exp_star.h"
#include "engine/random.h"

namespace EndGameVictory {

std::optional<TypeGift> DataGiftVictory::typeGift;
int DataGiftVictory::star = 0;
IntityObjItem DataGiftVictory::intityItems1, DataGiftVictory::intityItems2, DataGiftVictory::intityItems3;
IntityObjCard DataGiftVictory::intityCard1, DataGiftVictory::intityCard2, DataGiftVictory::intityCard3;
int DataGiftVictory::quarns1 = 20, DataGiftVictory::quarns2 = 40, DataGiftVictory::quarns3 = 80,
    DataGiftVictory::quarns4 = 120, DataGiftVictory::quarns5 = 200;
int DataGiftVictory::exps1 = 10, DataGiftVictory::exps2 = 20, DataGiftVictory::exps3 = 30, DataGiftVictory::exps4 = 40,
    DataGiftVictory::exps5 = 50;
int DataGiftVictory::quarnBetting = 0, DataGiftVictory::expHerro = 0;

void DataGiftVictory::ResetRunState() {
  typeGift.reset();
  star = 0;
  intityItems1 = intityItems2 = intityItems3 = {};
  intityCard1 = intityCard2 = intityCard3 = {};
  // These amounts repeat the starting values in the definitions above; change both together, or a
  // reset would give other tables than a fresh start.
  quarns1 = 20, quarns2 = 40, quarns3 = 80, quarns4 = 120, quarns5 = 200;
  exps1 = 10, exps2 = 20, exps3 = 30, exps4 = 40, exps5 = 50;
  quarnBetting = expHerro = 0;
}

// The tests run from the highest rank down, so each needs only its lower bound. With lifeMax 20,
// 20 hearts give 5 stars, 17 to 19 give 4 (20 / 1.2 is about 16.7), 10 to 16 give 3, 5 to 9 give 2
// and fewer give 1.
void DataGiftVictory::SetUpStar(int life, int lifeMax, const TypeGift& config) {
  const float l = static_cast<float>(life);
  const float m = static_cast<float>(lifeMax);
  if (life >= lifeMax)
    star = 5;
  else if (l >= m / 1.2f)
    star = 4;
  else if (l >= m * 0.5f)
    star = 3;
  else if (l >= m * 0.25f)
    star = 2;
  else
    star = 1;
  typeGift = config;
}

namespace {

using engine::Random;

// The three choices draw from narrowing windows of the pool's first m entries, so the first
// choice favours the cheaper entries.
template <class Obj>
void DrawIndices(Obj& a, Obj& b, Obj& c, int level, const std::vector<int>& pool) {
  // Range leaves out its upper bound. With m = 5 the choices come from entries 0 to 2, 0 to 3 and
  // 0 to 4; with m = 2 the second choice is always entry 0. Nothing stops two choices from being
  // the same entry.
  const int m = std::min(static_cast<int>(pool.size()), level);
  if (m <= 0) return;  // a level below 1 leaves no window to draw from
  a.index = pool[static_cast<size_t>(Random::Range(0, m > 2 ? m - 2 : m))];
  b.index = pool[static_cast<size_t>(Random::Range(0, m > 1 ? m - 1 : m))];
  c.index = pool[static_cast<size_t>(Random::Range(0, m))];
}

void FillLastSlots(const std::vector<int>& values, const std::array<int*, 5>& slots) {
  const size_t n = values.size();
  if (n < 1 || n > 5) return;
  // Three values land in slots 2, 3 and 4, which are star levels 3 to 5; levels 1 and 2 keep what
  // they had.
  for (size_t i = 0; i < n; ++i) *slots[5 - n + i] = values[i];
}

}  // namespace

void DataGiftVictory::SetUpItem(int levelItem, const std::vector<int>& pool) {
  if (pool.empty()) {
    intityItems1.number = intityItems2.number = intityItems3.number = 0;
    return;
  }
  DrawIndices(intityItems1, intityItems2, intityItems3, levelItem, pool);
  if (levelItem <= 3) {
    intityItems1.number = 0;
    // The draw gives −2, −1, 0 or 1 and only 1 counts, so at low levels the second item comes one
    // time in four and the others not at all.
    intityItems2.number = Random::Range(-2, 2) > 0 ? 1 : 0;
    intityItems3.number = 0;
  } else {
    // From level 4 on, the first two items are each present or absent with equal chance, drawn
    // separately.
    intityItems1.number = Random::Range(0, 2);
    intityItems2.number = Random::Range(0, 2);
    intityItems3.number = levelItem >= 6 ? 1 : 0;
  }
}

void DataGiftVictory::SetUpLisQuarn(const std::vector<int>& values) {
  FillLastSlots(values, {&quarns1, &quarns2, &quarns3, &quarns4, &quarns5});
}

void DataGiftVictory::SetUpLisExp(const std::vector<int>& values) {
  FillLastSlots(values, {&exps1, &exps2, &exps3, &exps4, &exps5});
}

void DataGiftVictory::SetUpCard(int numberCard, int levelCard, const std::vector<int>& pool) {
  if (!pool.empty()) DrawIndices(intityCard1, intityCard2, intityCard3, levelCard, pool);
  // Each count is drawn on its own, so numberCard 3 can give 2, 0 and 1, while numberCard 1 gives
  // three zeros.
  intityCard1.number = Random::Range(0, numberCard);
  intityCard2.number = Random::Range(0, numberCard);
  intityCard3.number = Random::Range(0, numberCard);
}

// levelGift picks the layout and star decides how much of it is handed out. In layout 10 the first
// item comes with the fourth star and the second with the fifth.
IntityGiftVictory DataGiftVictory::GetDataGift() {
  IntityGift g[5];
  const int level = typeGift ? typeGift->levelGift : 0;
  if (level == 10) {
    g[0] = IntityGift(exps1);
    g[1] = IntityGift(exps2, quarns2);
    g[2] = IntityGift(exps3, quarns3);
    g[3] = IntityGift(exps4, quarns4, intityItems1);
    g[4] = IntityGift(exps5, quarns5, intityItems2);
  } else if (level == 4) {
    // The developer test scene's layout.
    g[0] = IntityGift(exps1);
    g[1] = IntityGift(exps2);
    g[2] = IntityGift(exps3, 0, intityItems1);
    g[3] = IntityGift(exps4, quarns1);
    g[4] = IntityGift(exps5, 0, intityItems2);
    g[4].card1 = intityCard1;
  }
  // Any other layout (levelGift 1 included) keeps five empty gifts.
  IntityGiftVictory gift;
  // All five levels are laid out above, but only those won are copied: star 3 takes g[0] to g[2].
  // Before any SetUpStar, star is 0 and every level stays empty.
  if (star >= 1 && star <= 5) {
    gift.numberStarWin = star;
    IntityGift* slots[5] = {&gift.giftStar1, &gift.giftStar2, &gift.giftStar3, &gift.giftStar4, &gift.giftStar5};
    for (int i = 0; i < star; ++i) *slots[i] = g[i];
  }
  gift.quarnBetting = quarnBetting;
  gift.expHerro = expHerro;
  return gift;
}

}  // namespace EndGameVictory

float Sub_Victory::DifficultyFactor(int difficulty) {
  // Difficulty 1 is a case of its own because the formula would give 0.8; difficulty 2 gives 1.6
  // and difficulty 3 gives 2.4.
  if (difficulty == 1) return 1.f;
  const float d = static_cast<float>(difficulty);
  return d * 4.f / 5.f;
}

namespace {
// The difficulty is read at the time of the call, so the slots hold amounts already scaled and a
// later change of difficulty does not alter them.
std::vector<int> TimesDifficulty(const std::vector<int>& amounts) {
  const float a = Sub_Victory::DifficultyFactor(Data_MapExpStar::typeLevelPlay());
  std::vector<int> out;
  out.reserve(amounts.size());
  for (int v : amounts) {
    // 33 at difficulty 2 gives 1.6 × 33 = 52.8, and the cast cuts it to 52 rather than rounding
    // up.
    const float product = a * static_cast<float>(v);
    out.push_back(static_cast<int>(product));
  }
  return out;
}
}  // namespace

void Sub_Victory::SetUpLisQuarn(const std::vector<int>& amounts) {
  EndGameVictory::DataGiftVictory::SetUpLisQuarn(TimesDifficulty(amounts));
}

void Sub_Victory::SetUpLisExp(const std::vector<int>& amounts) {
  EndGameVictory::DataGiftVictory::SetUpLisExp(TimesDifficulty(amounts));
}

void Sub_Victory::SetUpRunStarUI(const IntityGiftVictory& gift, std::function<void()> callBack,
                                 const std::vector<int>& starLevels) {
  if (auto* board = EndGameVictory::UIVictory::instan.Get()) board->SetUpRunStar(gift, std::move(callBack), starLevels);
}

bool Sub_Victory::GetIsFinishRunStar() {
  // HeroExpIE polls this, so the board is looked up anew on each call and may be missing at any of
  // them.
  auto* board = EndGameVictory::UIVictory::instan.Get();
  return board && board->isFinishRunStar;
}
