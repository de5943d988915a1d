#pragma once
// Floating notices of a scene: the notice prefab and the scene's PopNoticeManager.
#include "engine/object.h"

namespace scenes {

/// Registers the prefab "PopNoticeItem": a text that shows for 3 s of real time, then hides.
void RegisterPopNoticePrefab();
/// The scene's notice manager, centred on the main camera.
engine::GameObject* AddPopNotices();
/// The app-wide service that tells the player when progress is not reaching the save file.
engine::GameObject* AddSaveProblemNotice();

}  // namespace scenes
