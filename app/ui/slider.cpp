/*
 * Turns a pointer drag along a track into a value and back into a knob position. Update picks the
 * grab on a press, then sends the pointer through ValueAt and SetValue, which clamps, places the
 * knob and reports.
 */
#include "app/ui/slider.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/physics.h"

void Slider::Start() { PlaceHandle(); }

float Slider::Clamp(float v) const {
  // The ends may be given in reverse order; std::clamp needs the lower one first.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  return std::clamp(v, lo, hi);
}

void Slider::SetValueWithoutNotify(float v) {
  current = Clamp(v);
  PlaceHandle();
}

void Slider::SetValue(float v) {
  const float before = current;
  SetValueWithoutNotify(v);
  // Compared after clamping, so asking for 2 when already at a maximum of 1 reports nothing.
  if (current != before) onValueChanged.Invoke(current);
}

void Slider::PlaceHandle() {
  engine::GameObject* knob = handle.Get();
  if (!knob) return;
  const float span = maxValue - minValue;
  // With values 0 to 1 and a track from -1 to 1, 0.25 puts the knob at -0.5.
  const float t = span == 0 ? 0 : (current - minValue) / span;
  knob->transform.localPosition.x = trackStart + (trackEnd - trackStart) * t;
}

engine::Camera* Slider::Cam() const {
  if (engine::Camera* c = cameraA.Get()) return c;
  if (engine::Camera* c = engine::Camera::ForLayer(gameObject->layer)) return c;
  return engine::Camera::main();
}

bool Slider::PressIsOnSlider(const engine::Vector3& world) const {
  engine::Collider2D* hit = engine::Physics2D::PickAtPoint(engine::Vector2(world), ~0);
  if (!hit) return false;
  return hit->gameObject == gameObject || (handle && hit->gameObject == handle.Get());
}

float Slider::ValueAt(const engine::Vector3& world) const {
  const float x = transform().InverseTransformPoint(world).x;
  const float length = trackEnd - trackStart;
  const float t = length == 0 ? 0 : std::clamp((x - trackStart) / length, 0.0f, 1.0f);
  return minValue + (maxValue - minValue) * t;
}

void Slider::Update() {
  engine::Camera* cam = Cam();
  if (!cam) return;
  const engine::Vector3 world = cam->ScreenToWorldPoint(engine::Input::mousePosition());
  if (engine::Input::GetMouseButtonDown(0)) dragging = PressIsOnSlider(world);
  if (!dragging) return;
  // Set before the release check, so the release frame's pointer still counts.
  SetValue(ValueAt(world));
  if (!engine::Input::GetMouseButton(0)) dragging = false;
}
