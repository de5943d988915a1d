/*
 * Runs the tournament board, from opening through sign-in, player rows and season countdown to the
 * rollover of an ended season. OnBoard leads to BoardSetup, which asks Rank for the players and
 * the season separately, so the answers may come in either order. Each of these requests remembers
 * setupGeneration, and an answer from an older setup is dropped. When no season exists or it has
 * ended, OnLoadSetup calls ResetRank, whose success runs BoardSetup again. Rows are pooled: hidden
 * at each setup and taken back one by one.
 */
#include "rewards/board_tournament.h"

#include <algorithm>
#include <cstdio>

#include "app/flow/control_click_pobup.h"
#include "app/motion/texture_scroll.h"
#include "battle/ui/board_parts.h"
#include "data/data_map_exp_star.h"
#include "data/login_google.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/world.h"
#include "rewards/rank_reward.h"
#include "rewards/reward_displays.h"
#include "screens/sub_choose_mode.h"
#include "screens/sub_ui_select_begin_play.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using namespace std::chrono;

namespace {
constexpr float kRowStep = 0.65f;

}  // namespace

// ---- A row ------------------------------------------------------------------------------------

std::string RankItem::GetRankString(int place) { return (place >= 0 && place <= 9 ? "0" : "") + std::to_string(place); }

void RankItem::Setup(const RankItemStruct& r, int place) {
  SetLabelText(rankText, GetRankString(place));
  SetLabelText(waveText, r.GetWaveString());
  // A record without a name still gets a row the player can read.
  SetLabelText(playerNameText, r.playerName.empty() ? "Player" : r.GetDisplayName());
  SetLabelText(killEnemiesText, r.GetKillEnemiesString());
  if (auto* i = icon.Get()) i->sprite.clear();
  // Places 1 to 3 use backgrounds 0 to 2; every other place shares background 3.
  if (auto* b = rendererBackground.Get()) b->SetIndex(place >= 1 && place <= 3 ? place - 1 : 3);
  const std::string me = Rank::playerID();
  // While signed out the own id is empty, and without the first test a record with an empty id
  // would be marked as the player's.
  ShowPart(borderMine, !me.empty() && r.id == me);
}

// ---- The board --------------------------------------------------------------------------------

Board_Tournament::Board_Tournament() {
  RegisterMethod("OnBoard", [this] { OnBoard(); });
  RegisterMethod("OffBoard", [this] { OffBoard(); });
  RegisterMethod("OnPressedButtonPlay", [this] { OnPressedButtonPlay(); });
}

void Board_Tournament::Awake() {
  // The first board to wake stays the shared one; OnDestroy clears the handle only if it still
  // points to this board.
  if (!instan) instan = this;
}

void Board_Tournament::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

bool Board_Tournament::OnBoardStatic() {
  Board_Tournament* b = instan.Get();
  if (!b) return false;
  b->OnBoard();
  return true;
}

void Board_Tournament::OnBoard() {
  // A second call while open would register the popup again and restart the setup.
  if (open) return;
  open = true;
  rolledThisOpening = false;
  ShowPart(parent, true);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardCastleDefense);
  LoginGoogle* login = LoginGoogle::instan.Get();
  if (!login || LoginGoogle::isLoginSuccess()) return BoardSetup();
  engine::Ref<Board_Tournament> self(this);
  // The sign-in result is ignored, so the board is filled even after a refusal. `open` is checked
  // because the player may have closed the board meanwhile.
  login->LoginManually([self](bool) {
    if (auto* b = self.Get(); b && b->open) b->BoardSetup();
  });
}

void Board_Tournament::OffBoard() {
  if (!open) return;
  open = false;
  ++setupGeneration;  // answers still on their way are dropped
  StopAllCoroutines();
  Processing(false);
  ShowPart(parent, false);
  ControlClickPobup::OffPobupTop(TypePobup::BoardCastleDefense);
}

void Board_Tournament::OnPressedButtonPlay() {
  OffBoard();
  ChoseMode(1);
}

void Board_Tournament::ChoseMode(int difficulty) {
  // The map, difficulty and mode are written before the last call, so that they are in place when
  // play selection starts.
  Data_MapExpStar::SetMapCurrent(map);
  Data_MapExpStar::SetTypeLevelPlay(difficulty);
  Data_MapExpStar::SetPlayMapGift(false);
  Data_MapExpStar::SetMapBranch(false);
  Sub_ChooseMode::modeIndex = 2;
  Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(map, 0.15f);
}

