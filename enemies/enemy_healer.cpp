/*
 * Runs a healer's repeating heal cycle and a shield that answers for the enemy behind it. Enabling
 * Load starts a charge whose end callback launches the ring pulse, and the end of the pulse calls
 * ReLoad, so the two keep each other going. Damage is reported as a negative number, which turns a
 * contact into healing. The shield forwards queries to subEnemyScript and gives neutral answers
 * when that reference is empty.
 */
#include "enemies/enemy_healer.h"

#include "app/geometry/static_function.h"
#include "data/data_map_exp_star.h"
#include "enemies/sub_enemy.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/world.h"

using engine::Time;

float AddHeartEnemy::GetDamage(engine::GameObject* /*objOffAppterGetDamage*/) {
  // With heartAdd 2000 and a level of 2 this gives -4000; a level of 0 would heal nothing.
  return -(heartAdd * static_cast<float>(Data_MapExpStar::typeLevelPlay()));
}

void Load::ReLoad() {
  // Stopping the earlier run first keeps a single charge alive; two would each fire the callback
  // and overlap their pulses.
  run.Stop();
  run = StartCoroutine(RunLoad());
}

engine::Routine Load::RunLoad() {
  co_await engine::WaitForSeconds(engine::Random::Range(0.f, 10.f));
  // At timeLoad 100 and a 0.02 s frame each sprite stays 2 s, except the last, which shows for one
  // frame. An empty list goes straight to the callback.
  for (size_t i = 0; i < arrSprLoad.size(); ++i) {
    if (srLoad) srLoad->sprite = arrSprLoad[i];
    // About timeLoad frames per charge frame at any running speed.
    if (i + 1 < arrSprLoad.size())
      co_await engine::WaitForSeconds(timeLoad * Time::deltaTime);
    else
      co_await engine::NextFrame();
  }
  if (srLoad && !arrSprLoad.empty()) srLoad->sprite = arrSprLoad[0];
  if (deleWhenLoadFinish) deleWhenLoadFinish();
}

void ScaleAddHeartEnemy::Awake() {
  if (!colliAura) colliAura = gameObject->GetComponent<engine::Collider2D>();
  if (loadScript) loadScript->deleWhenLoadFinish = [this] { ScaleAddHeart(); };
}

void ScaleAddHeartEnemy::OnEnable() {
  // Undoes what a pulse cut off midway would leave behind: a grown aura, a live collider and a
  // visible ring.
  transform().localScale = {0, 0, 0};
  if (colliAura) colliAura->SetEnabled(false);
  if (srSprCircle) srSprCircle->gameObject->SetActive(false);
}

void ScaleAddHeartEnemy::ScaleAddHeart() {
  Sub_Sound::PlaySoundSingleStatic(aclipScale);
  StartCoroutine(Pulse());
}

engine::Routine ScaleAddHeartEnemy::Pulse() {
  float alpha = 1;
  float s = 0;
  engine::GameObject* ring = srSprCircle ? srSprCircle->gameObject : nullptr;
  if (ring) ring->SetActive(true);
  transform().localScale = {0, 0, 0};
  if (colliAura) colliAura->SetEnabled(true);
  // Summed in single precision like the ring's own step, so the pulse lasts 1 / speedScale frames.
  while (speedScale > 0 && s < 1 - speedScale) {
    // With speedScale 0.25 the scale ends at 0.75 and alpha at 0.25. A step of zero or less skips
    // the loop, which could otherwise never finish.
    s += speedScale;
    transform().localScale = {s, s, 0};
    alpha -= speedScale;
    if (srSprCircle) srSprCircle->color.a = alpha;
    co_await engine::NextFrame();
  }
  if (ring) ring->SetActive(false);
  transform().localScale = {0, 0, 0};
  if (colliAura) colliAura->SetEnabled(false);
  if (loadScript) loadScript->ReLoad();
}

void SubMagicalEnemy::Awake() {
  if (!sr) sr = gameObject->GetComponent<engine::SpriteRenderer>();
  if (sr) colorDefault = sr->color;
  RegisterMethod("ColorReturnDefault", [this] { ColorReturnDefault(); });
}

void SubMagicalEnemy::AddHeart(const TypeTerrain& /*mask*/, float /*value*/) {
  if (!sr) return;
  // A second hit during the flash must not save the flash colour as the default, or the tint would
  // become permanent.
  if (!isTinted) colorDefault = sr->color;
  isTinted = true;
  sr->color = colorAttacked;
  // Restarts the countdown: hits at 0 s and 0.3 s restore the colour at 0.8 s.
  CancelInvoke("ColorReturnDefault");
  Invoke("ColorReturnDefault", 0.5f);
}

void SubMagicalEnemy::ColorReturnDefault() {
  if (sr) sr->color = colorDefault;
  isTinted = false;
}

float SubMagicalEnemy::GetHeart() { return subEnemyScript ? subEnemyScript->GetHeart() : 0; }

void SubMagicalEnemy::AppearEnemy(int indexPosInLisToMove, std::shared_ptr<const IntityPath> intityPathMove,
                                  bool isAppearFromFly) {
  if (subEnemyScript) subEnemyScript->AppearEnemy(indexPosInLisToMove, std::move(intityPathMove), isAppearFromFly);
}

TypeTerrain SubMagicalEnemy::GetTypeTerrain() {
  return subEnemyScript ? subEnemyScript->GetTypeTerrain() : TypeTerrain{};
}

bool SubMagicalEnemy::GetIsInTunnel() { return subEnemyScript && subEnemyScript->GetIsInTunnel(); }

bool SubMagicalEnemy::IsCanAttacked() { return subEnemyScript && subEnemyScript->IsCanAttacked(); }

void SubMagicalEnemy::SetIsCanAttacked(bool value) {
  if (subEnemyScript) subEnemyScript->SetIsCanAttacked(value);
}

engine::Vector3 SubMagicalEnemy::GetPos(TypeGetPos type, engine::GameObject* asker) {
  if (!subEnemyScript) return transform().Position();
  const engine::Vector3 own = subEnemyScript->transform().Position();
  // Without an asker there is no line of fire: the enemy's own answer.
  if (asker) {
    const engine::Vector3 from = asker->transform.Position();
    // For an asker at (0, 0), an enemy at (10, 0) and a wall crossing at x = 7, the answer is (7,
    // 0, 0).
    const engine::RaycastHit2D hit =
        engine::Physics2D::Linecast({from.x, from.y}, {own.x, own.y}, Static_Function::GetMask(TypeLayer::WallEnemy));
    if (hit) return {hit.point.x, hit.point.y, 0};
  }
  return subEnemyScript->GetPos(type, asker);
}

int SubMagicalEnemy::GetDistanWithExit() { return subEnemyScript ? subEnemyScript->GetDistanWithExit() : 0; }

// Zero also covers a missing enemy, so callers cannot tell that from a real index of 0.
int SubMagicalEnemy::GetIndexCurrent() { return subEnemyScript ? subEnemyScript->GetIndexCurrent() : 0; }
