#pragma once
// Local reminders: notifications the system shows at a given local time, also while the game is
// not running. The game talks to one scheduler; a phone would put its system scheduler here. The
// desktop form (the default) shows nothing: it keeps the schedule in local storage under
// "LocalNotificationSchedule" (a JSON list of {"title", "text", "time"}) and logs each call, so a
// developer can see what a phone would show. Main thread only.
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A wall-clock time of the device's time zone (month 1..12, day from 1, hour 0..23).
struct LocalDateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  bool operator==(const LocalDateTime&) const = default;
  /// "YYYY-MM-DD HH:MM:SS".
  std::string ToString() const;
};

struct ScheduledNotification {
  std::string title;
  std::string text;
  LocalDateTime time;
  bool operator==(const ScheduledNotification&) const = default;
};

/// What the game needs of a local-notification scheduler.
class NotificationScheduler {
 public:
  virtual ~NotificationScheduler() = default;
  /// Schedules one notification with that title and text at `time`.
  virtual void Schedule(const std::string& title, const std::string& text, const LocalDateTime& time) = 0;
  /// Cancels every notification scheduled so far and not yet shown.
  virtual void CancelAll() = 0;
  /// The notifications waiting to be shown, in the order they were scheduled.
  virtual std::vector<ScheduledNotification> Pending() const = 0;
};

class Notifications {
 public:
  Notifications() = delete;
  /// The scheduler in use: the desktop scheduler unless one was installed.
  static NotificationScheduler& Scheduler();
  /// Installs a scheduler; null restores the desktop one.
  static void Install(std::unique_ptr<NotificationScheduler> scheduler);

  static void Schedule(const std::string& title, const std::string& text, const LocalDateTime& time) {
    Scheduler().Schedule(title, text, time);
  }
  static void CancelAll() { Scheduler().CancelAll(); }
  static std::vector<ScheduledNotification> Pending() { return Scheduler().Pending(); }
};

/// The desktop scheduler: the schedule lives in local storage and in the log, nothing is shown.
class StoredNotificationScheduler : public NotificationScheduler {
 public:
  static constexpr const char* kStorageKey = "LocalNotificationSchedule";
  void Schedule(const std::string& title, const std::string& text, const LocalDateTime& time) override;
  void CancelAll() override;
  /// Read from storage at every call; an unreadable value counts as an empty schedule.
  std::vector<ScheduledNotification> Pending() const override;

 private:
  void Write(const std::vector<ScheduledNotification>& list) const;
};

}  // namespace engine
