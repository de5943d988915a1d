/*
 * Plays the star show of a victory whose rewards are already saved. SetUpRunStar stores the gift
 * and starts the board's animation, which calls StartShowStar; each star switched on there plays
 * its own animation and reports back through DisplayInforGift. That method sums up the amounts,
 * and the star equal to the number won starts the counters. Every ending goes through FinishShow,
 * whose flag the hero panel's coroutine waits for.
 */
#include "battle/end/ui_victory.h"

#include <algorithm>

#include "app/motion/texture_scroll.h"
#include "data/data_map_exp_star.h"
#include "data/sub_achivement.h"
#include "engine/animation.h"
#include "heroes/sub_data_hero.h"
#include "heroes/sub_hero.h"
#include "rewards/run_number.h"
#include "rewards/ui_show_item_card.h"
#include "screens/sub_choose_mode.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace EndGameVictory {

engine::Ref<UIVictory> UIVictory::instan;

void UIVictory::Awake() {
  if (!instan) instan = this;
  RegisterMethod("StartShowStar", [this] { StartShowStar(); });
  RegisterMethod("RunFullStarFinish", [this] { RunFullStarFinish(); });
  if (auto* b = objBoardVictory.Get()) b->SetActive(false);
  if (auto* t = texNameVictory.Get()) t->SetTex(Tex::VICTORY());
  if (auto* t = texGift.Get()) t->SetTex(Tex::GIFT());
  if (auto* m = maskHero.Get()) m->SetActive(!Sub_Hero::instan);
}

void UIVictory::SetUpRunStar(const IntityGiftVictory& gift, std::function<void()> cb,
                             const std::vector<int>& starLevels) {
  // The gift and levels are stored before the board is shown, because the animation started below
  // leads to code that reads them.
  arrIndexShowInfo = starLevels;
  giftFull = gift;
  callBack = std::move(cb);
  if (auto* b = objBoardVictory.Get()) {
    b->SetActive(true);
    if (auto* ani = b->GetComponent<engine::Animator>()) ani->SetEnabled(true);
  }
  if (giftFull.numberStarWin == 5)
    if (auto* a = Sub_Achivement::instan.Get()) a->UnlockAchivement(IndexUnlockOfMap(Data_MapExpStar::mapCurrent));
}

int UIVictory::IndexUnlock(int normal, int hard, int veryHard) {
  const int d = Data_MapExpStar::typeLevelPlay();
  return d == 2 ? hard : (d == 3 ? veryHard : normal);
}

// Hard and very hard follow 10 × map + 2 and + 3 on maps 1 to 15, while the normal index is
// irregular up to map 5: map 3 gives 6, 32, 33 and map 7 gives 71, 72, 73.
int UIVictory::IndexUnlockOfMap(int map) {
  switch (map) {
    case 1:
      return IndexUnlock(2, 12, 13);
    case 2:
      return IndexUnlock(3, 22, 23);
    case 3:
      return IndexUnlock(6, 32, 33);
    case 4:
      return IndexUnlock(7, 42, 43);
    case 5:
      return IndexUnlock(8, 52, 53);
    default:
      if (map >= 6 && map <= 15) return IndexUnlock(10 * map + 1, 10 * map + 2, 10 * map + 3);
      return 2;
  }
}

void UIVictory::StartShowStar() {
  if (arrObjStar.empty()) return;
  StartCoroutine(ShowStarsIE());
}

// Only switches the stars on; their gifts follow when each star's animation ends. Four stars
// appear at about 0, 0.3, 0.6 and 0.9 s, whatever the time scale.
engine::Routine UIVictory::ShowStarsIE() {
  const int n = std::min(giftFull.numberStarWin, static_cast<int>(arrObjStar.size()));
  for (int i = 0; i < n; ++i) {
    if (auto* star = arrObjStar[static_cast<size_t>(i)].Get()) star->SetActive(true);
    co_await engine::WaitForSecondsRealtime(0.3f);
  }
}

