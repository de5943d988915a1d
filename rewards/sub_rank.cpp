/*
 * Opens the ranking and runs the panel's slide, popup entry and follow tab. A button press reaches
 * the game service at once or after a sign-in, and the same step then opens the panel kept by the
 * first Awake. Two states guard the panel: its object's active flag, and `closing`, which covers
 * the slide out while the object is still active. Closed ends both, with or without a slide.
 */
#include "rewards/sub_rank.h"

#include "app/flow/back_key.h"
#include "app/flow/control_click_pobup.h"
#include "data/data_map_exp_star.h"
#include "data/data_player_fb.h"
#include "data/login_google.h"
#include "data/sub_fire_base.h"
#include "engine/game_service.h"
#include "engine/log.h"
#include "rewards/board_ranking.h"
#include "rewards/board_ranking_player.h"

Sub_Rank::Sub_Rank() {
  RegisterMethod("OnBoard", [this] { OnBoard(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
}

void Sub_Rank::Awake() {
  // The answer looks the panel up when it is called, so it does nothing once that panel is gone.
  BackAndroid::RegisterAnswer(TypePobup::BoardRank, this, [] {
    if (auto* b = instan.Get()) b->OffBoard();
  });
  if (!instan) instan = this;
}

void Sub_Rank::OnDestroy() {
  BackAndroid::UnregisterAnswers(this);
  if (instan.Get() == this) instan.Reset();
}

void Sub_Rank::Start() {
  OnOffRankFriend(DataPlayerFB::GetLisFlow().size() > 1);
  if (Data_MapExpStar::GetMapMax() > 1) Sub_FireBase::UpDataUser();
}

engine::GameObject* Sub_Rank::Board() const {
  if (objBoard) return objBoard.Get();
  return boardMove ? boardMove->gameObject : nullptr;
}

bool Sub_Rank::IsOpen() const {
  engine::GameObject* b = Board();
  return b && b->activeSelf() && !closing;
}

void Sub_Rank::OnBoard() {
  engine::LogDebug("SHOW LEADERBOARD");
  ShowLeaderboard();
}

void Sub_Rank::ShowLeaderboard() {
  const auto show = [] {
    engine::GameService::Get().ShowLeaderboardUI();
    if (Sub_Rank* panel = instan.Get()) panel->OpenPanel();
  };
  LoginGoogle* login = LoginGoogle::instan.Get();
  if (!login || LoginGoogle::isLoginSuccess()) return show();
  // The sign-in callback holds a copy of `show`, which finds the panel only when it runs: the
  // scene may have changed before the player answers.
  login->LoginManually([show](bool ok) {
    if (ok) show();
  });
}

void Sub_Rank::OpenPanel() {
  engine::GameObject* b = Board();
  if (!b || b->activeSelf()) return;
  b->SetActive(true);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardRank);
  if (auto* info = infoPlayer.Get()) info->Appear();
  if (auto* m = boardMove.Get()) m->StartMoveFromPosOrigin(false, nullptr);
}

void Sub_Rank::OffBoard() {
  engine::GameObject* b = Board();
  if (!b || !b->activeSelf() || closing) return;
  MoveObjToPos* m = boardMove.Get();
  if (!m) return Closed();
  // Set before the slide starts, so a second close during it is ignored. The handle is checked at
  // the slide's end because the component may be gone by then.
  closing = true;
  engine::Ref<Sub_Rank> self(this);
  m->StartMoveWithTargetIsPosOrigin(false, [self](engine::GameObject*) {
    if (auto* s = self.Get()) s->Closed();
  });
}

// Only the panel's own entry goes: another board may have been pushed above it meanwhile.
void Sub_Rank::Closed() {
  closing = false;
  if (engine::GameObject* b = Board()) b->SetActive(false);
  ControlClickPobup::OffPobupTop(TypePobup::BoardRank);
}

void Sub_Rank::OnOffRankFriend(bool on) {
  if (auto* c = controlScript.Get()) c->OnOffTabBtnRankFirend(on);
}

void Sub_Rank::OnOffRankFriendStatic(bool on) {
  if (Sub_Rank* s = instan.Get()) s->OnOffRankFriend(on);
}

RankInBtnLeaderBoard::RankInBtnLeaderBoard() {
  RegisterMethod("ChooseThis", [this] { ChooseThis(); });
}
