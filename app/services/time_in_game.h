#pragma once
// Time points and durations (IntityTime), their storage under a timer id, and the static time
// arithmetic of TimeInGame, all on the device's local clock. Main thread only, except where a
// function says otherwise.
#include <chrono>
#include <functional>
#include <string>

#include "engine/render.h"

enum class TypeGetTime { GetTimeNow = 0, None = 1 };

/// Six signed fields, year first. Used as a calendar point (month 1..12, date from 1) and as a
/// duration (counts: days in `date`, months in `month`, ...). The all-zero record, zero time,
/// means a point that has passed or was never set.
struct IntityTime {
  int year = 0;
  int month = 0;
  int date = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;

  IntityTime() = default;
  IntityTime(int year_, int month_, int date_, int hour_, int minute_, int second_)
      : year(year_), month(month_), date(date_), hour(hour_), minute(minute_), second(second_) {}
  IntityTime(int month_, int date_, int hour_, int minute_, int second_)
      : IntityTime(0, month_, date_, hour_, minute_, second_) {}
  IntityTime(int date_, int hour_, int minute_, int second_) : IntityTime(0, 0, date_, hour_, minute_, second_) {}
  IntityTime(int hour_, int minute_, int second_) : IntityTime(0, 0, 0, hour_, minute_, second_) {}
  IntityTime(int minute_, int second_) : IntityTime(0, 0, 0, 0, minute_, second_) {}
  explicit IntityTime(int second_) : IntityTime(0, 0, 0, 0, 0, second_) {}
  /// The six values, also stored under the timer id.
  IntityTime(const std::string& idTime, int year_, int month_, int date_, int hour_, int minute_, int second_);
  /// The point stored under the timer id (zero time when never stored).
  explicit IntityTime(const std::string& idTime);
  /// GetTimeNow: the current local time; None: zero time.
  explicit IntityTime(TypeGetTime type);

  bool operator==(const IntityTime&) const = default;
};

/// The device's clock. Tests and tools may replace it (before any worker thread reads it).
class DeviceClock {
 public:
  using Source = std::function<std::chrono::system_clock::time_point()>;
  /// The current instant; the system clock unless replaced.
  static std::chrono::system_clock::time_point Now();
  /// Replaces the clock; an empty source restores the system clock.
  static void Set(Source source);
  /// In a developer build, moves the clock forward by the settings "clock.shift.days" and
  /// "clock.shift.hours" (whole numbers, 0 when unset), so the daily and timed rewards can be
  /// tried on later days. Nothing in a release build or without a shift.
  static void UseShiftSetting();
  /// The local calendar time of an instant, in the device's time zone.
  static IntityTime LocalFields(std::chrono::system_clock::time_point instant);
  /// The device's offset from UTC (local minus UTC) at an instant.
  static std::chrono::seconds UtcOffset(std::chrono::system_clock::time_point instant);
};

class TimeInGame {
 public:
  /// The current local time.
  static IntityTime GetTimeNow();
  static IntityTime GetIntityTimeNow();
  /// Today at midnight, local time.
  static IntityTime GetTimeNowThisDay();

  /// The point stored under the id ("year", "month", "date", "hour", "minute", "second" + id).
  static IntityTime GetIntityTimeStatic(const std::string& idTime);
  /// The current time for the id "Now", else the point stored under the id.
  static IntityTime GetIntityTime(const std::string& idTime);
  /// Stores all six keys of the record under the id.
  static void SetTimeTarget(const std::string& idTime, const IntityTime& time);
  static void SetIntityTime(const std::string& idTime, const IntityTime& time);
  static void SetIntityTime(const std::string& idTime, int year, int month, int date, int hour, int minute, int second);
  /// Stores now + duration under the id.
  static void SetTimeTargetPlus(const std::string& idTime, const IntityTime& duration);

  /// now + duration.
  static IntityTime GetResultTimePlusFromNow(const IntityTime& duration);
  static IntityTime GetTimePlus(const IntityTime& point, const IntityTime& duration);
  /// The calendar sum of a point and a duration with every carry: the duration's years and months
  /// first, then its days, hours, minutes and seconds as an exact span (negative fields allowed),
  /// so 68 hours or 100 days land on the exact later moment. The result is a normalised point.
  static IntityTime GetResultTimePlus(const IntityTime& point, const IntityTime& duration);
  static IntityTime GetTimeMinus(const IntityTime& a, const IntityTime& b);
  /// The span from B to A as whole days (in `date`; month and year 0), hours, minutes and seconds;
  /// zero time when A is not later than B (with a log line when it is earlier).
  static IntityTime GetResultTimeAMinusB(const IntityTime& A, const IntityTime& B);

  /// The time left until the named point (zero time once passed). The callback is never called.
  static IntityTime GetIntityTimeRemainFromNowStatic(const std::string& idTime,
                                                     const std::function<void()>& callBack = {});
  static IntityTime GetIntityTimeRemainFromNowStatic(const IntityTime& time,
                                                     const std::function<void()>& callBack = {});
  static IntityTime GetTimeRemainFromNow(const IntityTime& time, const std::function<void()>& callBack = {});

  static int CompareTimeStatic(const IntityTime& t1, const IntityTime& t2);
  /// 1 when t1 is later, -1 earlier, 0 equal, comparing the stored fields year first.
  static int Compare(const IntityTime& t1, const IntityTime& t2);
  /// No field above 0.
  static bool IsTimeZero(const IntityTime& time);
  /// Days of the month in the Gregorian calendar; a month outside 1..12 is logged and counts 30.
  static int GetNumberDayInMonth(int year, int month);

  /// Today as "day/month/year" without leading zeros.
  static std::string GetStrTimeToday();
  /// The record's text form, from its first non-zero field down, the clock fields in two digits
  /// ("05:07", "2 03:00:09", "").
  static std::string GetStrIntityTime(const IntityTime& time);
  /// A countdown's clock, each field in at least two digits: "23:41:06", "00:00:09".
  static std::string ClockText(int hour, int minute, int second);
  /// A clock field in at least two digits: "06", "41", "120".
  static std::string TwoDigits(int value);
  static void ShowIntityTime(engine::TextRenderer& text, const IntityTime& time);
  static void DebugLogIntityTime(const IntityTime& time);

  /// Reads the network time on a new thread and calls back on that thread with the local time
  /// (the device clock when the server cannot be read); with no network, calls back at once on
  /// this thread with zero time. See network_time.h.
  static void GetTimeNowFromGoogle(std::function<void(IntityTime)> callBack);
  /// The body of that thread.
  static void GetTimeThread(std::string url, std::function<void(IntityTime)> callBack);
};
