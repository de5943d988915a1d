// The start-up selector through the real first scene: which scene a player lands in and what the
// selector writes, run by run on one data folder.
#include <gtest/gtest.h>

#include "app/flow/load_scene_start.h"
#include "data/data_map_exp_star.h"
#include "data/load_map_from_resource.h"
#include "engine/event_system.h"
#include "engine/settings.h"
#include "engine/world.h"
#include "screens/sub_choose_mode.h"
#include "tests/support/game_fixture.h"

using engine::Storage;

namespace {

// Tests prepare the storage and the static values first and then call StartApp, because the
// start-up selector reads them as the app starts. Frames are run afterwards to reach the scene it
// picked.
class StartupTest : public GameFixture {
 protected:
  void Templates(int n) { LoadMapFromResource::numberMapNormal = n; }
};

TEST_F(StartupTest, BrandNewInstallLandsInFirstBattleAfterPointSixEightSeconds) {
  Templates(10);
  // A leftover mode other than 0 makes the reset visible; it is checked before a single frame has
  // run.
  Sub_ChooseMode::modeIndex = 2;
  StartApp();
  EXPECT_EQ(Sub_ChooseMode::modeIndex, 0);
  // 33 frames are 0.66 s, just short of the delay, so the boot scene must still be showing.
  RunFrames(33);
  EXPECT_EQ(Scene(), "Boot");
  RunFrames(1);  // 34 frames = 0.68 s
  EXPECT_EQ(Scene(), "PlayGame");
  EXPECT_EQ(Int("FirstInstallApp"), 0);
  EXPECT_EQ(Int("OnlyOneSetNewVesionaaaaa"), 1);
  EXPECT_EQ(Int("SetIsInstallNewVersion"), 1);
}

TEST_F(StartupTest, ProgressAndCompanyNameDecideTheFirstScene) {
  struct Case {
    const char* what;
    int mapMax;
    int counter;
    const char* company;
    int counterAfter;
    const char* scene;
    int newVersionFlag;
  };
  // Each row has one reason not to land in the first battle: a counter already at 1, a best map
  // beyond 1, or the company name "Test". In the first row the counter stays at 1, since map 1 is
  // no progress.
  const Case cases[] = {
      {"map 1, counter already 1", 1, 1, "", 1, "StartGame", 0},
      {"map 5 restored, counter 0", 5, 0, "", 1, "StartGame", 0},
      {"developer build on a new install", 1, 0, "Test", 1, "StartGame", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    // Storage outlives Restart, so without this wipe the counter and flags of the previous row
    // would decide the next one.
    Storage::DeleteAll();
    Templates(10);
    // The one row that writes this setting is the last, so no later row starts with the name in
    // place.
    if (*c.company) engine::Settings::Set("company", c.company);
    Storage::SetInt("MapBrakmoorMax1", c.mapMax);
    Storage::SetInt("FirstInstallApp", c.counter);
    StartApp();
    RunFrames(34);
    EXPECT_EQ(Scene(), c.scene);
    EXPECT_EQ(Int("FirstInstallApp"), c.counterAfter);
    // The fallback of 1 differs from the expected 0, so a flag that was never written fails here
    // instead of passing as 0.
    EXPECT_EQ(Int("SetIsInstallNewVersion", 1), c.newVersionFlag);
  }
}

TEST_F(StartupTest, NewVersionFlagIsWrittenOnceAcrossRuns) {
  Templates(10);
  StartApp();
  RunFrames(40);
  EXPECT_EQ(Int("SetIsInstallNewVersion"), 1);
  // Next run: the player has progressed; the flag stays as first written.
  Restart();
  Templates(10);
  // Written between Restart and StartApp so that this run already sees map 3. The third run does
  // not set it again, because storage keeps it.
  Storage::SetInt("MapBrakmoorMax1", 3);
  StartApp();
  RunFrames(40);
  EXPECT_EQ(Scene(), "StartGame");
  EXPECT_EQ(Int("SetIsInstallNewVersion"), 1);
  EXPECT_EQ(Int("FirstInstallApp"), 1);
  Restart();
  Templates(10);
  StartApp();
  RunFrames(40);
  EXPECT_EQ(Int("FirstInstallApp"), 2);  // raised at every start with progress beyond map 1
}

// The analytics marker is decided at the first start: 1 on a brand-new install, -1 for a player
// who was there before; once decided it stays.
TEST_F(StartupTest, TheAnalyticsMarkerIsSetAtTheFirstStart) {
  struct Case {
    const char* what;
    int mapMax;
    int marker;
    int markerAfter;
  };
  // The last two rows pair a stored marker with a map that would give the opposite answer if
  // decided afresh: map 4 would give -1 and map 1 would give 1.
  const Case cases[] = {
      {"brand-new install", 1, 0, 1},
      {"earlier player", 4, 0, -1},
      {"already decided", 4, 1, 1},
      {"restored earlier player", 1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Storage::DeleteAll();
    Templates(10);
    Storage::SetInt("MapBrakmoorMax1", c.mapMax);
    // A marker of 0 in the table means that the key is left absent, as on a first start.
    if (c.marker != 0) Storage::SetInt("FaceBookEvent", c.marker);
    StartApp();
    RunFrames(2);
    EXPECT_EQ(Int("FaceBookEvent"), c.markerAfter);
  }
}

TEST_F(StartupTest, DisplaySettingsAreApplied) {
  StartApp();
  EXPECT_EQ(engine::Application::targetFrameRate, 50);
  EXPECT_EQ(engine::Application::vSyncCount, 0);
  EXPECT_TRUE(engine::Application::screenNeverSleeps);
}

TEST_F(StartupTest, OnlyTheInputEventObjectInUseSurvivesSceneLoads) {
  Templates(10);
  Storage::SetInt("FirstInstallApp", 1);
  StartApp();
  engine::EventSystem* first = engine::EventSystem::current();
  ASSERT_NE(first, nullptr);
  // The Ref turns false if its object is destroyed, so survival can be checked after the scene
  // change without touching a dangling pointer.
  engine::Ref<engine::GameObject> firstObj = first->gameObject;
  RunFrames(40);  // now in StartGame, whose own input-event object is a duplicate
  EXPECT_EQ(Scene(), "StartGame");
  EXPECT_TRUE(firstObj);
  EXPECT_EQ(engine::World::Get().FindObjectsOfType<engine::EventSystem>(true).size(), 1u);
  EXPECT_EQ(engine::EventSystem::current(), first);
}

class PercentProbe : public engine::Component {
 public:
  std::vector<int> shown;
  engine::Ref<engine::TextRenderer> text;
  void LateUpdate() override {
    if (!text) return;
    int v = std::atoi(text->text.c_str());
    // A value is stored only when it differs from the last one, so a percentage held for several
    // frames makes one entry.
    if (shown.empty() || shown.back() != v) shown.push_back(v);
  }
};

TEST_F(StartupTest, AsyncLoadClimbsByAtMostTwoAndShowsHundredBeforeTheScene) {
  engine::SceneManager::LoadScene("StartGame");
  auto* holder = engine::World::Get().CreateObject("Loader");
  auto* text = holder->AddComponent<engine::TextRenderer>();
  auto* loader = holder->AddComponent<LoadSceneAsync>();
  auto* probe = holder->AddComponent<PercentProbe>();
  loader->percentageText = text;
  probe->text = text;
  loader->LoadScene("ChooseMap");
  loader->LoadScene("PlayGame");  // ignored while loading
  std::vector<int> seen;
  int frames = RunUntil([&] {
    // The history is copied while the old scene is still current, because the probe belongs to
    // that scene and must not be read once the scene has changed.
    if (Scene() == "StartGame") seen = probe->shown;
    return Scene() != "StartGame";
  });
  ASSERT_GT(frames, 0);
  EXPECT_EQ(Scene(), "ChooseMap");
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 100);
  // Neighbouring entries may differ by 2 at most: 40 then 42 passes, 40 then 43 fails.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i] - seen[i - 1], 2) << i;
}

}  // namespace
