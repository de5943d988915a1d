#pragma once
// The drop-soldier boat: it sails its sea drop road to the end, costs no heart there, stays and
// lands soldiers on the paired land drop road turn after turn until it is sunk. Its sinking by
// damage tells the sea caller (through the battle hub) that its pair needs a new boat, once per
// appearance. The wave schedule does not wait for boats: a wave counts as cleared while at most
// five enemies live and all carry Enemy_SeaDropSoldier_DropSoldier. Main thread only.
#include <memory>

#include "battle/roads/intity_path.h"
#include "enemies/enemy_appear_die.h"
#include "enemies/enemy_move_parent.h"
#include "engine/object.h"
#include "engine/routine.h"

class Enemy_SeaDropSoldier_DropSoldier : public engine::Component {
 public:
  /// Soldiers per turn.
  int numberSoldierToCall = 3;
  /// Seconds between two soldiers of a turn.
  float timeOneSoldierAppear = 0.6f;
  /// Seconds between two turns (doubled on maps up to 10 but map 3).
  float timeTurnSoldierAppear = 6;
  /// Highest soldier level.
  int indexEnemyMax = 15;

  /// Picks the landing road for the boat's sea road and starts landing there; a road that is not
  /// a sea drop road lands nothing.
  void SeaDropSoldier(const IntityPath& seaRoad);
  /// For a sea drop kind, a random lane of a random road of the paired land kind; else none.
  static std::shared_ptr<const IntityPath> GetIntityPathSoldierLand(const IntityPath& seaRoad);

 private:
  engine::Routine LandIE(std::shared_ptr<const IntityPath> landRoad);
};

class Enemy_SeaDropSoldier_Move : public Enemy_Move_Parent {
 public:
  engine::Ref<Enemy_SeaDropSoldier_DropSoldier> seaDropSoldierScript;

  /// Walks the given road from the start point (a random sea road when none is given); at its
  /// end the boat starts landing instead of leaving.
  void StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<const IntityPath> intityPath,
                 bool isAppearFromFly) override;
  void Awake() override;
};

class Enemy_SeaDropSoldier_Die : public Enemy_Die_Parent {
 public:
  bool isLife = true;
  void Appear() override {
    Enemy_Die_Parent::Appear();
    isLife = true;
  }
  /// A first death by damage reports the boat's road to the hub; every death is the default one,
  /// and the effects hanging under the boat go back to their pool.
  void Die(TypeEnemyDie typeDie) override;
};
