#pragma once
// Named time points in their stored form: six local ints, "year", "month", "date", "hour",
// "minute" and "second" followed by the time id (an absent key reads 0; all zero = a point that
// has passed or was never set). Times are the device's local clock. Main thread only.
#include <array>
#include <string>

class StoredTimePoint {
 public:
  /// year, month (1-12), date, hour, minute, second.
  using Fields = std::array<int, 6>;

  static Fields Read(const std::string& id);
  static void Write(const std::string& id, const Fields& fields);
  /// The local clock now.
  static Fields Now();

  /// Whole seconds from now until the point, its fields read through the calendar (an hour of 54
  /// is two days and 6 hours on); 0 when the point has passed or was never set.
  static long long SecondsLeft(const std::string& id);
  /// Stores now + `seconds` as a calendar time (fields in their usual ranges).
  static void WriteFromNow(const std::string& id, long long seconds);
  /// Stores the coming local midnight (tomorrow at 00:00:00).
  static void WriteNextMidnight(const std::string& id);

  /// Today's local date "d/M/yyyy" without leading zeros (5 March 2024 gives "5/3/2024").
  static std::string TodayText();
};
