#pragma once
// The map-1 intro ship, as far as the battle camera releases it. The ship itself (its animation,
// the first wave text, switching the markers on) is not built yet: releasing it only marks it on.
#include "engine/handle.h"
#include "engine/object.h"

class SpaceShipMap1 : public engine::Component {
 public:
  /// The intro ship of the battle; empty when the battle has none.
  static inline engine::Ref<SpaceShipMap1> instan;
  /// The ship has been released.
  bool isOnThis = false;
  /// Called when the opening zoom-out reaches the widest view; acts once.
  void SetOnThis() { isOnThis = true; }
  void Awake() override { instan = this; }
  static void ResetRunState() { instan.Reset(); }
};
