/*
 * Converts calendar records to a plain count of seconds and back, so sums and differences carry
 * correctly across months and leap years. The current time comes from one replaceable clock
 * source, is split into local calendar fields, and then passes through the same record type that
 * is stored, added, subtracted, compared and printed. A timer is saved as an absolute local
 * deadline in six integer keys; its countdown is worked out on each request by subtracting the
 * present from it. The clock source is the one piece of shared state held here, and a mutex guards
 * it.
 */
#include "app/services/time_in_game.h"

#include <cstdint>
#include <ctime>
#include <mutex>

#include "engine/log.h"
#include "engine/settings.h"
#include "engine/storage.h"

using std::chrono::system_clock;

namespace {

// ---- Calendar serials: seconds since 1970-01-01 00:00:00 of the proleptic Gregorian calendar ----

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1970-01-01 to y-m-d (m in 1..12).
std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
  // Counts years from 1 March, so January and February belong to the previous year and the leap
  // day falls at the very end. For 2024-02-29: y = 2023, yoe = 23, doy = 365, doe = 8765, and the
  // result is day 19782.
  y -= m <= 2;
  std::int64_t era = FloorDiv(y, 400);
  std::int64_t yoe = y - era * 400;
  // With March as month 0, (153 * month + 2) / 5 gives the days before that month: 0, 31, 61 and
  // so on, with no table.
  std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 is the number of days in 400 Gregorian years; 719468 is the distance from 0000-03-01 to
  // 1970-01-01.
  return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil; the two must use the same March-based year and the same 719468
// offset.
void CivilFromDays(std::int64_t z, std::int64_t& y, std::int64_t& m, std::int64_t& d) {
  z += 719468;
  std::int64_t era = FloorDiv(z, 146097);
  std::int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last term matters on the final day of an
  // era only: doe = 146096 would otherwise give year 400 instead of 399.
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp + (mp < 10 ? 3 : -9);
  y = yoe + era * 400 + (m <= 2);
}

// Any record as an instant: fields out of range roll over into the next larger one, so a stored
// "hour 54" or "date 84 of February" reads as the moment it stands for.
std::int64_t ToSerial(std::int64_t year, std::int64_t month, std::int64_t date, std::int64_t hour, std::int64_t minute,
                      std::int64_t second) {
  // Brings the month into 1..12 and moves the year along: month 14 of 2024 becomes February 2025,
  // and month 0 becomes December of the year before.
  year += FloorDiv(month - 1, 12);
  month = month - 1 - FloorDiv(month - 1, 12) * 12 + 1;
  std::int64_t days = DaysFromCivil(year, month, 1) + (date - 1);
  return days * 86400 + hour * 3600 + minute * 60 + second;
}

// Widens the int fields to 64 bits before they are multiplied. The all-zero record lands on 30
// November of year -1, so it lies before any present-day time.
std::int64_t ToSerial(const IntityTime& t) { return ToSerial(t.year, t.month, t.date, t.hour, t.minute, t.second); }

IntityTime FromSerial(std::int64_t s) {
  // Floor division keeps the rest within 0..86399 for instants before 1970 too: -1 gives day -1
  // and 86399 seconds, which is 1969-12-31 23:59:59.
  std::int64_t days = FloorDiv(s, 86400);
  std::int64_t rest = s - days * 86400;
  std::int64_t y = 0, m = 0, d = 0;
  CivilFromDays(days, y, m, d);
  return IntityTime(static_cast<int>(y), static_cast<int>(m), static_cast<int>(d), static_cast<int>(rest / 3600),
                    static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
}

// ---- The device clock ---------------------------------------------------------------------------

std::mutex& ClockMutex() {
  static std::mutex m;
  return m;
}

// Starts empty, which stands for the system clock. Hold ClockMutex for as long as the returned
// reference is used.
DeviceClock::Source& ClockSource() {
  static DeviceClock::Source source;
  return source;
}

std::string Key(const char* field, const std::string& id) { return field + id; }

}  // namespace

system_clock::time_point DeviceClock::Now() {
  DeviceClock::Source source;
  {
    std::lock_guard<std::mutex> lock(ClockMutex());
    // The source is copied under the lock and called after its release, so a source that itself
    // calls Now or Set does not deadlock on this non-recursive mutex.
    source = ClockSource();
  }
  return source ? source() : system_clock::now();
}

void DeviceClock::Set(Source source) {
  std::lock_guard<std::mutex> lock(ClockMutex());
  ClockSource() = std::move(source);
}

void DeviceClock::UseShiftSetting() {
#if GAME_DEVELOPER_BUILD
  const long long hours =
      24LL * engine::Settings::GetInt("clock.shift.days", 0) + engine::Settings::GetInt("clock.shift.hours", 0);
  // A zero total returns early and leaves a source installed through Set in place.
  if (hours == 0) return;
  engine::Log("the clock runs " + std::to_string(hours) + " hours ahead (clock.shift setting)");
  const auto shift = std::chrono::hours(hours);
  // Reads the system clock directly: calling Now here would re-enter this same source without end.
  // It also means a second call replaces the shift rather than adding to it.
  Set([shift] { return system_clock::now() + shift; });
#endif
}

IntityTime DeviceClock::LocalFields(system_clock::time_point instant) {
  std::time_t t = system_clock::to_time_t(instant);
  std::tm tm{};
  // localtime_r fills the caller's own buffer, unlike localtime with its shared one, so calls from
  // several threads don't overwrite each other's result.
  localtime_r(&t, &tm);
  return IntityTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

std::chrono::seconds DeviceClock::UtcOffset(system_clock::time_point instant) {
  std::time_t t = system_clock::to_time_t(instant);
  std::tm tm{};
  localtime_r(&t, &tm);
  // The offset includes daylight saving at that instant, so it can differ between two instants in
  // the same zone. UTC+7 gives 25200.
  return std::chrono::seconds(tm.tm_gmtoff);
}

// ---- IntityTime -------------------------------------------------------------------------------

IntityTime::IntityTime(const std::string& idTime, int year_, int month_, int date_, int hour_, int minute_, int second_)
    : IntityTime(year_, month_, date_, hour_, minute_, second_) {
  // The delegated constructor has already filled all six fields when this stores them.
  TimeInGame::SetTimeTarget(idTime, *this);
}

IntityTime::IntityTime(const std::string& idTime) : IntityTime(TimeInGame::GetIntityTimeStatic(idTime)) {}

IntityTime::IntityTime(TypeGetTime type) {
  if (type == TypeGetTime::GetTimeNow) *this = TimeInGame::GetTimeNow();
}

// ---- TimeInGame -------------------------------------------------------------------------------

IntityTime TimeInGame::GetTimeNow() { return DeviceClock::LocalFields(DeviceClock::Now()); }
IntityTime TimeInGame::GetIntityTimeNow() { return GetTimeNow(); }

IntityTime TimeInGame::GetTimeNowThisDay() {
  // Reads the clock once and clears the time of day, so all the date fields belong to the same day
  // even around midnight.
  IntityTime t = GetTimeNow();
  t.hour = t.minute = t.second = 0;
  return t;
}

IntityTime TimeInGame::GetIntityTimeStatic(const std::string& idTime) {
  using engine::Storage;
  return IntityTime(Storage::GetInt(Key("year", idTime)), Storage::GetInt(Key("month", idTime)),
                    Storage::GetInt(Key("date", idTime)), Storage::GetInt(Key("hour", idTime)),
                    Storage::GetInt(Key("minute", idTime)), Storage::GetInt(Key("second", idTime)));
}

IntityTime TimeInGame::GetIntityTime(const std::string& idTime) {
  // "Now" is reserved: a point stored under that id can be read back through GetIntityTimeStatic
  // only.
  return idTime == "Now" ? GetTimeNow() : GetIntityTimeStatic(idTime);
}

void TimeInGame::SetTimeTarget(const std::string& idTime, const IntityTime& time) {
  using engine::Storage;
  // Six keys, one commit: a time point read after a kill is the old one or the new one, never a mix.
  Storage::Transaction save;
  // Fields are written as given, without normalising, and GetIntityTimeStatic returns them the
  // same way.
  Storage::SetInt(Key("year", idTime), time.year);
  Storage::SetInt(Key("month", idTime), time.month);
  Storage::SetInt(Key("date", idTime), time.date);
  Storage::SetInt(Key("hour", idTime), time.hour);
  Storage::SetInt(Key("minute", idTime), time.minute);
  Storage::SetInt(Key("second", idTime), time.second);
}

void TimeInGame::SetIntityTime(const std::string& idTime, const IntityTime& time) { SetTimeTarget(idTime, time); }

void TimeInGame::SetIntityTime(const std::string& idTime, int year, int month, int date, int hour, int minute,
                               int second) {
  SetTimeTarget(idTime, IntityTime(year, month, date, hour, minute, second));
}

void TimeInGame::SetTimeTargetPlus(const std::string& idTime, const IntityTime& duration) {
  SetTimeTarget(idTime, GetResultTimePlus(GetTimeNow(), duration));
}

IntityTime TimeInGame::GetResultTimePlusFromNow(const IntityTime& duration) {
  return GetResultTimePlus(GetTimeNow(), duration);
}

IntityTime TimeInGame::GetTimePlus(const IntityTime& point, const IntityTime& duration) {
  return GetResultTimePlus(point, duration);
}

// `a` has to be a calendar point, since month 0 and date 0 count backwards from January and from
// the 1st; two plain durations don't add up here. Example: 2024-01-30 22:00 plus 68 hours makes
// hour 90, which becomes 2024-02-02 18:00.
IntityTime TimeInGame::GetResultTimePlus(const IntityTime& a, const IntityTime& b) {
  // Years and months move the calendar month first; a date beyond that month's length then rolls
  // into the next month (31 January + 1 month is 3 March, or 2 March in a leap year).
  std::int64_t s =
      ToSerial(std::int64_t{a.year} + b.year, std::int64_t{a.month} + b.month, std::int64_t{a.date} + b.date,
               std::int64_t{a.hour} + b.hour, std::int64_t{a.minute} + b.minute, std::int64_t{a.second} + b.second);
  return FromSerial(s);
}

IntityTime TimeInGame::GetTimeMinus(const IntityTime& a, const IntityTime& b) { return GetResultTimeAMinusB(a, b); }

IntityTime TimeInGame::GetResultTimeAMinusB(const IntityTime& A, const IntityTime& B) {
  // Subtracts wall-clock readings, so a daylight saving change between the two points is not
  // counted. From 2024-02-28 23:30 to 2024-03-01 01:00 is 91800 seconds: 1 day, 1 hour, 30
  // minutes.
  std::int64_t diff = ToSerial(A) - ToSerial(B);
  if (diff < 0) engine::LogDebug("Thời gian Target nhỏ hơn thời gian hiện tại -> trả về thời gian ZERO");
  if (diff <= 0) return IntityTime();
  // Whole days rather than months: a month has no fixed length, and the countdowns and the VIP
  // record count days anyway (date + 30 x month stays exact with month 0).
  return IntityTime(0, 0, static_cast<int>(diff / 86400), static_cast<int>(diff / 3600 % 24),
                    static_cast<int>(diff / 60 % 60), static_cast<int>(diff % 60));
}

IntityTime TimeInGame::GetIntityTimeRemainFromNowStatic(const std::string& idTime, const std::function<void()>&) {
  return GetResultTimeAMinusB(GetIntityTime(idTime), GetTimeNow());
}

IntityTime TimeInGame::GetIntityTimeRemainFromNowStatic(const IntityTime& time, const std::function<void()>&) {
  return GetResultTimeAMinusB(time, GetTimeNow());
}

IntityTime TimeInGame::GetTimeRemainFromNow(const IntityTime& time, const std::function<void()>& callBack) {
  return GetIntityTimeRemainFromNowStatic(time, callBack);
}

int TimeInGame::CompareTimeStatic(const IntityTime& t1, const IntityTime& t2) { return Compare(t1, t2); }

int TimeInGame::Compare(const IntityTime& t1, const IntityTime& t2) {
  // The first differing field decides, so both records must be normalised: 25 hours compares as
  // less than 1 day.
  const int a[] = {t1.year, t1.month, t1.date, t1.hour, t1.minute, t1.second};
  const int b[] = {t2.year, t2.month, t2.date, t2.hour, t2.minute, t2.second};
  for (int i = 0; i < 6; ++i)
    if (a[i] != b[i]) return a[i] > b[i] ? 1 : -1;
  return 0;
}

bool TimeInGame::IsTimeZero(const IntityTime& t) {
  // Negative fields count as zero too, so this accepts more records than comparing with an empty
  // IntityTime.
  return t.year <= 0 && t.month <= 0 && t.date <= 0 && t.hour <= 0 && t.minute <= 0 && t.second <= 0;
}

int TimeInGame::GetNumberDayInMonth(int year, int month) {
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      // Century years are leap years only when divisible by 400: 2000 has 29 days, 1900 has 28.
      return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    default:
      engine::Log("Thang truyền vào hàm 'GetNumberDayInMonth' bị sai, month: " + std::to_string(month));
      return 30;
  }
}

std::string TimeInGame::GetStrTimeToday() {
  IntityTime t = GetTimeNow();
  return std::to_string(t.date) + "/" + std::to_string(t.month) + "/" + std::to_string(t.year);
}

std::string TimeInGame::TwoDigits(int value) {
  // The sign is set aside before padding, so -5 becomes "-05".
  std::string text = std::to_string(value < 0 ? -value : value);
  if (text.size() < 2) text.insert(0, 1, '0');
  return value < 0 ? "-" + text : text;
}

std::string TimeInGame::ClockText(int hour, int minute, int second) {
  return TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second);
}

