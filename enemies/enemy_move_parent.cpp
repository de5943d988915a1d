#include "enemies/enemy_move_parent.h"

std::vector<engine::Vector3> Enemy_Move_Parent::lisPosDelay;
