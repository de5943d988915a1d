// The damage intake of the map-30 boss's body and of its enemy cannons.
#include "app/geometry/static_function.h"
#include "app/motion/vibrate_camera.h"
#include "app/services/effect_pool.h"
#include "battle/sub_game_play.h"
#include "enemies/attacks/enemy_cannon_attacked.h"
#include "enemies/bosses/boss_map30_cannon.h"
#include "enemies/enemy_contacts.h"
#include "engine/world.h"

using engine::GameObject;
using engine::Time;

namespace {
// Tolerates an empty reference, so callers need not check whether the object has a box.
void SetBox(const engine::Ref<engine::BoxCollider2D>& box, bool on) {
  if (auto* b = box.Get()) b->SetEnabled(on);
}
}  // namespace

void EnemyCannonAttacked::Start() {
  // Appear makes the same lookup, because it can run before the first frame and needs the box by
  // then.
  if (!boxThis) boxThis = GetComponent<engine::BoxCollider2D>();
  // Off until the first appearance, unless it has already appeared before its first frame.
  if (!isAppear || isEnemyDie) SetBox(boxThis, false);
}

GameObject* EnemyCannonAttacked::Bar() const { return tra_Heart ? tra_Heart->transform.Parent() : nullptr; }

void EnemyCannonAttacked::Appear() {
  // Both flags come before the heart is set up: WhenMinusHeart, handed over below, ignores calls
  // while the object is dead or not yet raised.
  isEnemyDie = false;
  isAppear = true;
  if (dataEnemy) dataEnemy->SetHeartDefault([this] { WhenMinusHeart(); });
  heartCurrent = dataEnemy ? dataEnemy->heart : -1;
  if (GameObject* fill = tra_Heart.Get()) {
    // The first appearance records the full-width scale; later ones restore it, since
    // WhenMinusHeart has shrunk the fill by then and a new life would otherwise start from the
    // shrunken width.
    if (localScaeHeartDefault == posNull)
      localScaeHeartDefault = fill->transform.localScale;
    else
      fill->transform.localScale = localScaeHeartDefault;
    localScaleHeart = fill->transform.localScale;
  }
  if (GameObject* bar = Bar()) bar->SetActive(false);
  // Burn works while checkTimeBurn is below timeBurned, so a value 1000 above it means "not
  // burning".
  checkTimeBurn = timeBurned + 1000;
  if (!boxThis) boxThis = GetComponent<engine::BoxCollider2D>();
  SetBox(boxThis, true);
}

void EnemyCannonAttacked::SetAddHeart(float minusHeart) {
  // A dead or not yet raised object takes nothing: a splash on the wreck must not kill it again.
  if (!dataEnemy || !isAppear || isEnemyDie) return;
  // Positive amounts heal and negative ones hurt. The healing effect is called only below full
  // heart, and not while the previous one is still showing.
  if (minusHeart > 0 && dataEnemy->heart < dataEnemy->heartDefault) {
    GameObject* efx = objEfxPlusHeart.Get();
    if (!efx || !efx->ActiveInHierarchy())
      objEfxPlusHeart = Sub_Efx::CallEfx(TypeEfx::efxPlusHeart, gameObject, transform().Position(), 1);
  }
  // Scaled by game speed: a hit of -10 takes 20 at timeScale 2 and nothing at 0.
  dataEnemy->AddHeart(minusHeart * Time::timeScale);
}

void EnemyCannonAttacked::WhenMinusHeart() {
  if (!dataEnemy || !isAppear || isEnemyDie) return;
  heartCurrent = dataEnemy->heart;
  // As on the walking enemies: no bar at full health.
  if (GameObject* bar = Bar()) bar->SetActive(heartCurrent < dataEnemy->heartDefault - 1);
  // The width follows the share of heart left: 30 of 120 gives a quarter of the recorded x. The
  // check on heartDefault keeps the division from a zero.
  if (GameObject* fill = tra_Heart.Get(); fill && dataEnemy->heartDefault > 0)
    fill->transform.localScale = {localScaeHeartDefault.x * heartCurrent / dataEnemy->heartDefault, localScaleHeart.y,
                                  localScaleHeart.z};
  if (heartCurrent < 1) WhenDie();
}

