/*
 * Shows and hides the quit board and ties it to the back key. Awake registers two back-key
 * answers, one that closes the board and one that opens it, and OnDestroy removes them. Both look
 * up instan when they run, so they do nothing until Start has set it. OnBoard and OffBoard keep
 * the popup entry in step with the slide.
 */
#include "screens/sub_board_exit_game.h"

#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "app/motion/move_obj_to_pos.h"
#include "engine/world.h"
#include "rewards/sub_ads.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

engine::Ref<Sub_BoardExitGame> Sub_BoardExitGame::instan;

Sub_BoardExitGame::Sub_BoardExitGame() {
  RegisterMethod("OnBoard", [this] { OnBoard(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
  RegisterMethod("ExitGame", [this] { ExitGame(); });
}

void Sub_BoardExitGame::Awake() {
  BackAndroid::RegisterAnswer(TypePobup::ExitGame, this, [] {
    if (auto* b = instan.Get()) b->OffBoard();
  });
  // With no board open, any screen but the map screen and the battle offers to quit.
  BackAndroid::RegisterSceneAnswer("", this, [] {
    if (auto* b = instan.Get()) b->OnBoard();
  });
}

void Sub_BoardExitGame::OnDestroy() { BackAndroid::UnregisterAnswers(this); }

void Sub_BoardExitGame::Start() {
  if (!instan) instan = this;
  if (auto* t = texNameBoard.Get()) t->SetTex(Tex::ExitGame());
  if (auto* t = texQuestion.Get()) t->SetTex(Tex::ExitGameQuestion());
}

void Sub_BoardExitGame::ResetRunState() { instan.Reset(); }

void Sub_BoardExitGame::OnBoard() {
  Sub_Ads::ShowInterstitial();
  if (auto* slide = boardMove.Get()) slide->StartMove(false, nullptr, true);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::ExitGame);
}

// The popup entry goes at once, but the board object is switched off only in the slide's end
// callback, so it stays visible while it moves.
void Sub_BoardExitGame::OffBoard() {
  ControlClickPobup::OffPobupTop(TypePobup::ExitGame);
  if (auto* slide = boardMove.Get())
    slide->StartMove(false, [](engine::GameObject* board) {
      if (board) board->SetActive(false);
    });
}

void Sub_BoardExitGame::ExitGame() { engine::Application::Quit(); }
