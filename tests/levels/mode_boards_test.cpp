// The map screen offers the whole special-mode level set: the stage board has a button for every
// protect-ship stage, and the pre-battle board shows each stage's (and the castle map's) own
// picture rather than the black mask.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets.h"
#include "screens/show_info_map.h"
#include "screens/special_mode.h"
#include "screens/sub_choose_mode.h"
#include "tests/battle/end_fixture.h"

namespace {

// Loads the ChooseMap scene and lets it run for a second before each test, so the boards can be
// looked up in a live scene. The tests take the number of maps from the asset folders and compare
// it with what the scene shows, so an added template is covered without editing them.
class ModeBoards : public EndFixture {
 protected:
  void SetUp() override {
    EndFixture::SetUp();
    engine::SceneManager::LoadScene("ChooseMap");
    RunSeconds(1);
  }
  void TearDown() override {
    // The mode index is static and outlives the scene, so a test that leaves it at 2 would pass
    // that mode on to the next one.
    Sub_ChooseMode::modeIndex = 0;
    EndFixture::TearDown();
  }
};

TEST_F(ModeBoards, TheStageBoardHasAButtonForEveryStage) {
  const int stages = engine::Assets::CountInFolder("Map/MapProtectShip");
  // Also keeps the loop below from passing on an empty folder.
  ASSERT_GE(stages, 10);
  engine::GameObject* board = Find("ModeBoards")->Find("BoardProtectShip");
  ASSERT_NE(board, nullptr);
  for (int n = 1; n <= stages; ++n) {
    engine::GameObject* button = board->Find("Stage" + std::to_string(n));
    ASSERT_NE(button, nullptr) << n;
    EXPECT_EQ(button->GetComponent<ButtonStageProtectShip>()->map, n);
  }
  // Numbering starts at 1, so with 10 stages Stage11 must not exist.
  EXPECT_EQ(board->Find("Stage" + std::to_string(stages + 1)), nullptr);
}

TEST_F(ModeBoards, EachSpecialModeMapShowsItsOwnPreview) {
  auto* info = ShowInfoMap::instan.Get();
  ASSERT_NE(info, nullptr);
  struct Mode {
    int index;
    const char* folder;
    const char* picture;
  };
  for (const Mode& m :
       {Mode{1, "Map/MapProtectShip", "Map/MapProtectShip"}, Mode{2, "Map/MapCastleDefense", "Map/MapCastleDefense"}})
    for (int n = 1; n <= engine::Assets::CountInFolder(m.folder); ++n) {
      // Set before the call below, which receives only the map number.
      Sub_ChooseMode::modeIndex = m.index;
      ShowInfoMap::ShowInforMapStatic(n);
      const std::string picture = m.picture + std::to_string(n);
      ASSERT_TRUE(info->srPreview.Get()) << picture;
      EXPECT_TRUE(info->srPreview->gameObject->activeSelf()) << picture;
      EXPECT_EQ(info->srPreview->sprite, picture);
      EXPECT_FALSE(info->blackMask->activeSelf()) << picture;
      // A matching sprite name doesn't prove that its picture is on disk.
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(GAME_SOURCE_ASSETS) / "sprites" / (picture + ".svg")));
    }
}

}  // namespace
