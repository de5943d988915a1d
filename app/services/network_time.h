#pragma once
// Network time: the current time as a web server's "date" response header reports it, for the
// weekly season that must not follow the device's clock. The server is the setting "time.url"
// (a public web server by default). Reads block the calling thread for at most
// TimeOnline::kTimeoutMs; when the device reports no network, or the server cannot be read or
// its header parsed, the device's clock answers instead, so callers always get a value.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

class TimeOnline {
 public:
  /// The longest a read may block, milliseconds.
  static constexpr long kTimeoutMs = 1500;
  /// The server asked when "time.url" is not set.
  static constexpr const char* kDefaultUrl = "https://www.google.com/";

  /// The current time in the device's local time (its wall clock, as a local_seconds value).
  static std::chrono::local_seconds Value();
  /// Value shifted by the device's current difference between UTC and local time: the network
  /// time as UTC, or the device's UTC time without a network.
  static std::chrono::sys_seconds UTCValue();

  /// The server address in force (main thread: it reads the settings).
  static std::string Url();
  /// The instant the server at `url` reports, or none when it cannot be read or parsed. Blocks for
  /// at most kTimeoutMs; callable from any thread.
  static std::optional<std::chrono::sys_seconds> ReadServerTime(const std::string& url);
  /// The same read on the engine's HTTP worker; `done` runs on the main thread. Nothing of it
  /// outlives the HTTP shutdown, unlike a thread of its own.
  static void ReadServerTimeAsync(const std::string& url,
                                  std::function<void(std::optional<std::chrono::sys_seconds>)> done);
  /// Parses an HTTP date of exactly the form "Sun, 06 Nov 1994 08:49:37 GMT" (English names, the
  /// day name matching the date); none for anything else.
  static std::optional<std::chrono::sys_seconds> ParseHttpDate(const std::string& text);
  /// The wall-clock time of an instant in the device's time zone.
  static std::chrono::local_seconds ToLocal(std::chrono::sys_seconds instant);
};
