#pragma once
// The input-event object: the scene object that routes pointer input to the scene. The platform
// uses one at a time (`current`): the first that is enabled, or the next enabled one once it goes.
#include <vector>

#include "engine/object.h"

namespace engine {

class EventSystem : public Component {
 public:
  /// The input-event object in use, or nullptr.
  static EventSystem* current();
  /// Every input-event object that exists, active or not, in creation order.
  static std::vector<EventSystem*> All();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace engine
