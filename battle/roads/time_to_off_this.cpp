#include "battle/roads/time_to_off_this.h"

#include <algorithm>
#include <cmath>

#include "app/services/effect_pool.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "battle/sub_game_play.h"
#include "engine/world.h"

using engine::Time;

// ---- RadialFillImage ----

void RadialFillImage::Awake() {
  mesh = GetComponent<engine::MeshRenderer>();
  if (!mesh) mesh = gameObject->AddComponent<engine::MeshRenderer>();
  Rebuild();
}

void RadialFillImage::SetFill(float fill) {
  fill = std::clamp(fill, 0.f, 1.f);
  if (fill == fillAmount && mesh) return;
  fillAmount = fill;
  Rebuild();
}

void RadialFillImage::Rebuild() {
  auto* m = mesh.Get();
  if (!m) return;
  m->color = color;
  m->vertices.clear();
  m->triangles.clear();
  const int steps = static_cast<int>(std::ceil(static_cast<float>(segments) * fillAmount));
  if (steps <= 0) return;
  m->vertices.push_back({0, 0});
  for (int i = 0; i <= steps; ++i) {
    // Clockwise from the top, the last edge exactly at the fill.
    const float share = std::min(static_cast<float>(i) / static_cast<float>(segments), fillAmount);
    const float a = 1.5707964f - share * 6.2831855f;
    m->vertices.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  for (int i = 1; i <= steps; ++i) {
    m->triangles.push_back(0);
    m->triangles.push_back(i);
    m->triangles.push_back(i + 1);
  }
}

// ---- TimeToOffThis ----

void TimeToOffThis::Start() {
  if (!isAutoRun) return;
  // A ring that runs by itself does not stop a countdown already under way; it becomes the one a
  // later RunTime stops.
  corRunTime = StartCoroutine(RunTimeIE(-1, false, nullptr));
}

void TimeToOffThis::RunTime(float timeRun, bool isWaitPutCannon, std::function<void()> callBack) {
  corRunTime.Stop();
  corRunTime = StartCoroutine(RunTimeIE(timeRun, isWaitPutCannon, std::move(callBack)));
}

engine::Routine TimeToOffThis::RunTimeIE(float timeRun, bool isWaitPutCannon, std::function<void()> callBack) {
  remaining = timeMax;
  if (auto* img = image.Get()) img->SetFill(1);
  if (isWaitPutCannon && !Sub_GamePlay::isAppearCannoned)
    co_await engine::WaitUntil([] { return Sub_GamePlay::isAppearCannoned; });
  if (!Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy)
    co_await engine::WaitUntil([] { return Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy; });
  // Counted from the release on, frame by frame, as the enemies count their wait; the fill spent
  // is summed in double so a long countdown at a low speed ends on time.
  double spent = 0;
  while (remaining >= 0) {
    if (auto* img = image.Get()) img->gameObject->transform.SetRotationZ(0);
    co_await engine::NextFrame();
    // The frame's game time counts the speed once; a countdown without a duration loses a fixed
    // share per frame at speed 1.
    spent += timeRun > 0 ? static_cast<double>(timeMax) / timeRun * Time::deltaTime
                         : static_cast<double>(timeOneFrame) * Time::timeScale;
    remaining = static_cast<float>(timeMax - spent);
    if (auto* img = image.Get()) img->SetFill(timeMax > 0 ? std::max(remaining, 0.f) / timeMax : 0.f);
  }
  remaining = 0;
  if (auto* img = image.Get()) img->SetFill(0);
  if (isCallEfxWhenOff) Sub_Efx::CallEfx(gameObject, transform().Position());
  if (callBack) callBack();
  if (auto* o = objOff.Get()) o->SetActive(false);
  if (auto* o = objOff1.Get()) o->SetActive(false);
}
