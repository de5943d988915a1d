/*
 * Draws the battle's values and chooses the praise from what was drawn before. Drawing the hearts
 * also records them in heartCurrent, which the praise compares with heartOld, so a loss has to be
 * drawn before a praise can see it. The wave count has to be set before the first wave is drawn,
 * since it decides both the banner and the praise thresholds. Money and hearts each own a
 * PulseRun, through which Pulse steers a routine that is already running.
 */
#include "battle/display_infor_when_play.h"

#include <vector>

#include "battle/sub_data_map_play.h"
#include "data/data_map_exp_star.h"
#include "engine/random.h"
#include "engine/world.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

int DisplayInforWhenPlay::heartOld = 20;
int DisplayInforWhenPlay::heartMax = 20;

void DisplayInforWhenPlay::Start() {
  if (auto* t = texAutoSave.Get()) t->SetTex(Tex::AutoSave());
  // Without map data the two statics keep what the last battle left, or 20 at app start.
  if (auto data = Sub_DataMapPlay::GetIntityMapPlay()) heartCurrent = heartOld = heartMax = data->heartMax;
  if (auto* t = tex_Praise.Get())
    if (auto* holder = t->transform().Parent()) holder->SetActive(false);
}

void DisplayInforWhenPlay::DisplayNameTypePlay(const std::string&) {
  const int d = Data_MapExpStar::typeLevelPlay();
  if (d >= 1 && d <= 3)
    if (auto* sr = srLevelMap.Get()) sr->sprite = arrSprLevelMap[static_cast<size_t>(d - 1)];
  std::string name;
  if (Data_MapExpStar::isPlayMapGift)
    name = Tex::GIFT();
  else if (Data_MapExpStar::isMapBranch)
    name = Data_MapExpStar::nameMapBranch;
  else
    name = std::to_string(Data_MapExpStar::mapCurrent);
  if (auto* t = tex_NameTypePlay.Get()) t->SetTex(name);
}

void DisplayInforWhenPlay::DisplayTexWave(int n, bool show) {
  if (!show) {
    if (auto* t = tex_Wave.Get()) t->SetTex("");
    return;
  }
  std::string banner;
  // Tested first, so a map with a single wave announces its first wave as the last.
  if (n == waveMax) {
    Sub_Sound::PlaySoundSingleStatic(clipLastWave, true);
    banner = Tex::GetIndexLanguageStatic() == 1 ? Tex::WAVE() + " " + Tex::LAST() : Tex::LAST() + " " + Tex::WAVE();
  } else if (n > 0) {
    banner = Tex::WAVE() + " " + std::to_string(n) + "/" + std::to_string(waveMax);
    if (!(Data_MapExpStar::mapCurrent == 1 && n < 2)) Sub_Sound::PlaySoundSingleStatic(clipNextWave, true);
  }
  if (n == waveMax || n > 0) {
    if (auto* t = texInForEfxWave.Get()) t->SetTex(banner);
    if (auto* o = objLastWave.Get()) o->SetActive(true);
  }
  if (auto* t = tex_Wave.Get()) t->SetTex(Tex::Wave() + " " + std::to_string(n) + "/" + std::to_string(waveMax));
  if (auto* f = flickTexWave.Get()) f->SetActive(true);
}

void DisplayInforWhenPlay::DisplayTexMoney(int money) {
  Pulse(tex_Money, corTexMoney, pulseMoney);
  if (auto* t = tex_Money.Get()) t->SetTex(std::to_string(money));
}

void DisplayInforWhenPlay::DisplayTexHeart(int hearts) {
  heartCurrent = hearts;
  Pulse(tex_Heart, corHeart, pulseHeart);
  if (auto* t = tex_Heart.Get()) t->SetTex(std::to_string(hearts));
}

void DisplayInforWhenPlay::DisplayTexQuarn(int quarn) {
  if (auto* t = tex_Quarn.Get()) t->SetTex(std::to_string(quarn));
}

void DisplayInforWhenPlay::Pulse(const engine::Ref<TextInObj>& text, engine::RoutineHandle& handle, PulseRun& run) {
  // Every kill pulses the money: the running pulse starts over in place, exactly as a new one
  // would (scale 1 now, the first step next frame), without a new routine each time.
  const bool restart = text && handle.IsRunning() && IsActiveAndEnabled();
  if (!restart) handle.Stop();
  if (!text) return;
  // The routine holds a reference to this member, so writing it is what restarts a running pulse;
  // a new routine takes its first scale from it, so it must be filled before the start.
  run = PulseRun{text, 1, true, engine::Time::frameCount};
  if (!restart) {
    handle = StartCoroutine(PulseIE(run));
    return;
  }
  if (auto* t = text.Get()) t->transform().localScale = {1, 1, 0};
}

engine::Routine DisplayInforWhenPlay::PulseIE(PulseRun& run) {
  auto set = [&run](float s) {
    if (auto* t = run.text.Get()) t->transform().localScale = {s, s, 0};
  };
  set(run.scale);
  for (;;) {
    co_await engine::NextFrame();
    // Started over earlier in this frame: like a new pulse, it takes its first step next frame.
    if (run.startedAt == engine::Time::frameCount) continue;
    if (run.growing) {
      run.scale += 0.12f;
      set(run.scale);
      // Tested after the step, so the peak passes 2: the eighth step gives 1.96 and the ninth
      // 2.08.
      if (!(run.scale < 2)) run.growing = false;
      continue;
    }
    run.scale -= 0.12f;
    set(run.scale);
    if (!(run.scale > 1.12f)) break;
  }
  set(1);
}

void DisplayInforWhenPlay::DisplayTexPraise(int, int wave) {
  std::vector<std::string> list;
  if (isFirst) {
    list = Tex::lisPraiseBad();
    isFirst = false;
  } else if (heartOld - heartCurrent > 0) {
    // The loss is counted once: from 20 hearts down to 17 gives a tip and stores 17, and the next
    // praise without a further loss is a normal one because 17 is below 20.
    heartOld = heartCurrent;
    list = Tex::lisPraiseBad();
  } else if (heartOld < heartMax) {
    list = Tex::lisPraiseNormal();
  } else if (wave > 2 * waveMax / 3) {
    // Reached only with no loss recorded. With 10 waves the integer bounds are 6 and 3: waves 7 to
    // 10 get this list, waves 1 and 2 a tip, the rest a normal praise.
    list = Tex::lisPraisePerfect();
  } else if (wave < waveMax / 3) {
    list = Tex::lisPraiseBad();
  } else {
    list = Tex::lisPraiseNormal();
  }
  if (list.empty()) return;
  const std::string& text = list[static_cast<size_t>(engine::Random::EffectRange(0, static_cast<int>(list.size())))];
  auto* t = tex_Praise.Get();
  if (!t) return;
  t->SetTex(text);
  if (auto* holder = t->transform().Parent()) holder->SetActive(true);
}

// ---- OffAfterShown ----

void OffAfterShown::Awake() {
  RegisterMethod("OffThis", [this] { gameObject->SetActive(false); });
}

void OffAfterShown::OnEnable() {
  // A call left from an earlier showing would hide the object too soon: shown again at 1.5 s, it
  // would vanish at 2 s instead of 3.5 s.
  CancelInvoke("OffThis");
  Invoke("OffThis", timeShow);
}
