#pragma once
// The defeat board's choice between Retry and the load-wave button, and whether it offers the way
// back to the map.
#include "engine/handle.h"
#include "engine/object.h"

class CheckOnBtnLoadGame : public engine::Component {
 public:
  engine::Ref<engine::GameObject> objBtnRestart, objBtnLoadGame, objBtnBackToMap;

  /// When the defeat board first shows: Retry on a branch map, a gift map, map 1 or without a
  /// save of wave 1; the load-wave button otherwise. The back-to-map button is hidden while the
  /// install has not finished its first battle.
  void Start() override;
};
