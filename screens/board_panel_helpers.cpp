/*
 * Replays effects by switching their objects off and on again, so one that is still showing starts
 * over; a null object is skipped.
 */
#include "screens/board_panel_helpers.h"

namespace board_panel {

void Restart(const engine::Ref<engine::GameObject>& o) {
  if (auto* g = o.Get()) {
    g->SetActive(false);
    g->SetActive(true);
  }
}

void PlaceOn(engine::GameObject* effect, engine::GameObject* where) {
  if (!effect || !where) return;
  const engine::Vector3 p = where->transform.Position();
  effect->transform.SetPosition({p.x, p.y, effect->transform.Position().z});
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace board_panel
