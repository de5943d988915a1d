#include "data/stored_time_point.h"

#include <ctime>

#include "engine/storage.h"

namespace {

const char* const kNames[6] = {"year", "month", "date", "hour", "minute", "second"};

std::tm ToTm(const StoredTimePoint::Fields& f) {
  std::tm t{};
  t.tm_year = f[0] - 1900;
  t.tm_mon = f[1] - 1;
  t.tm_mday = f[2];
  t.tm_hour = f[3];
  t.tm_min = f[4];
  t.tm_sec = f[5];
  t.tm_isdst = -1;
  return t;
}

StoredTimePoint::Fields FromTm(const std::tm& t) {
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

StoredTimePoint::Fields Local(std::time_t at) {
  std::tm t{};
  localtime_r(&at, &t);
  return FromTm(t);
}

}  // namespace

StoredTimePoint::Fields StoredTimePoint::Read(const std::string& id) {
  Fields f{};
  for (int i = 0; i < 6; ++i) f[i] = engine::Storage::GetInt(kNames[i] + id, 0);
  return f;
}

void StoredTimePoint::Write(const std::string& id, const Fields& fields) {
  for (int i = 0; i < 6; ++i) engine::Storage::SetInt(kNames[i] + id, fields[i]);
}

StoredTimePoint::Fields StoredTimePoint::Now() { return Local(std::time(nullptr)); }

long long StoredTimePoint::SecondsLeft(const std::string& id) {
  Fields f = Read(id);
  if (f[0] <= 0) return 0;  // never set, or cleared to zero time
  std::tm t = ToTm(f);
  std::time_t end = std::mktime(&t);
  if (end == static_cast<std::time_t>(-1)) return 0;
  const long long left = static_cast<long long>(end) - static_cast<long long>(std::time(nullptr));
  return left > 0 ? left : 0;
}

void StoredTimePoint::WriteFromNow(const std::string& id, long long seconds) {
  Write(id, Local(std::time(nullptr) + static_cast<std::time_t>(seconds)));
}

void StoredTimePoint::WriteNextMidnight(const std::string& id) {
  std::tm t = ToTm(Now());
  t.tm_mday += 1;
  t.tm_hour = t.tm_min = t.tm_sec = 0;
  t.tm_isdst = -1;
  std::mktime(&t);
  Write(id, FromTm(t));
}

std::string StoredTimePoint::TodayText() {
  Fields f = Now();
  return std::to_string(f[2]) + "/" + std::to_string(f[1]) + "/" + std::to_string(f[0]);
}
