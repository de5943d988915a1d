#include "engine/log.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/settings.h"

namespace engine {

namespace {

// Never destroyed: a worker thread may still log while the program's statics are destroyed.
std::mutex& LogMutex() {
  static auto* mutex = new std::mutex;
  return *mutex;
}

std::function<void(const std::string&)>& LogSink() {
  static auto* sink = new std::function<void(const std::string&)>;
  return *sink;
}

std::atomic<int>& Level() {
  static std::atomic<int> level{static_cast<int>(LogLevel::Warning)};
  return level;
}

void Write(LogLevel level, const std::string& text) {
  std::lock_guard<std::mutex> lock(LogMutex());
  // Tests read every line, whatever the level: the filter is for people reading stderr.
  if (LogSink()) {
    LogSink()(text);
    return;
  }
  if (static_cast<int>(level) > Level().load()) return;
  // One fprintf per line so that output from other writers of stderr does not split it.
  std::fprintf(stderr, "[game] %s\n", text.c_str());
}

}  // namespace

void LogError(const std::string& text) { Write(LogLevel::Error, text); }
void Log(const std::string& text) { Write(LogLevel::Warning, text); }
void LogDebug(const std::string& text) { Write(LogLevel::Debug, text); }

void SetLogLevel(LogLevel level) { Level() = static_cast<int>(level); }
LogLevel GetLogLevel() { return static_cast<LogLevel>(Level().load()); }

void UseLogLevelSetting() {
  std::string name = Settings::Get("log.level");
  if (name.empty()) return;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name == "error")
    SetLogLevel(LogLevel::Error);
  else if (name == "warning")
    SetLogLevel(LogLevel::Warning);
  else if (name == "debug")
    SetLogLevel(LogLevel::Debug);
  else
    Log("setting log.level: not error, warning or debug; the level stays as it is");
}

void SetLogSink(std::function<void(const std::string&)> sink) {
  std::lock_guard<std::mutex> lock(LogMutex());
  LogSink() = std::move(sink);
}

}  // namespace engine
