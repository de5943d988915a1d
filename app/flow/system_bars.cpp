#include "app/flow/system_bars.h"

#include <chrono>

#include "app/services/time_in_game.h"
#include "engine/platform_calls.h"
#include "engine/world.h"
#include "text/tex.h"

engine::Ref<StatusBarHidden> StatusBarHidden::instance;
engine::Ref<NotificationRuntime> NotificationRuntime::Instance;

// ---- System bars --------------------------------------------------------------------------------

void StatusBarHidden::Awake() {
  if (instance) {
    engine::Destroy(gameObject);
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject);
  sceneLoadedId = engine::SceneManager::SceneLoaded().Add(this, [this](const std::string&) { HideStatusBar(); });
  // Focus gain and the return from the background hide them again; losing focus and going away
  // do not (the system shows its own bars then).
  engine::Application::FocusChanged().Add(this, [this](bool focus) {
    if (focus) HideStatusBar();
  });
  engine::Application::PauseChanged().Add(this, [this](bool paused) {
    if (!paused) HideStatusBar();
  });
  HideStatusBar();
}

void StatusBarHidden::OnDestroy() {
  if (instance.Raw() != this) return;
  engine::SceneManager::SceneLoaded().Remove(sceneLoadedId);
  engine::Application::FocusChanged().RemoveOwner(this);
  engine::Application::PauseChanged().RemoveOwner(this);
}

void StatusBarHidden::HideStatusBar() { engine::PlatformCalls::Get().HideSystemBars(); }

void StatusBarHidden::ResetRunState() { instance.Reset(); }

// ---- Daily reminders ----------------------------------------------------------------------------

void NotificationRuntime::Awake() {
  if (Instance) {
    engine::Destroy(gameObject);
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject);
  engine::Application::PauseChanged().Add(this, [this](bool paused) { OnApplicationPause(paused); });
}

void NotificationRuntime::OnApplicationPause(bool paused) {
  // Whatever the change, the old schedule goes: a player who is back needs no reminder, and one who
  // leaves gets a fresh set counted from now.
  engine::Notifications::CancelAll();
  if (!paused) return;
  const IntityTime f = DeviceClock::LocalFields(DeviceClock::Now());
  const engine::LocalDateTime now{f.year, f.month, f.date, f.hour, f.minute, f.second};
  const std::string text = std::string("Brakmoor ") + Tex::Giveyouagift();
  for (const auto& t : ReminderTimes(now)) engine::Notifications::Schedule(kTitle, text, t);
}

std::vector<engine::LocalDateTime> NotificationRuntime::ReminderTimes(const engine::LocalDateTime& now) {
  using namespace std::chrono;
  // Tomorrow at hour 0 with the current minutes and seconds kept, plus 19 h 45 min: the wall-clock
  // result stays inside tomorrow (20:44:59 at the latest), so each reminder is a calendar day
  // after the previous one at the same wall time, whatever the clock changes in between.
  const int offset = 19 * 3600 + (45 + now.minute) * 60 + now.second;
  const sys_days today =
      year_month_day{year{now.year}, month{static_cast<unsigned>(now.month)}, day{static_cast<unsigned>(now.day)}};
  std::vector<engine::LocalDateTime> out;
  out.reserve(kReminderCount);
  for (int i = 0; i < kReminderCount; ++i) {
    const year_month_day d{today + days{1 + i}};
    out.push_back({static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                   static_cast<int>(static_cast<unsigned>(d.day())), offset / 3600, offset / 60 % 60, offset % 60});
  }
  return out;
}

void NotificationRuntime::ResetRunState() { Instance.Reset(); }

// ---- Permissions --------------------------------------------------------------------------------

void RequestPermissionAndroid::RequestPermission(const std::string& permission, std::function<void()> OnAllow,
                                                 std::function<void()> OnDeny) {
  auto& platform = engine::PlatformCalls::Get();
  if (platform.HasPermission(permission)) {
    if (OnAllow) OnAllow();
    return;
  }
  platform.RequestPermission(permission, std::move(OnAllow), std::move(OnDeny));
}
