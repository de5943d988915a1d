// The map strip with more maps than fit the view (twelve campaign templates, copies of map 1): it
// glides a targeted map to the middle, a drag moves it and it settles within its two ends, the
// background scrolls with it; a branch map is targeted by one tap and opened by the second; the
// difficulty marker stands on normal.
#include "screens/map_strip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/flow/control_click_pobup.h"
#include "data/data_map_exp_star.h"
#include "engine/assets.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/render_sdl.h"
#include "engine/storage.h"
#include "rewards/sub_daily_gift.h"
#include "screens/map_to_select.h"
#include "screens/sub_ui_select_begin_play.h"
#include "tests/battle/end_fixture.h"
#include "text/text_in_obj.h"

namespace {

class MapStrip : public EndFixture {
 protected:
  void SetUp() override {
    EndFixture::SetUp();
    const std::string root = dataDir + "/assets";
    std::filesystem::copy(GAME_SOURCE_ASSETS, root, std::filesystem::copy_options::recursive);
    for (int n = 4; n <= 12; ++n)
      std::filesystem::copy_file(root + "/Map/MapNormal/Map1.json",
                                 root + "/Map/MapNormal/Map" + std::to_string(n) + ".json",
                                 std::filesystem::copy_options::skip_existing);
    WriteFile(root + "/Map/MapBranches.json", R"([{"map": 1, "name": "Old Quarry"}, {"map": 40}])");
    engine::Assets::SetRoot(root);
  }
  void OpenMapScreen() {
    // Today's daily gift is taken: its board does not open by itself over the strip.
    Data_DailyGift::SetNextTimeReceiveGift();
    engine::Storage::SetInt("MapPopRate", -1);  // nor does the rate prompt
    engine::SceneManager::LoadScene("ChooseMap");
    RunSeconds(4);
  }
  static float X(const std::string& map) { return Find(map)->transform.Position().x; }
  static float StripX() { return Find("SelectMap_Manager")->transform.Position().x; }
};

TEST_F(MapStrip, ATargetedMapGlidesToTheMiddleAndTheStripKeepsWithinItsEnds) {
  Data_MapExpStar::SetMapMax(10);
  for (int n = 1; n < 10; ++n) engine::Storage::SetInt("MapSelectRunEfx" + std::to_string(n), 1);
  OpenMapScreen();
  // The newest map is the target: it stands in the middle, the strip at its right end.
  EXPECT_NEAR(X("Map10"), 0, 0.15f);
  EXPECT_NEAR(Find("EfxTarget")->transform.Position().x, X("Map10"), 0.01f);
  auto* bg = Find("BgSelectMap")->GetComponent<BgSelectMap3d>();
  const float bgBefore = bg->Offset();
  // Map 1 glides toward the middle, and the strip settles back at its left end.
  Find("Map1")->GetComponent<MapToSelect>()->ChooseThis();
  RunSeconds(4);
  EXPECT_NEAR(X("Map1"), -5.5f, 0.1f);
  // The strip moved right by 19.25: the picture by 0.02 of its width per unit.
  EXPECT_NEAR(bg->Offset(), std::fmod(bgBefore + 0.385f, 1.f), 0.01f);
  EXPECT_NEAR(Find("BgSelectMap")->Find("Picture")->transform.localPosition.x, -bg->Offset() * 17.8f, 0.001f);
  // A long drag to the right goes past the left end; released, the strip settles back to it.
  engine::Camera* cam = engine::Camera::main();
  engine::Vector2 at(cam->WorldToScreenPoint({0, -1.5f, 0}));
  engine::Input::QueuePointerDown(at);
  RunFrames(1);
  for (int i = 0; i < 30; ++i) {
    at.x += 40;
    engine::Input::QueuePointerMove(at);
    RunFrames(1);
  }
  engine::Input::QueuePointerUp(at);
  RunFrames(1);
  EXPECT_GT(StripX(), 0.5f);
  RunSeconds(3);
  EXPECT_NEAR(StripX(), 0, 0.1f);
}

// The scrolling picture is two copies side by side: wherever the strip stands, the second reaches
// over the first's right edge, so no line of the background beneath shows where they meet.
TEST_F(MapStrip, TheBackgroundsTwoCopiesOverlapWhereTheyMeet) {
  OpenMapScreen();
  engine::GameObject* bg = Find("BgSelectMap");
  engine::GameObject* strip = Find("SelectMap_Manager");
  const engine::Vector3 home = strip->transform.localPosition;
  for (float x : {0.f, -0.7f, -3.3f, -19.25f, -50.f, -97.1f}) {
    strip->transform.localPosition = {x, home.y, home.z};
    RunFrames(2);
    const auto* first = bg->Find("Picture")->GetComponent<engine::SpriteRenderer>();
    const auto* next = bg->Find("PictureNext")->GetComponent<engine::SpriteRenderer>();
    const float firstRight = first->transform().Position().x + first->size.x / 2;
    const float nextLeft = next->transform().Position().x - next->size.x / 2;
    EXPECT_LT(nextLeft, firstRight - 0.01f) << "strip at " << x;
    EXPECT_GT(nextLeft, firstRight - 0.05f) << "strip at " << x;  // by a hair only
  }
}

TEST_F(MapStrip, ABranchMapIsTargetedThenOpened) {
  OpenMapScreen();
  engine::GameObject* branch = Find("Map1")->Find("MapBranch");
  ASSERT_NE(branch, nullptr);
  EXPECT_FALSE(branch->Find("Play")->activeSelf());
  Tap(branch);
  RunFrames(5);
  EXPECT_TRUE(Data_MapExpStar::isMapBranch);
  EXPECT_EQ(Data_MapExpStar::nameMapBranch, "Old Quarry");
  EXPECT_TRUE(branch->Find("Play")->activeSelf());
  EXPECT_NEAR(Find("EfxTarget")->transform.Position().x, branch->transform.Position().x, 0.01f);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
  Tap(branch);
  RunSeconds(1);
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::UISelectBeginFire);
  EXPECT_EQ(Find("UISelect")->Find("NameMap")->GetComponent<TextInObj>()->GetTex(), "Old Quarry");
  Sub_UISelectBeginPlay::OffUISelectStatic();
  RunSeconds(1);
  // Back on the campaign map, the branch's mark goes.
  Tap(Find("Map1"));
  RunFrames(5);
  EXPECT_FALSE(Data_MapExpStar::isMapBranch);
  EXPECT_FALSE(branch->Find("Play")->activeSelf());
}

