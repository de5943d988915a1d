#include "screens/board_panel_helpers.h"

#include <sstream>

#include "app/services/sound_service.h"
#include "text/text_in_obj.h"

namespace board_panel {

void Play(bool notOk) {
  auto* clips = GetAudioClip::instan.Get();
  if (clips) Sub_Sound::PlaySoundSingleStatic(notOk ? clips->clickNotOk : clips->click, true);
}

std::string Number(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

void SetText(const engine::Ref<TextInObj>& t, const std::string& s) {
  if (auto* w = t.Get()) w->SetTex(s);
}

void Restart(const engine::Ref<engine::GameObject>& o) {
  if (auto* g = o.Get()) {
    g->SetActive(false);
    g->SetActive(true);
  }
}

void PlaceOn(engine::GameObject* effect, engine::GameObject* where) {
  if (!effect || !where) return;
  const engine::Vector3 p = where->transform.Position();
  effect->transform.SetPosition({p.x, p.y, effect->transform.Position().z});
  effect->SetActive(false);
  effect->SetActive(true);
}

}  // namespace board_panel
