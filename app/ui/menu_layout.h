#pragma once
// Menu layout helpers: a grid of a list's children whose column count follows the screen, the
// home menu's button looks restored once none of its boards is open, and the re-layout of the
// map-choice menu after its social buttons were hidden. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics.h"

class Event_Button;

/// Lays the children of its object out in a grid, centred on the object's origin, row 0 at the
/// top; then, once per object, sizes the scroll content and its visible bound to the rows.
class GridLayoutManager : public engine::Component {
 public:
  /// Columns; recomputed from the screen's aspect when `flexible`. Below 1 no child is placed.
  int fixedColumnCount = 0;
  /// Rows of the last layout (0 when no child was placed).
  int rowCount = 0;
  engine::Vector2 cellSize;   // world units
  engine::Vector2 spacing;    // between columns (x) and rows (y)
  engine::Vector2 paddingTL;  // left (x) and top (y)
  bool flexible = true;
  engine::Ref<engine::BoxCollider2D> boxContent;  // the scrolled content area
  engine::Ref<engine::BoxCollider2D> fixedBound;  // the visible area it scrolls in
  /// The content and bound have been sized (done once).
  bool anchor = false;

  /// Places every child (in child order) and sizes content and bound the first time.
  void UpdateGridLayout();
  /// The column count of the flexible formula for a screen of that aspect (width / height);
  /// 0 when the cells have no positive step.
  int FlexibleColumnCount(float aspect) const;

  void Start() override;

 private:
  void SizeContent();
};

/// On each board of the home menu: runs its check whenever the board is shown or hidden.
class HomeBoardChecker : public engine::Component {
 public:
  std::function<void()> checkEvent;
  void OnEnable() override;
  void OnDisable() override;
};

/// Gives every home-menu button its full look back once none of the boards is shown.
class HomeCheckOnButtonColor : public engine::Component {
 public:
  std::vector<engine::Ref<Event_Button>> allEventButtons;
  std::vector<engine::Ref<HomeBoardChecker>> allCheckers;

  /// Nothing while any board of allCheckers is active in the hierarchy; otherwise
  /// Event_Button::ForceOnButtonEffect on every button.
  void OnCheck();
  /// Hands OnCheck to every checker.
  void Awake() override;
};

/// Re-lays out the map-choice menu after the social-button hider ran.
class ChooseMapUIAdjust {
 public:
  ChooseMapUIAdjust() = delete;
  /// Moves the shop button (the menu column's child bound to "AppearShop") next to the "ITEMS"
  /// button: into the slot of the nearest hidden button below ITEMS (within 1.5 units of its x),
  /// else right-aligned just under it; then closes the gap at the bottom of the column. The
  /// column is the parent of "Btn_DailyGift". Nothing moves when `scene` is not the loaded scene
  /// or when any of these is missing.
  static void Apply(const std::string& scene, const std::vector<engine::Ref<engine::GameObject>>& hiddenButtons);
  /// The two lowest buttons of the column go one regular step below the third-lowest.
  static void RaiseSmallButtons(engine::GameObject& column, const engine::GameObject* shop);
  /// The world box of a button: its own renderer's, else the union of its active descendants'
  /// renderers, else a 0.5 box around its position.
  static engine::Bounds2D ButtonBounds(const engine::GameObject& button);
};
