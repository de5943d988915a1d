#pragma once
// A counting number: its text climbs from one value to another in about stepRun steps, one step
// per frame of running game time, and tells the caller when it shows the total.
#include <functional>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

class TextInObj;

class RunNumber : public engine::Component {
 public:
  /// The text that shows the number (may be absent: the count still runs).
  engine::Ref<TextInObj> texNumber;
  /// The count takes (max − current) / stepRun per step (whole numbers); a gain smaller than
  /// stepRun shows the total at once.
  int stepRun = 20;
  /// The value shown last.
  int numberCurrent = 0;

  /// With current < max and max > 0: shows current, then every 0.001 s of game time (so once per
  /// frame while the game runs) the next step, never past max; at max runs `callBack` (may be
  /// empty). A gain smaller than stepRun shows max and runs `callBack` at once. Otherwise nothing happens and `callBack` is not called. A new count replaces a
  /// running one (whose callback is then never called).
  void Run(int current, int max, std::function<void()> callBack);

 private:
  engine::Routine RunIE(int current, int max, std::function<void()> callBack);
  void Show(int value);
  engine::RoutineHandle corRun;
};
