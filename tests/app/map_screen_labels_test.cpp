// Labels written when a scene is built keep their text after the labels are fitted to their boxes.
#include <gtest/gtest.h>

#include "app/flow/loading_door.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "tests/support/game_fixture.h"
#include "text/tex.h"

namespace {

class MapScreenLabels : public GameFixture {};

TEST_F(MapScreenLabels, TheModeButtonShowsItsCaption) {
  engine::Storage::SetInt("FirstInstallApp", 1);
  StartApp();
  ASSERT_GE(RunUntil([] { return Scene() == "StartGame" && Sub_DoorLoading::IsOpenFinish(); }, 300), 0);
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::selectMap, [] { engine::SceneManager::LoadScene("ChooseMap"); });
  ASSERT_GE(RunUntil([] { return Scene() == "ChooseMap" && Sub_DoorLoading::IsOpenFinish(); }, 300), 0);
  // The mode panel slides in 2 s after the screen starts.
  RunSeconds(2.5f);
  engine::GameObject* mode = Find("BtnChooseMode");
  ASSERT_NE(mode, nullptr);
  auto* label = mode->GetComponentInChildren<engine::TextRenderer>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, Tex::CHOOSEMODE());
}

}  // namespace
