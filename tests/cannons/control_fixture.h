#pragma once
// Battles on map 1 with cannons put on its slots through the battle bar, and the cannon panel's
// texts and buttons as the player sees and taps them.
#include <string>
#include <vector>

#include "app/motion/move_obj_to_pos.h"
#include "battle/sub_game_play.h"
#include "cannons/cannon_parts.h"
#include "cannons/control/cannon_change_position.h"
#include "cannons/control/cannon_control_parts.h"
#include "cannons/info_cannon_choosed.h"
#include "engine/physics.h"
#include "tests/cannons/placement_fixture.h"
#include "text/text_in_obj.h"

class ControlFixture : public PlacementFixture {
 protected:
  /// A battle of map 1 with the kinds on the bar and plenty of battle money.
  void StartWith(const std::vector<int>& kinds, const std::vector<int>& items = {}) {
    FillBar(kinds, items);
    StartBattle(1);
    RunFrames(400);                      // past the bar's sort
    Sub_GamePlay::SetMoneyStatic(5000);  // well below the cap of 9999, so refunds show
  }
  /// Runs frames until `s` seconds of game time have passed (the battle runs above speed 1).
  void RunGameSeconds(double s) {
    const double end = engine::Time::time + s;
    while (engine::Time::time < end - 1e-6) RunFrames(1);
  }
  /// The slots of the active set with the given tag ("Untagged" for plain ones).
  static std::vector<engine::GameObject*> Slots(const std::string& tag) {
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < 12; ++i)
      if (engine::GameObject* s = Slot(i); s && s->tag == tag) out.push_back(s);
    return out;
  }
  /// Drags the kind from the bar onto the slot and answers the cannon standing there.
  engine::GameObject* Place(int kind, engine::GameObject* slot) {
    DragTo(CannonButton(kind), slot->transform.Position());
    for (engine::GameObject* c : CannonsOnMap())
      if (c->ActiveInHierarchy() && engine::Vector2::Distance(engine::Vector2(c->transform.Position()),
                                                              engine::Vector2(slot->transform.Position())) < 1e-3f)
        return c;
    return nullptr;
  }
  static Cannon_DisplayInformaiton_Common* Display() {
    auto* ui = Cannon_UI_Control_Common::instan.Get();
    return ui ? ui->cannonDisplayInfoCommon.Get() : nullptr;
  }
  static Cannon_UI_ObjComponent& Ui() { return Display()->cannonUI; }
  static std::string Text(const engine::Ref<TextInObj>& t) { return t ? t->GetTex() : "<none>"; }
  /// The text is a live button: its box is on.
  static bool Live(const engine::Ref<TextInObj>& t) {
    auto* box = t ? t->gameObject->GetComponent<engine::BoxCollider2D>() : nullptr;
    return box && box->enabled() && t->gameObject->ActiveInHierarchy();
  }
  static MoveObjToPos* Slide() {
    auto* ui = Cannon_UI_Control_Common::instan.Get();
    return ui && ui->moveBoardUI ? ui->moveBoardUI->GetComponent<MoveObjToPos>() : nullptr;
  }
  /// The panel is up or sliding in.
  static bool BoardShown() {
    auto* ui = Cannon_UI_Control_Common::instan.Get();
    MoveObjToPos* slide = Slide();
    return ui && ui->moveBoardUI && ui->moveBoardUI->activeSelf() && slide && slide->posToMove == slide->posTarget;
  }
  /// Waits for the panel's slide to end, so its texts stand where a finger finds them.
  void WaitPanelAtRest() {
    RunUntil(
        [] {
          MoveObjToPos* s = Slide();
          return !s || !s->gameObject->activeSelf() ||
                 engine::Vector2::Distance(engine::Vector2(s->transform().Position()), engine::Vector2(s->posToMove)) <=
                     s->epsilon;
        },
        120);
  }
  void TapText(const engine::Ref<TextInObj>& t) {
    WaitPanelAtRest();
    Tap(t->gameObject);
  }
  static Cannon_Data_InObj* Data(engine::GameObject* c) { return c->GetComponent<Cannon_Data_InObj>(); }
};
