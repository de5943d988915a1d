/*
 * Forwards static calls to whichever battle components exist at that moment, looking each one up
 * on every call and skipping it when absent. The shared state is a set of static events, the
 * cannon flag and the kill counter, which outlive any single instance of this component. A new
 * wave passes through WhenNewWaveStatic, which runs the hooks, the soldier droppers, the
 * controller and the indexed event in turn. Start and OnDestroy reset part of the statics around a
 * battle, while ResetRunState resets all of them.
 */
#include "battle/sub_game_play.h"

#include "battle/btn_pause.h"
#include "battle/btn_x2_speed.h"
#include "battle/call_enemy_appear.h"
#include "battle/control_game_play.h"
#include "battle/modes/call_enemy_drop_soldier.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "data/data_money_game.h"

bool Sub_GamePlay::isAppearCannoned = false;
engine::Handler<> Sub_GamePlay::acWhenNewWaveForBossMap30;
engine::Event<> Sub_GamePlay::acWhenNewWave;
Sub_GamePlay::DeleVoid Sub_GamePlay::deleWhenNewWaveForENEMY;
Sub_GamePlay::DeleVoidIndex Sub_GamePlay::deleWhenNewWave;
Sub_GamePlay::DeleAction Sub_GamePlay::DeleWhenWin;
int Sub_GamePlay::countEnemiesDie = 0;

namespace {
// May be null, so every caller tests the result. The pointer is for immediate use and should not
// be kept across frames.
ControlGamePlay* Control() { return ControlGamePlay::instan.Get(); }
CallEnemyAppear* Spawner() { return CallEnemyAppear::instan.Get(); }
}  // namespace

void Sub_GamePlay::ResetRunState() {
  isAppearCannoned = false;
  acWhenNewWaveForBossMap30.Clear();
  acWhenNewWave.Clear();
  deleWhenNewWaveForENEMY.Clear();
  deleWhenNewWave.Clear();
  DeleWhenWin.Clear();
  countEnemiesDie = 0;
}

void Sub_GamePlay::Start() { isAppearCannoned = false; }

// Drops the victory interceptor and both wave delegates so that no handler of this battle is
// called in the next. The boss hook, acWhenNewWave and the kill counter are not touched here.
void Sub_GamePlay::OnDestroy() {
  DeleWhenWin.Clear();
  isAppearCannoned = false;
  deleWhenNewWave.Clear();
  deleWhenNewWaveForENEMY.Clear();
}

// ---- Money, Quarn and hearts ----

void Sub_GamePlay::AddMoneyControlStatic(int amount, const std::function<void(bool)>& callBack) {
  if (auto* c = Control()) c->AddMoneyControl(amount, callBack);
}

void Sub_GamePlay::SetMoneyStatic(int amount) {
  if (auto* c = Control()) c->SetMoneyControl(amount);
}

// Equality counts as enough: 350 money against a price of 350 gives true. The amount comes from
// the money data, not the controller, so the answer does not depend on a running battle.
bool Sub_GamePlay::IsCompareMoneyBigger(int amount) { return Data_MoneyGame::GetMoney() >= amount; }

void Sub_GamePlay::AddQuarnControlStatic(int amount, const std::function<void(bool)>& callBack) {
  if (auto* c = Control()) c->AddQuarnControl(amount, callBack);
}

bool Sub_GamePlay::IsCompareQuarnBigger(int amount) { return Data_MoneyGame::GetQuarn() >= amount; }

// Hearts are a static of the controller, so this reads the last value even when no controller
// exists.
int Sub_GamePlay::GetHeartStatic() { return ControlGamePlay::heart; }

void Sub_GamePlay::SetHeartStatic(int hearts) {
  if (auto* c = Control()) c->SetHeart(hearts);
}

void Sub_GamePlay::AddHeartControlStatic(int amount) {
  if (auto* c = Control()) c->AddHeartControl(amount);
}

// ---- Waves ----

int Sub_GamePlay::GetWaveCurrent() { return Spawner() ? Spawner()->waveCurrent : 0; }

int Sub_GamePlay::GetWaveMax() { return Control() ? Control()->waveMax : 0; }

int Sub_GamePlay::GetTimeCountNextWave() { return Spawner() ? Spawner()->countTimeNextWave : 0; }

bool Sub_GamePlay::IsOkNextWave() { return Spawner() && Spawner()->IsOkToNextWave(); }

