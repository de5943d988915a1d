#pragma once
// The title scene's content and the app frame's app-wide controls.
#include "engine/object.h"

namespace scenes {

/// The app-wide back key, system-bar hider and daily reminders, and the first-run language.
/// The first copy of each service wins, so several scenes may carry them.
void AddAppWideControls();
/// The title "StartGame": background, tap to play, labels, version check and update board, the
/// settings board with its language button, the language board and the quit board, music and
/// the developer unlock.
void BuildStartGameContent(engine::GameObject* camera);
/// The language board, with its entry button "BtnLanguage" on `settingsBoard` (reacting while
/// BoardSetting is on top).
void AddLanguageEntry(engine::GameObject* settingsBoard);
/// The map screen's door opening and its back button (to the title).
void AddMapScreenBack();

}  // namespace scenes
