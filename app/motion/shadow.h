#pragma once
// Shadows: a sprite that lies on the far side of the scene's sun point from its object.
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

/// The shadow of one object (scene data).
struct EnemyShadow {
  engine::Ref<engine::GameObject> traShadow;  // the shadow sprite's object
  float disPosShadow = 0.08f;                 // world units beyond the object, away from the sun
};

/// The sun point of a scene; the first one to wake while none lives is the sun in use.
class SunToSetShadow : public engine::Component {
 public:
  static engine::Ref<SunToSetShadow> instan;
  static void ResetRunState() { instan.Reset(); }

  void Awake() override;
  /// The point disWithShadow beyond posObj on the ray from the sun through it, z = 0;
  /// (0, 0, 0) when posObj stands on the sun.
  engine::Vector3 GetPosShadow(const engine::Vector3& posObj, float disWithShadow) const;
  engine::Vector3 GetPosShadow(const engine::Transform& traToGetPosShadow, float disWithShadow) const;
};

class Shadow : public engine::Component {
 public:
  EnemyShadow eShadow;
  engine::Vector3 scaleDefault;  // the shadow's local scale cached by SetUp

  /// Caches the shadow's local scale; call once before the first placement.
  void SetUp();
  void SetUp(const EnemyShadow& record);
  /// Puts the shadow on the sun line (keeping its z); nothing without a sun.
  void SetPosShadow();
  /// For an object drawn at scale rateScale of at most scaleMax: the shadow lies
  /// disPosShadow x rateScale / scaleMax beyond it and is scaled scaleDefault x scaleMax / rateScale.
  /// A rateScale of 0 (nothing drawn) places it at distance 0 and leaves its scale alone.
  void SetScaleShadow(float rateScale, float scaleMax);

 private:
  void PlaceAt(float distance);
};
