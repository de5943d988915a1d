/*
 * Ends a battle as either a victory credited at once or a defeat whose board comes later,
 * whichever method is entered first. The victory runs straight through: one gift is chosen,
 * granted star by star, followed by progress, handed to the board and used for the hero's exp.
 * Only the hero panel is left to a coroutine, which waits for the board's star show. On the defeat
 * path isRunGameOfer shuts out a victory during the delay, while isEndGame still reads false.
 */
#include "battle/end/end_game.h"

#include "app/flow/control_click_pobup.h"
#include "app/flow/load_scene_start.h"
#include "app/flow/time_scale_in_game.h"
#include "battle/end/data_win5star.h"
#include "battle/end/victory_gift.h"
#include "battle/modes/castle.h"
#include "cannons/sub_item.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "heroes/sub_data_hero.h"
#include "rewards/daily_play_data.h"
#include "screens/sub_choose_mode.h"

void EndGame::Awake() {
  if (!instan) instan = this;
}

// ---- Victory ----

void EndGame::SetUpShowGiftVictory(const IntityDataMapPlay& dataMapPLay, int heart) {
  // The first end wins: a defeat already under way keeps the battle lost.
  if (isEndGame || isRunGameOfer) return;
  isEndGame = true;
  isRunVictory = true;
  Sub_Sound::StopAllSoundLoopStatic();
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Endgame);
  engine::Time::timeScale = TimeScaleInGame::timeScaleDefault();
  if (auto* v = objVictory.Get()) v->SetActive(true);

  // Every key the victory credits goes to the save in one commit: a kill during the victory
  // leaves the battle either wholly credited or not at all.
  engine::Storage::Transaction credit;
  // Everything below works from this one choice, so what is saved, shown and turned into hero exp
  // stays the same gift.
  giftVictory = ChooseGift(dataMapPLay, heart);
  const IntityGiftVictory gift = *giftVictory;
  // A gift worked out by the builder fills only the levels won, so after three stars levels 4 and
  // 5 are empty gifts and the loop needs no check of numberStarWin.
  for (int k = 1; k <= 5; ++k) SaveGift(gift.GiftOfStar(k));
  if (!Data_MapExpStar::isMapBranch && Data_MapExpStar::GetXQuarnMapGift8h() == 1) SaveProgress(gift.numberStarWin);

  Sub_Victory::SetUpRunStarUI(gift, nullptr, {1, 2, 3, 4, 5});
  // The hero that fought earns the exp now; the board only shows it, so leaving early loses nothing.
  heroCredit = DisplayExpHeroEndGame::CaculateSaveExp(Sub_DataHero::GetDataHeroUse(), dataMapPLay.levelMap,
                                                      gift.numberStarWin, Data_MapExpStar::typeLevelPlay());
  StartCoroutine(HeroExpIE(heroCredit));
  DailyPlay_Data::AddNumberWin();
  Sub_Sound::PlaySoundSingleStatic(arrClipWin);
}

// GetIntityGift builds from static state, so SetUpGiftVictory has to run just before it.
IntityGiftVictory EndGame::ChooseGift(const IntityDataMapPlay& data, int heart) const {
  if (heart >= data.heartMax && LoadSceneStart::GetFirstInstallApp() > 0)
    if (auto stored = Data_Win5Star::GetIntityGiftWin5Star(Data_MapExpStar::mapCurrent, Sub_ChooseMode::modeIndex,
                                                           Data_MapExpStar::typeLevelPlay()))
      return *stored;
  Data_Win5Star::SetUpGiftVictory(Data_MapExpStar::mapCurrent, heart, Sub_ChooseMode::modeIndex);
  return Sub_Victory::GetIntityGift();
}

void EndGame::SaveGift(const IntityGift& gift) {
  for (const IntityObjItem& item : {gift.item1, gift.item2, gift.item3}) Sub_Item::AddItem(item.index, item.number);
  Data_MapExpStar::AddExp(gift.expHerro);
  Data_MoneyGame::AddQuarn(gift.quarn, nullptr);
}

void EndGame::SaveProgress(int stars) {
  switch (Sub_ChooseMode::modeIndex) {
    case 0: {
      const int map = Sub_DataMapPlay::GetLevelMapPlay();
      // A worse replay keeps the better result: with 4 stars stored, a three-star win writes
      // nothing and a five-star win writes 5.
      if (Data_MapExpStar::GetStarMap(map, -1) < stars) Data_MapExpStar::SetStarMap(map, stars);
      Data_MapExpStar::CheckOpenNewMap();
      break;
    }
    case 1:
      Data_MapExpStar::CheckOpenNewMapProtect();
      break;
    case 2:
      Data_MapExpStar::CheckOpenNewMapCastleDefense();
      break;
    default:
      break;
  }
}

engine::Routine EndGame::HeroExpIE(HeroExpCredit credit) {
  auto* panel = displayHeroScript.Get();
  if (panel) panel->DisplayTex(credit.expBefore, credit.levelBefore, credit.lisExpToUp);
  co_await engine::WaitUntil([] { return Sub_Victory::GetIsFinishRunStar(); });
  // The wait may span many frames, so the panel is fetched again from its handle in case it has
  // been destroyed meanwhile.
  if ((panel = displayHeroScript.Get())) panel->DisplayCreditedExp(credit);
}

// ---- Defeat ----

void EndGame::GameOver() {
  // The first end wins: hearts lost once a victory has begun no longer turn it into a defeat.
  if (isRunGameOfer || isRunVictory) return;
  isRunGameOfer = true;
  engine::Storage::Transaction credit;
  Sub_Sound::StopAllSoundLoopStatic();
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Endgame);
  const bool castle = Sub_ChooseMode::modeIndex == 2;
  StartCoroutine(DefeatIE(castle ? 5.f : 2.f));
  if (!castle) return;
  // Whatever hp is left is taken in one change, 40 left giving −40. isRunGameOfer is already set,
  // so a GameOver call arising from this returns at once.
  if (auto* c = Castle::instance.Get())
    if (c->currentHp() > 0) c->ChangeHp(-c->currentHp());
  Data_MapExpStar::CheckOpenNewMapCastleDefense();
}

engine::Routine EndGame::DefeatIE(float seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  isEndGame = true;
  Sub_Sound::PlaySoundSingleStatic(arrClipDefeat);
  if (auto* o = objGameOver.Get()) o->SetActive(true);
}
