#pragma once
// Clears the scene-bound statics when its scene is unloaded, so that handlers of destroyed
// objects are never called and lists of destroyed objects are never walked in the next scene.
#include "engine/object.h"

/// Placed in the scenes; acts only when its object is destroyed with its scene. The currency
/// store's money-change event is not cleared here.
class WhenReLoadScene : public engine::Component {
 public:
  void OnDestroy() override;
};
