#include "screens/special_mode.h"

#include "app/flow/control_click_pobup.h"
#include "data/data_map_exp_star.h"
#include "heroes/call_hero_appear.h"
#include "screens/game_rulers.h"
#include "screens/protect_ship_data.h"
#include "screens/sub_choose_mode.h"
#include "screens/sub_ui_select_begin_play.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

Board_ChooseMode::Board_ChooseMode() {
  RegisterMethod("OnBoard", [this] { OnBoard(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
}

void Board_ChooseMode::OnBoard() {
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardChooseMode);
  if (auto* b = parentBoard.Get()) b->SetActive(true);
  if (auto* t = texHeader.Get()) t->SetTex(Tex::CHOOSEMODE());
}

void Board_ChooseMode::OffBoard() {
  ControlClickPobup::OffPobupTop(TypePobup::BoardChooseMode);
  if (auto* b = parentBoard.Get()) b->SetActive(false);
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
  if (auto* e = effectSelect.Get(); e && button) {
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
  if (map <= 0) return;
  OffBoard();
  ChoseMode(2);
}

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
