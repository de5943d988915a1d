/*
 * Runs a cannon's level-up, its special, repair, health bar and lock as separate parts that meet
 * in the shared state behind dataCannon. Level-up and special are routines that write their
 * progress into that state step by step, each guarded by a running flag so that a second start is
 * refused. Repair is a single purchase, the health bar reacts when the heart changes, and the lock
 * is polled each frame. The reset methods stop their routine before clearing its values, since a
 * live routine would write them again.
 */
#include "cannons/control/cannon_control_parts.h"

#include <algorithm>

#include "app/services/effect_pool.h"
#include "battle/sub_game_play.h"
#include "data/data_money_game.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/world.h"

using engine::GameObject;

namespace {

// Waits until the game clock reaches `at`. Steps counted against one start keep a long series of
// short waits to its total time, where waits of whole frames each would add up to more.
engine::detail::WaitAwaiter WaitUntilTime(double at) {
  // The small tolerance absorbs rounding from many added steps; without it a wait could miss its
  // moment by a hair and last one frame longer.
  std::function<bool()> reached = [at] { return engine::Time::time >= at - 1e-9; };
  return engine::WaitUntil(std::move(reached));
}

}  // namespace

// ---- Level-up ----

void Cannon_LevelUP_Base::Awake() {
  Cannon_GetDataCommond::Awake();
  // Read before SetBadgeScale first changes it; this is the size the badge grows to and shrinks
  // from.
  if (GameObject* badge = Badge()) scaleHeartDefault = badge->transform.localScale.x;
  // Bodies given to the state by the attack's builder count as this part's bodies.
  if (auto* d = dataCannon.Get()) {
    if (!arr_objLevelCannon.empty())
      d->SetObjLevelCannon(arr_objLevelCannon);
    else
      arr_objLevelCannon = d->objUpLevel;
  }
  cannonControl = GetComponent<Cannon_Control_Base>();
}

void Cannon_LevelUP_Base::Start() {
  Sub_Efx::CallEfx(TypeEfx::efxUpLevelCannon, transform().Position(), fixSizeEfxUpLevel);
}

GameObject* Cannon_LevelUP_Base::Badge() const {
  TextInObj* t = textPercentUpLevel.Get();
  return t ? t->transform().Parent() : nullptr;
}

void Cannon_LevelUP_Base::SetBadgeScale(float s) {
  if (GameObject* badge = Badge()) badge->transform.localScale = {s, s, 0};
}

// Refuses while a level-up runs, at the top level or when the money check fails. The flag goes up
// before the price is taken, so a repeated call is not charged twice.
void Cannon_LevelUP_Base::UpLevelCannon() {
  Cannon_Data_InObj* d = dataCannon.Get();
  if (!d || d->GetIsUpLeveling() || d->CheckLevelMax(d->GetLevelCannon())) return;
  const int price = d->GetMoneyUpLevel();
  if (!Sub_GamePlay::IsCompareMoneyBigger(price)) return;
  d->SetIsUpLeveling(true);
  persend = 0;
  Sub_GamePlay::AddMoneyControlStatic(-price, nullptr);
  cor_IETimeDelayUp = StartCoroutine(TimeDelayUplevel());
}

// The same start without a payment; the progress begins again from 0.
void Cannon_LevelUP_Base::ResumeUpLevel() {
  Cannon_Data_InObj* d = dataCannon.Get();
  if (!d || d->GetIsUpLeveling() || d->CheckLevelMax(d->GetLevelCannon())) return;
  d->SetIsUpLeveling(true);
  persend = 0;
  cor_IETimeDelayUp = StartCoroutine(TimeDelayUplevel());
}

// Payment only moves persend to 100. The running routine notices it after its current step and
// finishes in the usual way, so the level is raised in one place.
void Cannon_LevelUP_Base::UpNow() {
  Cannon_Data_InObj* d = dataCannon.Get();
  if (!d || !d->GetIsUpLeveling()) return;
  // A refused payment leaves the level-up running at its own pace.
  Sub_GamePlay::AddMoneyControlStatic(-d->GetMoneyUpNow(), [this](bool paid) {
    if (paid) persend = 100;
  });
}

