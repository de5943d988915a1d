#pragma once
// A row of item icons with their counts (the victory board's items won).
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "rewards/intity_gift.h"

/// The icon of a battle item (1 to 8) or a free item (111, 112); none for any other index.
std::optional<std::string> ItemIconSprite(int indexItem);

class UIShowItemCard : public engine::Component {
 public:
  /// The two ends of the row: markers among the row's children (local positions are read). The
  /// icons stand at their midpoint's y and z, centred on its x.
  engine::Ref<engine::GameObject> traPosLeft, traPosRight;
  /// The largest half-spacing between icons (world units, in the row's own space); with k icons
  /// the half-spacing is the markers' distance / (2k), capped by it. Without markers the row is
  /// centred on its own object at this half-spacing.
  float sizeObjGift = 1;
  /// Size of an icon.
  float sizeIcon = 0.9f;
  /// Drawing order of the icons (their counts one above).
  int sortingOrder = 30;
  /// The icons shown, in the order they were added.
  std::vector<IntityObjItem> lisItemDisplay;

  /// Adds one icon of the item with its count (the plain number), then lays the row out again: an
  /// odd count puts the first icon in the middle and the next ones alternately left and right; an
  /// even count puts them at +half, -half, +3 half, -3 half, ... Items 1 to 8 and the free items
  /// 111 and 112 have icons; any other index is logged and skipped.
  void AddToLisItemDisplay(int indexItem, int number);
  /// Hides every icon and empties the row; the hidden icons are used again by later additions.
  void ResetLisDisplay();

 private:
  std::vector<engine::Ref<engine::GameObject>> lisObjIcon;
  std::vector<engine::Ref<engine::GameObject>> lisObjHidden;
  void LayOut();
};
