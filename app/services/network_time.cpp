/*
 * Turns a web server's date header into a time, and falls back on the device's clock when that
 * fails. The blocking and the asynchronous read both end in ServerTimeFrom, which hands the header
 * to the strict ParseHttpDate; Value and UTCValue then shift the instant with the device's UTC
 * offset. The threaded form of TimeInGame does the blocking read on a worker held by
 * ForegroundThreads and reports through a callback.
 */
#include "app/services/network_time.h"

#include <array>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "app/services/time_in_game.h"
#include "engine/device.h"
#include "engine/http.h"
#include "engine/log.h"
#include "engine/settings.h"

using namespace std::chrono;

namespace {

// Sunday stands first so that an index equals weekday::c_encoding, which ParseHttpDate compares it
// with.
constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The match is exact, including case. The -1 for an unknown name also makes the month -1 + 1 = 0,
// which the caller rejects.
int IndexOf(const auto& names, const std::string& s) {
  for (size_t i = 0; i < names.size(); ++i)
    if (s == names[i]) return static_cast<int>(i);
  return -1;
}

// Digits only, exactly `n` of them, from s[pos].
bool Digits(const std::string& s, size_t pos, size_t n, int& out) {
  // Checked first, so the loop cannot read past the end of the text.
  if (pos + n > s.size()) return false;
  out = 0;
  for (size_t i = pos; i < pos + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

// Cut to whole seconds, the precision of the server's header.
sys_seconds DeviceNow() { return floor<seconds>(DeviceClock::Now()); }

// Threads of GetTimeNowFromGoogle keep the process alive until they end, as foreground threads do:
// they are joined when the program exits.
class ForegroundThreads {
 public:
  ~ForegroundThreads() {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto& t : threads)
      if (t.joinable()) t.join();
  }
  // The std::thread constructor throws system_error when no thread can be started; false then
  // tells the caller to answer the callback itself. Finished threads stay in the list until the
  // destructor joins them.
  bool Start(std::function<void()> body) {
    try {
      std::lock_guard<std::mutex> lock(mutex);
      threads.emplace_back(std::move(body));
      return true;
    } catch (const std::system_error&) {
      return false;
    }
  }

 private:
  std::mutex mutex;
  std::vector<std::thread> threads;
};

ForegroundThreads& Threads() {
  static ForegroundThreads threads;
  return threads;
}

}  // namespace

// The fields sit at fixed places: in "Sun, 06 Nov 1994 08:49:37 GMT" the day starts at 5, the
// month at 8, the year at 12 and the time at 17. The length test must stay first, as it guards the
// indexing after it.
std::optional<sys_seconds> TimeOnline::ParseHttpDate(const std::string& s) {
  // "ddd, dd MMM yyyy HH:mm:ss 'GMT'": 29 characters exactly.
  if (s.size() != 29 || s.compare(3, 2, ", ") != 0 || s[7] != ' ' || s[11] != ' ' || s[16] != ' ' || s[19] != ':' ||
      s[22] != ':' || s.compare(25, 4, " GMT") != 0)
    return std::nullopt;
  int dayName = IndexOf(kDays, s.substr(0, 3));
  int month = IndexOf(kMonths, s.substr(8, 3)) + 1;
  int day = 0, year = 0, hh = 0, mm = 0, ss = 0;
  if (dayName < 0 || month < 1 || !Digits(s, 5, 2, day) || !Digits(s, 12, 4, year) || !Digits(s, 17, 2, hh) ||
      !Digits(s, 20, 2, mm) || !Digits(s, 23, 2, ss))
    return std::nullopt;
  year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                     std::chrono::day(static_cast<unsigned>(day))};
  // ok() refuses dates such as 31 Feb. A leap second written as 60 is refused too.
  if (!ymd.ok() || hh > 23 || mm > 59 || ss > 59) return std::nullopt;
  sys_days days{ymd};
  // 6 Nov 1994 was a Sunday, so "Sun" (0) passes and "Mon" (1) gives none.
  if (weekday(days).c_encoding() != static_cast<unsigned>(dayName)) return std::nullopt;
  return sys_seconds{days} + hours(hh) + minutes(mm) + seconds(ss);
}

namespace {

std::optional<sys_seconds> ServerTimeFrom(const engine::HttpResponse& r, const std::string& url) {
  if (!r.ok) {
    engine::Log("Network time: no answer from " + engine::Http::SafeOrigin(url));
    return std::nullopt;
  }
  auto parsed = TimeOnline::ParseHttpDate(r.Header("date"));
  if (!parsed) engine::Log("Network time: no readable date header from " + engine::Http::SafeOrigin(url));
  return parsed;
}

}  // namespace

std::optional<sys_seconds> TimeOnline::ReadServerTime(const std::string& url) {
  return ServerTimeFrom(engine::Http::Get(url, kTimeoutMs), url);
}

void TimeOnline::ReadServerTimeAsync(const std::string& url,
                                     std::function<void(std::optional<std::chrono::sys_seconds>)> done) {
  engine::HttpRequest request;
  request.url = url;
  request.timeoutMs = kTimeoutMs;
  // The url is copied into the callback because the caller's string may be gone when the answer
  // arrives. A failed read still calls done, with none.
  engine::Http::SendAsync(std::move(request), [url, done = std::move(done)](const engine::HttpResponse& r) {
    done(ServerTimeFrom(r, url));
  });
}

std::string TimeOnline::Url() { return engine::Settings::Get("time.url", kDefaultUrl); }

// The offset is the one in force at that instant, not now, so daylight saving is applied by date.
// At UTC+7, 08:00 UTC becomes 15:00.
local_seconds TimeOnline::ToLocal(sys_seconds instant) {
  return local_seconds{instant.time_since_epoch() + DeviceClock::UtcOffset(system_clock::time_point(instant))};
}

local_seconds TimeOnline::Value() {
  if (engine::Device::IsNetworkReachable())
    if (auto server = ReadServerTime(Url())) return ToLocal(*server);
  return ToLocal(DeviceNow());
}

// At UTC+2 a server instant of 10:00 becomes 12:00 in Value and 10:00 again here.
sys_seconds TimeOnline::UTCValue() {
  local_seconds value = Value();
  // The device's offset now, not at the server's instant: both are taken from the same clock.
  return sys_seconds{value.time_since_epoch() - DeviceClock::UtcOffset(DeviceClock::Now())};
}

// ---- The threaded form of TimeInGame ------------------------------------------------------------

void TimeInGame::GetTimeThread(std::string url, std::function<void(IntityTime)> callBack) {
  // callBack runs on the thread that runs this function, so from GetTimeNowFromGoogle it normally
  // arrives on the worker. A failed read gives the device's time, not an empty one.
  auto server = TimeOnline::ReadServerTime(url);
  sys_seconds instant = server ? *server : DeviceNow();
  callBack(DeviceClock::LocalFields(system_clock::time_point(instant)));
}

// Without a network, or when no thread can be started, the callback gets a default IntityTime on
// the calling thread before this returns.
void TimeInGame::GetTimeNowFromGoogle(std::function<void(IntityTime)> callBack) {
  if (!callBack) return;
  if (!engine::Device::IsNetworkReachable()) {
    callBack(IntityTime());
    return;
  }
  // The settings are read here, on the calling thread; the worker only talks to the server.
  std::string url = TimeOnline::Url();
  // Shared between the worker and this function, so the callback is still here to be called when
  // Start fails.
  auto shared = std::make_shared<std::function<void(IntityTime)>>(std::move(callBack));
  if (!Threads().Start([url, shared] { TimeInGame::GetTimeThread(url, *shared); })) (*shared)(IntityTime());
}
