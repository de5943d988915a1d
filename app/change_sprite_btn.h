#pragma once
// ChangeSpriteBtn lives with the other sprite-button helpers.
#include "app/sprite_buttons.h"
