// Puts the player data's statics back to their values at app start, for a fresh run in the same process.
// Add a line here for every static of this folder that a run changes.
#include "data/board_profile_appear.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "data/data_player_fb.h"
#include "data/fbase.h"
#include "data/firebase_database_manager.h"
#include "data/load_map_from_resource.h"
#include "data/login_google.h"
#include "data/player_flow.h"
#include "data/player_old.h"
#include "data/save_problem_notice.h"
#include "data/sub_achivement.h"
#include "data/sub_fire_base.h"
#include "engine/run_reset.h"

namespace {

void ResetDataStatics() {
  Data_MapExpStar::ResetRunState();
  LoadMapFromResource::numberMapNormal = -1;
  Data_MoneyGame::ResetRunState();
  MyFirebase::FBase::ResetRunState();
  Sub_FireBase::ResetRunState();
  LoginGoogle::ResetRunState();
  Sub_Achivement::ResetRunState();
  DataPlayerFB::ResetRunState();
  PlayerFlow::ResetRunState();
  FirebaseDatabaseManager::ResetRunState();
  PlayerOld::ResetRunState();
  BoardProfileAppear::ResetRunState();
  SaveProblemNotice::ResetRunState();
}

const engine::RunReset kDataRunReset("data", &ResetDataStatics);

}  // namespace
