#pragma once
// The map-30 boss: it stands in the map, shows itself in the third wave, raises its enemy cannons
// along lines of points that light up one after the other, hides again, and from the eleventh
// wave stands up to be fought. Neither it nor its cannons join the live-enemy registry, so the
// battle never waits for them; its death ends every line and takes the cannons away. In the
// map-choice scene the same object only plays its appearance. Main thread only.
#include <functional>
#include <vector>

#include "app/services/sound_service.h"
#include "engine/animation.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/routine.h"

class EnemyCannonAttacked;
class EnemyCannonControl;

/// How a run of a line ended.
enum class TypeFinishLine : int { enemyCannonAppear = 0, enemyCannonAttack = 1 };

/// A row of points lit one after the other: the first run in the appear look without a pause, every
/// later run after a random wait of timeDelayStartAttack to 5 × that, in the attack look.
class Enemy_BossMap30_Line : public engine::Component {
 public:
  /// Seconds of game time.
  float timeDelayStartAttack = 1;
  float timeDelayStep = 0.1f;
  float timeDelayStep2 = 0.1f;
  /// Entry 0 the appear look of a point, entry 1 the attack look (sprite names).
  std::vector<std::string> arrSprPoint;
  std::vector<engine::Ref<engine::SpriteRenderer>> lisSr;
  /// −1 off, 0 appear look, 1 attack look.
  int indexSr = -1;
  engine::RoutineHandle corRunLosPoint;

  /// Stops a running run and starts one; `finish` gets how it ended.
  void RunLisPoint(std::function<void(TypeFinishLine)> finish);
  /// Line off: every point blank, any run stopped.
  void OffLisPoint();
  /// Every point in the appear look (ready for the next attack run).
  void ResetLisPoint();
  bool IsRunning() const { return corRunLosPoint.IsRunning(); }

 private:
  engine::Routine RunPoints(std::function<void(TypeFinishLine)> finish);
  void ShowAll(const std::string& sprite);
};

/// One line with its enemy cannon.
class EnemyBossMap30_LineControl : public engine::Component {
 public:
  engine::Ref<Enemy_BossMap30_Line> lineScript;
  engine::Ref<EnemyCannonControl> enemyCannonScript;
  /// The line has been started.
  bool isOnThis = false;
  /// The boss is dead: nothing starts this line again.
  bool isEnded = false;

  void Start() override;
  /// Appear run, pedestal, `callBack`, then the first attack run.
  void SetOnThisLine(std::function<void()> callBack);
  /// An attack run ending with the gun up.
  void RunAttack();
  /// The cannon is destroyed: points back to the appear look and a new attack run.
  void WhenCannonDie();
  /// The line off for good and its cannon taken away.
  void SetOffThisLine();
};

class EnemyBossMap30 : public engine::Component {
 public:
  /// Hidden while the boss is shown.
  engine::Ref<engine::GameObject> objShadow;
  engine::Ref<EnemyCannonAttacked> attackedScript;
  /// The boss's animation; trigger "isAppear", flag "isOff".
  engine::Ref<engine::Animator> aniBoss;
  std::vector<engine::Ref<EnemyBossMap30_LineControl>> lisLineControl;
  bool isSceneChooseMap = false;
  /// 0 not yet shown, 1 shown in the third wave, 2 the attackable phase.
  int indexAppear = 0;
  int waveCurrent = 0;
  bool isCanAttacked = false;
  bool isCreatAllLine = false;
  bool isDead = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  /// Shadow hidden, animation on, "isOff" false, "isAppear" set.
  void OnAniBoss();
  /// The boss-map hook.
  void WhenNewWave();
  /// From the appearing animation: starts every line once.
  void CreatAllLine();
  /// From the hiding animation: the shadow shows again.
  void WhenOffThis();
  /// The body's death: every line off, the end of the battle checked, the boss off.
  void WhenDie();
};

/// On the boss's animated object: relays its key frames to the boss ("CreatAllLine",
/// "WhenOffThis") and plays the rising sound ("OnSoundAppear").
class EnemyBossMap30_Key : public engine::Component {
 public:
  engine::Ref<EnemyBossMap30> boss;
  Sub_Sound::Clips arrClipAppear;
  void Awake() override;
};
