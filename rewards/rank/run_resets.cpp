// Puts the ranking's statics back to their values at app start, for a fresh run in the same process.
#include "engine/run_reset.h"
#include "rewards/rank.h"

namespace {
void ResetStatics() { Rank::ResetRunState(); }
const engine::RunReset kRunReset("rank", &ResetStatics);
}  // namespace
