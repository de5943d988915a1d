/*
 * Switches the global time scale between two speeds and keeps the choice in a static value, which
 * survives a pause that sets the time scale to 0.
 */
#include "battle/btn_x2_speed.h"

#include "app/flow/time_scale_in_game.h"
#include "engine/world.h"

using engine::Time;

float Btn_X2Speed::timeScaleOldPrivate = 1.f;

void Btn_X2Speed::Awake() {
  timeScaleOldPrivate = TimeScaleInGame::timeScaleDefault();
  RegisterMethod("X2Speed", [this] { X2Speed(); });
  RegisterMethod("SpeedReturnNormal", [this] { SpeedReturnNormal(); });
}

void Btn_X2Speed::Start() {
  timeScaleOldPrivate = TimeScaleInGame::timeScaleDefault();
  SpeedReturnNormal();
}

void Btn_X2Speed::X2Speed() {
  const float base = TimeScaleInGame::timeScaleDefault();
  // Tests the remembered speed and not Time::timeScale, which is 0 in a pause. Exact comparison
  // works because the remembered value was copied from the same default.
  const bool toFast = timeScaleOldPrivate == base;
  const float next = toFast ? kFastSpeed : base;
  SetSpriteThis(toFast);
  timeScaleOldPrivate = next;
  if (Time::timeScale != 0) Time::timeScale = next;
}

void Btn_X2Speed::SpeedReturnNormal() {
  const float base = TimeScaleInGame::timeScaleDefault();
  if (Time::timeScale == base) return;
  Time::timeScale = base;
  timeScaleOldPrivate = base;
  SetSpriteThis(false);
}
