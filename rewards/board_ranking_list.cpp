/*
 * Shows player records as rows, filters them by typed name and keeps the follow list in step with
 * the row buttons. ShowNameUser stores the whole list in lisDataUser, and FindUser searches that
 * copy and passes its hits to ShowLisUser, which fills pooled rows. The stored list must therefore
 * be up to date before rows are shown, since places are looked up in it. LateUpdate then switches
 * the rows' colliders as they scroll in and out of the window.
 */
#include "rewards/board_ranking_list.h"

#include <algorithm>
#include <cmath>

#include "battle/ui/board_parts.h"
#include "data/data_map_exp_star.h"
#include "data/data_player_fb.h"
#include "engine/cloud_db.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "rewards/ranking_field.h"
#include "rewards/ranking_text.h"
#include "rewards/sub_rank.h"
#include "text/text_in_obj.h"

// ---- A row ------------------------------------------------------------------------------------

Rank_ShowUser::Rank_ShowUser() {
  RegisterMethod("ChooseFlow", [this] { ChooseFlow(); });
}

bool Rank_ShowUser::IsFollowed(const std::string& id) {
  const auto& list = DataPlayerFB::GetLisFlow();
  return std::find(list.begin(), list.end(), id) != list.end();
}

void Rank_ShowUser::Setup(const User& user, int place) {
  userThis = user;
  SetLabelText(texIndex, std::to_string(place));
  SetLabelText(texName, ranking_text::CleanTyped(user.username, 24));
  // Scores are kept per difficulty: with typeLevelPlay 1 the key is "firebase1". A player without
  // that entry shows 0.
  const auto score = user.scores.find("firebase" + std::to_string(Data_MapExpStar::typeLevelPlay()));
  SetLabelText(texScore, score != user.scores.end() ? std::to_string(score->second) : "0");
  SetLabelText(texQuarn, std::to_string(user.quarn));
  ShowPart(objSprV, IsFollowed(user.id));
}

void Rank_ShowUser::ChooseFlow() {
  if (!userThis) return;
  const std::string& id = userThis->id;
  // The player's own id always stays in the list; an id that is no cloud key would later be
  // read as a cloud path.
  if (id == DataPlayerFB::GetIdUser()) return;
  if (!engine::CloudPath::IsValidKey(id)) {
    engine::Log("Ranking: a player id that is not a valid key is not followed");
    return;
  }
  if (IsFollowed(id)) {
    DataPlayerFB::RemoveFlow(id);
    ShowPart(objSprV, false);
    // The player's own id stays in the list, so one entry left means nobody else is followed.
    // Unfollowing A in {me, A} leaves 1 and hides the tab.
    if (DataPlayerFB::GetLisFlow().size() <= 1) Sub_Rank::OnOffRankFriendStatic(false);
  } else {
    DataPlayerFB::AddFlow(id);
    ShowPart(objSprV, true);
    Sub_Rank::OnOffRankFriendStatic(true);
  }
}

// ---- The search field -------------------------------------------------------------------------

void FindUser::FindName(const std::string& typed) {
  Rank_ShowLisUser* list = rankShowLisUser.Get();
  if (!list) return;
  const std::string text = ranking_text::CleanTyped(typed, Rank_ShowLisUser::kCharLimitSearch);
  std::vector<User> found;
  // Each search runs over the whole handed list and not over the last result, so deleting a letter
  // brings players back.
  for (const User& u : list->lisDataUser)
    if (ranking_text::ContainsIgnoringCase(u.username, text)) found.push_back(u);
  indexN = static_cast<int>(ranking_text::Fold(text).size());
  // Trimmed before the push, so at most 9 results are kept, the oldest dropped first.
  if (lislisUser.size() > 8) lislisUser.erase(lislisUser.begin());
  lislisUser.push_back(found);
  list->ShowLisUser(found);
}

