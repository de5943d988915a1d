/*
 * Runs the mode-choice board and the protect-ship stage board. Board_ChooseMode moves through
 * shut, open and closing, and gets back to shut only when its fade and its counted slides have
 * reported their end. On the stage board, a ButtonStageProtectShip hands its stage to SelectMap,
 * which keeps it in the static map. Play then closes the board and copies that stage into the
 * shared map state before the pre-battle board opens.
 */
#include "screens/special_mode.h"

#include <cmath>

#include "app/flow/control_click_pobup.h"
#include "app/motion/move_obj_to_pos.h"
#include "data/data_map_exp_star.h"
#include "data/protect_ship_data.h"
#include "engine/render.h"
#include "engine/world.h"
#include "heroes/call_hero_appear.h"
#include "screens/game_rulers.h"
#include "screens/mode_cards.h"
#include "screens/sub_choose_mode.h"
#include "screens/sub_ui_select_begin_play.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

Board_ChooseMode::Board_ChooseMode() {
  RegisterMethod("OnBoard", [this] { OnBoard(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
}

void Board_ChooseMode::OnBoard() {
  // Only an open board refuses the call. One that is closing opens again, and the state change
  // makes CountClosingEnd ignore the ends still to come.
  if (state == State::open) return;
  state = State::open;
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardChooseMode);
  if (auto* b = parentBoard.Get()) b->SetActive(true);
  if (auto* t = texHeader.Get()) t->SetTex(Tex::CHOOSEMODE());
  Fade(kCoverAlpha, nullptr);
  for (auto& r : allMoveObjects)
    if (MoveObjToPos* m = r.Get()) {
      // A slide that went back last time turned itself off.
      m->gameObject->SetActive(true);
      m->StartMoveToTargetInThis(false, nullptr);
    }
}

void Board_ChooseMode::OffBoard() {
  if (state != State::open) return;
  state = State::closing;
  endsCounted = 0;
  int slides = 0;
  for (auto& r : allMoveObjects)
    if (MoveObjToPos* m = r.Get(); m && m->gameObject->ActiveInHierarchy()) ++slides;
  // The extra one is the fade, so two active slides need 3 ends. The number is fixed before
  // anything starts because Fade may run its callback at once.
  const int needed = slides + 1;
  Fade(0, [this, needed] { CountClosingEnd(needed); });
  // This uses the same condition as the counting loop, so the slides that were counted are the
  // ones started with a callback.
  for (auto& r : allMoveObjects)
    if (MoveObjToPos* m = r.Get(); m && m->gameObject->ActiveInHierarchy())
      m->StartMoveWithTargetIsPosOrigin(true, [this, needed](engine::GameObject*) { CountClosingEnd(needed); });
}

void Board_ChooseMode::CountClosingEnd(int needed) {
  // The state is tested first, so an end that arrives after the board has reopened is neither
  // counted nor able to hide it.
  if (state != State::closing || ++endsCounted < needed) return;
  state = State::shut;
  ControlClickPobup::OffPobupTop(TypePobup::BoardChooseMode);
  if (auto* b = parentBoard.Get()) b->SetActive(false);
}

void Board_ChooseMode::Fade(float target, std::function<void()> done) {
  corFade.Stop();
  // With an inactive object or no cover there is nothing to animate: the alpha jumps to the target
  // and done runs inside this call.
  if (!gameObject->ActiveInHierarchy() || !bgCoverRenderer) {
    if (auto* sr = bgCoverRenderer.Get()) sr->color.a = target;
    if (done) done();
    return;
  }
  corFade = StartCoroutine(FadeRoutine(target, std::move(done)));
}

engine::Routine Board_ChooseMode::FadeRoutine(float target, std::function<void()> done) {
  while (engine::SpriteRenderer* sr = bgCoverRenderer.Get()) {
    const float step = kFadeSpeed * engine::Time::deltaTime;
    const float a = sr->color.a;
    // A remainder no larger than one step lands exactly on the target, so the equality test below
    // can end the loop. At 0.02 s a frame the step is 0.1, and 0 to 0.85 takes nine steps.
    sr->color.a = std::abs(target - a) <= step ? target : a + (target > a ? step : -step);
    if (sr->color.a == target) break;
    co_await engine::NextFrame();
  }
  // This runs too when the renderer disappears during the fade, so a closing board still gets its
  // count.
  if (done) done();
}

Board_SpecialMode::Board_SpecialMode() {
  RegisterMethod("OnBoard", [this] { OnBoard(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
  RegisterMethod("OnPressedButtonPlay", [this] { OnPressedButtonPlay(); });
}

void Board_SpecialMode::Awake() {
  if (!instan) instan = this;
}

void Board_SpecialMode::ResetRunState() {
  instan.Reset();
  // The stage is static and outlives the component, so it is cleared along with instan.
  map = 0;
}

void Board_SpecialMode::OnBoard() {
  if (auto* p = parent.Get()) p->SetActive(true);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardProtectShip);
  if (auto* t = texHeader.Get()) t->SetTex(Tex::HeaderSpecialMode());
  if (auto* t = texBtnPlay.Get()) t->SetTex(Tex::Fight());
}

void Board_SpecialMode::OffBoard() {
  if (auto* p = parent.Get()) p->SetActive(false);
  ControlClickPobup::OffPobupTop(TypePobup::BoardProtectShip);
}

void Board_SpecialMode::SelectMap(int stage, engine::GameObject* button) {
  map = stage;
  // The hero's appearance reads the chosen stage's rules too.
  CallHeroAppear::stageSpecialMode = stage;
  if (auto* t = textStage.Get()) t->SetTex("STAGE " + std::to_string(stage));
  SetDescribe(stage);
  // Stages count from 1 and the panel from 0: stage 3 asks for entry 2.
  if (auto* info = stageInformations.Get()) info->SetInfo(stage - 1);
  if (auto* e = effectSelect.Get(); e && button) {
    // The effect is off while it changes parent and position, so it shows again only at the new
    // button. The position is taken from the button and set after SetParent, one unit lower in z.
    e->SetActive(false);
    const engine::Vector3 p = button->transform.Position();
    e->transform.SetParent(button, false);
    e->transform.SetPosition({p.x, p.y, p.z - 1});
    e->SetActive(true);
  }
}

void Board_SpecialMode::SetDescribe(int stage) {
  const auto rules = GameRulers::Load(stage);
  std::string text;
  if (rules) {
    for (const std::string& line : rules->GetDescribe()) text += "<sprite=0> " + line + "\n";
  } else {
    text = "Win the battle";
  }
  if (auto* t = texMission.Get()) t->SetTex(text);
}

void Board_SpecialMode::OnPressedButtonPlay() {
  // Nothing happens until a stage has been chosen. OffBoard leaves map alone, so ChoseMode can
  // still read it afterwards.
  if (map <= 0) return;
  OffBoard();
  ChoseMode(2);
}

// The shared values are written before the pre-battle board is asked for, since its information
// panel reads mode, difficulty and the branch flag when it fills itself.
void Board_SpecialMode::ChoseMode(int difficulty) {
  Data_MapExpStar::SetTypeLevelPlay(difficulty);
  Data_MapExpStar::mapCurrent = map;
  Data_MapExpStar::isPlayMapGift = false;
  Data_MapExpStar::isMapBranch = false;
  Sub_ChooseMode::modeIndex = 1;
  Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(map, 0.15f);
}

ButtonStageProtectShip::ButtonStageProtectShip() {
  RegisterMethod("SelectStage", [this] { SelectStage(); });
}

// With stage 3 current, button 2 shows normal, button 3 current and button 4 locked. The current
// button also selects itself, which needs open to be set first because SelectStage refuses a
// closed one.
void ButtonStageProtectShip::Start() {
  const int s = ProtectShipData::GetMapCurrent();
  if (auto* o = lockObj.Get()) o->SetActive(s < map);
  if (auto* o = currentObj.Get()) o->SetActive(s == map);
  if (auto* o = normalObj.Get()) o->SetActive(s > map);
  if (auto* t = mapText.Get()) t->SetTex(std::to_string(map));
  open = s >= map;
  if (s == map) SelectStage();
}

void ButtonStageProtectShip::SelectStage() {
  if (!open) return;
  if (auto* b = board_ProtectShip.Get()) b->SelectMap(map, gameObject);
}
