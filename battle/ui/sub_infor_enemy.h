#pragma once
// The enemy information strip's facade. The strip itself (one icon per kind with its count) is
// not in the battle scene yet: every call does nothing and the strip lists no kind.
#include <vector>

#include "battle/scriptable_map_brakmoor.h"
#include "engine/handle.h"
#include "engine/object.h"

/// One icon of the strip: an enemy kind and how many of it are still to come or alive.
class InforEnemy : public engine::Component {
 public:
  int numberEnemy = 0;
};

class Sub_InforEnemy {
 public:
  /// A wave begins.
  static void WhenNextWaveStatic() {}
  /// A wave's groups begin.
  static void ShowEnemyInWaveStatic(const std::vector<ParameterSortEnemy>&) {}
  /// An enemy outside the wave table joins.
  static void AddEnemyWhenPlayStatic(int) {}
  /// An enemy left the live-enemy registry.
  static void WhenEnemyDieStatic(engine::GameObject*) {}
  /// The icons shown, in the order they joined.
  static const std::vector<engine::Ref<InforEnemy>>& GetLisInfoEnemyOn() {
    static const std::vector<engine::Ref<InforEnemy>> none;
    return none;
  }
};
