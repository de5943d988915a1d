#pragma once
// What enemy guns leave flying or burning: the flying bullet of a machine gun (it flies along its
// own up axis and hits the first shape of layer Cannon inside its small hit circle, or leaves a
// burning patch there), the random turn of a gun, and the burning patch that burns the nearest
// cannon by a fixed amount every frame. Main thread only.
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics.h"

class FadingSpr;

class Enemy_BulletMachineGun : public engine::Component {
 public:
  /// A hit leaves a burning patch instead of hurting.
  bool isCreatEfxBurnCannon = false;
  /// World units per second of game time, along direcMove in the bullet's own axes.
  float speedMove = 8;
  engine::Vector3 direcMove{0, 1, 0};
  /// The hit circle: its centre (the bullet itself when unset) and radius.
  engine::Ref<engine::GameObject> traPosCheck;
  float disCheckCannon = 0.05f;
  float damage = 0;
  bool isTargetHero = false;
  engine::Ref<engine::GameObject> objTarget;
  bool isReuse = false;
  engine::Vector3 scaleDefault{1, 1, 1};
  /// Seconds until the bullet switches itself off.
  float timeLife = 2;

  /// Launches from `start` at the target with the damage: detached (keeping its world facing),
  /// switched on, its life time restarted.
  void StartMoveBullet(const engine::Vector3& start, engine::GameObject* target, float damageBullet);
  /// Under `parent` with zero local angles: the bullet takes the gun's facing.
  void SetAngleFlowParent(engine::GameObject* parent);
  void SetAngleThis(float angleZ) { transform().localRotationZ = angleZ; }
  void OffThis();

  void Awake() override;
  void Update() override;

 private:
  void Hit(engine::GameObject& h);
};

class BulletGunRandomAngle : public engine::Component {
 public:
  float timeChangeAngle = 1;
  double tRd = 0;
  void Update() override;
};

/// The burning patch (effect kind efxBurnHeartCannon): `damage` per frame on the nearest cannon
/// within disCheck while that cannon's heart is above 1; never the hero.
class EfxBurnHeartCannon : public engine::Component {
 public:
  engine::Ref<FadingSpr> fadingScript;
  float timeOff = 3;
  float damage = 2;
  float disCheck = 0.8f;
  engine::Ref<engine::GameObject> traPosCheckCannon;
  engine::Ref<engine::Collider2D> colliCannon;

  void Awake() override;
  void Start() override;
  void Update() override;
};
