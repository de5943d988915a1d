// Puts the heroes' statics back to their values at app start, for a fresh run in the same process.
// Add a line here for every static of this folder that a run changes.
#include "engine/run_reset.h"
#include "heroes/sub_data_hero.h"
#include "heroes/sub_hero.h"

namespace {

void ResetStatics() {
  Sub_Hero::ResetRunState();
  Sub_BoardHerroChoosed::ResetRunState();
  Sub_DataHero::ResetRunState();
}

const engine::RunReset kRunReset("heroes", &ResetStatics);

}  // namespace
