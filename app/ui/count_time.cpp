/*
 * Counts down in a coroutine that re-reads the time left to a stored point once a second, formats
 * it and writes it to the text widget. The plain and the day form share that coroutine but keep
 * separate handles, so starting one form stops only an earlier run of the same form.
 */
#include "app/ui/count_time.h"

#include "app/services/time_in_game.h"
#include "engine/world.h"
#include "text/tex.h"

void CountTime::SetStrTime(const std::string& text) {
  if (texTime) texTime->SetTex(text);
}

void CountTime::StartCountTime(const std::string& idTime, std::function<void()> whenFinishCountTime) {
  if (!gameObject->ActiveInHierarchy()) return;
  // Without this stop, the old loop would go on writing to the same text and would still run its
  // own finish action.
  corCountTime.Stop();
  corCountTime = StartCoroutine(CountDown(idTime, std::move(whenFinishCountTime), false));
}

void CountTime::StartCountTimeDay(const std::string& idTime, std::function<void()> whenFinishCountTime) {
  if (!gameObject->ActiveInHierarchy()) return;
  corCountTimeDay.Stop();
  corCountTimeDay = StartCoroutine(CountDown(idTime, std::move(whenFinishCountTime), true));
}

std::string CountTime::Text(const IntityTime& left, bool dayForm) const {
  using std::to_string;
  const std::string clock = TimeInGame::ClockText(left.hour, left.minute, left.second);
  if (!dayForm) return clock;
  // A month counts as 30 days: 2 months and 5 days left show as 65.
  return Tex::Day() + " " + to_string(left.date + 30 * left.month) + (isDayDownTheLine ? "\n" : " - ") + clock;
}

engine::Routine CountTime::CountDown(std::string idTime, std::function<void()> whenFinish, bool dayForm) {
  IntityTime left = TimeInGame::GetIntityTimeRemainFromNowStatic(idTime);
  // The end test reads the value shown a tick earlier, so 0:0:0 stays up for one second before
  // the action runs.
  while (TimeInGame::Compare(left, IntityTime()) != 0) {
    left = TimeInGame::GetIntityTimeRemainFromNowStatic(idTime);
    SetStrTime(Text(left, dayForm));
    co_await engine::WaitForSeconds(1);
  }
  if (whenFinish) whenFinish();
}
