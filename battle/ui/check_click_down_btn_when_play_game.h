#pragma once
// The battle's tap dispatcher: a press, and a release within 0.5 of it (in the interface camera's
// world), go to the common button of the object under the pointer, looked for through the
// interface camera first and then the main camera. A tap on nothing releases the selected cannon
// and closes the hero's board; its release also slides the battle bar's item list. While an
// object is being placed or a cannon moved, the placement controller owns the pointer and this
// does nothing. Main thread only.
#include "app/ui/event_button.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"

class CheckClickDownBtnWhenPlayGame : public engine::Component {
 public:
  /// The interface camera.
  engine::Ref<engine::Camera> cameraUI;
  /// The selected cannon is in its change-position mode (written by the cannon panel).
  static inline bool isChangPosCannon = false;
  /// The last press went to an object under the pointer (a button, a marker, a cannon): the
  /// camera's double tap leaves that tap out.
  static inline bool isPressTaken = false;
  /// The last press in the interface camera's world.
  engine::Vector3 posMoseDown;
  /// The cannon remembered by the cannon-switch check.
  engine::Ref<engine::GameObject> objClickOld;

  /// Hands a tap of `type` to the object under the pointer; false when nothing was there.
  bool OnClick(TypeClick type);
  /// Tapping a second cannon after a first clears the selection and the memory.
  void CheckResetChooseCannon(engine::GameObject* objClickNew);
  /// Releases the selected cannon (kept while the tutorial waits for its own tap).
  void ResetChooseCannon();

  void Awake() override;
  void Update() override;
  static void ResetRunState() {
    isChangPosCannon = false;
    isPressTaken = false;
  }

 private:
  engine::Vector3 PointerInUi() const;
};