TEST_F(MapStrip, TheDifficultyMarkerStandsOnNormal) {
  OpenMapScreen();
  const engine::Vector3 marker = Find("LevelMarker")->transform.Position();
  const engine::Vector3 normal = Find("Level1")->transform.Position();
  EXPECT_NEAR(marker.x, normal.x, 0.001f);
  EXPECT_NEAR(marker.z, normal.z - 0.1f, 0.001f);
}

}  // namespace

namespace {

// Twelve maps scrolled to the tenth (a picture only, written with BRAKMOOR_SHOTS=<folder>).
TEST_F(MapStrip, PictureOfALongStrip) {
  const char* dir = std::getenv("BRAKMOOR_SHOTS");
  if (!dir) GTEST_SKIP() << "set BRAKMOOR_SHOTS to a folder to write the screenshots";
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(engine::Renderer2D::Init(nullptr));
  Data_MapExpStar::SetMapMax(10);
  for (int n = 1; n < 10; ++n) engine::Storage::SetInt("MapSelectRunEfx" + std::to_string(n), 1);
  OpenMapScreen();
  RunFrames(1);
  EXPECT_TRUE(engine::Renderer2D::SavePng(std::string(dir) + "/strip_map10.png"));
  Find("Map5")->GetComponent<MapToSelect>()->ChooseThis();
  RunSeconds(3);
  EXPECT_TRUE(engine::Renderer2D::SavePng(std::string(dir) + "/strip_map5.png"));
  engine::Renderer2D::Shutdown();
}

}  // namespace
