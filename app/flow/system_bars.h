#pragma once
// Three small app-wide services that talk to the phone's system: the system-bar hider, the daily
// reminders and the run-time permission helper. They reach the system through
// engine::PlatformCalls and engine::Notifications, whose desktop forms do nothing visible (the
// reminders are kept in storage and logged). Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/events.h"
#include "engine/handle.h"
#include "engine/notifications.h"
#include "engine/object.h"

/// Keeps the status and navigation bars hidden for the whole run: once when it wakes, then after
/// every scene load, focus gain and return from the background. The first copy wins and lives
/// for the run; a later copy destroys its object. Put it on a root object.
class StatusBarHidden : public engine::Component {
 public:
  static engine::Ref<StatusBarHidden> instance;
  /// The system-UI flags a phone below API level 30 gets: layout stable 0x100, layout hide
  /// navigation 0x200, layout full screen 0x400, hide navigation 0x2, full screen 0x4, immersive
  /// sticky 0x1000. A phone's PlatformCalls uses them; the game only names them.
  static constexpr int LEGACY_IMMERSIVE_FLAGS = 5894;

  /// Hides the bars now (the system may finish the work later on its UI thread).
  void HideStatusBar();

  void Awake() override;
  void OnDestroy() override;

  static void ResetRunState();

 private:
  engine::SubscriptionId sceneLoadedId = 0;
};

/// Schedules 30 daily reminders whenever the app goes to the background, and cancels them all
/// whenever it goes to the background or comes back. The first copy wins and lives for the run.
class NotificationRuntime : public engine::Component {
 public:
  static engine::Ref<NotificationRuntime> Instance;
  static constexpr int kReminderCount = 30;
  /// The title of every reminder; the text is "Brakmoor " + Tex::Giveyouagift() in the language
  /// current when the app goes to the background.
  static constexpr const char* kTitle = "Brakmoor";

  /// The app's pause state changed: true when it goes to the background.
  void OnApplicationPause(bool paused);
  /// The local times of the reminders scheduled when the app goes to the background at `now`:
  /// tomorrow 19:45 plus the minutes and seconds of `now`, then the same time each day.
  static std::vector<engine::LocalDateTime> ReminderTimes(const engine::LocalDateTime& now);

  void Awake() override;

  static void ResetRunState();
};

/// Asks for a run-time permission only when it is not granted yet.
class RequestPermissionAndroid : public engine::Component {
 public:
  /// Granted already: OnAllow runs at once (when given). Otherwise the system's request starts and
  /// later runs OnAllow or OnDeny. `permission` is named as in the app manifest.
  static void RequestPermission(const std::string& permission, std::function<void()> OnAllow,
                                std::function<void()> OnDeny);
};
