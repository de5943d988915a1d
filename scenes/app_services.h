#pragma once
// The app-wide sound and font services, as the first scene carries them. Each survives every
// scene change; a later scene carrying its own copy keeps the first one.
#include <string>

#include "engine/object.h"

namespace scenes {

/// The sound service: music (one source), loops (repeating sources) and one-shot effects.
engine::GameObject* AddSoundService();
/// The scene's default button sounds (tap and refusal).
engine::GameObject* AddButtonSounds();
/// The scene's background music: `clip` played over and over on the music channel, after
/// `delay` seconds of real time.
engine::GameObject* AddSceneMusic(const std::string& clip, float delay);
/// The font service: the game's sans font (Latin, Vietnamese and Cyrillic) for every language.
engine::GameObject* AddFontService();

}  // namespace scenes
