#pragma once
// The loading door prefab and the per-scene black overlay.
#include "engine/object.h"

namespace scenes {

/// Registers the prefab "LoadingDoor": the door root (Sub_DoorLoading) with its hidden door
/// object carrying the three door animations, the word, the tip line and the battle loading sign.
void RegisterLoadingDoorPrefab();
/// A copy of the door in the current scene (the first copy of the run becomes the app's door).
engine::GameObject* AddLoadingDoor();
/// The scene's black overlay (DarkNight) over the whole view, clear and letting taps through.
engine::GameObject* AddDarkNight();

}  // namespace scenes
