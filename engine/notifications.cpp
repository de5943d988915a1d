/*
 * Keeps reminders as a JSON list in local storage and passes calls to the scheduler in use.
 * Schedule reads the whole list through Pending, appends one entry and has Write store everything
 * again; no copy is held in memory. Entries that Pending cannot read are skipped, so the next
 * Schedule also drops them from storage.
 */
#include "engine/notifications.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/storage.h"

namespace engine {

namespace {

std::unique_ptr<NotificationScheduler>& Installed() {
  static std::unique_ptr<NotificationScheduler> scheduler;
  return scheduler;
}

// A missing key or a value of another type gives "", so a damaged entry does not raise a JSON type
// error.
std::string Text(const nlohmann::json& e, const char* key) {
  auto it = e.find(key);
  return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// All six numbers must be read: "2030-05-01 08:30" yields five and is refused. Only the shape is
// checked, not the ranges.
bool ParseTime(const std::string& s, LocalDateTime& t) {
  return std::sscanf(s.c_str(), "%d-%d-%d %d:%d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second) == 6;
}

}  // namespace

std::string LocalDateTime::ToString() const {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return buf;
}

// The desktop scheduler outlives any installed one, so null can bring it back at once. Do not keep
// the returned reference across Install, which destroys the scheduler installed before.
NotificationScheduler& Notifications::Scheduler() {
  static StoredNotificationScheduler desktop;
  auto& s = Installed();
  return s ? *s : desktop;
}

void Notifications::Install(std::unique_ptr<NotificationScheduler> scheduler) { Installed() = std::move(scheduler); }

void StoredNotificationScheduler::Schedule(const std::string& title, const std::string& text,
                                           const LocalDateTime& time) {
  auto list = Pending();
  list.push_back({title, text, time});
  Write(list);
  LogDebug("reminder scheduled for " + time.ToString() + ": " + title + " - " + text);
}

void StoredNotificationScheduler::CancelAll() {
  // Counted before the key is deleted, because Pending reads storage.
  const size_t n = Pending().size();
  Storage::DeleteKey(kStorageKey);
  if (n > 0) LogDebug("reminders cancelled: " + std::to_string(n));
}

std::vector<ScheduledNotification> StoredNotificationScheduler::Pending() const {
  std::vector<ScheduledNotification> out;
  const auto json = nlohmann::json::parse(Storage::GetString(kStorageKey, "[]"), nullptr, false);
  if (!json.is_array()) return out;
  for (const auto& e : json) {
    if (!e.is_object()) continue;
    ScheduledNotification n;
    n.title = Text(e, "title");
    n.text = Text(e, "text");
    if (ParseTime(Text(e, "time"), n.time)) out.push_back(std::move(n));
  }
  return out;
}

void StoredNotificationScheduler::Write(const std::vector<ScheduledNotification>& list) const {
  auto json = nlohmann::json::array();
  for (const auto& n : list) json.push_back({{"title", n.title}, {"text", n.text}, {"time", n.time.ToString()}});
  Storage::SetString(kStorageKey, json.dump());
}

}  // namespace engine
