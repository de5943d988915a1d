#pragma once
// Floating notices: short lines of text shown in the middle of the view that drift up, one slot
// per newer notice. A scene that shows notices holds one PopNoticeManager with a pool of notice
// objects made from a prefab; any button can pop a fixed text through ButtonPopNotice. Also the
// shared re-check period of the menus' and the battle's notice marks. Main thread only.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/routine.h"

/// The period with which the notice marks re-check their state.
class Optimal {
 public:
  /// Seconds of game time between two checks of a mark.
  static inline float timeOptimal = 0.5f;
};

/// On each notice object: its text and its slot movement.
class PopNoticeItem : public engine::Component {
 public:
  engine::Ref<engine::TextRenderer> noticeText;

  void SetNotice(const std::string& notice);
  /// Stops the notice's routines and moves it, at most 5 world units per second of real time,
  /// toward height `index` (world units), keeping its x and z.
  void SetSmoothIndex(int index);
  /// Hides the notice, which returns it to the pool. Called by name by the notice prefab's
  /// animation once the notice has been shown.
  void Off();

  PopNoticeItem();

 private:
  engine::Routine MoveToSlot(float y);
};

class PopNoticeManager : public engine::Component {
 public:
  /// The manager that woke last.
  static engine::Ref<PopNoticeManager> Instance;
  /// The centre of the view; notices appear at its x and y.
  engine::Ref<engine::GameObject> cameraView;
  /// Shown notices, newest first, in the order they were last shown.
  std::vector<engine::Ref<PopNoticeItem>> noticeItemPoping;
  /// The prefab of one notice (its root carries a PopNoticeItem).
  std::string noticeItemSource;
  /// Every notice object made, in the order made.
  std::vector<engine::Ref<PopNoticeItem>> noticeItems;

  /// Shows the notice through Instance; nothing without a manager.
  static void PopNotice(const std::string& notice);
  /// Shows the notice: a pooled (or new) notice at the view's centre, the shown ones pushed a
  /// slot up (slots 1, 2, then 3 for all older ones).
  void Pop(const std::string& notice);

  void Awake() override;
  static void ResetRunState();

 private:
  PopNoticeItem* TakeFromPool();
};

/// Pops its fixed text; bound to buttons in the scene ("PopText").
class ButtonPopNotice : public engine::Component {
 public:
  std::string textNotice;
  void PopText();
  ButtonPopNotice();
};