bool UIVictory::IsIndexInArr(int k, const std::vector<int>& arr) {
  return std::find(arr.begin(), arr.end(), k) != arr.end();
}

void UIVictory::DisplayInforGift(int k) {
  // A level that is not listed adds nothing, yet the last star must still end the show, or those
  // waiting for it would wait on.
  if (!IsIndexInArr(k, arrIndexShowInfo)) {
    if (k == giftFull.numberStarWin) FinishShow();
    return;
  }
  const IntityGift gift = giftFull.GiftOfStar(k);
  if (auto* row = uiShowItemCardScript.Get())
    for (const IntityObjItem& item : {gift.item1, gift.item2, gift.item3})
      if (item.number != 0) row->AddToLisItemDisplay(item.index, item.number);
  // With the builder's starting tables and its levelGift 10 layout, three stars add up to 10 + 20
  // + 30 = 60 exp and 40 + 80 = 120 Quarn.
  quarnPlus += gift.quarn;
  expPlus += gift.expHerro;
  if (k != giftFull.numberStarWin) return;
  countersRunning = 0;
  RunNumber* exp = runNumberExp.Get();
  RunNumber* quarn = runNumberQuarn.Get();
  const bool runExp = expPlus > 0 && exp;
  const bool runQuarn = quarnPlus > 0 && quarn;
  // The full count is set before either counter starts. Otherwise a counter that finished at once
  // could end the show while the other had yet to run.
  countersRunning = (runExp ? 1 : 0) + (runQuarn ? 1 : 0);
  if (countersRunning == 0) {
    FinishShow();  // nothing to count: the show ends with the last star
    return;
  }
  // The counters may call back after the board is gone, so the callback holds a handle and checks
  // it instead of capturing this.
  engine::Ref<UIVictory> self(this);
  auto done = [self] {
    if (auto* b = self.Get()) b->CounterDone();
  };
  if (runExp) exp->Run(0, expPlus, done);
  if (runQuarn) quarn->Run(0, quarnPlus, done);
}

void UIVictory::CounterDone() {
  if (--countersRunning <= 0) FinishShow();
}

void UIVictory::RunFullStarFinish() { FinishShow(); }

void UIVictory::FinishShow() {
  if (isFinishRunStar) return;
  // Set before the callback runs, so a callback that asks sees the show as finished; the check
  // above keeps a second ending from running it again.
  isFinishRunStar = true;
  if (callBack) callBack();
}

// ---- StarAnimation ----

void StarAnimation::Awake() {
  RegisterMethod("CallSoundStar", [this] { CallSoundStar(); });
  RegisterMethod("FinishAnimationStar", [this] { FinishAnimationStar(); });
}

void StarAnimation::Start() {
  if (auto* bg = GetComponent<SpriteRendererBackground>()) bg->SetIndex(Sub_ChooseMode::modeIndex == 0 ? 0 : 1);
}

void StarAnimation::CallSoundStar() { Sub_Sound::PlaySoundSingleStatic(arrClipStar); }

void StarAnimation::FinishAnimationStar() {
  // indexStar has to match the star's place in arrObjStar: a three-star win switches on entries 0
  // to 2, and only the star with indexStar 3 starts the counters.
  if (auto* board = uiVictoryScript.Get()) board->DisplayInforGift(indexStar);
  if (auto* efx = objEfxQuarn.Get()) efx->SetActive(true);
}

// ---- SetSpriteHero ----

void SetSpriteHero::Start() {
  const auto& sprites = Sub_DataHero::lisSprHero;
  // Hero indices start at 1 and the list at 0, so hero 1 takes the first sprite. An index outside
  // the list leaves the scene's picture in place.
  const int i = Sub_DataHero::GetIndexHeroUse() - 1;
  if (sprites.empty() || i < 0 || i >= static_cast<int>(sprites.size())) return;
  if (auto* sr = srHero.Get()) sr->sprite = sprites[static_cast<size_t>(i)];
}

}  // namespace EndGameVictory