void Board_Tournament::BoardSetup() {
  // Outdates the requests of the previous setup, so their answers cannot mix with the new ones.
  ++setupGeneration;
  rewardNotice.clear();
  SetLabelText(texHeader, Tex::HeaderModeCastleDefese());
  SetLabelText(texMission1, "- " + Tex::MissionModeCastleDefense1());
  SetLabelText(texMission2, "- " + Tex::MissionModeCastleDefense2());
  SetLabelText(texMission3, "- " + Tex::MissionModeCastleBrakmoor());
  PlayersDataSetup();
  InfoRankSetup();
  CheckRewardLastSeason();
}

// Reloads players and season only: the titles stay, and last season's reward is not checked again.
void Board_Tournament::RankSetup() {
  ++setupGeneration;
  PlayersDataSetup();
  InfoRankSetup();
}

void Board_Tournament::Processing(bool on) { ShowPart(boardProcessing, on); }

void Board_Tournament::PlayersDataSetup() {
  for (auto& r : listRankItem)
    if (auto* row = r.Get()) row->gameObject->SetActive(false);
  ShowPart(loadingObj, true);
  engine::Ref<Board_Tournament> self(this);
  // Captured by value. If a request starts at generation 5, closing makes it 6 and reopening 7, so
  // the late answer still holds 5 and is dropped although the board is open.
  const int generation = setupGeneration;
  Rank::GetPlayerData([self, generation](const std::optional<PlayerMap>& players) {
    if (auto* b = self.Get(); b && b->setupGeneration == generation) b->ShowPlayers(players);
  });
}

RankItem* Board_Tournament::TakeRow() {
  // Returns the first hidden row, so the caller must activate it before asking again or it would
  // get the same row twice. A new row is made only when all are in use.
  for (auto& r : listRankItem)
    if (auto* row = r.Get(); row && !row->gameObject->activeSelf()) return row;
  engine::GameObject* made = engine::Prefabs::Instantiate(rankItemSource, rankItemParent.Get());
  RankItem* row = made ? made->GetComponent<RankItem>() : nullptr;
  if (row) listRankItem.emplace_back(row);
  return row;
}

void Board_Tournament::ShowPlayers(const std::optional<PlayerMap>& players) {
  ShowPart(loadingObj, false);
  // No answer from Rank leaves the rows hidden and the content size as it was.
  if (!players) return;
  const auto ordered = Rank::Ordered(*players);
  int shown = 0;
  for (const auto& record : ordered) {
    RankItem* row = TakeRow();
    if (!row) break;
    row->gameObject->SetActive(true);
    row->gameObject->transform.SetParent(rankItemParent.Get(), false);
    row->gameObject->transform.localPosition = {0, -kRowStep * shown, 0};
    row->gameObject->transform.localScale = {1, 1, 1};
    row->Setup(record, shown + 1);
    ++shown;
  }
  SizeContent(shown);
}

void Board_Tournament::SizeContent(int rows) {
  auto* c = content.Get();
  if (!c) return;
  const float least = bg ? bg->transform.localScale.y : 0;
  // Ten rows give 10 * 0.65 + 2.5 = 9, and the centre goes to 3.25 - 4.5 = -1.25. The top edge
  // thus stays at 3.25 for any row count, and the height never falls below the background's.
  const float scale = std::max(rows * kRowStep + 2.5f, least);
  c->transform.localScale.y = scale;
  c->transform.localPosition.y = 3.25f - 0.5f * scale;
}

void Board_Tournament::InfoRankSetup() {
  ShowPart(buttonPlay, false);
  ShowPart(noticeSignin, false);
  // Neutral values shown until the season's data and the time have arrived.
  if (auto* p = progressBar.Get()) p->transform.localScale = {1, 1, 1};
  SetLabelText(timeCountText, "Progress");
  engine::Ref<Board_Tournament> self(this);
  const int generation = setupGeneration;
  Rank::GetSetup([self, generation](const ::RankSetup& setup) {
    auto* b = self.Get();
    if (!b || b->setupGeneration != generation) return;
    // The network time can take a moment: it is read on a worker behind the processing cover.
    b->Processing(true);
    Rank::NowAsync([self, generation, setup](sys_seconds now) {
      auto* board = self.Get();
      // Checked again because the board may have closed or been set up anew while the time was
      // read. An outdated answer leaves the cover alone, since a newer request may be using it.
      if (!board || board->setupGeneration != generation) return;
      board->Processing(false);
      board->OnLoadSetup(setup, now);
    });
  });
}