// Stops the attack, fills the percentage, raises the level, then hides the badge. With timeUpLevel
// 5 for the level, a step is 0.05 s: 100 steps take 5 s and the hold at full another 0.5 s, so the
// level rises about 5.5 s after the badge has grown.
engine::Routine Cannon_LevelUP_Base::TimeDelayUplevel() {
  Cannon_Data_InObj* d = dataCannon.Get();
  if (auto* c = cannonControl.Get()) c->StopAttack();
  const size_t level = static_cast<size_t>(std::max(0, d->GetLevelCannon()));
  // A level beyond the table takes 10 seconds in all.
  const float step = (level < timeUpLevel.size() ? timeUpLevel[level] : 10.f) / 100.f;
  if (auto* t = textPercentUpLevel.Get()) t->SetTex("");
  GameObject* badge = Badge();
  if (badge) badge->SetActive(true);
  // Grows by 0.06 a frame; a full size of 1 takes 17 frames, and the line after the loop sets the
  // exact size.
  for (float s = 0; s < scaleHeartDefault; s += 3 * 0.02f) {
    SetBadgeScale(s);
    co_await engine::NextFrame();
  }
  SetBadgeScale(scaleHeartDefault);
  // The top VIP tier skips the steps: one wait, shown as full. A finish paid while the badge
  // grew is kept.
  persend = std::max(persend, Data_MoneyGame::GetVip() == 3 ? 100 : 0);
  // The clock starts only now, so the time the badge took to grow is not taken from the steps.
  double at = engine::Time::time;
  // The body runs at least once, so a level-up already at 100 still shows its text: persend
  // becomes 101, while the text and the shared progress are capped at 100% and 1.
  do {
    persend = std::min(persend + 1, 101);
    d->timeUpLevel = std::min(1.f, static_cast<float>(persend) / 100.f);
    if (auto* t = textPercentUpLevel.Get()) t->SetTex(std::to_string(std::min(persend, 100)) + "%");
    at += step;
    co_await WaitUntilTime(at);
  } while (persend < 100);
  co_await WaitUntilTime(at + step * 10);
  d->timeUpLevel = 0;
  d->UpLevelCannon();
  Sub_Sound::PlaySoundSingleStatic(arrClipUpFinish);
  if (auto* c = cannonControl.Get()) c->UplevelFinish();
  // Reads the level again, so it has to follow d->UpLevelCannon() to show the new body.
  OnObjWithLevelCannon();
  Sub_Efx::CallEfx(TypeEfx::efxUpLevelCannon, transform().Position(), fixSizeEfxUpLevel);
  d->SetIsUpLeveling(false);
  co_await engine::WaitForSeconds(step * 2);
  float s = scaleHeartDefault;
  while (s > 0) {
    s -= 3 * 0.02f;
    // The last step can go below 0; the clamp keeps the badge from being mirrored for a frame.
    SetBadgeScale(std::max(0.f, s));
    co_await engine::NextFrame();
  }
  if (auto* t = textPercentUpLevel.Get()) t->SetTex("");
  if (badge) badge->SetActive(false);
}

void Cannon_LevelUP_Base::ShowBody(int level) {
  // Levels may share one body: hide them all first, then show the level's.
  for (auto& body : arr_objLevelCannon)
    if (GameObject* b = body.Get()) b->SetActive(false);
  // A level outside the list leaves all bodies hidden.
  if (level >= 0 && level < static_cast<int>(arr_objLevelCannon.size()))
    if (GameObject* b = arr_objLevelCannon[static_cast<size_t>(level)].Get()) b->SetActive(true);
}

void Cannon_LevelUP_Base::OnObjWithLevelCannon() {
  Cannon_Data_InObj* d = dataCannon.Get();
  ShowBody(d ? d->GetLevelCannon() : 0);
}

// Stopping comes first, or the routine would go on counting and raise the level after the reset.
// The first body is shown whatever level the data holds.
void Cannon_LevelUP_Base::ResetLevelUp() {
  cor_IETimeDelayUp.Stop();
  ShowBody(0);
  persend = 0;
  if (auto* d = dataCannon.Get()) {
    d->SetIsUpLeveling(false);
    d->timeUpLevel = 0;
  }
  if (auto* t = textPercentUpLevel.Get()) t->SetTex("");
  if (GameObject* badge = Badge()) badge->SetActive(false);
}

// ---- Special ----

void Cannon_Hellfire_Base::Awake() {
  Cannon_GetDataCommond::Awake();
  if (GameObject* efx = objEfxHellFire.Get()) efx->SetActive(false);
}

void Cannon_Hellfire_Base::CheckHellfire() {
  Cannon_Data_InObj* d = dataCannon.Get();
  if (!d || isRunIE_HellFireXDamage) return;
  if (d->GetPersentHellFire() >= 99.9f && d->GetLevelCannon() >= 1) {
    OnOffEfxHellFireToClick(true);
    if (d->GetIsAutoHellFire()) HellFire();
  }
}

// Does not look at the charge itself. The running flag stays up through burn and recharge, which
// keeps a second start out until the charge is back at 100.
void Cannon_Hellfire_Base::HellFire() {
  if (isRunIE_HellFireXDamage || !dataCannon) return;
  cor_IEHellFire = StartCoroutine(IE_HellFireXDamage());
}

