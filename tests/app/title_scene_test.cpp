// The title scene: the version check against the cloud both ways with its update board and button,
// the tap that leads to the map screen, the background and the map screen's back button.
#include "app/flow/title_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "app/flow/control_click_pobup.h"
#include "engine/device.h"
#include "engine/render.h"
#include "tests/data/cloud_flow_fixture.h"
#include "text/tex.h"

using engine::GameObject;

namespace {

TEST(VersionCompare, PartByPartAsNumbers) {
  struct Case {
    const char* app;
    const char* cloud;
    int cloudVersusApp;  // 1: the cloud's is newer
  };
  const Case cases[] = {
      {"1.0.5", "1.0.6", 1}, {"1.0.5", "1.0.5", 0},   {"1.0.5", "1.0.4", -1}, {"1.9", "1.10", 1},
      {"1.10", "1.9", -1},   {"1.1", "1.1.0", 0},     {"1.1", "1.10", 1},     {"1.0.0", "10", 1},
      {"2", "1.99.99", -1},  {"1.0.0", "1.0.0.1", 1}, {"007", "7", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.app) + " / " + c.cloud);
    auto app = ParseVersion(c.app), cloud = ParseVersion(c.cloud);
    ASSERT_TRUE(app && cloud);
    EXPECT_EQ(CompareVersions(*cloud, *app), c.cloudVersusApp);
  }
  for (const char* bad : {"", "1..2", "1.", ".1", "1.a", "v1.0", "-1.0", "1.-2", " 1.0", "1.0 ", "99999999999.0"})
    EXPECT_FALSE(ParseVersion(bad).has_value()) << '"' << bad << '"';
}

class TitleTest : public CloudFlow {
 protected:
  static GameObject* Board() { return Find("BoardUpNewVersion"); }
  static std::string Typed() {
    return Find("BoardUpNewVersion")->Find("TexContent")->GetComponent<engine::TextRenderer>()->text;
  }
  static std::string Word() { return Find("TexDoor")->GetComponent<engine::TextRenderer>()->text; }
};

TEST_F(TitleTest, ANewerPublishedVersionOpensTheUpdateBoardAndShowsTheUpdateButton) {
  ASSERT_EQ(engine::Device::AppVersion(), "1.0.0");
  WriteCloud("VersionIOS", R"("1.0.10")");
  const double start = engine::Time::time;
  StartReturning();
  ASSERT_TRUE(Wait([] { return ControlClickPobup::GetPobupDisplaying() == TypePobup::BoardUpNewVersion; }));
  EXPECT_TRUE(CheckVersionUpdate::isNewVersion);
  EXPECT_EQ(CheckVersionUpdate::versionNew, "1.0.10");
  EXPECT_TRUE(Board()->activeSelf());
  ASSERT_TRUE(Wait([] { return Typed() == Tex::ContentNewVersion() + "\n1.0.10"; }, 1000));

  // The update button comes to its place at its next check: 2 s after the title started, then
  // every second.
  GameObject* button = Find("BtnUpdateVersion");
  ASSERT_TRUE(Wait([&] { return button->activeSelf() && button->transform.Position().y > 4; }, 400));
  EXPECT_GE(engine::Time::time - start, 2.0);

  // The board's close button closes it; the back key would have done nothing.
  Tap("BtnCloseUpdate");
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardUpNewVersion);  // at the slide's end
  ASSERT_TRUE(Wait([] { return ControlClickPobup::GetPobupDisplaying() == TypePobup::None; }, 200));
  EXPECT_FALSE(Board()->activeSelf());
  EXPECT_FALSE(Find("ParentBoardUpNewVersion")->activeSelf());

  // Its tap opens the board again.
  Tap("BtnUpdateVersion");
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardUpNewVersion);
}

TEST_F(TitleTest, TheSameOrAnOlderVersionOpensNothing) {
  for (const char* published : {R"("1.0.0")", R"("1.0")", R"("0.9.99")", R"("1.0.x")"}) {
    SCOPED_TRACE(published);
    WriteCloud("VersionIOS", published);
    StartReturning();
    RunSeconds(1);
    Wait([] { return !CheckVersionUpdate::versionNew.empty(); }, 500);
    EXPECT_FALSE(CheckVersionUpdate::versionNew.empty());  // the answer came
    EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
    EXPECT_FALSE(CheckVersionUpdate::isNewVersion);
    RunSeconds(3);
    EXPECT_FALSE(Find("BtnUpdateVersion")->activeSelf());
    Restart();
  }
}

TEST_F(TitleTest, AnAnswerOffTheTitleIsIgnored) {
  StartReturning(false);
  GoToMapScreen();
  ControlClickPobup::lisPobDisplaying.clear();
  auto* check = engine::World::Get().CreateObject("LateCheck")->AddComponent<CheckVersionUpdate>();
  check->versionThis = "1.0.0";
  check->WhenVersionRead(std::string("2.0"));
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
  EXPECT_FALSE(CheckVersionUpdate::isNewVersion);
}

TEST_F(TitleTest, TheTapLeadsToTheMapScreenAndItsBackButtonToTheTitle) {
  StartReturning(false);
  BtnBack::instan.Reset();
  Tap("TapToPlay");
  EXPECT_FALSE(Sub_DoorLoading::IsOpenFinish());
  ASSERT_TRUE(Wait([] { return Scene() == "ChooseMap"; }, 200));
  EXPECT_EQ(Word(), Tex::SelectMap());
  // The map screen opens the door itself.
  ASSERT_TRUE(Wait([] { return Sub_DoorLoading::IsOpenFinish(); }, 200));
  ASSERT_TRUE(BtnBack::instan);
  Tap("BtnBack");
  ASSERT_TRUE(Wait([] { return Scene() == "StartGame"; }, 200));
  EXPECT_EQ(Word(), Tex::Loading());
  ASSERT_TRUE(Wait([] { return Sub_DoorLoading::IsOpenFinish(); }, 200));  // the title opens it
  EXPECT_FALSE(BtnBack::instan);  // the map screen's button went with its scene
  // Off the map screen a back button does nothing.
  engine::World::Get().CreateObject("StrayBack")->AddComponent<BtnBack>()->ChooseThis();
  RunFrames(30);
  EXPECT_TRUE(Sub_DoorLoading::IsOpenFinish());
  EXPECT_EQ(Scene(), "StartGame");
}

TEST_F(TitleTest, TheBackgroundShowsOneOfItsSpritesAndKeepsItsOwnWithoutAny) {
  StartReturning(false);
  const std::string shown = Find("BG_StartGame")->GetComponent<engine::SpriteRenderer>()->sprite;
  EXPECT_TRUE(shown == "BgStartGame1" || shown == "BgStartGame2" || shown == "BgStartGame3") << shown;

  GameObject* o = engine::World::Get().CreateObject("Bare");
  engine::World::Get().BeginBatch();
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->sprite = "Own";
  o->AddComponent<BG_StartGame>();
  engine::World::Get().EndBatch();
  EXPECT_EQ(sr->sprite, "Own");
}

}  // namespace
