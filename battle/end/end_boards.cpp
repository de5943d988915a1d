/*
 * Runs the buttons and texts of the end boards. Leaving and replaying both hand their scene load
 * to the loading door as a callback, so the scene changes when the door calls back and not at the
 * press. Both paths also request an interstitial right after their load, except when leaving for
 * the start scene. The defeat board can be hidden at will but is shown again here only once the
 * battle has ended.
 */
#include "battle/end/end_boards.h"

#include <cmath>
#include <string>

#include "app/flow/load_scene_start.h"
#include "app/flow/loading_door.h"
#include "battle/end/end_game.h"
#include "data/data_map_exp_star.h"
#include "engine/random.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "rewards/sub_ads.h"
#include "text/tex.h"
#include "text/text_in_obj.h"
#include "text/text_wrap.h"
#include "text/typewriter.h"

// ---- BtnContinue ----

void BtnContinue::Awake() {
  RegisterMethod("Continue", [this] { Continue(); });
}

void BtnContinue::Start() {
  if (auto* t = texBtn.Get())
    t->SetTex(typeDisplayTex == TypeTexContinue::BackToMap ? Tex::BackToMap() : Tex::Continue());
}

void BtnContinue::Continue() { LeaveBattle(); }

void BtnContinue::LeaveBattle() {
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, [] {
    using engine::Storage;
    // A missing key reads as -1, so this branch runs once: it stores 9, and later exits from map 1
    // go to the map screen.
    if (Data_MapExpStar::mapCurrent == 1 && Data_MapExpStar::typeLevelPlay() == 1 &&
        Storage::GetInt("ContinueFirstD", -1) == -1) {
      Storage::SetInt("ContinueFirstD", 9);
      engine::SceneManager::LoadScene("StartGame");
    } else {
      engine::SceneManager::LoadScene("ChooseMap");
      Sub_Ads::ShowInterstitial();
    }
    // Done on either route, so the first battle counts as finished even when the start scene
    // loads.
    if (LoadSceneStart::GetFirstInstallApp() <= 0) LoadSceneStart::OkFirstInstallApp();
  });
}

// ---- BtnPlayAgain ----

void BtnPlayAgain::Awake() {
  RegisterMethod("PlayAgain", [this] { PlayAgain(); });
}

void BtnPlayAgain::Start() {
  if (auto* v = objSprVideo.Get()) v->SetActive(Data_MapExpStar::isPlayMapGift);
  if (auto* t = texBtn.Get()) t->SetTex(Tex::PlayAgain());
}

void BtnPlayAgain::PlayAgain() {
  // Without a loaded video a gift map replays at once, like any other map.
  if (Data_MapExpStar::isPlayMapGift && Sub_Ads::IsLoadVideoNow()) {
    GiftAppterWatchVideo replay;
    replay.isPlayAgain = true;
    Sub_Ads::ShowVideoRiwardNow(replay, [](bool) { LoadScene(); });
    return;
  }
  LoadScene();
}

void BtnPlayAgain::LoadScene() {
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, [] {
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
    Sub_Ads::ShowInterstitial();
  });
}

// ---- Defeat texts ----

void EndGame_Defeat::Start() {
  if (auto* t = texDefeat.Get()) t->SetTex(Tex::DEFEAT());
  if (auto* t = texLoadWave.Get()) t->SetTex(Tex::LOADGAME());
  if (!Data_MapExpStar::isPlayMapGift)
    if (auto* c = cameraDefeat.Get()) c->depth = 2;
}

void TexDefeat::Start() {
  const std::vector<std::string> tips = Tex::lisT();
  if (tips.empty()) return;
  const std::string& tip = tips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(tips.size())))];
  if (auto* t = texRun.Get()) t->RunNewText(TipLines(tip), true, nullptr);
}

std::string TexDefeat::TipLines(const std::string& tip) const {
  const RunTex* run = texRun.Get();
  const engine::TextRenderer* t = run ? run->tex.Get() : nullptr;
  // Without a renderer or a positive width there is nothing to measure against, so the tip is
  // returned unwrapped.
  if (!t || widthTip <= 0) return tip;
  // World width of one em: font size 40, character size 0.5 and scale 1 give 2, so a width of 20
  // holds 10 em. The absolute value keeps a mirrored text positive.
  const float perEm = static_cast<float>(t->fontSize) * t->characterSize / 10.f * std::fabs(t->transform().LossyScale().x);
  // Measured bold: the typewriter may set a bold font, never a narrower one.
  return perEm > 0 ? WrapWords(tip, t->font, true, widthTip / perEm, 3) : tip;
}

// ---- ClickLoadGameInDefeat ----

void ClickLoadGameInDefeat::Awake() {
  RegisterMethod("CheckOnBoardDefeat", [this] { CheckOnBoardDefeat(); });
  RegisterMethod("OffBoardDefeat", [this] { OffBoardDefeat(); });
}

void ClickLoadGameInDefeat::CheckOnBoardDefeat() {
  if (!EndGame::isEndGame) return;
  if (auto* b = objBoardDefeat.Get()) b->SetActive(true);
}

void ClickLoadGameInDefeat::OffBoardDefeat() {
  if (auto* b = objBoardDefeat.Get()) b->SetActive(false);
}
