#pragma once
// Battles brought to their end: a victory through the controller's own "no enemy left" report,
// taps on interface objects at their place on screen, and readers of the end boards.
#include <string>
#include <vector>

#include "battle/control_game_play.h"
#include "battle/end/end_game.h"
#include "battle/end/ui_victory.h"
#include "engine/input.h"
#include "engine/render.h"
#include "tests/battle/battle_fixture.h"

class EndFixture : public BattleFixture {
 protected:
  /// Lets the controller find the battle won with `hearts` left: the last wave counts as called
  /// and no enemy is listed, so the registry reports it and the victory board follows 3 s later.
  /// Returns the frames run until the victory began, or −1.
  int WinWith(int hearts, int maxFrames = 400) {
    Sub_GamePlay::SetHeartStatic(hearts);
    Control()->waveCurrent = Control()->waveMax;
    CallEnemyAppear::isCallEnemyFinish = true;
    return RunUntil([] { return EndGame::isEndGame; }, maxFrames);
  }

  static EndGame* End() { return EndGame::instan.Get(); }
  static EndGameVictory::UIVictory* Board() { return EndGameVictory::UIVictory::instan.Get(); }

  /// The screen point of an object's position through the battle camera.
  /// The screen point where the object is seen: through the camera drawn on top whose view holds it
  /// (the interface camera for the interface, the battle camera for the map).
  static engine::Vector2 ScreenOf(engine::GameObject* o) {
    return engine::Vector2(CameraSeeing(o->transform.Position())->WorldToScreenPoint(o->transform.Position()));
  }
  static engine::Camera* CameraSeeing(engine::Vector3 world) {
    const std::vector<engine::Camera*> cams = engine::Camera::InDrawOrder();
    for (auto it = cams.rbegin(); it != cams.rend(); ++it)
      if ((*it)->ViewRect().Contains(engine::Vector2(world))) return *it;
    return engine::Camera::main();
  }
  /// The interface camera's world point under a screen point.
  static engine::Vector2 InterfacePoint(engine::Vector2 screen) {
    const engine::GameObject* cam = engine::World::Get().Find("CameraUI", true);
    return engine::Vector2(cam->GetComponent<engine::Camera>()->ScreenToWorldPoint({screen.x, screen.y, 0}));
  }
  /// A press and a release on the object's screen point, one frame each.
  void Tap(engine::GameObject* o) { TapAt(ScreenOf(o)); }
  void TapAt(engine::Vector2 screen) {
    engine::Input::QueuePointerDown(screen);
    RunFrames(1);
    engine::Input::QueuePointerUp(screen);
    RunFrames(1);
  }
  /// The first object of that name under `root` (hidden ones too).
  static engine::GameObject* Under(engine::GameObject* root, const std::string& path) { return root->Find(path); }
};
