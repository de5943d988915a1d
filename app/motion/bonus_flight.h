#pragma once
// The shower of small icons that flies from a reward to the counter it fills (Quarn, exp). Runs in
// real time, so a paused game does not stop it; icons are pooled under the "All Seed" holder.
#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace BE {

/// Flies one icon: along a Bezier through a middle point, then straight at the end until there.
class EffectMove : public engine::Component {
 public:
  std::function<void()> onEnd;  // run when the icon arrives

  /// Starts the flight toward `end` (followed while it moves) through `middle`; `speed` is path
  /// points per frame of the curve (whole part; below 1 flies as 1) and 5 x speed world units per second
  /// on the straight part.
  void Move(const engine::Vector3& middle, const engine::Ref<engine::GameObject>& end, float speed);

 private:
  engine::Routine Flight(engine::Vector3 middle, engine::Ref<engine::GameObject> end, float speed);
  engine::RoutineHandle corFlight;
};

class BonusEffect : public engine::Component {
 public:
  /// The two ends of a range a value is drawn from uniformly.
  struct DualValue {
    float value1 = 0;
    float value2 = 0;
    float Draw() const;
  };

  float radius = 1;     // distance of the curve's middle point from an icon's start
  int countSeed = 50;   // icons per shower
  DualValue speedSeed;  // an icon's speed (scene data, 1 or more)
  DualValue size;       // an icon's uniform scale (scene data)
  std::function<void()> onEnd;
  std::vector<engine::Ref<engine::GameObject>> listSeed;  // the icons made so far
  engine::Ref<engine::GameObject> allSeed;                // their holder

  /// The shower in use: the latest one to wake.
  static engine::Ref<BonusEffect> Instance;
  static void ResetRunState() { Instance.Reset(); }

  /// Stores onEnd and starts a burst from start to target with the icon sprite; without a
  /// registered shower nothing happens and onEnd never runs. onEnd runs once per arriving icon.
  static void ShowStatic(const engine::Ref<engine::GameObject>& start, const engine::Ref<engine::GameObject>& target,
                         const std::string& icon, std::function<void()> onEndArg);
  /// A burst of countSeed icons, one per frame, without changing onEnd.
  void Show(const engine::Ref<engine::GameObject>& start, const engine::Ref<engine::GameObject>& target,
            const std::string& icon);

  void Awake() override;

 private:
  engine::Routine Burst(engine::Ref<engine::GameObject> start, engine::Ref<engine::GameObject> target,
                        std::string icon);
  engine::GameObject* FreeSeed();
};

}  // namespace BE
