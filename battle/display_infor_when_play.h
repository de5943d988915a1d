#pragma once
// The battle screen's information texts (map name, wave counter and banner, money, hearts, Quarn,
// praise). Not drawn yet: the battle controller calls these whenever a value changes and they do
// nothing.
#include <string>

#include "engine/object.h"

class DisplayInforWhenPlay : public engine::Component {
 public:
  /// Number of waves, given by the controller at start.
  int waveMax = 0;

  void DisplayNameTypePlay(const std::string& /*title*/) {}
  /// The wave counter n (1-based); `show` false clears it.
  void DisplayTexWave(int /*n*/, bool /*show*/) {}
  void DisplayTexMoney(int /*money*/) {}
  void DisplayTexHeart(int /*hearts*/) {}
  void DisplayTexQuarn(int /*quarn*/) {}
  /// The praise or tip when a wave begins, judged on the controller's counter.
  void DisplayTexPraise(int /*seconds*/, int /*wave*/) {}
};