std::string TimeInGame::GetStrIntityTime(const IntityTime& t) {
  using std::to_string;
  std::string clock = ClockText(t.hour, t.minute, t.second);
  // Once a field is non-zero, every smaller one is printed even at 0: one hour reads "01:00:00",
  // and one month alone reads "1/0 00:00:00".
  if (t.year != 0) return to_string(t.year) + "/" + to_string(t.month) + "/" + to_string(t.date) + " " + clock;
  if (t.month != 0) return to_string(t.month) + "/" + to_string(t.date) + " " + clock;
  if (t.date != 0) return to_string(t.date) + " " + clock;
  if (t.hour != 0) return clock;
  if (t.minute != 0) return TwoDigits(t.minute) + ":" + TwoDigits(t.second);
  if (t.second != 0) return TwoDigits(t.second);
  return "";
}

void TimeInGame::ShowIntityTime(engine::TextRenderer& text, const IntityTime& time) {
  // Zero time blanks the text, as its string form is empty.
  text.text = GetStrIntityTime(time);
}

void TimeInGame::DebugLogIntityTime(const IntityTime& t) {
  using std::to_string;
  engine::LogDebug("IntityTime -> Year: " + to_string(t.year) + " Month: " + to_string(t.month) +
                   " Date: " + to_string(t.date) + " Hourse: " + to_string(t.hour) + " Minus: " + to_string(t.minute) +
                   " Second: " + to_string(t.second));
}
