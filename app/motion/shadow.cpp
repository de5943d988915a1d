/*
 * Places and scales an object's shadow sprite relative to the scene's sun point. The Shadow
 * methods reach the sun through the static handle that Awake fills, and placements go through
 * PlaceAt, which does nothing until a sun has woken. SetUp has to run before SetScaleShadow, which
 * scales from the cached size.
 */
#include "app/motion/shadow.h"

#include "app/geometry/geometry.h"

engine::Ref<SunToSetShadow> SunToSetShadow::instan;

void SunToSetShadow::Awake() {
  if (!instan) instan = this;
}

engine::Vector3 SunToSetShadow::GetPosShadow(const engine::Vector3& posObj, float disWithShadow) const {
  engine::Vector2 p = GetPosPlugin::GetPosOutAB(transform().Position(), posObj, disWithShadow);
  return {p.x, p.y, 0};
}

engine::Vector3 SunToSetShadow::GetPosShadow(const engine::Transform& traToGetPosShadow, float disWithShadow) const {
  return GetPosShadow(traToGetPosShadow.Position(), disWithShadow);
}

void Shadow::SetUp() {
  if (eShadow.traShadow) scaleDefault = eShadow.traShadow->transform.localScale;
}

void Shadow::SetUp(const EnemyShadow& record) {
  // The record is copied first because SetUp() reads the sprite from eShadow.
  eShadow = record;
  SetUp();
}

void Shadow::PlaceAt(float distance) {
  SunToSetShadow* sun = SunToSetShadow::instan.Get();
  if (!sun || !eShadow.traShadow) return;
  engine::Vector3 p = sun->GetPosShadow(transform(), distance);
  engine::Transform& t = eShadow.traShadow->transform;
  t.SetPosition({p.x, p.y, t.Position().z});
}

void Shadow::SetPosShadow() { PlaceAt(eShadow.disPosShadow); }

void Shadow::SetScaleShadow(float rateScale, float scaleMax) {
  if (!SunToSetShadow::instan) return;
  // A body scaled to nothing would make the shadow infinitely large; it stays as it was instead.
  if (rateScale == 0) {
    PlaceAt(0);
    return;
  }
  PlaceAt(eShadow.disPosShadow * rateScale / scaleMax);
  // Scaling from the cached size keeps repeated calls from compounding: rateScale 0.5 of scaleMax
  // 1 gives twice scaleDefault every time.
  if (eShadow.traShadow) eShadow.traShadow->transform.localScale = scaleDefault * (scaleMax / rateScale);
}
