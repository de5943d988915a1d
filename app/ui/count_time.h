#pragma once
// The on-screen countdown to a named time point: hours:minutes:seconds, or a day count followed by
// them, refreshed once a second of game time through the widget's TextInObj.
#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "text/text_in_obj.h"

struct IntityTime;

class CountTime : public engine::Component {
 public:
  engine::Ref<TextInObj> texTime;
  /// Day form: hours on a new line after the day count (true) or after " - " (false).
  bool isDayDownTheLine = false;
  engine::RoutineHandle corCountTime;
  engine::RoutineHandle corCountTimeDay;

  /// Writes the text through TextInObj::SetTex.
  void SetStrTime(const std::string& text);
  /// Restarts the plain countdown (h:m:s) to the point stored under idTime; runs
  /// whenFinishCountTime (may be empty) one second after 0:0:0 showed, or at once when the point
  /// has already passed. Nothing while the widget is not shown in the scene.
  void StartCountTime(const std::string& idTime, std::function<void()> whenFinishCountTime);
  /// The same with the day form: Tex::Day() " " days, then the hours.
  void StartCountTimeDay(const std::string& idTime, std::function<void()> whenFinishCountTime);

 private:
  engine::Routine CountDown(std::string idTime, std::function<void()> whenFinish, bool dayForm);
  std::string Text(const IntityTime& left, bool dayForm) const;
};
