// Headless pictures of the screens a player meets, in each language, for reviewing the art: run
// with BRAKMOOR_SHOTS=<folder> to write them (title, settings, language and quit boards, the map
// screen, a battle mid-wave, the victory and defeat boards). Without the variable it is skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/roads/direction_enemy_control.h"
#include "engine/storage.h"
#include "tests/battle/end_fixture.h"
#include "tests/support/shots.h"
#include "text/tex.h"

namespace {

class Screenshots : public WithShots<EndFixture> {
 protected:
  void TapNamed(const std::string& name) {
    if (auto* o = Find(name)) Tap(o);
    RunSeconds(1);
  }
};

TEST_F(Screenshots, EveryScreenInEveryLanguage) {
  for (int language : ShotLanguages()) {
    Tex::SetLanguage(language);
    // Past the first run, which would choose English for the player.
    engine::Storage::SetInt("LanguageFirstInstallBrakmoor", 1);
    const std::string l = "_" + std::to_string(language);
    engine::SceneManager::LoadScene("StartGame");
    RunSeconds(3);
    Shot("title" + l);
    TapNamed("BtnPlaceholderBoard");
    Shot("settings" + l);
    TapNamed("BtnLanguage");
    Shot("language" + l);
    engine::SceneManager::LoadScene("ChooseMap");
    RunSeconds(3);
    Shot("choosemap" + l);
    TapNamed("BtnOpenBackUp");
    RunSeconds(2);
    Shot("backup" + l);
    StartBattle(2);
    RunSeconds(9);
    Shot("markers" + l);
    // Taps on the incoming-enemy markers call the waves, as a player would.
    for (int s = 0; s < 30; ++s) {
      RunSeconds(1);
      if (auto* marker = Find("DirectionEnemy0"); marker && marker->activeSelf())
        marker->transform.Parent()->GetComponent<DirectionEnemyControl>()->OffAllDirec();
    }
    Shot("battle" + l);
    StartBattle(2);
    RunFrames(2);
    WinWith(20);
    RunSeconds(6);
    Shot("victory" + l);
    StartBattle(2);
    RunSeconds(3);
    Sub_GamePlay::SetHeartStatic(0);
    RunSeconds(5);
    Shot("defeat" + l);
  }
}

}  // namespace
