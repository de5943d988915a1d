#pragma once
// The running app with its cloud services on the embedded database: start-up, the map screen with
// its backup board, taps on named objects, and direct reads and writes of the cloud tree.
#include <chrono>
#include <optional>
#include <string>

#include "app/flow/control_click_pobup.h"
#include "app/flow/loading_door.h"
#include "data/load_map_from_resource.h"
#include "data/login_google.h"
#include "data/sub_fire_base.h"
#include "engine/cloud_db.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/world.h"
#include "tests/support/game_fixture.h"
#include "text/text_in_obj.h"

class CloudFlow : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::Input::Install();
    engine::Input::Reset();
    LoadMapFromResource::numberMapNormal = 60;
  }

  /// Starts the app as a returning player and waits for the title and a ready cloud connection.
  void StartReturning(bool waitForCloud = true) {
    engine::Storage::SetInt("FirstInstallApp", 1);
    StartApp();
    ASSERT_GE(RunUntil([] { return Sub_DoorLoading::IsOpenFinish() && Scene() == "StartGame"; }, 300), 0);
    if (waitForCloud) {
      ASSERT_TRUE(Wait([] { return CloudReady(); }, 2000));
    }
  }
  static bool CloudReady() {
    return Sub_FireBase::instan && Sub_FireBase::instan->fBaseScript &&
           Sub_FireBase::instan->fBaseScript->FireBaseInitOk();
  }

  /// Goes to the map screen behind the door and waits for it to open.
  void GoToMapScreen() {
    engine::Ref<engine::GameObject> before(Find("Main Camera"));
    // Once a board has been opened in the run, the popup stack opens the door at every scene load.
    ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardSetting);
    Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::selectMap, [] { engine::SceneManager::LoadScene("ChooseMap"); });
    ASSERT_GE(RunUntil([&] { return !before && Scene() == "ChooseMap" && Sub_DoorLoading::IsOpenFinish(); }, 400), 0);
  }

  bool SignInByHand() {
    std::optional<bool> answer;
    LoginGoogle::instan->LoginManually([&](bool ok) { answer = ok; });
    RunUntil([&] { return answer.has_value(); }, 10);
    return answer.value_or(false);
  }

  /// A quick tap on the named object, through the pointer and the scene's tap dispatcher.
  void Tap(const std::string& name) {
    engine::GameObject* o = Find(name);
    ASSERT_NE(o, nullptr) << name;
    engine::Camera* cam = engine::Camera::ForLayer(o->layer);
    engine::Vector3 s = (cam ? cam : engine::Camera::main())->WorldToScreenPoint(o->transform.Position());
    engine::Input::QueuePointerDown({s.x, s.y});
    RunFrames(1);
    engine::Input::QueuePointerUp({s.x, s.y});
    RunFrames(1);
  }

  static std::string Text(const std::string& name) {
    engine::GameObject* o = Find(name);
    auto* t = o ? o->GetComponent<TextInObj>() : nullptr;
    return t ? t->GetTex() : "<none>";
  }

  /// Runs frames until `done` holds. Before each frame the database's worker finishes what it was
  /// asked (up to a generous wall-time bound), so every answer arrives at the frame after its
  /// request however busy the machine is, and the frame bound counts game time only.
  bool Wait(const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
      engine::CloudDatabase::WaitForDefaultIdle(std::chrono::seconds(30));
      engine::World::Get().Frame();
    }
    return done();
  }

  static engine::CloudReference Cloud(const std::string& path) {
    return engine::CloudDatabase::DefaultInstance()->RootReference().Child(path);
  }
  /// The raw JSON stored at `path` ("<missing>" when nothing is there).
  std::string ReadCloud(const std::string& path) {
    auto t = Cloud(path).GetValueAsync();
    Wait([&] { return t.IsCompleted(); });
    return t.IsFaulted() ? "<fault>" : t.Result().GetRawJsonValue().value_or("<missing>");
  }
  void WriteCloud(const std::string& path, const std::string& json) {
    auto t = Cloud(path).SetRawJsonValueAsync(json);
    Wait([&] { return t.IsCompleted(); });
    ASSERT_FALSE(t.IsFaulted()) << t.Error();
  }
};