void FindUser::ResetInput() {
  // Set without notifying, so that emptying the field does not start a search of its own.
  if (auto* f = inputField.Get()) f->SetTextWithoutNotify("");
  lislisUser.clear();
  indexN = 0;
}

// ---- The list ---------------------------------------------------------------------------------

void Rank_ShowLisUser::Start() {
  if (auto* t = texYourPos.Get()) t->CheckFont();
  // Shows the empty notice at the start, unless a list was handed over before Start ran.
  if (lisDataUser.empty()) ShowLisUser({});
}

void Rank_ShowLisUser::ShowNameUser(const std::vector<User>& users) {
  lisDataUser = users;
  if (auto* f = finUserScript.Get()) f->ResetInput();
  ShowLisUser(lisDataUser);
}

int Rank_ShowLisUser::RowsShown() const {
  int n = 0;
  for (const auto& r : lisUser)
    if (r && r->gameObject->activeSelf()) ++n;
  return n;
}

Rank_ShowUser* Rank_ShowLisUser::TakeRow(size_t index) {
  // Rows are made on demand and kept for later lists. Null when the prefab cannot be made or lacks
  // a Rank_ShowUser; ShowLisUser then stops at that row.
  while (lisUser.size() <= index) {
    engine::GameObject* row = engine::Prefabs::Instantiate(rowSource, rowParent.Get());
    auto* part = row ? row->GetComponent<Rank_ShowUser>() : nullptr;
    if (!part) return nullptr;
    lisUser.emplace_back(part);
  }
  return lisUser[index].Get();
}

void Rank_ShowLisUser::ShowLisUser(const std::vector<User>& users) {
  // The pool may hold more rows than this list needs, so all are hidden first and only the used
  // ones come back.
  for (auto& r : lisUser)
    if (r) r->gameObject->SetActive(false);
  showUserUI.Reset();
  const std::string me = DataPlayerFB::GetIdUser();
  for (size_t i = 0; i < users.size(); ++i) {
    Rank_ShowUser* row = TakeRow(i);
    if (!row) break;
    // A found player keeps the place of the whole list.
    auto at = std::find_if(lisDataUser.begin(), lisDataUser.end(), [&](const User& u) { return u.id == users[i].id; });
    // If the only hit is seventh in the whole list, it sits in the top row (i = 0) but shows place
    // 7. A record missing from the whole list is numbered by its row.
    const int place = static_cast<int>(at != lisDataUser.end() ? at - lisDataUser.begin() : i) + 1;
    row->gameObject->SetActive(true);
    row->gameObject->transform.localPosition = {0, -static_cast<float>(i) * (rowHeight + disY), 0};
    row->Setup(users[i], place);
    if (users[i].id == me) showUserUI = row;
  }
  ShowPart(objEmpty, users.empty());
  SizeContent(users.size());
}

void Rank_ShowLisUser::LateUpdate() {
  // A half height of 0 turns the window test off and leaves the colliders as they are.
  if (windowHalfHeight <= 0 || lisUser.empty()) return;
  const float centre = gameObject->transform.Position().y;
  for (auto& r : lisUser) {
    Rank_ShowUser* row = r.Get();
    if (!row || !row->gameObject->activeSelf()) continue;
    const bool inside = std::abs(row->gameObject->transform.Position().y - centre) < windowHalfHeight;
    for (auto* box : row->gameObject->GetComponentsInChildren<engine::BoxCollider2D>(false))
      if (box->enabled() != inside) box->SetEnabled(inside);
  }
}

void Rank_ShowLisUser::SizeContent(size_t rows) {
  auto* c = content.Get();
  if (!c) return;
  // Ten rows at the default sizes give 10 * 0.65 + 0.3 = 6.8. The picture is placed by its centre,
  // half of that below contentTop, so it grows downwards only.
  const float scale = std::max(static_cast<float>(rows) * (rowHeight + disY) + 0.3f, contentLeast);
  c->transform.localScale.y = scale;
  c->transform.localPosition.y = contentTop - 0.5f * scale;
}
