// The app-wide system services: daily reminder times and their schedule kept in storage on the
// desktop, the system-bar hiding moments, and the permission helper.
#include "app/flow/system_bars.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <set>
#include <string>

#include "app/services/time_in_game.h"
#include "engine/notifications.h"
#include "engine/platform_calls.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "tests/support/game_fixture.h"
#include "text/tex.h"

using engine::LocalDateTime;

namespace {

// Records the calls a phone's system would get.
class RecordingPlatform : public engine::PlatformCalls {
 public:
  int hides = 0;
  std::set<std::string> granted;
  // Keeps the "allowed" callback instead of running it, so a test can decide when the player
  // answers. The callback for a refusal is dropped.
  std::function<void()> pendingAllow;
  std::string asked;
  void HideSystemBars() override { ++hides; }
  bool HasPermission(const std::string& p) const override { return granted.count(p) > 0; }
  void RequestPermission(const std::string& p, std::function<void()> onAllow, std::function<void()>) override {
    asked = p;
    pendingAllow = std::move(onAllow);
  }
};

// Installs a recording platform and fixes the time zone, so that calls to the phone's system can
// be counted and reminder times do not depend on the machine running the tests.
class SystemServicesTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    UseTimeZone("UTC");
    auto p = std::make_unique<RecordingPlatform>();
    // The raw pointer is taken before ownership moves to PlatformCalls. It must not be used once
    // another platform is installed.
    platform = p.get();
    engine::PlatformCalls::Install(std::move(p));
  }
  void TearDown() override {
    // The platform and the device clock are global, so both are reset to keep this test's settings
    // out of the next one.
    engine::PlatformCalls::Install(nullptr);
    DeviceClock::Set({});
    GameFixture::TearDown();
  }
  // Freezes the device clock at the given UTC moment; it does not advance with the frames. std::tm
  // counts years from 1900 and months from 0, hence the two subtractions.
  static void ClockAt(int y, int mo, int d, int h, int mi, int s) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    const auto t = std::chrono::system_clock::from_time_t(timegm(&tm));
    DeviceClock::Set([t] { return t; });
  }
  RecordingPlatform* platform = nullptr;
};

TEST(ReminderTimes, TomorrowAtNineteenFortyFivePlusTheMinutesThenDaily) {
  struct Case {
    LocalDateTime now, first, last;
  };
  // Only the minutes and seconds of the current time shift the reminder; its hour is ignored. At
  // 23:50:10, 19:45 plus 50 minutes gives 20:35:10 on the next day. The last of 30 daily times
  // falls 29 days after the first. The other rows cross a leap day and the end of a year.
  const Case cases[] = {
      {{2024, 5, 1, 14, 20, 33}, {2024, 5, 2, 20, 5, 33}, {2024, 5, 31, 20, 5, 33}},
      {{2024, 5, 1, 23, 50, 10}, {2024, 5, 2, 20, 35, 10}, {2024, 5, 31, 20, 35, 10}},
      {{2024, 2, 28, 0, 0, 0}, {2024, 2, 29, 19, 45, 0}, {2024, 3, 29, 19, 45, 0}},
      {{2023, 12, 31, 8, 59, 59}, {2024, 1, 1, 20, 44, 59}, {2024, 1, 30, 20, 44, 59}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now.ToString());
    const auto times = NotificationRuntime::ReminderTimes(c.now);
    // Stops before front() and back() are called, which would be undefined on an empty list.
    ASSERT_EQ(times.size(), 30u);
    EXPECT_EQ(times.front(), c.first);
    EXPECT_EQ(times.back(), c.last);
  }
}

TEST_F(SystemServicesTest, GoingAwaySchedulesThirtyRemindersAndComingBackCancelsThem) {
  engine::Storage::SetInt("FirstInstallApp", 1);
  StartApp();
  RunFrames(2);
  // Set just before the pause, because the reminder times are worked out from the clock at the
  // moment the app goes away.
  ClockAt(2024, 5, 1, 23, 50, 10);
  engine::Application::PauseChanged().Invoke(true);
  auto pending = engine::Notifications::Pending();
  ASSERT_EQ(pending.size(), 30u);
  EXPECT_EQ(pending[0].title, "Brakmoor");
  EXPECT_EQ(pending[0].text, "Brakmoor give you a gift");
  EXPECT_EQ(pending[0].time, (LocalDateTime{2024, 5, 2, 20, 35, 10}));
  EXPECT_TRUE(engine::Storage::HasKey(engine::StoredNotificationScheduler::kStorageKey));

  engine::Application::PauseChanged().Invoke(false);
  EXPECT_TRUE(engine::Notifications::Pending().empty());

  // In Russian, and a second trip away replaces the schedule rather than adding to it.
  Tex::SetLanguage(2);
  engine::Application::PauseChanged().Invoke(true);
  // Pausing twice without a return in between would leave 60 entries if the old schedule were not
  // cleared first.
  engine::Application::PauseChanged().Invoke(true);
  pending = engine::Notifications::Pending();
  ASSERT_EQ(pending.size(), 30u);
  EXPECT_EQ(pending[29].text, "Brakmoor дарит вам подарок");

  // The schedule is kept in the storage file, as a phone keeps its own after the app is gone.
  Restart();
  // Read before the app is started again, so the 30 entries can only come from storage.
  EXPECT_EQ(engine::Notifications::Pending().size(), 30u);
}

TEST_F(SystemServicesTest, TheBarsAreHiddenAtWakeAfterSceneLoadsAndOnReturnOnly) {
  // With the counter at 1 the selector goes to the title rather than the first battle, and the
  // title brings a second copy of the component.
  engine::Storage::SetInt("FirstInstallApp", 1);
  StartApp();
  EXPECT_EQ(platform->hides, 2);  // when it wakes, and when its own scene has loaded
  RunFrames(40);                  // the title loads
  EXPECT_EQ(platform->hides, 3);
  engine::Application::FocusChanged().Invoke(false);
  engine::Application::PauseChanged().Invoke(true);
  // Losing focus and pausing add nothing; the two return events below add one each, from 3 to 5.
  EXPECT_EQ(platform->hides, 3);
  engine::Application::PauseChanged().Invoke(false);
  engine::Application::FocusChanged().Invoke(true);
  EXPECT_EQ(platform->hides, 5);
  EXPECT_EQ(engine::World::Get().FindObjectsOfType<StatusBarHidden>().size(), 1u);  // the title's copy went
}

TEST_F(SystemServicesTest, APermissionIsAskedForOnlyWhenNotGranted) {
  int allowed = 0;
  platform->granted = {"android.permission.CAMERA"};
  RequestPermissionAndroid::RequestPermission(
      "android.permission.CAMERA", [&] { ++allowed; }, nullptr);
  // A permission already granted runs the callback at once, and the system is not asked.
  EXPECT_EQ(allowed, 1);
  EXPECT_TRUE(platform->asked.empty());

  RequestPermissionAndroid::RequestPermission(
      "android.permission.ACCESS_FINE_LOCATION", [&] { ++allowed; }, nullptr);
  // The request is still open, so the count has not moved; it rises when the stored callback is
  // run.
  EXPECT_EQ(allowed, 1);
  EXPECT_EQ(platform->asked, "android.permission.ACCESS_FINE_LOCATION");
  platform->pendingAllow();  // the player allows it
  EXPECT_EQ(allowed, 2);

  // The desktop grants everything.
  engine::PlatformCalls::Install(nullptr);
  RequestPermissionAndroid::RequestPermission(
      "android.permission.CAMERA", [&] { ++allowed; }, nullptr);
  EXPECT_EQ(allowed, 3);
}

}  // namespace
