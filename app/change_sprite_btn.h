#pragma once
// A button whose sprite shows whether it is pressed: the base of the battle's pause and speed
// buttons.
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"

/// The two looks of a sprite button (sprite names).
struct SpriteClickBtn {
  std::string sprCanClick;     // normal look
  std::string sprCanNotClick;  // pressed look
};

class ChangeSpriteBtn : public engine::Component {
 public:
  SpriteClickBtn sprBtnThis;

  /// Shows the pressed look when `pressed`, else the normal one, on the object's sprite renderer
  /// (found on first use; nothing without one).
  void SetSpriteThis(bool pressed);

 private:
  engine::Ref<engine::SpriteRenderer> sr;
};
