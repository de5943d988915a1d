// The popup stack: its order rules, a board closing under another one, and what a scene load does
// to it once any popup has been shown in the run.
#include <gtest/gtest.h>

#include <vector>

#include "app/flow/control_click_pobup.h"
#include "app/flow/loading_door.h"
#include "tests/support/game_fixture.h"

namespace {

using P = TypePobup;

class PobupStackTest : public GameFixture {
 protected:
  static void Add(P p) { ControlClickPobup::AddPobupDisplayingCheckClick(p); }
  static std::vector<P> List() { return ControlClickPobup::lisPobDisplaying; }
  static P Top() { return ControlClickPobup::GetPobupDisplaying(); }
};

TEST_F(PobupStackTest, OrderRulesOfAddingAndRemoving) {
  EXPECT_EQ(Top(), P::None);

  Add(P::Shop);
  Add(P::BoardSetting);
  EXPECT_EQ(Top(), P::BoardSetting);
  ControlClickPobup::OffPobup(P::Shop);
  EXPECT_EQ(List(), std::vector<P>{P::BoardSetting});

  ControlClickPobup::lisPobDisplaying.clear();
  Add(P::Quest);
  Add(P::Quest);
  ControlClickPobup::OffPobup(P::Quest);  // the older entry goes, the newer stays
  EXPECT_EQ(List(), std::vector<P>{P::Quest});
  ControlClickPobup::OffPobup(P::ExitGame);  // not listed: nothing
  EXPECT_EQ(List(), std::vector<P>{P::Quest});
}

TEST_F(PobupStackTest, ClosingTwiceOnAnEmptyStackIsHarmless) {
  Add(P::ExitGame);
  ControlClickPobup::OffPobupTop(P::ExitGame);
  EXPECT_TRUE(List().empty());
  ControlClickPobup::OffPobupTop(P::ExitGame);
  EXPECT_TRUE(List().empty());
  EXPECT_EQ(Top(), P::None);
}

// A board that closes while another board was opened over it takes its own entry only, so the
// board left open still gates the buttons under it.
TEST_F(PobupStackTest, BoardClosingUnderAnotherRemovesOnlyItsOwnEntry) {
  Add(P::Shop);
  Add(P::WatchVideo);
  ControlClickPobup::OffPobupTop(P::Shop);
  EXPECT_EQ(List(), std::vector<P>{P::WatchVideo});
  EXPECT_EQ(Top(), P::WatchVideo);

  // The same kind opened twice (a board reopening itself): the newer entry is the one closing.
  ControlClickPobup::lisPobDisplaying.clear();
  Add(P::BoardInfoSkillHero);
  Add(P::Shop);
  Add(P::BoardInfoSkillHero);
  ControlClickPobup::OffPobupTop(P::BoardInfoSkillHero);
  EXPECT_EQ(List(), (std::vector<P>{P::BoardInfoSkillHero, P::Shop}));
}

TEST_F(PobupStackTest, SceneLoadAfterAnAdditionEmptiesTheStackAndOpensTheDoor) {
  StartApp();
  RunUntil([] { return Scene() == "StartGame"; });
  Add(P::Shop);
  Add(P::BoardSetting);
  Add(P::Shop);
  Sub_DoorLoading::hasTip = true;  // cleared only by a request to open the door
  engine::SceneManager::LoadScene("ChooseMap");
  EXPECT_EQ(Scene(), "ChooseMap");
  EXPECT_TRUE(List().empty());
  EXPECT_FALSE(Sub_DoorLoading::hasTip);
}

TEST_F(PobupStackTest, SceneLoadBeforeAnyAdditionLeavesTheDoorAlone) {
  StartApp();
  Sub_DoorLoading::hasTip = true;
  RunUntil([] { return Scene() == "StartGame"; });
  EXPECT_TRUE(Sub_DoorLoading::hasTip);
  // A new run starts without the handler, even after a run that had one.
  Add(P::Shop);
  Restart();
  StartApp();
  Sub_DoorLoading::hasTip = true;
  RunUntil([] { return Scene() == "StartGame"; });
  EXPECT_TRUE(Sub_DoorLoading::hasTip);
}

}  // namespace
