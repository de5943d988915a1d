#pragma once
// The damage part of an enemy-owned cannon. So far it only takes the amount: the cannon's health
// bar and its destruction come with the map-30 boss and its cannons.
#include "enemies/enemy_data_in_obj.h"

class EnemyCannonAttacked : public Enemy_GetComponentData {
 public:
  /// Applies a change of hit points (negative damages); nothing yet.
  virtual void SetAddHeart(float /*minusHeart*/) {}
};
