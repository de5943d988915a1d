/*
 * Drives a boss and its lines of cannons from wave notices, animation key frames and finished
 * light runs. A new wave may start the appearing animation, whose key frame calls CreatAllLine;
 * each line then lights up, raises its pedestal and starts an attack run that brings up the gun. A
 * destroyed cannon sends its line through another attack run, so this cycle repeats until the boss
 * dies. The indexSr of a line decides which kind of run comes next, and isEnded blocks every
 * restart after the boss's death.
 */
#include "enemies/bosses/boss_map30.h"

#include <string>

#include "battle/check_lis_enemy.h"
#include "battle/sub_game_play.h"
#include "enemies/attacks/enemy_cannon_attacked.h"
#include "enemies/bosses/boss_map30_cannon.h"
#include "enemies/bosses/boss_map_hook.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"

namespace {
constexpr int kWaveAttackable = 10;  // 0-based: the eleventh wave
}

// ---- Enemy_BossMap30_Line ----

void Enemy_BossMap30_Line::ShowAll(const std::string& sprite) {
  for (auto& sr : lisSr)
    if (auto* r = sr.Get()) r->sprite = sprite;
}

void Enemy_BossMap30_Line::OffLisPoint() {
  // The run is stopped before the points are blanked, otherwise it could go on painting them. The
  // -1 makes the next run an appear run.
  corRunLosPoint.Stop();
  indexSr = -1;
  ShowAll("");
}

void Enemy_BossMap30_Line::ResetLisPoint() {
  // Any value other than -1 makes RunPoints choose the attack look, so after this reset the
  // pedestal is not raised again.
  indexSr = 0;
  ShowAll(arrSprPoint.empty() ? std::string() : arrSprPoint[0]);
}

void Enemy_BossMap30_Line::RunLisPoint(std::function<void(TypeFinishLine)> finish) {
  corRunLosPoint.Stop();
  // On an inactive object `finish` is not called, so whatever was to follow the run does not
  // happen.
  if (!gameObject->ActiveInHierarchy()) return;
  corRunLosPoint = StartCoroutine(RunPoints(std::move(finish)));
}

engine::Routine Enemy_BossMap30_Line::RunPoints(std::function<void(TypeFinishLine)> finish) {
  const bool fresh = indexSr == -1;
  indexSr = fresh ? 0 : 1;
  // With timeDelayStartAttack 1 the wait is between 1 and 5 seconds, which keeps lines started
  // together from attacking in step.
  if (!fresh) co_await engine::WaitForSeconds(engine::Random::Range(timeDelayStartAttack, 5 * timeDelayStartAttack));
  const float gap = indexSr == 0 ? timeDelayStep : timeDelayStep2;
  const size_t look = static_cast<size_t>(indexSr);
  const std::string sprite = look < arrSprPoint.size() ? arrSprPoint[look] : std::string();
  for (auto& sr : lisSr) {
    if (auto* r = sr.Get()) r->sprite = sprite;
    // The gap also follows the last point and is spent on missing renderers too: 10 entries at 0.1
    // take about 1 second before `finish`.
    co_await engine::WaitForSeconds(gap);
  }
  // Keep this as the last step: `finish` may call RunLisPoint, which stops this run and puts a new
  // one in its handle.
  if (finish) finish(indexSr == 0 ? TypeFinishLine::enemyCannonAppear : TypeFinishLine::enemyCannonAttack);
}

// ---- EnemyBossMap30_LineControl ----

void EnemyBossMap30_LineControl::Start() {
  if (auto* cannon = enemyCannonScript.Get()) cannon->AcWhenCannonDie() = [this] { WhenCannonDie(); };
}

void EnemyBossMap30_LineControl::SetOnThisLine(std::function<void()> callBack) {
  if (isEnded) return;
  isOnThis = true;
  Enemy_BossMap30_Line* line = lineScript.Get();
  if (!line) return;
  line->OffLisPoint();
  line->RunLisPoint([this, callBack = std::move(callBack)](TypeFinishLine how) {
    if (how != TypeFinishLine::enemyCannonAppear || isEnded) return;
    if (auto* cannon = enemyCannonScript.Get()) cannon->AppearPedestal();
    if (callBack) callBack();
    RunAttack();
  });
}

void EnemyBossMap30_LineControl::RunAttack() {
  if (isEnded) return;
  if (auto* line = lineScript.Get())
    line->RunLisPoint([this](TypeFinishLine how) {
      if (how != TypeFinishLine::enemyCannonAttack || isEnded) return;
      if (auto* cannon = enemyCannonScript.Get()) cannon->AppearEnemyCannonAttack();
    });
}

void EnemyBossMap30_LineControl::WhenCannonDie() {
  if (isEnded) return;
  if (auto* line = lineScript.Get()) line->ResetLisPoint();
  RunAttack();
}

