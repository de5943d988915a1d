/*
 * Opens and closes two sliding boards and keeps the popup entries in step with them. Closing hides
 * a board only in the callback at the end of its slide, so it stays visible while it moves. The
 * two differ in when the entry goes: the backup board keeps it until the slide ends, the
 * confirmation board drops it at once.
 */
#include "data/sub_board_backup.h"

#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "app/motion/move_obj_to_pos.h"
#include "data/board_profile_appear.h"
#include "data/login_google.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

engine::Ref<Sub_BoardBackUp> Sub_BoardBackUp::instan;
engine::Ref<Sub_BoardOKBackUp> Sub_BoardOKBackUp::instan;

Sub_BoardBackUp::Sub_BoardBackUp() {
  RegisterMethod("OnBoard", [this] { OnBoard(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
}

void Sub_BoardBackUp::Awake() {
  // The answer looks up the shared instance when the back key arrives, and does nothing if no
  // board has started by then.
  BackAndroid::RegisterAnswer(TypePobup::BoardBackUp, this, [] {
    if (auto* b = instan.Get()) b->OffBoard();
  });
}

// Pairs with the registration in Awake, so no answer stays behind for a destroyed board.
void Sub_BoardBackUp::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

void Sub_BoardBackUp::Start() {
  // A later board takes this place only once the reference is empty.
  if (!instan) instan = this;
}

void Sub_BoardBackUp::OnBoard() {
  if (LoginGoogle::instan) LoginGoogle::instan->Login();
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardBackUp);
  if (boardMove) boardMove->StartMove(false, nullptr, true);
  if (boardProfile) boardProfile->AppearBoard();
}

void Sub_BoardBackUp::OffBoard() {
  if (!boardMove) return;
  boardMove->StartMove(false, [](engine::GameObject* board) {
    if (board) board->SetActive(false);
    ControlClickPobup::OffPobupTop(TypePobup::BoardBackUp);
  });
}

// Registered at creation: the buttons may call in before a hidden board has woken.
Sub_BoardOKBackUp::Sub_BoardOKBackUp() {
  RegisterMethod("OnBoard", [this] { OnBoard(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
}

void Sub_BoardOKBackUp::Start() {
  if (!instan) instan = this;
  if (texContent) texContent->SetTex(Tex::ContentBackUpConfirm());
}

void Sub_BoardOKBackUp::OnBoard() {
  if (boardMove) boardMove->StartMove(false, nullptr, true);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BackUpConfirm);
}

void Sub_BoardOKBackUp::OffBoard() {
  ControlClickPobup::OffPobupTop(TypePobup::BackUpConfirm);
  if (!boardMove) return;
  boardMove->StartMove(false, [](engine::GameObject* board) {
    if (board) board->SetActive(false);
  });
}