// The two halves are independent: the spawner gets its starting index and the controller its
// display, each only if present.
void Sub_GamePlay::SetWaveStart(int wave) {
  if (auto* s = Spawner()) s->waveStart = wave;
  if (auto* c = Control()) c->DisplayWave(wave);
}

void Sub_GamePlay::SetWaveMap1() {
  if (auto* c = Control()) c->DisplayWave(-1);
}

void Sub_GamePlay::NextWaveFromCannon() {
  // The flag must be tested before it is set below, or no wave would be released. Start lowers it
  // again, which gives each battle one release.
  if (!isAppearCannoned) Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy = true;
  isAppearCannoned = true;
}

// Handlers may rely on this order: boss hook, per-wave actions, enemy road reset, sea droppers,
// air droppers, controller, then the indexed event. Moving a step changes what the later ones find
// already done.
void Sub_GamePlay::WhenNewWaveStatic(int waveIndex) {
  if (acWhenNewWaveForBossMap30) acWhenNewWaveForBossMap30();
  acWhenNewWave.Invoke();
  if (!deleWhenNewWaveForENEMY.Empty()) {
    // Cleared after firing, so an enemy that wants the reset at the following wave has to
    // subscribe again.
    deleWhenNewWaveForENEMY.Invoke();
    deleWhenNewWaveForENEMY.Clear();
  }
  auto* sea = CallEnemySeaDropSoldierAppear::instan.Get();
  // A dropper can exist on a map while its object is switched off; it then gets no wave.
  if (sea && sea->gameObject->ActiveInHierarchy()) sea->StartCallBoadDropSoldier(waveIndex);
  auto* fly = CallEnemyFlyDropSoldierAppear::instan.Get();
  if (fly && fly->gameObject->ActiveInHierarchy()) fly->StartCallFlyDropSoldier(waveIndex);
  if (auto* c = Control()) c->WhenNewWave(waveIndex);
  // Comes last, so these handlers run after the controller has processed the same wave index.
  deleWhenNewWave.Invoke(waveIndex);
}

void Sub_GamePlay::WhenCountTimeToNextWaveStatic(int seconds) {
  if (auto* c = Control()) c->WhenCountTimeToNextWave(seconds);
}

// ---- Enemies ----

void Sub_GamePlay::CallNewEnemyAppearWhenPlaying(int id, int indexPos, std::shared_ptr<const IntityPath> path,
                                                 bool isAppearFromFly) {
  if (auto* s = Spawner()) s->CallNewEnemyWhenPlaying(id, indexPos, std::move(path), isAppearFromFly);
}

void Sub_GamePlay::EnemyDieAddLisOff(engine::GameObject* enemy, int id) {
  if (auto* c = Control()) c->EnemyDieAddLisOff(enemy, id);
}

std::vector<engine::GameObject*> Sub_GamePlay::GetLisEnemyOn(const TypeTerrain& terrain) {
  // The vector belongs to the caller, but its pointers do not own the enemies.
  return Spawner() ? Spawner()->GetLisEnemyOn(terrain) : std::vector<engine::GameObject*>{};
}

void Sub_GamePlay::WhenEnemySeaDropSoldierDie(const IntityPath& path) {
  // Unlike the new-wave call, this does not ask whether the dropper is active, so a death is
  // reported even while its object is switched off. Only the road type is passed on.
  if (auto* sea = CallEnemySeaDropSoldierAppear::instan.Get()) sea->BoardDropSoldierDie(path.typeRoadDraw);
}

// ---- Pause and speed ----

void Sub_GamePlay::Pause(const std::string& idLock) { Pause(idLock, Sub_Sound::TypeSound::SoundBackGround); }

void Sub_GamePlay::Pause(const std::string& idLock, Sub_Sound::TypeSound keep) {
  if (auto* p = Btn_Pause::instan.Get()) p->PauseGame(idLock, keep);
}

void Sub_GamePlay::UnPause(const std::string& idLock) {
  if (auto* p = Btn_Pause::instan.Get()) p->UnPause(idLock);
}

void Sub_GamePlay::UnPauseNotId() {
  if (auto* p = Btn_Pause::instan.Get()) p->UnPuseNotId();
}

float Sub_GamePlay::timeScaleOld() { return Btn_X2Speed::timeScaleOld(); }