void EnemyBossMap30_LineControl::SetOffThisLine() {
  // Set before the line and cannon are switched off, so a death callback or a late finish finds
  // the line ended and starts nothing.
  isEnded = true;
  if (auto* line = lineScript.Get()) line->OffLisPoint();
  if (auto* cannon = enemyCannonScript.Get()) cannon->OffEnemyCannon();
}

// ---- EnemyBossMap30 ----

void EnemyBossMap30::Awake() {
  RegisterMethod("CreatAllLine", [this] { CreatAllLine(); });
  RegisterMethod("WhenOffThis", [this] { WhenOffThis(); });
  if (!attackedScript) attackedScript = GetComponent<EnemyCannonAttacked>();
}

void EnemyBossMap30::Start() {
  engine::Log("Boss Appear Start");
  if (engine::SceneManager::ActiveSceneName() == "ChooseMap") {
    isSceneChooseMap = true;
    engine::Log("OnAniBoss ChooseMap");
    OnAniBoss();
    return;
  }
  isSceneChooseMap = false;
  engine::Log("GamePlay OnAniBoss");
  SetBossMapHook(this, [this] { WhenNewWave(); });
  if (auto* body = attackedScript.Get()) body->whenDie = [this] { WhenDie(); };
}

void EnemyBossMap30::OnDestroy() {
  if (engine::SceneManager::ActiveSceneName() == "PlayGame") ClearBossMapHook(this);
}

void EnemyBossMap30::OnAniBoss() {
  if (auto* shadow = objShadow.Get()) shadow->SetActive(false);
  engine::Log("Boss On");
  engine::Animator* ani = aniBoss.Get();
  if (!ani) return;
  ani->gameObject->SetActive(true);
  // The line callbacks may have left "isOff" true from an earlier showing, so it is cleared before
  // the trigger is set.
  ani->SetBool("isOff", false);
  ani->SetTrigger("isAppear");
}

void EnemyBossMap30::WhenNewWave() {
  if (isDead) return;
  waveCurrent = Sub_GamePlay::GetWaveCurrent();
  engine::Log("Boss waveCurrent: " + std::to_string(waveCurrent));
  if (waveCurrent < kWaveAttackable) {
    // Waves count from 0, so 2 is the third. Using >= still shows the boss if its first notice
    // comes later, and indexAppear limits this early showing to one.
    if (waveCurrent >= 2 && indexAppear == 0) {
      indexAppear = 1;
      OnAniBoss();
    }
    return;
  }
  indexAppear = 2;
  // Entered once: wave 10 shows the boss and calls Appear on the body, while waves 11 and later
  // leave the running fight alone.
  if (!isCanAttacked) {
    OnAniBoss();
    if (auto* body = attackedScript.Get()) body->Appear();
  }
  isCanAttacked = true;
}

void EnemyBossMap30::CreatAllLine() {
  // The boss can appear twice, and the key frame of the second appearance must not start the lines
  // again.
  if (isCreatAllLine) return;
  isCreatAllLine = true;
  for (auto& lc : lisLineControl) {
    EnemyBossMap30_LineControl* line = lc.Get();
    if (!line || line->isOnThis) continue;
    line->SetOnThisLine([this] {
      // Each line's cannon sends the boss back under while the body cannot yet be fought.
      if (isSceneChooseMap || waveCurrent >= kWaveAttackable) return;
      if (auto* ani = aniBoss.Get()) ani->SetBool("isOff", true);
    });
  }
}

void EnemyBossMap30::WhenOffThis() {
  if (auto* shadow = objShadow.Get()) shadow->SetActive(true);
}

void EnemyBossMap30::WhenDie() {
  // Marks the boss dead first, so WhenNewWave can no longer bring it back.
  isDead = true;
  for (auto& lc : lisLineControl)
    if (auto* line = lc.Get()) line->SetOffThisLine();
  ClearBossMapHook(this);
  CheckLisEnemy::CheckEndGame();
  gameObject->SetActive(false);
}

// ---- EnemyBossMap30_Key ----

void EnemyBossMap30_Key::Awake() {
  // The boss is looked up when the key frame fires, not when the method is registered, so a
  // missing boss simply makes the frame do nothing.
  RegisterMethod("CreatAllLine", [this] {
    if (auto* b = boss.Get()) b->CreatAllLine();
  });
  RegisterMethod("WhenOffThis", [this] {
    if (auto* b = boss.Get()) b->WhenOffThis();
  });
  RegisterMethod("OnSoundAppear", [this] {
    // Silent beside the map strip: the map screen is no place for a boss's alarm.
    auto* b = boss.Get();
    if (b && !b->isSceneChooseMap && !arrClipAppear.empty()) Sub_Sound::PlaySoundSingleStatic(arrClipAppear);
  });
}
