#pragma once
// Exact calendar arithmetic on named time points (TimeInGame's stored form), for the VIP period
// that the cloud backup carries as whole days. TimeInGame adds and subtracts field by field with
// one carry per field, which is not exact over months; these go through the calendar instead.
// Main thread only.
#include <string>

class StoredTimePoint {
 public:
  /// Whole seconds from now (DeviceClock) until the point stored under `id`, its fields read
  /// through the calendar (an hour of 54 is two days and 6 hours on); 0 when the point has passed
  /// or was never set.
  static long long SecondsLeft(const std::string& id);
  /// Stores now + `seconds` under `id` as a calendar time (every field in its usual range).
  static void WriteFromNow(const std::string& id, long long seconds);
};
