#pragma once
// A map button of the map screen. So far only its branch-mark event, which the scene teardown
// clears.
#include "engine/events.h"

class MapToSelect {
 public:
  /// Fired when a map button shrinks the enlarged star panels (branch-map buttons hide their mark).
  static engine::Event<> deleOffSprPlayMapBranch;
};
