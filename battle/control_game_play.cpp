/*
 * Carries a battle from its wave table to victory or defeat. Start copies the map data, fills
 * money and hearts and schedules the spawner; from then on the spawner's wave events and the
 * live-enemy registry's reports drive the controller. Hearts and the wave number are kept here,
 * while money and quarn live in Data_MoneyGame and are only passed on to the display. Defeat can
 * come from several places, but victory is decided only in WhenAllEnemyDie.
 */
#include "battle/control_game_play.h"

#include <algorithm>
#include <cstdint>

#include "app/flow/my_debug.h"
#include "app/flow/time_scale_in_game.h"
#include "battle/btn_x2_speed.h"
#include "battle/call_enemy_appear.h"
#include "battle/display_infor_when_play.h"
#include "battle/end/end_game.h"
#include "battle/sub_game_play.h"
#include "data/data_money_game.h"
#include "engine/log.h"
#include "engine/world.h"

engine::Ref<ControlGamePlay> ControlGamePlay::instan;
int ControlGamePlay::heart = 0;

// The registered names must match the strings given to Invoke, which has nothing else to find the
// methods by.
void ControlGamePlay::Awake() {
  EndGame::isEndGame = false;
  Sub_GamePlay::countEnemiesDie = 0;
  RegisterMethod("StartAppearEnemy", [this] { StartAppearEnemy(); });
  RegisterMethod("DelayWin", [this] { DelayWin(); });
  RegisterMethod("MissionFail", [this] { MissionFail(); });
}

void ControlGamePlay::Start() {
  IntityDataMapPlay data = *Sub_DataMapPlay::GetIntityMapPlay();
  if (!data.dataCallEnemy) {
    // Without a wave table there is nothing to play; an unregistered controller keeps the hub,
    // the registry and the schedule idle instead of ending a battle that never began.
    engine::Log("battle not started: wave table \"" + data.pathDataCallEnemy + "\" " + data.errorDataCallEnemy);
    return;
  }
  if (!instan) instan = this;
  // `data` is moved from here, so everything below has to read dataMapPLay.
  dataMapPLay = std::move(data);
  waveMax = static_cast<int>(dataMapPLay->dataCallEnemy->lisWave.size());
  if (auto* d = displayInforScript.Get()) d->waveMax = waveMax;
  SetUpMap();
  StartShowInfor();
  engine::Time::timeScale = TimeScaleInGame::timeScaleDefault();
  Invoke("StartAppearEnemy", 5);
}

// `heart` is static and keeps the last battle's value; left at 0, the first empty-list report
// would end the new battle as lost.
void ControlGamePlay::SetUpMap() {
  Data_MoneyGame::SetMoney(dataMapPLay->moneyBegin);
  heart = dataMapPLay->heartMax;
}

void ControlGamePlay::StartShowInfor() {
  auto* d = displayInforScript.Get();
  if (!d) return;
  d->DisplayNameTypePlay(dataMapPLay->nameTypeMap);
  d->DisplayTexWave(0, true);
  d->DisplayTexMoney(dataMapPLay->moneyBegin);
  d->DisplayTexHeart(dataMapPLay->heartMax);
  d->DisplayTexQuarn(Data_MoneyGame::GetQuarn());
}

void ControlGamePlay::StartAppearEnemy() {
  if (auto* s = CallEnemyAppear::instan.Get()) s->AppearEnemyAuto(dataMapPLay->dataCallEnemy);
}

void ControlGamePlay::SetMoneyControl(int amount) {
  Data_MoneyGame::SetMoney(amount);
  if (auto* d = displayInforScript.Get()) d->DisplayTexMoney(amount);
}

// The lambda holds `callBack` by reference, so it relies on being run before this call returns.
void ControlGamePlay::AddMoneyControl(int amount, const std::function<void(bool)>& callBack) {
  Data_MoneyGame::AddMoney(amount, [this, &callBack](bool ok) {
    if (ok) {
      if (auto* d = displayInforScript.Get()) d->DisplayTexMoney(Data_MoneyGame::GetMoney());
    } else {
      MyDebug::Log("not enough money");
    }
    if (callBack) callBack(ok);
  });
}

