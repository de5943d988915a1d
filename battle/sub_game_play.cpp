#include "battle/sub_game_play.h"

int Sub_GamePlay::countEnemiesDie = 0;

int Sub_GamePlay::GetWaveCurrent() { return 0; }
