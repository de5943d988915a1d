/*
 * Converts between a stored calendar time and a number of seconds from now, both in the device's
 * local time.
 */
#include "data/stored_time_point.h"

#include <chrono>
#include <ctime>

#include "app/services/time_in_game.h"

long long StoredTimePoint::SecondsLeft(const std::string& id) {
  const IntityTime f = TimeInGame::GetIntityTimeStatic(id);
  if (f.year <= 0) return 0;  // never set, or cleared to zero time
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so March 2025 becomes 125 and 2.
  t.tm_year = f.year - 1900;
  t.tm_mon = f.month - 1;
  t.tm_mday = f.date;
  t.tm_hour = f.hour;
  t.tm_min = f.minute;
  t.tm_sec = f.second;
  // Lets mktime decide whether daylight saving applies.
  t.tm_isdst = -1;
  const std::time_t end = std::mktime(&t);
  if (end == static_cast<std::time_t>(-1)) return 0;
  const std::time_t now = std::chrono::system_clock::to_time_t(DeviceClock::Now());
  const long long left = static_cast<long long>(end) - static_cast<long long>(now);
  return left > 0 ? left : 0;
}

void StoredTimePoint::WriteFromNow(const std::string& id, long long seconds) {
  TimeInGame::SetTimeTarget(id, DeviceClock::LocalFields(DeviceClock::Now() + std::chrono::seconds(seconds)));
}
