#pragma once
// The shared pieces of every attack in a battle: the beam handle, the stand-alone beam and burst
// components that cannons, the hero and enemy guns compose, the wall test of fire, the walls
// that flash when fire meets them, the muzzle lists of a cannon body, the per-level beam lists
// and the slowing contact source. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "app/geometry/battle_interfaces.h"
#include "battle/map_fx/walls.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics.h"

/// One beam or bullet: its object, and the length (world units) of its picture at scale 1 along
/// its local y, which stretching divides the distance by.
struct Bullet {
  engine::Ref<engine::GameObject> objBullet;
  float highBullet = 1;
};

/// The secondary beams of one in-battle level (the multi-beam cannon).
struct LisBullet {
  std::vector<Bullet> lisBullet;
};

/// A beam held from its object to a target: every call stretches it to the target and runs the
/// hit callback; a dead target hides it.
class AttackLazeParent : public engine::Component {
 public:
  Bullet bullet;
  /// Run on every frame the beam reaches a live target.
  std::function<void()> MinusHeartTarget;

  void SetUp(const Bullet& b, std::function<void()> minusHeartTarget);
  /// Called every frame by the owner while it wants the beam on `target`.
  void Attack(engine::GameObject* target);
  void StopAttack();
};

/// Burst timing on game time: a shot, then the gaps of arrTimeOneBullet one after the other
/// (N gaps give N + 1 shots), then a pause of timeDelayBullets. While the hero's armour skill runs
/// every gap and the pause are six times shorter, for every user.
class AttackMachineGunParent : public engine::Component {
 public:
  /// Pause between bursts (seconds of game time).
  float timeDelayBullets = 1;
  /// The gaps between consecutive shots of a burst (seconds of game time).
  std::vector<float> arrTimeOneBullet;
  std::function<void()> WhenAttack;
  std::function<void()> WhenWaitToNextAttack;
  std::function<void()> WhenReloadBullet;
  /// Game time at which the pause ends / of the next shot.
  double timeBullets = 0;
  double timeOneBullet = 0;
  int indexBullet = 0;

  /// Leaves WhenReloadBullet as it was.
  void SetUp(float timeDelayBullet, std::function<void()> whenAttack, std::function<void()> whenWaitToNextAttack,
             std::vector<float> arrTime);
  void SetUp(float timeDelayBullet, std::function<void()> whenAttack, std::function<void()> whenWaitToNextAttack,
             std::function<void()> whenReloadBullet, std::vector<float> arrTime);
  /// Called every frame by the owner while it wants to fire.
  void Attack();
  /// The next Attack fires at once.
  void StopAttack();
};

/// The muzzle flashes of a cannon body, shown while it fires.
class GetObjToSetOnOff : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> lisObjToSetOnOff;
};

/// A slowing contact source (a beam or ring): 2 points of show-time slowing on land and sea.
class EfxSlowEnemy : public engine::Component, public IGetDamage, public IGetTypeTerrain {
 public:
  float damageSlow = 2;
  TypeTerrain typeTerrainAttack{true, true, false};
  float GetDamage(engine::GameObject*) override { return damageSlow; }
  TypeDamageAttack GetTypeDamageAttack() override { return TypeDamageAttack::pk_showTime; }
  TypeTerrain GetTypeTerrain() override { return typeTerrainAttack; }
};

namespace AttackHelp {

/// The distance of two points in the view plane (x and y; depth is ignored), world units.
float PlaneDistance(const engine::Vector3& a, const engine::Vector3& b);
/// True when the object stands on the air terrain (a flyer); false for none.
bool IsAir(engine::GameObject* o);

/// The plane line from `from` to `to` against the walls that stop fire; the hit's point has z 0.
/// A wall that is hit is flashed.
bool WallHit(const engine::Vector3& from, const engine::Vector3& to, engine::Vector3& hitPoint);
/// Stretches the beam to the target's aim point (its current position when it offers one).
void Stretch(const Bullet& b, engine::GameObject& target);
void Stretch(const Bullet& b, const engine::Vector3& point);
/// Turns an object about the view axis toward a point (0 = up).
void TurnToward(engine::GameObject& o, const engine::Vector3& point);
void SetActive(const engine::Ref<engine::GameObject>& o, bool on);
/// The entry of a per-level list for `level`, the last one for a short list; `what` names the list
/// in the one log line a short list writes.
template <class T>
const T& AtLevel(const std::vector<T>& v, int level, const char* what) {
  static const T empty{};
  if (v.empty()) return empty;
  if (level < 0) level = 0;
  if (level >= static_cast<int>(v.size())) return v.back();
  (void)what;
  return v[static_cast<size_t>(level)];
}
/// Logs one line when a per-level list has fewer than `levels` entries; true when it is whole.
bool CheckLevels(size_t count, int levels, const std::string& what);

}  // namespace AttackHelp
