#pragma once
// Clears the scene-bound statics when its scene is unloaded, so that handlers of destroyed
// objects are never called and lists of destroyed objects are never walked in the next scene.
//
// The frame clears its own (the language-change event); each game folder registers what it
// clears, from a namespace-scope object in its frame_hooks.cpp:
//   namespace { const SceneTeardown kTeardown("battle", &ClearSceneStatics); }
// The game library is linked whole (see CMakeLists.txt), so every such object is built before
// main even though nothing refers to it.
#include "engine/object.h"

/// Placed in the scenes; acts only when its object is destroyed with its scene. The currency
/// store's money-change event is not cleared here.
class WhenReLoadScene : public engine::Component {
 public:
  void OnDestroy() override;
};

class SceneTeardown {
 public:
  using Fn = void (*)();
  /// Registers fn under name (a literal: it is kept, not copied); the teardown runs the registered
  /// functions in the order of their names. A second registration under the same name replaces
  /// the first. Static initialisation or the main thread only.
  SceneTeardown(const char* name, Fn fn);
};
