#pragma once
// The paged snap scroller of the more-games board and its page dots. The pages are the active
// children of the content; a swipe of at least one world unit (times `intensity`) turns one page,
// the arrows step one page, and the content glides until the chosen page stands at its origin.
// Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "app/flow/control_click_pobup.h"
#include "engine/events.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

namespace scr {
class ScrollView;
}

namespace moreGame {

/// The page dots: one dot per page, made from the prefab `nodeSource` and kept for reuse; the
/// first child of each dot is its current-page marker.
class PageNode : public engine::Component {
 public:
  /// Prefab name of one dot.
  std::string nodeSource;
  std::vector<engine::Ref<engine::GameObject>> nodeObjs;
  std::vector<engine::Ref<engine::GameObject>> nodes;
  /// Distance between dots, world units; the row is centred on this object.
  float spacing = 0.45f;

  /// Hides every dot, then shows `count` of them in a centred row and records their markers.
  void Rebuild(int count);
  /// Shows marker `index` and hides the others.
  void Mark(int index);
};

class ScrollRectSnap : public engine::Component {
 public:
  enum class Type : int { horizontal = 0, vertical = 1 };
  /// A movement of more than this, world units, decides between this scroller and its parent view.
  static constexpr float threshold = 0.15f;
  /// The glide ends, and the content is put on its place exactly, within this distance (world units).
  static constexpr float kArrive = 0.001f;

  Type type = Type::horizontal;
  engine::Ref<engine::GameObject> content;
  float intensity = 1;
  engine::Event<int> onPageSelected;
  int indexCurrent = 0;
  engine::Ref<PageNode> pageNode;
  /// A scroll view around this scroller that takes drags across its axis; may be absent.
  engine::Ref<scr::ScrollView> parent;
  int pointerID = -1;
  engine::Vector3 offset, pushPosition;
  bool parentControl = false;
  bool active = false;
  std::vector<engine::Ref<engine::GameObject>> pages;
  /// Drags start only inside this box (world units, centred on this object).
  engine::Vector2 dragSize{1, 1};
  /// When set, drags start only while this popup is on top of the popup stack.
  std::optional<TypePobup> onlyUnder;

  /// Finds its page dots and its scroll view, then loads the pages.
  void Awake() override;
  void Update() override;

  /// The pages are the content's active children, in child order; the dots follow their count.
  void LoadPages();
  /// Forgets one page (its dot goes with it).
  void RemovePage(engine::GameObject* page);
  /// The number of active pages.
  int pageCount() const;
  /// Shows page i (clamped): fires onPageSelected, marks its dot and glides the content to it.
  void SetPage(int i);
  void Next();
  void Previos();
  /// The index, in `pages`, of the active page `step` places from `current` among the active
  /// pages, clamped to the first and last of them.
  int GetIndex(int current, int step) const;
  /// True while the content glides toward a page.
  bool IsGliding() const { return gliding; }

  ScrollRectSnap();

 private:
  float Axis(const engine::Vector3& v) const { return type == Type::horizontal ? v.x : v.y; }
  float Across(const engine::Vector3& v) const { return type == Type::horizontal ? v.y : v.x; }
  engine::Vector3 PointerWorld() const;
  bool InDragArea(const engine::Vector3& p) const;
  void BeginDrag(const engine::Vector3& p);
  void Drag(const engine::Vector3& p);
  void EndDrag(const engine::Vector3& p);
  void Glide();

  bool dragging = false;
  bool gliding = false;
  engine::Vector3 glideTarget;
  engine::Vector3 lastPointer, lastMove;
};

}  // namespace moreGame
