#pragma once
// The battle hero's life: its first entrance at the map's marker, the health bar over its head
// with regeneration and a warning blink, its death with an explosion, and its rebirth from an egg
// once the rebirth countdown has run out. Waits are in game time; regeneration is counted per
// frame (2 health a frame, 100 a second at 50 frames). Main thread only.
#include <functional>
#include <string>

#include "app/services/sound_service.h"
#include "engine/animation.h"
#include "engine/events.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/routine.h"
#include "heroes/hero_buttons.h"

class HeroMove;
class HeroDie;
class DataHeroInObj;

/// The marker of a battle map: child 0 is where the hero enters, child 1 where it first walks.
class PosFirstAppearHero : public engine::Component {
 public:
  static inline engine::Ref<PosFirstAppearHero> instan;
  engine::Ref<engine::GameObject> traPosAppear, traPosTarget;
  bool isSetPos = false;
  engine::Vector3 posMoveToTarget;

  void Awake() override;
  void OnDestroy() override;
  engine::Vector3 GetTraPosAppear() const;
  /// The first target becomes (x, y of pos, z of the map's own target) for the rest of the battle.
  void SetPosMoveToTarget(const engine::Vector3& pos);
  engine::Vector3 GetPosMoveToTarget() const;
  static void ResetRunState() { instan.Reset(); }
};

/// On the egg: plays its rebirth clip ("isReborn"), whose events are ShowEfxReborn and then
/// AnimationRebornFinish.
class HeroReborn : public engine::Component {
 public:
  engine::Ref<engine::Animation> aniEgg;
  engine::Ref<engine::GameObject> objEfxReborn;
  std::function<void(engine::Vector3)> actionRebornFinish;
  Sub_Sound::Clip clipReborn;  // played with the rebirth effect

  void Awake() override;
  void RunAnimationReborn(std::function<void(engine::Vector3)> callBack);
  void ShowEfxReborn();
  void AnimationRebornFinish();
};

class HeroDie : public engine::Component {
 public:
  /// Raised on every death.
  static engine::Event<> deleWhenDie;
  engine::Ref<HeroReborn> heroRebornScript;
  engine::Ref<HeroMove> heroMoveScript;
  engine::Ref<engine::GameObject> objEgg;
  Sub_Sound::Clip clipExploseDie;
  bool isDie = false;

  /// Repeated calls while dead do nothing.
  void Die();
  /// Plays the egg's rebirth; calls back with the egg's position once the hero may walk again.
  void WhenAppear(std::function<void(engine::Vector3)> callBack);
  void Awake() override;

 private:
  void HideHero();
  void RebornTimeOver();
};

/// The health bar over the hero, regeneration and the blink below 45 % health.
class HeroAttacked : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> image;  // the fill; its parent is the whole bar
  engine::Ref<HeroDie> heroDieScript;
  engine::Ref<DataHeroInObj> dataHero;
  float scaleDefault = 1;
  float hearDefault = 1;
  float timeDelayAutoAddHeart = 10;
  float speedHeartAuto = 2;
  float scaleMin = 0.75f;
  float scaleMax = 0.88f;
  float t = 0;
  bool isSetOffAllEfxDNed = false, isSetOnEfxDNed = false;
  engine::RoutineHandle corEfxFlick;

  void Start() override;
  void Update() override;
  /// Bar hidden, fill shown at full.
  void Appear();
  void WhenAttacked() { t = 0; }

 private:
  void Refresh();
  void SetFill(float scale);
  void StartBlink();
  void StopBlink();
  engine::Routine FlickIE();
  engine::GameObject* Bar() const;
};

class HeroAppear : public engine::Component {
 public:
  engine::Ref<HeroMove> heroMoveScript;
  engine::Ref<HeroDie> heroDieScript;
  float timeDeplayMoveFirst = 3;
  engine::Ref<HeroAttacked> heroAttacked;

  void Awake() override;
  void Start() override;
  /// Rebirth at the death position.
  void Appear(const engine::Vector3& pos);

 private:
  engine::Routine FirstAppearIE();
  engine::Vector3 posReborn;
};
