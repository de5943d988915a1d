#pragma once
// The language board's change event. The board itself (its buttons, confirm step and reload) is
// built with the settings screens; this header holds what the rest of the game listens to.
#include "engine/events.h"
#include "engine/object.h"

class LanguageControl : public engine::Component {
 public:
  using DeleVoid = engine::Event<>;
  /// Fired after a new language has been stored, before the scene reloads. Listeners add
  /// themselves when they wake or start; the scene teardown clears it, so they last one scene.
  static DeleVoid deleWhenChangeChanguage;
};
