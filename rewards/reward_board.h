#pragma once
// What every reward board of the map screen does to open and close: opening shows the board,
// pushes its popup kind and slides it from its resting place (below the view) to the middle;
// closing removes its own popup entry, slides it back and hides it once there. A close while one
// runs, or while the board is hidden, is ignored. Main thread only.
#include <functional>

#include "app/flow/control_click_pobup.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

class MoveObjToPos;

class RewardBoard : public engine::Component {
 public:
  /// The board picture that slides (a child of this object, which stays shown).
  engine::Ref<engine::GameObject> objBoard;
  /// Where the board rests while shown (local to this object).
  engine::Vector3 posShown{0, 0, -3};
  /// A close is running.
  bool isOffing = false;

  /// The board is shown (also while it closes).
  bool IsOpen() const;
  /// Shows, pushes `kind` and slides in; `arrived` runs on arrival (may be empty). Nothing while open.
  void OpenBoard(TypePobup kind, std::function<void()> arrived = {});
  /// Removes `kind`'s own entry; with `slide` slides back before hiding, else hides at once.
  void CloseBoard(TypePobup kind, bool slide);

 protected:
  /// Runs after the board is hidden.
  virtual void WhenClosed() {}
  void Awake() override;

 private:
  MoveObjToPos* Slide();
  engine::Vector3 posHidden;
};
