/*
 * Slides the settings board in and out, passes its two sliders' values to the sound service, and
 * moves the name-change board. Opening adds a popup entry and closing removes it. isOffing is true
 * while a closing slide runs and keeps other openings and closings out until the slide's callback
 * clears it. The back key reaches the board through instan, which Start sets, although the answer
 * is registered earlier, in Awake.
 */
#include "screens/sub_setting.h"

#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "app/motion/move_obj_to_pos.h"
#include "app/services/sound_service.h"
#include "app/ui/event_button.h"
#include "app/ui/slider.h"
#include "text/language_board.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

void AdiustVolumSound::SetVolumSoundNormal(float volume) { Sub_Sound::AdiustVolumeSoundNormalStatic(volume); }
void AdiustVolumSound::SetVolumSoundTrack(float volume) { Sub_Sound::AdiustVolumeSoundTrackStatic(volume); }

Sub_Setting::Sub_Setting() {
  RegisterMethod("OnSetting", [this] { OnSetting(); });
  RegisterMethod("OffSetting", [this] { OffSetting(); });
  RegisterMethod("OffMoveSetting", [this] { OffMoveSetting(); });
  RegisterMethod("DelaySetLanguage", [this] { DelaySetLanguage(); });
}

void Sub_Setting::Awake() {
  DelaySetLanguage();
  // The battle's settings board, when there is one, answers first.
  const auto close = [] {
    if (auto* b = instan.Get()) b->OffMoveSetting();
  };
  BackAndroid::RegisterAnswer(TypePobup::BoardSetting, this, close, 1);
}

// The owner passed here must be the one given to RegisterAnswer in Awake.
void Sub_Setting::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

void Sub_Setting::Start() {
  instan = this;
  if (auto* s = sliderSoundNornal.Get())
    s->onValueChanged.Add(this, [](float v) { AdiustVolumSound::SetVolumSoundNormal(v); });
  if (auto* s = sliderSoundTrack.Get())
    s->onValueChanged.Add(this, [](float v) { AdiustVolumSound::SetVolumSoundTrack(v); });
  // The language is applied a second time, one second after the call in Awake.
  Invoke("DelaySetLanguage", 1);
}

void Sub_Setting::DelaySetLanguage() {
  if (auto* l = languageControl.Get()) l->SetLanguageWhenStart();
}

bool Sub_Setting::IsShown() const {
  const MoveObjToPos* m = moveBoardSetting.Get();
  return m && m->gameObject->activeSelf();
}

void Sub_Setting::OnSetting() {
  MoveObjToPos* m = moveBoardSetting.Get();
  // A board that is already shown must not pass, or it would push a second BoardSetting entry.
  if (!m || isOffing || IsShown()) return;
  m->gameObject->SetActive(true);
  m->StartMoveFromPosOrigin(false, nullptr);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardSetting);
  // Setting the sliders without notice keeps the listeners added in Start from writing the same
  // volumes back to the sound service.
  if (auto* s = sliderSoundNornal.Get()) s->SetValueWithoutNotify(Sub_Sound::GetVolumeSoundNormalStatic());
  if (auto* s = sliderSoundTrack.Get()) s->SetValueWithoutNotify(Sub_Sound::GetVolumeSoundTrackStatic());
}

void Sub_Setting::OffMoveSetting() {
  if (isOffing) return;
  // This comes before the shown test, so the button's effect ends even when the board is already
  // hidden.
  if (auto* b = evenButton.Get()) b->OffEfxThis();
  MoveObjToPos* m = moveBoardSetting.Get();
  if (!m || !IsShown()) return;
  // The board's object stays active until the slide ends, so IsShown alone could not stop a second
  // close.
  isOffing = true;
  ControlClickPobup::OffPobupTop(TypePobup::BoardSetting);
  engine::Ref<Sub_Setting> self(this);
  m->StartMoveWithTargetIsPosOrigin(false, [self](engine::GameObject* board) {
    if (board) board->SetActive(false);
    if (auto* s = self.Get()) s->isOffing = false;
  });
}

void Sub_Setting::OffSetting() {
  MoveObjToPos* m = moveBoardSetting.Get();
  if (isOffing || !m || !IsShown()) return;
  isOffing = true;
  ControlClickPobup::OffPobupTop(TypePobup::BoardSetting);
  // The slide is stopped before the position is set, so that a move still under way cannot shift
  // the board afterwards.
  m->StopCorutineMove();
  m->SetPosEqualPosThisWhenNotMove();
  m->gameObject->SetActive(false);
  isOffing = false;
}

void TextBoardSetting::OnEnable() {
  if (auto* t = texNameBoard.Get()) t->SetTex(Tex::Setting());
  if (auto* t = texLanguage.Get()) t->SetTex(Tex::Language());
  if (auto* t = texBackup.Get()) t->SetTex(Tex::Backup());
  if (auto* t = texFanpage.Get()) t->SetTex(Tex::Fanpage());
  if (auto* t = texMoreGame.Get()) t->SetTex(Tex::MoreGame());
  if (auto* t = texMail.Get()) t->SetTex(Tex::Mail());
}

Sub_ChangeName::Sub_ChangeName() {
  RegisterMethod("OnBoard", [this] { OnBoard(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
}

void Sub_ChangeName::Awake() {
  // The first board to wake keeps instan, unlike Sub_Setting, where the latest to start takes it.
  if (!instan) instan = this;
}

void Sub_ChangeName::OnBoard() {
  MoveObjToPos* m = moveChangeName.Get();
  if (!m) return;
  m->gameObject->SetActive(true);
  m->StartMoveFromPosOrigin(false, nullptr);
}

void Sub_ChangeName::OffBoard() {
  MoveObjToPos* m = moveChangeName.Get();
  if (!m || !m->gameObject->activeSelf()) return;
  m->StartMoveWithTargetIsPosOrigin(false, [](engine::GameObject* board) {
    if (board) board->SetActive(false);
  });
}
