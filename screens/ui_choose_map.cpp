/*
 * Keeps the map screen's Quarn, experience and star counters and its button captions up to date.
 * Data events carry new amounts to Display, which either writes the number at once or starts a
 * coroutine that counts towards it with sounds. Each counter has its own routine handle, so one
 * can be restarted without disturbing the others.
 */
#include "screens/ui_choose_map.h"

#include <cstdlib>
#include <string>

#include "app/flow/load_scene_start.h"
#include "app/flow/loading_door.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/random.h"
#include "engine/world.h"
#include "text/language_board.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

void UIChooseMap::Awake() {
  if (!instan) instan = this;
  LoadSceneStart::OkFirstInstallApp();
  Data_MoneyGame::WhenChangeQuarnChooseMap.Set(this, [this](int q) { DisplayQuarn(q, true); });
  Data_MapExpStar::WhenChangeExp.Set(this, [this](int e) { DisplayExp(e, true); });
  Sub_DoorLoading::OpenDoorStatic(nullptr);
  SetDisplayText();
  LanguageControl::deleWhenChangeChanguage.Add(this, [this] { SetDisplayText(); });
}

// Also runs on a language change; since nothing is animated here, a count in progress is cut short
// and its final value written.
void UIChooseMap::SetDisplayText() {
  DisplayQuarn(Data_MoneyGame::GetQuarn(), false);
  DisplayExp(Data_MapExpStar::GetExp(), false);
  DisplayStar(Data_MapExpStar::GetTotalStar(), false);
  if (auto* t = texBtnShop.Get()) t->SetTex(Tex::Shop());
  if (auto* t = texBtnSetting.Get()) t->SetTex(Tex::Setting());
  if (auto* t = texBtnMode.Get()) t->SetTex(Tex::CHOOSEMODE());
}

void UIChooseMap::DisplayQuarn(int quarn, bool animate) {
  if (engine::SceneManager::ActiveSceneName() != "ChooseMap") return;
  Display(kQuarn, texQuarn.Get(), quarn, animate);
}

void UIChooseMap::DisplayExp(int exp, bool animate) {
  if (engine::SceneManager::ActiveSceneName() == "PlayGame") return;
  Display(kExp, texExp.Get(), exp, animate);
}

void UIChooseMap::DisplayStar(int stars, bool animate) { Display(kStar, texStar.Get(), stars, animate); }

void UIChooseMap::Display(Counter which, TextInObj* text, int target, bool animate) {
  // Stopped even when the new value is written directly, otherwise the old count would overwrite
  // it on its next tick.
  corRun[which].Stop();
  if (!text) return;
  if (!animate || !gameObject->ActiveInHierarchy()) {
    text->SetTex(std::to_string(target));
    return;
  }
  // The text itself holds the current value, so a count interrupted halfway goes on from the
  // number on screen. Stars get no clips and would count silently.
  const int shown = std::atoi(text->GetTex().c_str());
  SoundInGame::Clips clips;
  if (which == kQuarn) clips = target > shown ? arrClipQuarnPlus : arrClipQuarnMinus;
  if (which == kExp) clips = target > shown ? arrClipExpPlus : arrClipExpMinus;
  corRun[which] = StartCoroutine(Run(text, target, std::move(clips)));
}

engine::Routine UIChooseMap::Run(TextInObj* text, int target, SoundInGame::Clips clips) {
  int shown = std::atoi(text->GetTex().c_str());
  const int divisor = speedRuntex > 0 ? speedRuntex : 1;
  // With speedRuntex 20, going from 100 to 150 gives steps of 2 and reaches 140 after 20 ticks;
  // the last line of the routine then writes 150. A difference of 7 gives steps of 1 and ends
  // after 7 ticks. The divisor thus also caps the length, here at about one second.
  const int step = std::max(1, std::abs(target - shown) / divisor);
  for (int i = 0; i < divisor && shown != target; ++i) {
    if (std::abs(target - shown) < step) {
      shown = target;
    } else {
      shown += target > shown ? step : -step;
    }
    text->SetTex(std::to_string(shown));
    if (!clips.empty())
      Sub_Sound::PlaySoundSingleStatic(
          clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))], false);
    co_await engine::WaitForSecondsRealtime(0.05f);
  }
  text->SetTex(std::to_string(target));
}
