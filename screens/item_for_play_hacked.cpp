/*
 * Asks the stage rules whether items are forbidden and switches the item half of the board, or an
 * items button, to match.
 */
#include "screens/item_for_play_hacked.h"

#include "engine/physics.h"
#include "engine/random.h"
#include "screens/game_rulers.h"
#include "text/tex.h"
#include "text/typewriter.h"

void ItemForPlayHacked::OnEnable() {
  // Asked again at each enabling, because the mode or stage may have changed since the board was
  // last shown.
  covered = GameRulers::ItemsForbiddenNow();
  if (auto* o = hackedObject.Get()) o->SetActive(covered);
  if (auto* o = objCoverItemToPlay.Get()) o->SetActive(covered);
  if (auto* o = parentInfo.Get()) o->SetActive(!covered);
  if (auto* s = scrollviewItems.Get()) s->SetEnabled(!covered);
  for (auto& r : listItemToPlay)
    if (auto* box = r.Get()) box->SetEnabled(!covered);
  if (!covered) return;
  RunTex* talk = textHackerTalk.Get();
  // This check comes after the cover was switched on, so a text hanging under the cover already
  // counts as active.
  if (!talk || !talk->gameObject->ActiveInHierarchy()) return;
  const std::vector<std::string> lines = Tex::listHackerTalk();
  if (lines.empty()) return;
  talk->RunNewText(lines[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lines.size())))], false,
                   nullptr);
}

void CheckOffItems::Awake() {
  if (GameRulers::ItemsForbiddenNow()) gameObject->SetActive(false);
}
