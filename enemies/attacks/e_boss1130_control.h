#pragma once
// The control part of boss 1130. So far only the flag its body's damage depends on: the boss's
// phases, its weapons and its late joining of the live-enemy registry come with the boss itself.
#include "engine/object.h"

class EBoss1130_Control : public engine::Component {
 public:
  /// The body may be hurt; false until the boss has lost its weapons.
  bool isOkMinusHeart = false;
};
