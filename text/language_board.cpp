#include "text/language_board.h"

#include "app/flow/control_click_pobup.h"
#include "app/flow/loading_door.h"
#include "app/motion/move_obj_to_pos.h"
#include "engine/storage.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

LanguageControl::DeleVoid LanguageControl::deleWhenChangeChanguage;

LanguageControl::LanguageControl() {
  // Registered at creation: the buttons live on the board, which is hidden until it appears.
  RegisterMethod("Appear", [this] { Appear(); });
  RegisterMethod("SetLanguage", [this](const engine::CallArg& arg) {
    if (const int* i = std::get_if<int>(&arg)) SetLanguage(*i);
  });
  RegisterMethod("OkSetLanguage", [this] { OkSetLanguage(); });
  RegisterMethod("OffThis", [this] { OffThis(); });
}

void LanguageControl::Appear() {
  if (auto* title = texNameBoard.Get()) title->SetTex(Tex::LANGUAGE());
  MoveObjToPos* slide = moveObjToPos.Get();
  if (slide) slide->gameObject->SetActive(true);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Language);
  if (slide) slide->StartMove(false, nullptr, false);
  SetColorBtnLanguage(-1);
}

void LanguageControl::SetLanguage(int index) {
  indexLanguage = index;
  SetColorBtnLanguage(index);
}

void LanguageControl::OkSetLanguage() {
  if (indexLanguage < 0 || indexLanguage == Tex::GetIndexLanguageStatic()) {
    OffThis();
    return;
  }
  // Store first, then tell the listeners, then fade and reload: the listeners and the reloaded
  // scene all read the new language.
  Tex::SetLanguage(indexLanguage);
  SetColorBtnLanguage(-1);
  deleWhenChangeChanguage.Invoke();
  if (auto* dark = DarkNight::instan.Get()) dark->LoadSceneCurrent();
}

void LanguageControl::OffThis() {
  ControlClickPobup::OffPobupTop(TypePobup::Language);
  if (auto* slide = moveObjToPos.Get())
    slide->StartMove(true, [](engine::GameObject* board) {
      if (board) board->SetActive(false);
    });
}

void LanguageControl::SetColorBtnLanguage(int index) {
  if (index == -1) index = Tex::GetIndexLanguageStatic();
  engine::GameObject* parent = tra_ParentBtn.Get();
  engine::GameObject* highlight = tra_bgBtn.Get();
  // A stored index outside the buttons (a damaged or foreign value) has no button to mark.
  if (!parent || !highlight || index < 0 || index >= parent->transform.ChildCount()) return;
  highlight->transform.SetParent(parent->transform.GetChild(index), true);
  highlight->transform.localPosition = posBg;
}

void LanguageControl::SetLanguageWhenStart() {
  indexLanguage = Tex::GetIndexLanguageStatic();
  Tex::SetLanguage(indexLanguage);
  SetColorBtnLanguage(indexLanguage);
  SetColorBtnLanguage(-1);
  deleWhenChangeChanguage.Invoke();
}

void AutoSetLanguage::Awake() {
  if (engine::Storage::GetInt(kFirstRunKey, 0) != 0) return;
  Tex::SetLanguage(0);
  engine::Storage::SetInt(kFirstRunKey, 1);
}
