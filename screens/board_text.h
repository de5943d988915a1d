#pragma once
// Small helpers the menu boards share: null-safe text and show/hide on scene references, numbers
// in their default form, and the scene's two click sounds.
#include <sstream>
#include <string>

#include "app/services/sound_service.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "text/text_in_obj.h"

namespace board_text {

/// A float as a stream writes it by default ("1.5", "100", "0.25").
inline std::string Number(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

inline void SetText(const engine::Ref<TextInObj>& t, const std::string& s) {
  if (auto* w = t.Get()) w->SetTex(s);
}

inline void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (auto* g = o.Get()) g->SetActive(on);
}

/// The scene's refusal click (notOk) or its plain click; nothing without the clip holder.
inline void PlayClick(bool notOk) {
  auto* clips = GetAudioClip::instan.Get();
  if (clips) Sub_Sound::PlaySoundSingleStatic(notOk ? clips->clickNotOk : clips->click, true);
}

/// A clip of the board, when it has one.
inline void PlayClip(const SoundInGame::Clip& clip) {
  if (clip) Sub_Sound::PlaySoundSingleStatic(clip, true);
}

}  // namespace board_text