std::string Board_Tournament::CountdownText(seconds remaining) {
  // A time already past counts as zero. For 93784 seconds, one day (86400) is split off and 7384
  // seconds remain: "End in: 1 days - 02:03:04".
  if (remaining < seconds{0}) remaining = seconds{0};
  const auto d = duration_cast<days>(remaining);
  const hh_mm_ss hms{remaining - d};
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", int(hms.hours().count()), int(hms.minutes().count()),
                int(hms.seconds().count()));
  return "End in: " + std::to_string(d.count()) + " days - " + clock;
}

void Board_Tournament::OnLoadSetup(const ::RankSetup& setup, sys_seconds now) {
  const bool signedIn = !Rank::playerID().empty();
  ShowPart(noticeSignin, !signedIn);
  ShowPart(buttonPlay, signedIn);
  // The comparison is strict: at the exact end second the season still counts as running, with a
  // countdown of zero.
  if (setup.IsNone() || now > setup.end) {
    SetLabelText(timeCountText, "");
    seasonNotice = setup.IsNone() ? "" : "The tournament has ended";
    if (setup.IsNone())
      if (auto* p = progressBar.Get()) p->transform.localScale = {0, 1, 1};
    RefreshNotice();
    // The first opening ever starts the first season; later ones roll an ended season over.
    ResetRank(setup, now);
    return;
  }
  seasonNotice = now > setup.start ? "The tournament is starting" : "The tournament has not started";
  RefreshNotice();
  const seconds remaining = setup.end - now;
  SetLabelText(timeCountText, CountdownText(remaining));
  const double length = double((setup.end - setup.start).count());
  // The bar shows the share of time left: 2 days of a 7-day season give about 0.29. Before the
  // start more than the full length remains, so the clamp holds it at 1; a season without length
  // gives 0 instead of a division by zero.
  const float share = length > 0 ? float(std::clamp(remaining.count() / length, 0.0, 1.0)) : 0.f;
  if (auto* p = progressBar.Get()) p->transform.localScale = {share, 1, 1};
}

void Board_Tournament::RefreshNotice() {
  // Season and reward texts arrive separately, so each is kept in its own field and the label is
  // rebuilt from both, whichever came last.
  SetLabelText(textNotice, rewardNotice.empty() ? seasonNotice : seasonNotice + "\n" + rewardNotice);
}

void Board_Tournament::ResetRank(const ::RankSetup& ended, sys_seconds now) {
  // Success runs BoardSetup, which can lead back here if the season still reads as ended. The
  // flag, cleared by OnBoard, allows one attempt per opening and so stops an endless loop.
  if (rolledThisOpening) return;
  rolledThisOpening = true;
  Processing(true);
  engine::Ref<Board_Tournament> self(this);
  Rank::ResetRank(ended, now, [self](bool ok) {
    auto* b = self.Get();
    if (!b || !b->open) return;
    b->Processing(false);
    // A failed rollover leaves the board as it is; the next opening tries again.
    if (ok) b->BoardSetup();
  });
}

void Board_Tournament::CheckRewardLastSeason() {
  engine::Ref<Board_Tournament> self(this);
  RankReward::CheckClaimReward([self](int place, int amount) {
    auto* b = self.Get();
    if (!b) return;
    // A place of 0 or less means there is no rank to name, so only the amount is shown; place 2
    // with 50 gives "Top 2 last season: +50 Quarn!".
    b->rewardNotice = place <= 0
                          ? "Last season reward: +" + std::to_string(amount) + " Quarn!"
                          : "Top " + std::to_string(place) + " last season: +" + std::to_string(amount) + " Quarn!";
    b->RefreshNotice();
    Sub_EfxQuarnExp::CallEffectStatic(TypeEfxQuarnExp::Quarn, b->gameObject);
  });
}
