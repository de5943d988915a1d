#pragma once
// The app-wide cloud services as the first scene carries them: the cloud facade with its database
// wrapper, game-service sign-in, achievements and the followed-players loader. Each survives every
// scene change; a later copy destroys itself.
#include "engine/object.h"

namespace scenes {

void AddCloudServices();

}  // namespace scenes
