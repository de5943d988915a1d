/*
 * Lights the badges by asking the subclass about each row. Opening, closing and the timed poll all
 * end in CheckNotice, which reads isBoardAppeared, so that flag is set before the call.
 */
#include "rewards/row_badges.h"

#include "engine/world.h"

void RowBadges::AppearBoardThis() {
  isBoardAppeared = true;
  Show(0, false);
  CheckNotice();
}

void RowBadges::OffBoardThis() {
  isBoardAppeared = false;
  CheckNotice();
}

void RowBadges::Update() {
  if (engine::Time::time < timeOptimal) return;
  timeOptimal = engine::Time::time + 0.5f;
  CheckNotice();
}

void RowBadges::Show(size_t i, bool on) {
  if (i < arrObjNotice.size() && arrObjNotice[i]) arrObjNotice[i]->SetActive(on);
}

void RowBadges::CheckNotice() {
  bool any = false;
  for (int r = 1; r <= RowCount(); ++r) any = any || IsRowReady(r);
  if (!any) {
    // Written once when the last row goes, not every check.
    if (!isOffAll)
      for (size_t i = 0; i < arrObjNotice.size(); ++i) Show(i, false);
    isOffAll = true;
    return;
  }
  // Clears the latch, so the next check without a ready row hides the badges again.
  isOffAll = false;
  Show(0, !isBoardAppeared);
  for (int r = 1; r <= RowCount(); ++r) Show(static_cast<size_t>(r), IsRowReady(r));
}
