#pragma once
// What a dropped item does on the map: the bomb, the sweeping areas and the air strike. Their
// behaviour is not built yet: appearing leaves the item standing where it was dropped.
#include "engine/math.h"
#include "engine/object.h"

class Item2 : public engine::Component {
 public:
  virtual void Appear(const engine::Vector3& /*pos*/) {}
};

class Item3_5 : public engine::Component {
 public:
  virtual void Appear() {}
};

class Item4 : public engine::Component {
 public:
  /// true on the free air strike (item 112).
  bool isItemFree = false;
  virtual void Appear(const engine::Vector3& /*posStrike*/) {}
};
