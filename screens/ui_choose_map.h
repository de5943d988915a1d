#pragma once
// The map-choice screen's controller, as far as the scene flow needs it: it opens the loading
// door when it wakes. The screen itself (its texts, the start-up counter, the map buttons) is not
// built yet.
#include "app/flow/loading_door.h"
#include "engine/handle.h"
#include "engine/object.h"

class UIChooseMap : public engine::Component {
 public:
  /// The first controller that wakes.
  static inline engine::Ref<UIChooseMap> instan;
  void Awake() override {
    if (!instan) instan = this;
    Sub_DoorLoading::OpenDoorStatic(nullptr);
  }
  static void ResetRunState() { instan.Reset(); }
};
