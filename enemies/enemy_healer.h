#pragma once
// Two enemy equipments. The healer's aura: after a random pause and a charge animation a ring grows
// around the healer for about two seconds; its shape lies on the layer "BulletCannon", so every
// land or sea enemy it touches heals through its ordinary contact scan. The shield: a proxy object
// that answers the enemy interfaces for the shielded enemy, only flashes when hit, and tells an
// attacker to aim where its line of fire meets the shield wall (layer "WallEnemy"). Main thread
// only.
#include <functional>

#include "app/geometry/battle_interfaces.h"
#include "app/services/sound_service.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/routine.h"

class Sub_Enemy;

/// The aura's healing: a contact source of kind pk_Heart with a negative damage.
class AddHeartEnemy : public engine::Component, public IGetDamage, public IGetTypeTerrain {
 public:
  float heartAdd = 2000;

  /// −heartAdd × the played difficulty.
  float GetDamage(engine::GameObject* objOffAppterGetDamage) override;
  TypeDamageAttack GetTypeDamageAttack() override { return TypeDamageAttack::pk_Heart; }
  /// Land and sea: air enemies are not healed.
  TypeTerrain GetTypeTerrain() override { return {true, true, false}; }
};

/// The healer's charge: a random pause of 0 to 10 s, the charge frames about timeLoad frames each,
/// then deleWhenLoadFinish. Starts whenever the object is shown (a pooled healer's next appearance
/// too) and again on ReLoad.
class Load : public engine::Component {
 public:
  float timeLoad = 100;
  engine::Ref<engine::SpriteRenderer> srLoad;
  std::vector<std::string> arrSprLoad;
  std::function<void()> deleWhenLoadFinish;

  void OnEnable() override { ReLoad(); }
  void ReLoad();

 private:
  engine::Routine RunLoad();
  engine::RoutineHandle run;
};

/// The ring pulse after each charge: the aura's scale grows by speedScale per frame from 0 to just
/// under 1 while the ring fades, then the aura shrinks to nothing and the charge starts again. The
/// aura's shape is switched off between pulses, so a zero-size aura heals nobody.
class ScaleAddHeartEnemy : public engine::Component {
 public:
  float speedScale = 0.01f;
  engine::Ref<Load> loadScript;
  engine::Ref<engine::SpriteRenderer> srSprCircle;
  Sub_Sound::Clips aclipScale;
  engine::Ref<engine::Collider2D> colliAura;

  void Awake() override;
  void OnEnable() override;
  void ScaleAddHeart();

 private:
  engine::Routine Pulse();
};

/// The shield proxy: the shielded enemy toward its attackers.
class SubMagicalEnemy : public engine::Component,
                        public IHeart,
                        public IAppearEnemy,
                        public IGetTypeTerrain,
                        public IEnemyInTunnel,
                        public ICanAttacked,
                        public IGetPos,
                        public IGetDistanWithExit {
 public:
  engine::Ref<Sub_Enemy> subEnemyScript;
  engine::Ref<engine::SpriteRenderer> sr;
  engine::Color colorAttacked = engine::Color::White();

  /// No change of hit points: the shield takes colorAttacked for 0.5 s of game time.
  void AddHeart(const TypeTerrain& mask, float value) override;
  float GetHeart() override;
  void AppearEnemy(int indexPosInLisToMove, std::shared_ptr<const IntityPath> intityPathMove,
                   bool isAppearFromFly) override;
  TypeTerrain GetTypeTerrain() override;
  bool GetIsInTunnel() override;
  bool IsCanAttacked() override;
  void SetIsCanAttacked(bool value);
  /// Where the line from the asker to the enemy meets a WallEnemy shape; else the enemy's own
  /// answer. Without an asker the enemy's own answer.
  engine::Vector3 GetPos(TypeGetPos type, engine::GameObject* asker) override;
  int GetDistanWithExit() override;
  int GetIndexCurrent() override;
  /// The shield's tint back to the colour it had before the hit.
  void ColorReturnDefault();

  void Awake() override;

 private:
  engine::Color colorDefault = engine::Color::White();
  bool isTinted = false;
};

/// Marker parts: they hold nothing and do nothing.
class SubMagical : public engine::Component {};
class SubMagicalCannon : public engine::Component {};
class SubMagicalHero : public engine::Component {};
