#pragma once
// The per-item part of a placed battle item. The items themselves are not in the battle yet; the
// enemies only test whether a touching shape (or its parent) carries this part, to tell an item's
// slowing area from a cannon's. The stock operation is what a victory uses to grant items.
#include "engine/object.h"

class Sub_Item : public engine::Component {
 public:
  /// Adds `count` to the stored owned stock of the item ("NumberItemThis" + index); no clamping.
  static void AddItem(int indexItem, int count);
};
