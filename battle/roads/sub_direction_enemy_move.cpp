#include "battle/roads/sub_direction_enemy_move.h"

#include "enemies/enemy_move_parent.h"

void Sub_DirectionEnemyMove::OffDirectCallEnemyMove() {
  if (isOkNextWaveAppearEnemy) {
    isOkAppearEnemyNow = true;
    Enemy_Move_Parent::indexSetPos = 0;
    OnOffDirecMoveWhenPause(false);
  } else {
    isOkNextWaveAppearEnemy = true;
  }
}
