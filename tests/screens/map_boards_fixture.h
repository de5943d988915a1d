#pragma once
// The map screen with its own boards, reached by taps, with pictures of each step when
// BRAKMOOR_SHOTS=<folder> is set.
#include <string>

#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "app/flow/loading_door.h"
#include "engine/input.h"
#include "engine/storage.h"
#include "tests/battle/end_fixture.h"
#include "tests/support/shots.h"

class MapBoardsFixture : public WithShots<EndFixture, WithoutShots::kRun> {
 protected:
  /// "Root/child/..." or a name.
  static engine::GameObject* FindPath(const std::string& path) {
    const size_t slash = path.find('/');
    engine::GameObject* root = Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->Find(path.substr(slash + 1));
  }
  void TapNamed(const std::string& path, int frames = 15) {
    engine::GameObject* o = FindPath(path);
    ASSERT_NE(o, nullptr) << path;
    Tap(o);
    RunFrames(frames);
  }
  /// The app started as a player does (title first, so the app-wide back key is there), then the
  /// map screen behind the door, open.
  void OpenMapScreen() {
    if (!BackAndroid::instan) {
      engine::Storage::SetInt("FirstInstallApp", 1);
      StartApp();
      ASSERT_GE(RunUntil([] { return Sub_DoorLoading::IsOpenFinish() && Scene() == "StartGame"; }, 300), 0);
    }
    Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::selectMap, [] { engine::SceneManager::LoadScene("ChooseMap"); });
    ASSERT_GE(RunUntil([] { return Scene() == "ChooseMap" && Sub_DoorLoading::IsOpenFinish(); }, 400), 0);
    RunSeconds(1);
  }
  /// Enough frames for a press to count, then the back key pressed and released.
  void BackKey(int after = 2) {
    RunFrames(11);
    engine::Input::QueueBackKey();
    RunFrames(after);
  }
  static TypePobup Top() { return ControlClickPobup::GetPobupDisplaying(); }
};
