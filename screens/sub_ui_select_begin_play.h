#pragma once
// The pre-battle selection board. So far only its appear event, which the scene teardown clears.
#include "engine/events.h"

class Sub_UISelectBeginPlay {
 public:
  /// Fired when the pre-battle board has opened.
  static engine::Event<> deleWhenAppear;
};
