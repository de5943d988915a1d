// Time points: calendar arithmetic as tables of cases, their six storage keys, the text forms, and
// the countdown display stepped in game time against a device clock that follows the frames.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/services/time_in_game.h"
#include "app/ui/count_time.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/world.h"
#include "rewards/daily_play_data.h"
#include "rewards/sub_daily_play.h"
#include "tests/support/game_fixture.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::World;
using std::chrono::system_clock;

namespace {

// Tests calendar points from plain arithmetic up to the countdown on screen. The arithmetic tests
// run tables of points through TimeInGame and compare them as unpadded text, so a failure prints
// whole dates. The storage test writes points, restarts the app and reads them back against a
// fixed clock. The countdown tests tie the device clock to the engine's unscaled time, so running
// frames is what makes a timer advance. The fixture pins the time zone first and removes its clock
// and log hooks before the base teardown.
std::string Str(const IntityTime& t) {
  return std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.date) + " " +
         std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" + std::to_string(t.second);
}

// The device clock at a UTC calendar time plus the real time run so far, in whole milliseconds.
system_clock::time_point Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  std::tm tm{};
  // std::tm counts years from 1900 and months from 0, so 5 March 2024 is stored as 124, 2, 5.
  // timegm then reads the fields as UTC, whatever the local zone is.
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  return system_clock::from_time_t(timegm(&tm));
}

class TimeTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The expected texts repeat the fields given to Utc(), so the local calendar has to agree with
    // UTC on any machine.
    UseTimeZone("UTC");
  }
  void TearDown() override {
    // The log hook holds a pointer to this fixture; left in place, a later log line would write
    // into a destroyed object.
    DeviceClock::Set({});
    engine::SetLogSink({});
    GameFixture::TearDown();
  }
  // The clock starts at `start` and advances with the frames' real time.
  void ClockFrom(system_clock::time_point start) {
    // start is captured by value because the clock is read long after this call returns. Rounding
    // matters: fifty frames of 0.02 s may add up to slightly less than 1 s, and cutting off the
    // fraction would give 999 ms and a countdown that is one second late.
    DeviceClock::Set(
        [start] { return start + std::chrono::milliseconds(std::llround(engine::Time::unscaledTime * 1000)); });
  }
  void CaptureLog() {
    engine::SetLogSink([this](const std::string& s) { logged.push_back(s); });
  }
  std::vector<std::string> logged;
};

