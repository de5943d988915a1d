/*
 * Two calls in a row differ: with both flags false, the first only releases the wave; the second
 * sets isOkAppearEnemyNow and hides the preview.
 */
#include "battle/roads/sub_direction_enemy_move.h"

#include "battle/map_fx/route_preview.h"
#include "enemies/enemy_move_parent.h"

void Sub_DirectionEnemyMove::OnOffDirecMoveWhenPause(bool isOn) {
  if (auto* display = displayScript.Get()) display->OnOffDirectEnemyMove(isOn);
}

void Sub_DirectionEnemyMove::OffDirectCallEnemyMove() {
  if (isOkNextWaveAppearEnemy) {
    isOkAppearEnemyNow = true;
    Enemy_Move_Parent::indexSetPos = 0;
    OnOffDirecMoveWhenPause(false);
  } else {
    isOkNextWaveAppearEnemy = true;
  }
}
