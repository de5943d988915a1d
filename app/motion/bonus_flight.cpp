/*
 * Launches a shower of icons, one per frame, and flies each to a target. Burst takes a seed from
 * the pool, jitters its start and hands it to its EffectMove, which deactivates the object on
 * arrival; being inactive is what makes a seed free again. The callback is copied from the shower
 * at each launch, so a new ShowStatic also changes it for icons an earlier burst has yet to
 * launch.
 */
#include "app/motion/bonus_flight.h"

#include <algorithm>
#include <cmath>

#include "app/geometry/geometry.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/world.h"

using engine::Vector3;

namespace BE {

engine::Ref<BonusEffect> BonusEffect::Instance;

float BonusEffect::DualValue::Draw() const { return engine::Random::Range(value1, value2); }

void BonusEffect::Awake() {
  Instance = this;
  allSeed = engine::World::Get().CreateObject("All Seed");
}

void BonusEffect::ShowStatic(const engine::Ref<engine::GameObject>& start,
                             const engine::Ref<engine::GameObject>& target, const std::string& icon,
                             std::function<void()> onEndArg) {
  BonusEffect* shower = Instance.Get();
  if (!shower) return;
  shower->onEnd = std::move(onEndArg);
  shower->Show(start, target, icon);
}

void BonusEffect::Show(const engine::Ref<engine::GameObject>& start, const engine::Ref<engine::GameObject>& target,
                       const std::string& icon) {
  StartCoroutine(Burst(start, target, icon));
}

// Inactive in the hierarchy counts as free, so the holder must stay active or seeds in flight
// would be handed out too. Entries whose object has gone are skipped, and the pool grows when none
// is free.
engine::GameObject* BonusEffect::FreeSeed() {
  for (const auto& s : listSeed)
    if (s && !s->ActiveInHierarchy()) return s.Get();
  engine::GameObject* seed = engine::World::Get().CreateObject("Seed", allSeed.Get());
  seed->AddComponent<engine::SpriteRenderer>()->sortingOrder = 1;
  seed->AddComponent<EffectMove>();
  listSeed.push_back(seed);
  return seed;
}

engine::Routine BonusEffect::Burst(engine::Ref<engine::GameObject> start, engine::Ref<engine::GameObject> target,
                                   std::string icon) {
  for (int n = 0; n < countSeed; ++n) {
    // Either object may go between two frames; the icons not yet launched are then dropped.
    if (!start || !target) co_return;
    Vector3 p = start->transform.Position();
    float rx = engine::Random::Range(-0.5f, 0.5f);
    float ry = engine::Random::Range(-0.5f, 0.5f);
    engine::GameObject* seed = FreeSeed();
    auto* mover = seed->GetComponent<EffectMove>();
    mover->onEnd = onEnd;
    seed->SetActive(true);
    seed->GetComponent<engine::SpriteRenderer>()->sprite = icon;
    seed->transform.SetPosition({p.x + rx, p.y + ry, p.z});
    float s = size.Draw();
    seed->transform.localScale = {s, s, s};
    float a = static_cast<float>(engine::Random::Range(0, 360)) * engine::Mathf::Deg2Rad;
    // Lies `radius` away from the jittered start in a whole-degree direction: with radius 1 and 90
    // degrees, about 1 unit straight up.
    Vector3 middle(p.x + rx + radius * std::cos(a), p.y + ry + radius * std::sin(a), p.z);
    mover->Move(middle, target, speedSeed.Draw());
    co_await engine::NextFrame();
  }
}

// ---- EffectMove -------------------------------------------------------------------------------

void EffectMove::Move(const Vector3& middle, const engine::Ref<engine::GameObject>& end, float speed) {
  corFlight.Stop();
  corFlight = StartCoroutine(Flight(middle, end, speed));
}

engine::Routine EffectMove::Flight(Vector3 middle, engine::Ref<engine::GameObject> end, float speed) {
  if (!end) co_return;
  // The curve is walked by the whole part of the speed: below 1 that is no step at all, and the
  // icon would hang on its first point for ever. Such speeds fly as 1.
  speed = std::max(speed, 1.f);
  auto* sr = GetComponent<engine::SpriteRenderer>();
  std::vector<Vector3> path;
  GetPosPlugin::GetLisPosBezier({transform().Position(), middle, end->transform.Position()}, path,
                                speed * engine::Time::unscaledDeltaTime, false);
  int n = static_cast<int>(path.size());
  float alpha = 0.5f;
  int stride = static_cast<int>(speed);
  // With speed 3.7 the stride is 3, so points 0, 3, 6 and 9 of a 10-point path are shown, with
  // alpha 0.5, 0.75, 1 and 1. An empty path skips the loop and its division by n.
  for (int i = 0; i < n; i += stride) {
    if (sr) sr->color = engine::Color(1, 1, 1, std::min(alpha, 1.f));
    alpha += 2.5f / static_cast<float>(n);
    transform().SetPosition(path[i]);
    co_await engine::NextFrame();
  }
  // The curve aimed at where the end stood at launch; this part reads its position again every
  // frame. A step that would overshoot lands exactly on the target, and the arrival test passes a
  // frame later if the end has stayed still.
  for (;;) {
    if (!end) co_return;
    Vector3 target = end->transform.Position();
    Vector3 here = transform().Position();
    Vector3 d = target - here;
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) {
      if (onEnd) onEnd();
      gameObject->SetActive(false);
      co_return;
    }
    float step = speed * 5 * engine::Time::unscaledDeltaTime;
    float len = d.Magnitude();
    transform().SetPosition(len <= step ? target : here + d / len * step);
    co_await engine::NextFrame();
  }
}

}  // namespace BE
