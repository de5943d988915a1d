#pragma once
// ChangeSpriteBtn lives with the other sprite-button helpers.
#include "app/ui/sprite_buttons.h"