void ControlGamePlay::AddQuarnControl(int amount, const std::function<void(bool)>& callBack) {
  Data_MoneyGame::AddQuarn(amount, [this, &callBack](bool ok) {
    if (ok)
      if (auto* d = displayInforScript.Get()) d->DisplayTexQuarn(Data_MoneyGame::GetQuarn());
    if (callBack) callBack(ok);
  });
}

void ControlGamePlay::SetHeart(int hearts) {
  heart = hearts;
  if (auto* d = displayInforScript.Get()) d->DisplayTexHeart(hearts);
}

void ControlGamePlay::AddHeartControl(int amount) {
  // Summed in 64 bits so that a large gain cannot overflow. With 3 hearts and −5 the sum is −2:
  // heart becomes 0 and the battle is lost. A sum of exactly 0 loses too.
  const std::int64_t sum = static_cast<std::int64_t>(heart) + amount;
  heart = static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
  auto* d = displayInforScript.Get();
  if (sum > 0) {
    if (d) d->DisplayTexHeart(heart);
    return;
  }
  MyDebug::Log("DEFEAT");
  if (d) d->DisplayTexHeart(0);
  EndGame::GameOverStatic();
}

void ControlGamePlay::SetCountShip(int value) {
  countShip = value;
  if (value == 0) EndGame::GameOverStatic();
}

void ControlGamePlay::MissionFail() { EndGame::GameOverStatic(); }

int ControlGamePlay::GetTimeCountNextWave() const {
  auto* s = CallEnemyAppear::instan.Get();
  return s ? s->countTimeNextWave : 0;
}

// The registry reports on every frame in which its list is empty, also before the first wave and
// between waves, so this must bear repeated and early calls.
void ControlGamePlay::WhenAllEnemyDie() {
  if (heart <= 0) {
    EndGame::GameOverStatic();
    return;
  }
  // waveCurrent counts from 1: in a table of 10 waves the last has index 9 and gives 10. The
  // finish flag is needed as well, since the list can be empty while that wave still has groups to
  // send.
  if (waveCurrent != waveMax || !CallEnemyAppear::isCallEnemyFinish) return;
  if (auto* b = btnX2SpeedScript.Get()) b->SpeedReturnNormal();
  if (auto* blocker = objCheckNotClickButtonToEndGame.Get()) blocker->SetActive(true);
  // Later reports stop here, so the victory is not scheduled again.
  if (isRunWinOk) return;
  if (!Sub_GamePlay::DeleWhenWin.Empty()) {
    // A handle instead of `this`: a callback that runs after the controller is gone then does
    // nothing.
    engine::Ref<ControlGamePlay> self(this);
    Sub_GamePlay::DeleWhenWin.Invoke([self] {
      if (auto* c = self.Get()) c->WinOk();
    });
  } else {
    WinOk();
  }
  isRunWinOk = true;
}

void ControlGamePlay::WinOk() { Invoke("DelayWin", 3); }

void ControlGamePlay::DelayWin() {
  if (auto* e = endGameScript.Get()) e->SetUpShowGiftVictoryStatic(*dataMapPLay, heart);
  if (auto* blocker = objCheckNotClickButtonToEndGame.Get()) blocker->SetActive(false);
}

void ControlGamePlay::EnemyDieAddLisOff(engine::GameObject* enemy, int id) {
  if (auto* s = CallEnemyAppear::instan.Get()) s->AddObjEnemyOff(enemy, id);
}

void ControlGamePlay::WhenNewWave(int waveIndex) {
  waveCurrent = waveIndex + 1;
  DisplayWave(-1);
}

// −1 keeps the stored wave and passes true to the display; another value replaces it and passes
// false.
void ControlGamePlay::DisplayWave(int wave) {
  if (wave != -1) waveCurrent = wave;
  if (auto* d = displayInforScript.Get()) d->DisplayTexWave(waveCurrent, wave == -1);
}

void ControlGamePlay::WhenCountTimeToNextWave(int seconds) {
  if (auto* d = displayInforScript.Get()) d->DisplayTexPraise(seconds, waveCurrent);
}
