/*
 * Drives the map screen's mode panel: Start writes the titles and schedules the slide by method
 * name, and MoveInScreen later switches the panel's object on.
 */
#include "screens/sub_choose_mode.h"

#include "app/motion/move_obj_to_pos.h"
#include "rewards/board_tournament.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

Sub_ChooseMode::Sub_ChooseMode() {
  // Invoke in Start names this string, so both must stay the same.
  RegisterMethod("MoveInScreen", [this] { MoveInScreen(); });
}

void Sub_ChooseMode::Start() {
  if (auto* t = textCaimpain.Get()) t->SetTex(Tex::CAMPAIN());
  if (auto* t = textSpecialMode.Get()) t->SetTex(Tex::HeaderSpecialMode());
  Invoke("MoveInScreen", kDelayMoveIn);
  // Back from a castle-defense battle: its board first, then the campaign again.
  if (modeIndex == 2) {
    Board_Tournament::OnBoardStatic();
    modeIndex = 0;
  }
}

void Sub_ChooseMode::MoveInScreen() {
  MoveObjToPos* m = parentMove.Get();
  if (!m) return;
  m->gameObject->SetActive(true);
  m->StartMove(false, nullptr);
}
