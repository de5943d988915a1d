#pragma once
// The castle of the castle-defense mode. `Castle` holds the health pool, the hit flash and the
// fall; `CastlePart`s are the shapes enemies hit (they forward every change to the castle above
// them); `CastleBlood` is the health bar, shown only in this mode. The battle's hearts are the
// castle's lives: when its health runs out it costs one heart and is rebuilt at full health, and
// with no heart left it falls (every cannon off, the camera shakes, the ruin shows 1 s later).
// Heals are not capped at the full health. Main thread only.
#include "app/geometry/battle_interfaces.h"
#include "app/motion/texture_scroll.h"
#include "app/services/sound_service.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"

class Castle : public engine::Component {
 public:
  /// The castle of the scene: the last one that woke.
  static inline engine::Ref<Castle> instance;
  /// Full health; a template with 0 or less is refused when it is built (the castle then stands
  /// fallen with an empty bar).
  float maxHp = 1000;
  /// Its material's "_Progress" is the hit flash.
  engine::Ref<engine::Renderer> castleRenderer;
  bool isBlink = false;
  /// Switched on when the castle falls.
  engine::Ref<engine::GameObject> effDie;
  /// Picture 0 standing, 1 ruin.
  engine::Ref<SpriteRendererBackground> casteRenderer;
  Sub_Sound::Clip soundDie;

  /// Current health, never below 0 and not capped at maxHp.
  float currentHp() const { return hp; }
  /// The single entry for health changes (negative damages). A fallen castle (health 0 or less)
  /// takes none; health exactly 0 afterwards is the castle's death.
  void ChangeHp(float change);

  void Awake() override;
  /// Full health and the standing picture.
  void Start() override;
  static void ResetRunState() { instance.Reset(); }

 private:
  void SetHp(float value);
  void Die();
  float hp = 0;
};

class CastlePart : public engine::Component, public IHeart, public ICanAttacked, public IEnemyInTunnel {
 public:
  engine::Ref<Castle> castle;

  /// The mask is ignored; positive values heal.
  void AddHeart(const TypeTerrain& mask, float value) override;
  float GetHeart() override;
  /// While the castle's health is above 0.
  bool IsCanAttacked() override;
  bool GetIsInTunnel() override { return false; }
  /// Finds the castle among the parents.
  void Awake() override;
};

class CastleBlood : public engine::Component {
 public:
  static inline engine::Ref<CastleBlood> Instance;
  /// Its material's "_Progress" is the shown fraction of health.
  engine::Ref<engine::Renderer> bloodBar;

  void Display(float fraction);
  void Awake() override { Instance = this; }
  /// Stays on only in castle defense.
  void Start() override;
  static void ResetRunState() { Instance.Reset(); }
};
