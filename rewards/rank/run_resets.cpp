// Puts the ranking's and the social buttons' statics back to their values at app start, for a fresh run in the same
// process.
#include "engine/run_reset.h"
#include "rewards/hide_social_buttons.h"
#include "rewards/rank.h"

namespace {
void ResetRankStatics() {
  Rank::ResetRunState();
  HideFacebookButtons::ResetRunState();
}
const engine::RunReset kRankRunReset("rank", &ResetRankStatics);
}  // namespace
