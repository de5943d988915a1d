/*
 * Credits a victory's exp to the hero at once and lets the panel replay it later. CaculateSaveExp
 * is static and needs no panel; it returns the values from before the credit, and RunExpIE repeats
 * the level steps from that copy without touching the hero. The two loops must therefore subtract
 * the same needs, or the bar would end on other values than those stored.
 */
#include "battle/end/display_exp_hero_end_game.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/saturate.h"
#include "engine/storage.h"
#include "heroes/data_hero.h"
#include "heroes/sub_data_hero.h"
#include "screens/check_hero_up_static.h"
#include "text/text_in_obj.h"

engine::Ref<DisplayExpHeroEndGame> DisplayExpHeroEndGame::instan;

namespace {
constexpr int kLevelMax = 30;
constexpr int kNeedNoMore = 999999997;  // table entries above this mean "no further level"

// A level outside the table gets 999999999, which reads as no further level instead of an access
// out of bounds.
int Need(const std::vector<int>& table, int level) {
  return level >= 0 && level < static_cast<int>(table.size()) ? table[static_cast<size_t>(level)] : kNeedNoMore + 2;
}
}  // namespace

HeroExpCredit DisplayExpHeroEndGame::CaculateSaveExp(const Data_Hero_Parent& hero, int mapIndex, int star,
                                                     int difficulty) {
  HeroExpCredit c;
  c.expBefore = hero.GetExpCurrent();
  c.levelBefore = hero.GetLevelHero();
  c.lisExpToUp = hero.GetLisExpToUp();
  // The table has entries for levels 0 to 30 only.
  if (c.levelBefore > kLevelMax || c.levelBefore < 0) return c;
  engine::Storage::SetInt("MapExpHeroOked", mapIndex);
  // Widened before multiplying, so a large product is clamped rather than overflowing. Map 10 with
  // 3 stars at difficulty 2 gives 480 + 120 = 600.
  c.gain = engine::SaturateToInt(static_cast<std::int64_t>(mapIndex) * star * difficulty * 8 + 120);
  c.isCredited = true;
  int total = engine::SaturatingAdd(c.expBefore, c.gain);
  int level = c.levelBefore;
  // Level 30 is the table's last: even a damaged save's exp never lifts a hero past it.
  while (Need(c.lisExpToUp, level) < total && level < kLevelMax) {
    // Exp counts from the current level only: with 100 needed, a total of 130 rises a level and
    // keeps 30, while exactly 100 does not rise.
    total -= Need(c.lisExpToUp, level);
    hero.UplevelHero();
    CheckHeroUpStatic::isHeroUped = true;
    ++level;
  }
  hero.SetExpCurrent(total);
  hero.SetLevelHero(level);
  return c;
}

void DisplayExpHeroEndGame::Awake() {
  if (!instan) instan = this;
  ShowLevel(Sub_DataHero::GetLevelHeroUse());
}

void DisplayExpHeroEndGame::ShowLevel(int level) {
  if (auto* t = texLevel.Get()) t->SetTex(std::to_string(level));
}

void DisplayExpHeroEndGame::ShowBar(int exp, int need) {
  if (auto* t = texExp.Get()) t->SetTex(std::to_string(exp) + "/" + std::to_string(need));
  if (auto* bar = traScale.Get()) {
    const float fill = need > 0 ? std::min(1.f, static_cast<float>(exp) / static_cast<float>(need)) : 1.f;
    bar->transform.localScale = {fill, 1, 0};
  }
}

void DisplayExpHeroEndGame::DisplayTex(int exp, int level, const std::vector<int>& lisExpToUp) {
  ShowLevel(level);
  const int need = Need(lisExpToUp, level);
  if (level >= kLevelMax || need > kNeedNoMore) {
    if (auto* t = texExp.Get()) t->SetTex("");
    if (auto* bar = traScale.Get())
      if (auto* holder = bar->transform.Parent()) holder->SetActive(false);
    return;
  }
  ShowBar(exp, need);
}

void DisplayExpHeroEndGame::DisplayCreditedExp(const HeroExpCredit& credit) {
  ShowLevel(credit.levelBefore);
  if (auto* t = texExp.Get())
    t->SetTex(std::to_string(credit.expBefore) + "/" + std::to_string(Need(credit.lisExpToUp, credit.levelBefore)));
  if (!credit.isCredited) return;
  StartCoroutine(RunExpIE(credit.expBefore, credit.gain, credit.levelBefore, credit.lisExpToUp));
}

// The table comes by value because the routine outlives the call that passed it.
engine::Routine DisplayExpHeroEndGame::RunExpIE(int exp, int gain, int level, std::vector<int> table) {
  int target = exp + gain;
  int e = exp;
  // A gain of 600 in 20 steps moves 30 at a time. The outer bound keeps a gain under 20 moving, as
  // a step of 0 would never end the loops.
  const int step = std::max(1, gain / std::max(1, numberStepRun));
  while (Need(table, level) < target) {
    const int need = Need(table, level);
    target -= need;
    // The clamp lands exactly on the need, so this test ends the loop even when the step does not
    // divide it.
    while (e != need) {
      e = std::min(need, e + step);
      ShowBar(e, need);
      co_await engine::WaitForSeconds(timeWaitRun);
    }
    ++level;
    ShowLevel(level);
    e = 0;
    co_await engine::NextFrame();
  }
  const int need = Need(table, level);
  while (e < target) {
    co_await engine::WaitForSeconds(timeWaitRun);
    e = std::min(target, e + step);
    ShowBar(e, need);
  }
}
