/*
 * Decides when the map screen asks for a rating and handles the answer. Start compares the stored
 * map with the highest unlocked one, and ShowWhenFree later activates the board. Closing or rating
 * goes through Hide, which stores the next map to ask at, and five stars lead on to the confirm
 * board. Both boards push and remove the same popup kind as they are enabled and disabled.
 */
#include "rewards/rate_auto_popup.h"

#include "app/flow/control_click_pobup.h"
#include "data/data_map_exp_star.h"
#include "engine/storage.h"
#include "rewards/feedback.h"

int RateAutoPopup::GetMapPop() { return engine::Storage::GetInt("MapPopRate", 3); }
void RateAutoPopup::SetMapPop(int map) { engine::Storage::SetInt("MapPopRate", map); }

bool RateAutoPopup::ShouldShow() {
  const int pop = GetMapPop();
  return pop != -1 && Data_MapExpStar::GetMapMax() >= pop;
}

void RateAutoPopup::Start() {
  engine::GameObject* board = boardRate.Get();
  if (!board) return;
  board->SetActive(false);
  if (ShouldShow()) StartCoroutine(ShowWhenFree());
}

// The boards that open by themselves at the map screen's start (the quest board after 1 s, the
// daily gift after 1.68 s, the bonus offer after 2 s) do so only while no board is open, and they
// keep the player's taps: the prompt lets them come first and shows once none is open, if still due.
engine::Routine RateAutoPopup::ShowWhenFree() {
  co_await engine::WaitForSeconds(kDelay);
  auto free = engine::WaitUntil([] { return ControlClickPobup::GetPobupDisplaying() == TypePobup::None; });
  co_await free;
  // The wait for a free screen has no time limit, so the board may be gone or the prompt no longer
  // due; both are checked again.
  if (auto* b = boardRate.Get(); b && ShouldShow()) b->SetActive(true);
}

BoardRate::BoardRate() {
  RegisterMethod("SetRate", [this](const engine::CallArg& a) {
    if (const int* n = std::get_if<int>(&a)) SetRate(*n);
  });
  RegisterMethod("Rate", [this] { Rate(); });
  RegisterMethod("Close", [this] { Close(); });
}

void BoardRate::Awake() { instan = this; }

void BoardRate::OnEnable() {
  // Each showing starts with no stars, which also hides the rate button until a new choice is
  // made.
  SetRate(0);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardRate);
}

void BoardRate::OnDisable() { ControlClickPobup::OffPobupTop(TypePobup::BoardRate); }

void BoardRate::SetRate(int n) {
  rate = n;
  for (size_t i = 0; i < stars.size(); ++i)
    if (auto* s = stars[i].Get()) s->SetActive(int(i) < n);
  if (auto* b = buttonRate.Get()) b->SetActive(n > 0);
}

void BoardRate::Hide() {
  // A repeated close finds the board hidden and must not move the stored map again.
  if (!gameObject->activeSelf()) return;
  gameObject->SetActive(false);
  // With 7 as the highest map, the next prompt waits for map 10. A stored -1 is left alone, so the
  // prompt stays off.
  if (RateAutoPopup::GetMapPop() != -1) RateAutoPopup::SetMapPop(Data_MapExpStar::GetMapMax() + 3);
}

void BoardRate::Close() { Hide(); }

void BoardRate::ResetRunState() {
  instan.Reset();
  BoardConfirmRate::instan.Reset();
}

void BoardRate::CloseTop() {
  if (auto* c = BoardConfirmRate::instan.Get(); c && c->gameObject->ActiveInHierarchy()) {
    c->OnDecline();
  } else if (auto* b = instan.Get()) {
    b->Close();
  }
}

void BoardRate::Rate() {
  if (!gameObject->activeSelf()) return;
  const int given = rate;
  // For five stars, Hide first stores the highest map plus three and -1 then replaces it; the
  // transaction spans both writes.
  engine::Storage::Transaction once;
  // Hiding comes first so that this board's popup entry is removed before the confirm board pushes
  // one of the same kind.
  Hide();
  if (given == 5) {
    RateAutoPopup::SetMapPop(-1);
    if (auto* c = boardConfirmRate.Get()) c->SetActive(true);
  }
}

BoardConfirmRate::BoardConfirmRate() {
  RegisterMethod("OnOk", [this] { OnOk(); });
  RegisterMethod("OnFeedback", [this] { OnFeedback(); });
  RegisterMethod("OnDecline", [this] { OnDecline(); });
}

void BoardConfirmRate::Awake() { instan = this; }
void BoardConfirmRate::OnEnable() { ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardRate); }
void BoardConfirmRate::OnDisable() { ControlClickPobup::OffPobupTop(TypePobup::BoardRate); }

// Rate stored -1 before showing this board, so the answers here have no map to write.
void BoardConfirmRate::OnOk() {
  if (auto* f = feedback.Get()) f->Rate();
  gameObject->SetActive(false);
}
void BoardConfirmRate::OnFeedback() {
  if (auto* f = feedback.Get()) f->FeedBackMail();
  gameObject->SetActive(false);
}
void BoardConfirmRate::OnDecline() { gameObject->SetActive(false); }
