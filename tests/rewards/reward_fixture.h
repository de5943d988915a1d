#pragma once
// The map screen with its reward boards, on a clock the test sets (local time in UTC), reached by
// taps; pictures of each step when BRAKMOOR_SHOTS=<folder> is set.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "app/flow/control_click_pobup.h"
#include "app/services/time_in_game.h"
#include "engine/render_sdl.h"
#include "engine/storage.h"
#include "tests/battle/end_fixture.h"

class RewardFixture : public EndFixture {
 protected:
  void SetUp() override {
    EndFixture::SetUp();
    UseTimeZone("UTC0");
    SetClock(2026, 3, 30, 12, 0, 0);
    engine::Storage::SetInt("CheckTutorial", 1);
    // The rate prompt has been answered: it does not stand over the boards under test.
    engine::Storage::SetInt("MapPopRate", -1);
    if (const char* dir = std::getenv("BRAKMOOR_SHOTS")) {
      folder = dir;
      std::filesystem::create_directories(folder);
      shots = engine::Renderer2D::Init(nullptr);
    }
  }
  void TearDown() override {
    DeviceClock::Set({});
    if (shots) engine::Renderer2D::Shutdown();
    EndFixture::TearDown();
  }
  /// The device clock stands still at this local (UTC) time until set again.
  void SetClock(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    const auto at = std::chrono::system_clock::from_time_t(timegm(&tm));
    DeviceClock::Set([at] { return at; });
  }
  void OpenMapScreen() {
    engine::SceneManager::LoadScene("ChooseMap");
    RunSeconds(2.5f);
  }
  /// "Root/descendant/descendant...": each name is looked for anywhere under the one before.
  static engine::GameObject* FindPath(const std::string& path) {
    size_t slash = path.find('/');
    engine::GameObject* o = Find(path.substr(0, slash));
    while (o && slash != std::string::npos) {
      const size_t next = path.find('/', slash + 1);
      o = Descendant(o, path.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1));
      slash = next;
    }
    return o;
  }
  static engine::GameObject* Descendant(engine::GameObject* root, const std::string& name) {
    for (int i = 0; i < root->transform.ChildCount(); ++i) {
      engine::GameObject* c = root->transform.GetChild(i);
      if (c->name == name) return c;
      if (engine::GameObject* d = Descendant(c, name)) return d;
    }
    return nullptr;
  }
  void TapNamed(const std::string& path, int frames = 15) {
    engine::GameObject* o = FindPath(path);
    ASSERT_NE(o, nullptr) << path;
    Tap(o);
    RunFrames(frames);
  }
  void Shot(const std::string& name) {
    if (!shots) return;
    RunFrames(1);
    EXPECT_TRUE(engine::Renderer2D::SavePng(folder + "/" + name + ".png"));
  }
  static TypePobup Top() { return ControlClickPobup::GetPobupDisplaying(); }
  std::string folder;
  bool shots = false;
};
