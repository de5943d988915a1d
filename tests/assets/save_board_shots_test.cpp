// Headless pictures of the load-wave board over the defeat board, in each language, for reviewing
// its layout: run with BRAKMOOR_SHOTS=<folder> to write them. Without the variable it is skipped.
#include <gtest/gtest.h>

#include <string>

#include "battle/save/save_scene.h"
#include "engine/storage.h"
#include "tests/battle/end_fixture.h"
#include "tests/support/shots.h"
#include "text/tex.h"

namespace {

class SaveBoardShots : public WithShots<EndFixture> {
 protected:
};

TEST_F(SaveBoardShots, DefeatAndLoadWaveBoardInEveryLanguage) {
  engine::Storage::SetInt("FirstInstallApp", 1);
  for (int language : {0, 1, 2}) {
    Tex::SetLanguage(language);
    engine::Storage::SetInt("LanguageFirstInstallBrakmoor", 1);
    const std::string l = "_" + std::to_string(language);
    Data_MapExpStar::mapCurrent = 3;
    Data_MapExpStar::SetTypeLevelPlay(1);
    // Waves 1 to 3 saved, wave 4 refused (five fields), wave 5 never reached.
    const char* const saves[] = {"0;0;350;20;-4.1_0_0;", "0;30;420;18;-4.1_0_0;", "1;75;1234;17;-4.1_0_0;"};
    for (int w = 1; w <= 3; ++w) engine::Storage::SetString(SaveScene::SaveScene::KeyOfWave(w), saves[w - 1]);
    engine::Storage::SetString(SaveScene::SaveScene::KeyOfWave(4), "0;0;300;12;0_0_0");
    StartBattle(3);
    RunSeconds(3);
    Shot("battle_autosave" + l);
    Sub_GamePlay::SetHeartStatic(1);
    Sub_GamePlay::AddHeartControlStatic(-1);
    RunSeconds(4);
    Shot("defeat_loadwave" + l);
    Tap(Find("Defeat")->Find("BtnLoadWave"));
    RunSeconds(1);
    Shot("loadwave_board" + l);
  }
}

}  // namespace