void EnemyCannonAttacked::Update() {
  if (isEnemyDie || !isAppear || !dataEnemy) return;
  if (GameObject* bar = Bar(); bar && bar->activeSelf()) bar->transform.SetRotationZ(0);
  Contact();
  // Contact can kill through the heart callback, and a dead object must not go on to burn.
  if (isEnemyDie) return;
  Burn();
  // Catches a heart below 1 that did not come through WhenMinusHeart; WhenDie ignores a repeat.
  if (!isEnemyDie && dataEnemy->heart < 1) WhenDie();
}

void EnemyCannonAttacked::Contact() {
  // Hits are polled by a circle around the centre every frame, so a source that still overlaps in
  // the next frame is asked for its damage again.
  const engine::Vector2 center = transform().Position();
  for (engine::Collider2D* shape :
       engine::Physics2D::OverlapCircleAll(center, radiusCheckAttacked, EnemyBulletMask())) {
    // An earlier shape in this same list may have dealt the killing hit.
    if (isEnemyDie) return;
    if (!shape || !shape->IsAlive()) continue;
    IGetDamage* source = DamageSourceOf(*shape);
    // Casting a null source gives null, so the check below covers both a shape without a source
    // and a source without a terrain.
    auto* terrain = dynamic_cast<IGetTypeTerrain*>(source);
    if (!source || !terrain) continue;
    if (!Static_Function::IsSameTypeTerrain(terrain->GetTypeTerrain(), dataEnemy->GetTypeTerrain())) continue;
    switch (source->GetTypeDamageAttack()) {
      case TypeDamageAttack::pk_Heart:
        SetAddHeart(-source->GetDamage(shape->gameObject));
        break;
      case TypeDamageAttack::pk_burnFire:
        // Restarts the burn from zero: repeated contact prolongs it and replaces the strength, but
        // does not stack.
        checkTimeBurn = 0;
        mHeartWhenBurning = source->GetDamage(nullptr);
        if (mHeartWhenBurning < 0) checkTimeBurn = timeBurned - Time::deltaTime;  // a healing source lasts a frame
        break;
      default:
        break;
    }
  }
}

void EnemyCannonAttacked::Burn() {
  GameObject* efx = objEfxBurned.Get();
  if (checkTimeBurn < timeBurned) {
    // Taken once per Update while the burn lasts; the strength is not multiplied by the frame
    // time.
    SetAddHeart(-mHeartWhenBurning);
    checkTimeBurn += Time::deltaTime;
    if (efx && !efx->activeSelf()) efx->SetActive(true);
  } else if (efx && efx->activeSelf()) {
    efx->SetActive(false);
  }
}

void EnemyCannonAttacked::WhenDie() {
  if (isEnemyDie) return;  // one death per life, however many hits land on it
  // Set before anything else, so a call that comes back here during the steps below ends at the
  // check above.
  isEnemyDie = true;
  SetBox(boxThis, false);
  checkTimeBurn = timeBurned + 1000;
  if (GameObject* efx = objEfxBurned.Get()) efx->SetActive(false);
  if (GameObject* bar = Bar()) bar->SetActive(false);
  if (engine::SceneManager::ActiveSceneName() == "PlayGame") {
    if (!clipWhenDie.empty()) Sub_Sound::PlaySoundSingleStatic(clipWhenDie);
    if (!isRewardPaid && dataEnemy) {
      // Paid at the first destruction only: a cannon that keeps coming back is no money well.
      isRewardPaid = true;
      Sub_GamePlay::AddMoneyControlStatic(dataEnemy->GetMoneyWhenDie(), nullptr);
    }
    Sub_Efx::CallEfx(gameObject, transform().Position());
    if (isViberate) VibrateCamera::ActionVibrateStatic(20, 195);
  }
  if (auto* control = enemyControlScript.Get()) {
    control->NotAttack();
    control->SetAnimation(false);
    control->AppearPedestal();
  }
  // Runs last, so a callback that raises the object again at once does not have its new state
  // overwritten by the steps above.
  if (whenDie) whenDie();
}

void EnemyCannonAttacked::TakeOff() {
  // Retires the object without a death: no money, sound, pedestal or whenDie. The flag stops
  // Update and SetAddHeart until the next Appear.
  isEnemyDie = true;
  SetBox(boxThis, false);
  if (GameObject* efx = objEfxBurned.Get()) efx->SetActive(false);
}
