#pragma once
// The battle scene's "I SAVED THE DATA BEFORE" button of a first install, with its status panel.
#include "engine/object.h"

namespace scenes {

void AddPlayerOldButton();

}  // namespace scenes
