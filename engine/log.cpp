#include "engine/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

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

}  // namespace

void Log(const std::string& text) {
  std::lock_guard<std::mutex> lock(LogMutex());
  if (LogSink()) {
    LogSink()(text);
    return;
  }
  // One fprintf per line so that output from other writers of stderr does not split it.
  std::fprintf(stderr, "[game] %s\n", text.c_str());
}

void SetLogSink(std::function<void(const std::string&)> sink) {
  std::lock_guard<std::mutex> lock(LogMutex());
  LogSink() = std::move(sink);
}

}  // namespace engine