void Cannon_Hellfire_Base::AutoHellfire() {
  if (auto* d = dataCannon.Get()) d->SetAutoHellfire(!d->GetIsAutoHellFire());
}

void Cannon_Hellfire_Base::OnOffEfxHellFireToClick(bool isOn) {
  if (auto* d = dataCannon.Get()) d->isCanClickHellfire = isOn;
  if (GameObject* o = objHellFireToClick.Get()) o->SetActive(isOn);
}

engine::Routine Cannon_Hellfire_Base::IE_HellFireXDamage() {
  Cannon_Data_InObj* d = dataCannon.Get();
  isRunIE_HellFireXDamage = true;
  OnOffEfxHellFireToClick(false);
  for (auto* o : {objHellFireing.Get(), objEfxHellFire.Get()})
    if (o) o->SetActive(true);
  d->SetPersentHellFire(0);
  d->isHellfiring = true;
  double at = engine::Time::time;
  for (int i = 99; i >= 0; --i) {
    d->TimeHoldHellFire = static_cast<float>(i);
    at += timeHoleXDamage / 100.0;
    co_await WaitUntilTime(at);
  }
  d->TimeHoldHellFire = 0;
  d->isHellfiring = false;
  for (auto* o : {objHellFireing.Get(), objEfxHellFire.Get()})
    if (o) o->SetActive(false);
  // Read after the burn, so a level gained meanwhile already decides the recharge time.
  const size_t level = static_cast<size_t>(std::max(0, d->GetLevelCannon()));
  float t = level < timeLoadHellFire.size() ? static_cast<float>(timeLoadHellFire[level]) : 20.f;
  // The random extra gives recharge times that differ between runs: 20 s plus a draw of 5 makes 25
  // s, or 0.25 s per percent.
  if (isItem6) t += engine::Random::Range(0.f, 8.f);
  at = engine::Time::time;
  for (int charge = 1; charge <= 100; ++charge) {
    d->SetPersentHellFire(static_cast<float>(charge));
    at += t / 100.0;
    co_await WaitUntilTime(at);
  }
  OnOffEfxHellFireToClick(true);
  isRunIE_HellFireXDamage = false;
  d->SetPersentHellFire(100);
}

// Leaves the charge full but the click off; CheckHellfire offers it again once the level allows.
void Cannon_Hellfire_Base::ResetHellfire() {
  cor_IEHellFire.Stop();
  isRunIE_HellFireXDamage = false;
  if (auto* d = dataCannon.Get()) {
    d->SetAutoHellfire(false);
    d->SetPersentHellFire(100);
    d->TimeHoldHellFire = 0;
    d->isHellfiring = false;
  }
  OnOffEfxHellFireToClick(false);
  for (auto* o : {objHellFireing.Get(), objEfxHellFire.Get()})
    if (o) o->SetActive(false);
}

// ---- Repair ----

void Cannon_FixHeart_Base::FixHeart(const std::function<void(bool)>& callBack) {
  Cannon_Data_InObj* d = dataCannon.Get();
  const int money = Data_MoneyGame::GetMoney();
  // Nothing to repair or nothing to pay with: no money moves and the callback hears false.
  if (!d || d->GetHeart() >= d->GetHeartDefault() || money <= 0) {
    if (callBack) callBack(false);
    return;
  }
  const int price = d->GetMoneyToFixFullHeart();
  // Too little money buys a partial repair: with 30 against a price of 100, all 30 go and the
  // heart rises by what 30 buys. The callback hears true in this case too.
  if (money < price) {
    Sub_GamePlay::AddMoneyControlStatic(-money, nullptr);
    d->AddHeart(d->GetHeartFromMoney(money));
  } else {
    Sub_GamePlay::AddMoneyControlStatic(-price, nullptr);
    d->AddHeart(d->GetHeartToFull());
  }
  if (callBack) callBack(true);
}

// ---- Health bar and death ----

void Cannon_Attacked_Base::Appear() {
  GameObject* bar = traHearPicture.Get();
  if (bar) {
    // A negative value means the width was not read yet. It is read once, because damage shrinks
    // the bar and a later reading would take the shrunken width as full.
    if (scaleDefault < 0) scaleDefault = bar->transform.localScale.x;
    bar->transform.localScale.x = scaleDefault;
  }
  SetOffAllEfxDarkNight();
  SetOnOffTraHeart(false);
  if (auto* d = dataCannon.Get()) {
    d->SetHeartStart([this] { WhenChangeHear(); });
    heartOld = d->GetHeartDefault();
  }
}

