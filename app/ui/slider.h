#pragma once
// A value slider: a knob the player drags along a straight track, giving a value from minValue
// (knob at the track's start) to maxValue (at its end); the volume boards use 0 to 1.
//
// The track is the slider object's local x axis, from trackStart to trackEnd (local units). A
// press that lands on the slider's own 2D collider or on the knob's grabs the knob: from that
// frame until the release the knob follows the pointer along the track, held inside it, and every
// change of the value is reported through onValueChanged. A press elsewhere never moves it.
// Main thread only.
#include "engine/events.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"

class Slider : public engine::Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  /// Local x of the knob at minValue and at maxValue (scene data).
  float trackStart = -1;
  float trackEnd = 1;
  /// The knob, a child of the slider object; its local x shows the value.
  engine::Ref<engine::GameObject> handle;
  /// The camera that shows the slider; when unset, the camera drawing the slider's layer on top.
  engine::Ref<engine::Camera> cameraA;
  /// Called with the new value whenever a drag or SetValue changes it.
  engine::Event<float> onValueChanged;

  float value() const { return current; }
  /// Sets the value (held between minValue and maxValue), moves the knob, and reports a change.
  void SetValue(float v);
  /// The same without reporting: for a board showing a stored value.
  void SetValueWithoutNotify(float v);
  /// True from the press that grabbed the knob until its release.
  bool IsDragging() const { return dragging; }

  void Start() override;
  void Update() override;

 private:
  float Clamp(float v) const;
  void PlaceHandle();
  engine::Camera* Cam() const;
  bool PressIsOnSlider(const engine::Vector3& world) const;
  float ValueAt(const engine::Vector3& world) const;

  float current = 0;
  bool dragging = false;
};