TEST_F(TimeTest, AdditionCarriesIntoEveryField) {
  struct Case {
    const char* what;
    IntityTime point, duration, want;
  };
  // Overflow has to carry upward through real month lengths. 10:00 plus 68 hours is hour 78, that
  // is 3 days and 6 hours. 15 January plus 100 days is day 115, less 31, 28 and 31, which leaves
  // 25 April. One month after 31 January is first 31 February, then 3 March. Negative durations
  // borrow in the same way, and a day minus the current clock time gives the next midnight.
  const Case cases[] = {
      {"new year", {2023, 12, 31, 23, 0, 0}, {0, 0, 1, 0, 0, 0}, {2024, 1, 1, 23, 0, 0}},
      {"into a leap day", {2024, 2, 28, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, {2024, 2, 29, 0, 0, 0}},
      {"no leap day in 2023", {2023, 2, 28, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, {2023, 3, 1, 0, 0, 0}},
      {"no leap day in 2100", {2100, 2, 28, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, {2100, 3, 1, 0, 0, 0}},
      {"the next midnight", {2024, 5, 10, 15, 30, 20}, {0, 0, 1, -15, -30, -20}, {2024, 5, 11, 0, 0, 0}},
      {"the next midnight on new year's eve", {2024, 12, 31, 8, 1, 2}, {0, 0, 1, -8, -1, -2}, {2025, 1, 1, 0, 0, 0}},
      {"68 hours at 10:00", {2024, 3, 5, 10, 0, 0}, {0, 0, 0, 68, 0, 0}, {2024, 3, 8, 6, 0, 0}},
      {"100 days from 15 January", {2023, 1, 15, 0, 0, 0}, {0, 0, 100, 0, 0, 0}, {2023, 4, 25, 0, 0, 0}},
      {"31 days for a VIP", {2024, 1, 20, 12, 0, 0}, {0, 0, 31, 0, 0, 0}, {2024, 2, 20, 12, 0, 0}},
      {"seconds over two minutes", {2024, 1, 1, 0, 59, 50}, {0, 0, 0, 0, 0, 130}, {2024, 1, 1, 1, 2, 0}},
      {"a month first, then the date rolls", {2023, 1, 31, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, {2023, 3, 3, 0, 0, 0}},
      {"months into years", {2024, 11, 30, 0, 0, 0}, {1, 2, 5, 0, 0, 0}, {2026, 2, 4, 0, 0, 0}},
      {"a second back over a leap day", {2024, 3, 1, 0, 0, 0}, {0, 0, 0, 0, 0, -1}, {2024, 2, 29, 23, 59, 59}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both entry points run over the same table, so they cannot drift apart unnoticed.
    EXPECT_EQ(Str(TimeInGame::GetResultTimePlus(c.point, c.duration)), Str(c.want));
    EXPECT_EQ(Str(TimeInGame::GetTimePlus(c.point, c.duration)), Str(c.want));
  }
}

TEST_F(TimeTest, SubtractionGivesTheSpanInDaysOrZero) {
  struct Case {
    const char* what;
    IntityTime a, b, want;
    bool logs;
  };
  // The result is never negative and counts in days, not months. Hour 54 on 5 March means 06:00 on
  // 7 March, so 6 March is 1 day 6 hours before it. Equal points give zero silently, while an
  // earlier first point gives zero and a log line; a point never stored is all zeros and so counts
  // as earlier.
  const Case cases[] = {
      {"1 March minus 28 February", {2023, 3, 1, 0, 0, 0}, {2023, 2, 28, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, false},
      {"the same in a leap year", {2024, 3, 1, 0, 0, 0}, {2024, 2, 28, 0, 0, 0}, {0, 0, 2, 0, 0, 0}, false},
      {"over new year", {2024, 1, 5, 0, 0, 0}, {2023, 12, 20, 0, 0, 0}, {0, 0, 16, 0, 0, 0}, false},
      {"borrows through the clock", {2024, 5, 11, 0, 0, 0}, {2024, 5, 10, 15, 30, 20}, {0, 0, 0, 8, 29, 40}, false},
      {"a hundred days", {2023, 4, 25, 6, 0, 0}, {2023, 1, 15, 0, 0, 0}, {0, 0, 100, 6, 0, 0}, false},
      {"a point stored with hour 54", {2024, 3, 5, 54, 0, 0}, {2024, 3, 6, 0, 0, 0}, {0, 0, 1, 6, 0, 0}, false},
      {"equal points", {2024, 3, 5, 1, 2, 3}, {2024, 3, 5, 1, 2, 3}, {}, false},
      {"an earlier point", {2024, 3, 5, 1, 2, 3}, {2024, 3, 5, 1, 2, 4}, {}, true},
      {"a point never stored", {}, {2024, 3, 5, 1, 2, 4}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The sink only appends, so without this a line logged by one case would be counted for the
    // next.
    logged.clear();
    CaptureLog();
    EXPECT_EQ(Str(TimeInGame::GetResultTimeAMinusB(c.a, c.b)), Str(c.want));
    EXPECT_EQ(Str(TimeInGame::GetTimeMinus(c.a, c.b)), Str(c.want));
    bool sawZeroLine = false;
    for (const auto& l : logged) sawZeroLine = sawZeroLine || l.find("trả về thời gian ZERO") != std::string::npos;
    EXPECT_EQ(sawZeroLine, c.logs);
  }
}

TEST_F(TimeTest, MonthLengthsComparisonAndZero) {
  struct Days {
    int year, month, days;
  };
  const Days days[] = {{2024, 2, 29}, {2023, 2, 28},  {2100, 2, 28},  {2000, 2, 29},
                       {2023, 4, 30}, {2023, 12, 31}, {2023, 13, 30}, {2023, 0, 30}};
  CaptureLog();
  for (const Days& d : days) EXPECT_EQ(TimeInGame::GetNumberDayInMonth(d.year, d.month), d.days) << d.month;
  // One line for each invalid month, 13 and 0; both still get a length of 30 days.
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0], "Thang truyền vào hàm 'GetNumberDayInMonth' bị sai, month: 13");

  EXPECT_EQ(TimeInGame::Compare({2024, 3, 1, 0, 0, 0}, {2024, 2, 29, 23, 59, 59}), 1);
  EXPECT_EQ(TimeInGame::Compare({2024, 2, 1, 0, 0, 0}, {2024, 2, 1, 0, 0, 1}), -1);
  EXPECT_EQ(TimeInGame::CompareTimeStatic({1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}), 0);
  // Fields are compared from the year down without carrying: month 2 is below month 3, so the
  // answer is -1 although day 84 of February 2024 would roll over to 24 April.
  EXPECT_EQ(TimeInGame::Compare({2024, 2, 84, 0, 0, 0}, {2024, 3, 1, 0, 0, 0}), -1);  // raw fields

  EXPECT_TRUE(TimeInGame::IsTimeZero(IntityTime()));
  // Negative fields count as zero too, so a span that went below zero reads as finished.
  EXPECT_TRUE(TimeInGame::IsTimeZero({0, -1, 0, -5, 0, 0}));
  EXPECT_FALSE(TimeInGame::IsTimeZero(IntityTime(1)));
  EXPECT_TRUE(TimeInGame::IsTimeZero(IntityTime(TypeGetTime::None)));
}

TEST_F(TimeTest, TextFormsStartAtTheFirstFieldThatIsNotZeroWithTwoDigitClockFields) {
  struct Case {
    IntityTime t;
    const char* text;
  };
  // Leading zero fields are dropped, but a zero after the first shown field stays: 2 days, 3 hours
  // and 9 seconds keeps its 00 minutes. Date fields are not padded.
  const Case cases[] = {{{0, 0, 0, 0, 5, 7}, "05:07"},
                        {{0, 0, 2, 3, 0, 9}, "2 03:00:09"},
                        {{}, ""},
                        {{2024, 3, 5, 1, 2, 3}, "2024/3/5 01:02:03"},
                        {{0, 1, 2, 3, 4, 5}, "1/2 03:04:05"},
                        {{0, 0, 0, 4, 0, 0}, "04:00:00"},
                        {IntityTime(9), "09"}};
  engine::GameObject* o = World::Get().CreateObject("label");
  auto* text = o->AddComponent<engine::TextRenderer>();
  // One renderer serves all cases, so the empty span must actively wipe the text left by the case
  // before it.
  for (const Case& c : cases) {
    TimeInGame::ShowIntityTime(*text, c.t);
    EXPECT_EQ(text->text, c.text);
  }
  CaptureLog();
  TimeInGame::DebugLogIntityTime({1, 2, 3, 4, 5, 6});
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], "IntityTime -> Year: 1 Month: 2 Date: 3 Hourse: 4 Minus: 5 Second: 6");
}

TEST_F(TimeTest, PointsLiveInSixKeysAndSurviveARestart) {
  DeviceClock::Set([] { return Utc(2024, 3, 5, 15, 30, 20); });
  EXPECT_EQ(Str(TimeInGame::GetTimeNow()), "2024-3-5 15:30:20");
  EXPECT_EQ(Str(TimeInGame::GetTimeNowThisDay()), "2024-3-5 0:0:0");
  EXPECT_EQ(TimeInGame::GetStrTimeToday(), "5/3/2024");
  // Nothing was stored under this id here; it reads the device clock instead.
  EXPECT_EQ(Str(TimeInGame::GetIntityTime("Now")), "2024-3-5 15:30:20");

  // The duration counts from the device's present: 5 March plus 100 days passes 26 days of March,
  // 30 of April and 31 of May, ending on 13 June.
  TimeInGame::SetTimeTargetPlus("idTimeBuyVip", IntityTime(0, 0, 100, 0, 0, 0));
  // Constructing the object is what writes the six keys; the variable itself is not needed
  // afterwards.
  [[maybe_unused]] IntityTime stored("Gift", 2024, 3, 6, 0, 0, 0);  // the storing constructor
  Restart();
  DeviceClock::Set([] { return Utc(2024, 3, 5, 15, 30, 20); });
  // Each key is the field's name followed directly by the id, so renaming either part loses the
  // points players have stored.
  EXPECT_EQ(Int("yearidTimeBuyVip"), 2024);
  EXPECT_EQ(Int("monthidTimeBuyVip"), 6);
  EXPECT_EQ(Int("dateidTimeBuyVip"), 13);
  EXPECT_EQ(Int("houridTimeBuyVip"), 15);
  EXPECT_EQ(Int("minuteidTimeBuyVip"), 30);
  EXPECT_EQ(Int("secondidTimeBuyVip"), 20);
  EXPECT_EQ(Str(IntityTime(std::string("Gift"))), "2024-3-6 0:0:0");
  EXPECT_EQ(Str(TimeInGame::GetIntityTimeRemainFromNowStatic("Gift")), "0-0-0 8:29:40");
  EXPECT_EQ(Str(TimeInGame::GetIntityTimeRemainFromNowStatic("idTimeBuyVip")), "0-0-100 0:0:0");
  EXPECT_EQ(Str(TimeInGame::GetIntityTimeRemainFromNowStatic("neverStored")), "0-0-0 0:0:0");

  TimeInGame::SetIntityTime("Gift", IntityTime());  // a finished timer is cleared to zero time
  EXPECT_TRUE(TimeInGame::IsTimeZero(TimeInGame::GetIntityTimeStatic("Gift")));
}

// ---- The countdown display -------------------------------------------------------------------

class CountTimeTest : public TimeTest {
 protected:
  void SetUp() override {
    TimeTest::SetUp();
    // The text component is assigned before the batch closes, so the timer is fully wired by then.
    World::Get().BeginBatch();
    widget = World::Get().CreateObject("timer");
    text = widget->AddComponent<engine::TextRenderer>();
    auto* tex = widget->AddComponent<TextInObj>();
    count = widget->AddComponent<CountTime>();
    count->texTime = tex;
    World::Get().EndBatch();
    ClockFrom(Utc(2023, 1, 10, 0, 0, 0));
  }
  engine::GameObject* widget = nullptr;
  engine::TextRenderer* text = nullptr;
  CountTime* count = nullptr;
};

TEST_F(CountTimeTest, CountsDownOnceASecondAndRunsTheActionAfterZeroShowed) {
  TimeInGame::SetTimeTarget("offer", {2023, 1, 10, 0, 0, 3});
  int done = 0;
  count->StartCountTime("offer", [&] { ++done; });
  std::vector<std::string> shown{text->text};
  for (int second = 1; second <= 3; ++second) {
    // At 50 frames a second the text may change on the fiftieth frame and no sooner, which catches
    // both early and late ticks.
    RunFrames(49);
    EXPECT_EQ(text->text, shown.back());
    RunFrames(1);
    shown.push_back(text->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01", "00:00:00"}));
  // Zero stays on screen for a full second, so a timer of 3 s runs its action after 200 frames,
  // not 150.
  RunFrames(49);
  EXPECT_EQ(done, 0);
  RunFrames(1);
  EXPECT_EQ(done, 1);
  RunFrames(100);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(text->text, "00:00:00");
}

TEST_F(CountTimeTest, PlainAndDayForms) {
  TimeInGame::SetTimeTarget("vip", {2023, 3, 13, 4, 5, 6});   // 62 days, 4:05:06 ahead
  TimeInGame::SetTimeTarget("gift", {2023, 1, 11, 2, 0, 0});  // 1 day 2 hours ahead
  count->StartCountTime("gift", nullptr);
  EXPECT_EQ(text->text, "02:00:00");  // the plain form leaves the days out
  // The day form starts on the same component, so the plain countdown is ended first.
  count->corCountTime.Stop();
  count->StartCountTimeDay("vip", nullptr);
  EXPECT_EQ(text->text, "Day 62 - 04:05:06");
  // The flag takes effect at the next tick, with no restart: a line break replaces the dash.
  count->isDayDownTheLine = true;
  RunFrames(50);
  EXPECT_EQ(text->text, "Day 62\n04:05:05");
}

TEST_F(CountTimeTest, EveryCountdownShowsTwoDigitsPerClockField) {
  // The starter pack's countdown, 23 h 41 min 6 s before its end.
  TimeInGame::SetTimeTarget("idBeginPack", {2023, 1, 10, 23, 41, 6});
  count->StartCountTime("idBeginPack", nullptr);
  EXPECT_EQ(text->text, "23:41:06");
  // Seven seconds from 23:41:06 must borrow from the minutes.
  RunFrames(50 * 7);
  EXPECT_EQ(text->text, "23:40:59");
  // The week of the daily and weekly play gifts: days, then hours and minutes.
  TimeInGame::SetTimeTarget(DailyPlay_Data::strIDWeekPlay, {2023, 1, 13, 5, 7, 30});
  engine::GameObject* board = World::Get().CreateObject("BoardDailyPlay");
  auto* week = board->AddComponent<DailyPlay_UIBoard>();
  board->AddComponent<engine::TextRenderer>();
  week->texTimeWeek = board->AddComponent<TextInObj>();
  // The 350 frames above moved the clock on by 7 s, so 3 days 05:07:23 remain; this form leaves
  // the seconds out.
  week->DisplayBoard();
  EXPECT_EQ(week->texTimeWeek->GetTex(), "3 " + Tex::Day() + " 05:07");
}

TEST_F(CountTimeTest, HiddenWidgetsAndRestarts) {
  TimeInGame::SetTimeTarget("a", {2023, 1, 10, 0, 1, 0});
  TimeInGame::SetTimeTarget("b", {2023, 1, 10, 0, 2, 0});
  widget->SetActive(false);
  int doneA = 0;
  // A start on a hidden widget is dropped, not postponed: showing the widget later brings neither
  // text nor action.
  count->StartCountTime("a", [&] { ++doneA; });
  widget->SetActive(true);
  EXPECT_EQ(text->text, "");

  count->StartCountTime("a", [&] { ++doneA; });
  count->StartCountTime("b", nullptr);  // replaces the first
  EXPECT_EQ(text->text, "00:02:00");
  RunFrames(50);
  EXPECT_EQ(text->text, "00:01:59");

  widget->SetActive(false);  // hiding ends it for good
  widget->SetActive(true);
  // A countdown still alive would have reached 00:01:57 by now.
  RunFrames(100);
  EXPECT_EQ(text->text, "00:01:59");
  EXPECT_EQ(doneA, 0);

  // A point already passed: the action runs at once and the text stays.
  count->StartCountTime("neverStored", [&] { ++doneA; });
  // This also proves that the two earlier starts with the same callback, one ignored and one
  // replaced, never ran it.
  EXPECT_EQ(doneA, 1);
  EXPECT_EQ(text->text, "00:01:59");
  count->SetStrTime("FREE");
  EXPECT_EQ(text->text, "FREE");
}

}  // namespace
