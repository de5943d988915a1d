// The run-state resets: every game folder's statics go back to their start values, and the
// registry runs resets in the order of their names whatever the link order.
#include <gtest/gtest.h>

#include <string>

#include "app/flow/time_scale_in_game.h"
#include "cannons/choose_obj_on_to_play_put_map.h"
#include "data/load_map_from_resource.h"
#include "engine/run_reset.h"
#include "screens/sub_choose_mode.h"
#include "text/language_board.h"

namespace {

std::string& Order() {
  static std::string order;
  return order;
}

// Registered out of name order, and one name twice: the later registration replaces the first.
const engine::RunReset kSecond("zz-test-b", [] { Order() += "b"; });
const engine::RunReset kFirst("zz-test-a", [] { Order() += "x"; });
const engine::RunReset kFirstAgain("zz-test-a", [] { Order() += "a"; });

TEST(RunResets, EveryFolderRegistersItsResetThoughNothingRefersToIt) {
  LoadMapFromResource::numberMapNormal = 7;
  TimeScaleInGame::nameScene = "PlayGame";
  ChooseObjOnToPlayPutMap::isPuttingObj = true;
  Sub_ChooseMode::modeIndex = 2;
  int calls = 0;
  LanguageControl::deleWhenChangeChanguage.Add(nullptr, [&calls] { ++calls; });

  engine::ResetRunStates();

  EXPECT_EQ(LoadMapFromResource::numberMapNormal, -1);
  EXPECT_TRUE(TimeScaleInGame::nameScene.empty());
  EXPECT_FALSE(ChooseObjOnToPlayPutMap::isPuttingObj);
  EXPECT_EQ(Sub_ChooseMode::modeIndex, 0);
  LanguageControl::deleWhenChangeChanguage.Invoke();
  EXPECT_EQ(calls, 0);
}

TEST(RunResets, RunInNameOrderOncePerName) {
  Order().clear();
  engine::ResetRunStates();
  EXPECT_EQ(Order(), "ab");
}

}  // namespace