void Cannon_Attacked_Base::WhenChangeHear() {
  Cannon_Data_InObj* d = dataCannon.Get();
  if (!d || !gameObject->activeSelf()) return;
  heartCurrent = d->GetHeart();
  const float full = std::max(1.f, d->GetHeartDefault());
  GameObject* bar = traHearPicture.Get();
  // A heart of 1 or less already counts as dead, so the bar is emptied and the cannon switched off
  // here.
  if (heartCurrent <= 1) {
    Sub_Sound::PlaySoundSingleStatic(arrClipDie);
    if (bar) bar->transform.localScale.x = 0;
    if (auto* c = GetComponent<Cannon_Control_Base>()) c->OffThisCannon();
    return;
  }
  // With scaleDefault 2 and 50 of 200 heart left the width is 0.5; a heart above full does not
  // stretch the bar.
  if (bar) bar->transform.localScale.x = std::max(0.f, scaleDefault) * std::min(1.f, heartCurrent / full);
  // The bar flickers below about 45% of full: under 100 for a full heart of 220.
  if (heartCurrent < full / 2.2f)
    SetOnEfxDN();
  else
    SetOffAllEfxDarkNight();
  SetOnOffTraHeart(std::abs(full - heartCurrent) >= 0.5f);
  // Only a loss flashes, not a repair, and not at 10 or below. heartOld is updated after this
  // test, or no loss would show.
  if (heartCurrent < heartOld && heartCurrent > 10)
    if (auto* flash = onMateHitScript.Get()) flash->OnMaterial();
  heartOld = heartCurrent;
}

void Cannon_Attacked_Base::SetOnOffTraHeart(bool isOn) {
  GameObject* bar = traHearPicture.Get();
  if (!bar) return;
  bar->SetActive(isOn);
  // The bar's parent is switched with it unless that parent is the cannon itself, which would
  // vanish along with a full bar.
  if (GameObject* parent = bar->transform.Parent(); parent && parent != gameObject) parent->SetActive(isOn);
}

// Called on every heart change below the limit; the flag keeps each further hit from starting
// another flicker.
void Cannon_Attacked_Base::SetOnEfxDN() {
  if (isSetOnEfxDNed) return;
  isSetOnEfxDNed = true;
  isSetOffAllEfxDNed = false;
  corEfxFlick = StartCoroutine(EfxFlick());
}

void Cannon_Attacked_Base::SetOffAllEfxDarkNight() {
  if (isSetOffAllEfxDNed) return;
  isSetOffAllEfxDNed = true;
  isSetOnEfxDNed = false;
  corEfxFlick.Stop();
  // The flicker may have been stopped in its hidden half, so the sprite is switched on again.
  if (GameObject* bar = traHearPicture.Get())
    if (auto* sr = bar->GetComponent<engine::SpriteRenderer>()) sr->SetEnabled(true);
}

// Toggles every 0.1 s of real time, so slowed play does not slow the blinking. It has no end of
// its own and runs until corEfxFlick is stopped.
engine::Routine Cannon_Attacked_Base::EfxFlick() {
  bool shown = true;
  while (true) {
    co_await engine::WaitForSecondsRealtime(0.1f);
    shown = !shown;
    if (GameObject* bar = traHearPicture.Get())
      if (auto* sr = bar->GetComponent<engine::SpriteRenderer>()) sr->SetEnabled(shown);
  }
}

// ---- Lock ----

void Cannon_Lock::Awake() {
  Cannon_GetDataCommond::Awake();
  if (auto* d = dataCannon.Get()) d->SetUpLock([this] { LockThis(); });
}

// Only arms the check; Update locks the cannon once IsBoxLock finds something.
void Cannon_Lock::LockThis() {
  isCheckLock = true;
  tPlusLock = static_cast<float>(engine::Time::time) + timeUnlock;
}

bool Cannon_Lock::IsBoxLock() {
  const int mask = engine::LayerMask::GetMask("CheckLockCannon");
  // An empty mask answers no without a query.
  return mask != 0 && engine::Physics2D::OverlapCircle(engine::Vector2(transform().Position()), 0.1f, mask);
}

// With timeUnlock 5 and armed at 10, tPlusLock is 15. A box found at 12 locks the cannon and moves
// the limit to 17, after which it unlocks. If none is found, the check is dropped after 20.
void Cannon_Lock::Update() {
  Cannon_Data_InObj* d = dataCannon.Get();
  const float now = static_cast<float>(engine::Time::time);
  if (d && isCheckLock) {
    if (!d->GetIsLock()) {
      if (IsBoxLock()) {
        d->LockThis();
        tPlusLock = now + timeUnlock;
      } else if (now > tPlusLock + timeUnlock) {
        isCheckLock = false;
      }
    } else if (now > tPlusLock) {
      d->UnLockThis();
      isCheckLock = false;
    }
  }
  // Set every frame from the state, so the sprite also goes when the lock is lifted elsewhere or
  // the data is gone.
  if (GameObject* sprite = objSprLock.Get()) sprite->SetActive(d && d->GetIsLock());
}
