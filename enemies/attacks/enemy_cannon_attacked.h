#pragma once
// The damage part of an enemy-owned cannon and of the map-30 boss's body. Direct hits come through
// the adapter (Sub_EnemyCannon) whatever the attacker's terrain; contact damage comes from its own
// scan each frame of the damage sources on "BulletCannon" within radiusCheckAttacked, applied when
// the source's terrain matches. Every amount is multiplied by the game speed. It takes nothing
// before its first appearance nor while dead: its box is off then, so splash and beams pass it by.
// Main thread only.
#include <functional>

#include "app/services/sound_service.h"
#include "enemies/enemy_data_in_obj.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/physics.h"

class EnemyCannonControl;

class EnemyCannonAttacked : public Enemy_GetComponentData {
 public:
  // Template values.
  /// Shake the camera at death.
  bool isViberate = false;
  /// Seconds of game time a burn lasts after the last contact with a burning source.
  float timeBurned = 3;
  /// Radius of the contact scan (world units).
  float radiusCheckAttacked = 1;
  /// Shown while burning (may be none).
  engine::Ref<engine::GameObject> objEfxBurned;
  /// The fill of the health bar; its parent is the bar, hidden until the first hit.
  engine::Ref<engine::GameObject> tra_Heart;
  /// None for the boss body.
  engine::Ref<EnemyCannonControl> enemyControlScript;
  Sub_Sound::Clips clipWhenDie;
  /// Raised at each death, after the cannon is back on its pedestal.
  std::function<void()> whenDie;

  engine::Ref<engine::BoxCollider2D> boxThis;
  engine::Ref<engine::GameObject> objEfxPlusHeart;

  /// Marks that the bar's full scale is not known yet.
  static constexpr engine::Vector3 posNull{-1000, 1000, 1000};
  engine::Vector3 localScaleHeart;
  engine::Vector3 localScaeHeartDefault = posNull;
  float heartCurrent = -1;
  bool isEnemyDie = false;
  bool isAppear = false;
  /// The death reward has been paid; later deaths in the battle pay nothing.
  bool isRewardPaid = false;
  float mHeartWhenBurning = 0;
  float checkTimeBurn = 0;

  void Start() override;
  /// The contact scan, the burn and the death check while appeared and alive.
  void Update() override;

  /// Full heart (its changes shown on the bar), bar reset, box on: the object can be hit again.
  void Appear();
  /// A change of hit points now (negative damages), times the game speed; ignored before the first
  /// appearance and while dead. Healing a hurt object shows the healing effect.
  void SetAddHeart(float minusHeart);
  /// The heart-change callback: the bar, and death below 1 hit point.
  void WhenMinusHeart();
  /// Once per life: clip, the reward (first death of the battle only), death effect, shake; a
  /// cannon goes back to its pedestal; then whenDie. The box goes off until the next Appear.
  void WhenDie();
  /// Ends the object's part in the battle without a death: no reward, no whenDie, box off.
  void TakeOff();

 private:
  void Contact();
  void Burn();
  engine::GameObject* Bar() const;
};
