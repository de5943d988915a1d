// Headless pictures of the screens a player meets, in each language, for reviewing the art: run
// with BRAKMOOR_SHOTS=<folder> to write them (title, settings, language and quit boards, the map
// screen, a battle mid-wave, the victory and defeat boards). Without the variable it is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/roads/direction_enemy_control.h"
#include "engine/render_sdl.h"
#include "engine/storage.h"
#include "tests/battle/end_fixture.h"
#include "text/tex.h"

namespace {

// BRAKMOOR_SHOTS_LANGUAGE=<n> narrows the run to one language.
std::vector<int> Languages() {
  if (const char* one = std::getenv("BRAKMOOR_SHOTS_LANGUAGE")) return {std::atoi(one)};
  return {0, 1, 2};
}

class Screenshots : public EndFixture {
 protected:
  void SetUp() override {
    EndFixture::SetUp();
    const char* dir = std::getenv("BRAKMOOR_SHOTS");
    if (!dir) GTEST_SKIP() << "set BRAKMOOR_SHOTS to a folder to write the screenshots";
    folder = dir;
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(engine::Renderer2D::Init(nullptr));
  }
  void TearDown() override {
    engine::Renderer2D::Shutdown();
    EndFixture::TearDown();
  }
  void Shot(const std::string& name) {
    RunFrames(1);
    EXPECT_TRUE(engine::Renderer2D::SavePng(folder + "/" + name + ".png"));
  }
  void TapNamed(const std::string& name) {
    if (auto* o = Find(name)) Tap(o);
    RunSeconds(1);
  }
  std::string folder;
};

TEST_F(Screenshots, EveryScreenInEveryLanguage) {
  for (int language : Languages()) {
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
