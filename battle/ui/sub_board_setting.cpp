#include "battle/ui/sub_board_setting.h"

#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "app/flow/loading_door.h"
#include "app/motion/move_obj_to_pos.h"
#include "app/ui/floating_notice.h"
#include "app/services/sound_service.h"
#include "app/ui/slider.h"
#include "battle/end/end_game.h"
#include "battle/sub_game_play.h"
#include "battle/ui/board_parts.h"
#include "battle/ui/sub_board_buyitem.h"
#include "battle/ui/sub_board_get_quarn_when_play.h"
#include "battle/ui/sub_info_detail_enemy.h"
#include "battle/ui/sub_infor_enemy.h"
#include "battle/ui/sub_save_scene.h"
#include "data/data_map_exp_star.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "screens/player_need.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

Sub_BoardSetting::Sub_BoardSetting() {
  RegisterMethod("AppearBoard", [this] { AppearBoard(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
  RegisterMethod("OpenLoadWave", [this] { OpenLoadWave(); });
}

// The focus handler is there from the board's waking, so a focus lost in the battle's first frame
// is not missed; it only acts once the board is the battle's own.
void Sub_BoardSetting::Awake() {
  engine::Application::FocusChanged().Add(this, [this](bool focus) { WhenFocusChanged(focus); });
}

void Sub_BoardSetting::Start() {
  if (!instan) {
    instan = this;
    // While it is the battle's board, the key opens it with no board open and closes it before
    // the map screen's settings board.
    BackAndroid::RegisterAnswer(TypePobup::BoardSetting, this, [] {
      if (auto* b = instan.Get()) b->OffBoard();
    });
    BackAndroid::RegisterSceneAnswer("PlayGame", this, [] {
      if (auto* b = instan.Get()) b->AppearBoard();
    });
  }
  SetLabelText(texNameBoardSetting, Tex::Setting());
  SetLabelText(texNameBtnLoadGame, Tex::LOADGAME());
  SetLabelText(texMoreGames, Tex::MoreGame());
  SetLabelText(texGroupFacebook, Tex::GroupFacebook());
  SetLabelText(texFanpage, Tex::Fanpage());
  ShowVolumes();
  Sub_Sound::ContinueSoundStatic();
}

void Sub_BoardSetting::OnDestroy() {
  BackAndroid::UnregisterAnswers(this);
  engine::Application::FocusChanged().RemoveOwner(this);
}

void Sub_BoardSetting::ShowVolumes() {
  if (auto* s = sliderSoundNornal.Get()) s->SetValueWithoutNotify(Sub_Sound::GetVolumeSoundNormalStatic());
  if (auto* s = sliderSoundTrack.Get()) s->SetValueWithoutNotify(Sub_Sound::GetVolumeSoundTrackStatic());
}

// A second opening would ask for the pause again under the board's own lock, which resumes.
void Sub_BoardSetting::AppearBoard() {
  if (isOpen) return;
  isOpen = true;
  ShowVolumes();
  Sub_GamePlay::Pause(idPauseSetting);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardSetting);
  if (auto* slide = moveBoardScript.Get()) slide->StartMove(false, nullptr, true);
}

void Sub_BoardSetting::OffBoard() {
  if (!isOpen) return;
  isOpen = false;
  Sub_GamePlay::UnPause(idPauseSetting);
  ControlClickPobup::OffPobupTop(TypePobup::BoardSetting);
  if (auto* slide = moveBoardScript.Get())
    slide->StartMove(false, [](engine::GameObject* board) {
      if (board) board->SetActive(false);
    });
}

void Sub_BoardSetting::OpenLoadWave() {
  Sub_SaveScene* saves = Sub_SaveScene::instan.Get();
  if (!saves || !saves->HasMethod("OnBoardSaveScene")) return;
  OffBoard();
  saves->CallMethod("OnBoardSaveScene");
}

bool Sub_BoardSetting::CanAppearWhenFocusLost() {
  return DoorLoading::isOpenFinish && Data_MapExpStar::GetMapMax() > 1 && engine::Time::timeScale > 0.01f &&
         !DarkNight::isDarkNighting && !EndGame::isEndGame &&
         ControlClickPobup::GetPobupDisplaying() == TypePobup::None;
}

void Sub_BoardSetting::WhenFocusChanged(bool hasFocus) {
  if (hasFocus || instan.Get() != this) return;
  if (CanAppearWhenFocusLost()) AppearBoard();
}

// ---- label buttons ----

void Btn_LabelSetting::SetLabel(const std::string& label) { SetLabelText(texBtn, label); }

Btn_Encyclopedia::Btn_Encyclopedia() {
  RegisterMethod("OnPressedButtonEncyclopedia", [this] { OnPressedButtonEncyclopedia(); });
}
void Btn_Encyclopedia::Start() { SetLabel(Tex::Encyclopedia()); }

// The detail board pauses under its own lock, so this board lets go of the pause first.
void Btn_Encyclopedia::OnPressedButtonEncyclopedia() {
  if (Sub_BoardSetting* board = Sub_BoardSetting::instan.Get()) board->OffBoard();
  Sub_InfoDetailEnemy::ShowInforEnemyStatic(Sub_InforEnemy::GetLisInfoEnemyOn());
}
Btn_Tips::Btn_Tips() {
  RegisterMethod("ShowTip", [this] { ShowTip(); });
}
void Btn_Tips::Start() { SetLabel(Tex::Tips()); }
void Btn_Tips::ShowTip() { PopNoticeManager::PopNotice(Tex::GetRandomLoadingTips()); }

Btn_GetQuarn::Btn_GetQuarn() {
  RegisterMethod("OnPressedButtonGetQuarn", [this] { OnPressedButtonGetQuarn(); });
}
void Btn_GetQuarn::Start() { SetLabel(Tex::GetQuarn()); }
void Btn_GetQuarn::OnPressedButtonGetQuarn() { Sub_BoardGetQuarnWhenPlay::OnBoardStatic(); }

Btn_GetItem::Btn_GetItem() {
  RegisterMethod("OnPressedButtonGetItemIngame", [this] { OnPressedButtonGetItemIngame(); });
}

// The bar's item buttons may register before or after this button starts: it listens from its
// waking and decides again at each registration.
void Btn_GetItem::Awake() {
  Sub_BoardBuyitem::whenItemRegistered.Add(this, [this] { Refresh(); });
}

void Btn_GetItem::Start() {
  SetLabel(Tex::GetItem());
  Refresh();
}

void Btn_GetItem::OnDestroy() { Sub_BoardBuyitem::whenItemRegistered.RemoveOwner(this); }

void Btn_GetItem::OnPressedButtonGetItemIngame() { PlayerNeed::PNeed(TypePlayerNeed::item); }

void Btn_GetItem::Refresh() {
  const bool any = Sub_BoardBuyitem::GetNumberTypeItem() > 0;
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(any);
  const float tint = any ? 1.f : 0.5f;
  if (auto* sr = GetComponent<engine::SpriteRenderer>()) sr->color = {tint, tint, tint, 1};
}
