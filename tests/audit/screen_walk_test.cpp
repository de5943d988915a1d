// The screen audit over every screen a player reaches: the title with its boards, the map screen
// along its strip with every board and popup its buttons open, and a battle with its boards and end
// boards, in English, Vietnamese and Russian, on a 16:9, a tall 4:3 and a wide 21:9 window. Every
// finding is one line; the test fails on any. BRAKMOOR_AUDIT_LANGUAGE=<0..2> and
// BRAKMOOR_AUDIT_WINDOW=<W>x<H> walk one language or one window only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/flow/control_click_pobup.h"
#include "app/ui/event_button.h"
#include "battle/end/end_boards.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "rewards/sub_daily_gift.h"
#include "rewards/sub_rank.h"
#include "tests/audit/audit_walk.h"
#include "text/tex.h"
#include "text/typewriter.h"

namespace {

using engine::GameObject;

struct Window {
  int width, height;
};

// Chains of taps from a fresh map screen: each tap is an opening the audit looks at.
const std::vector<std::vector<std::string>> kMapScreenOpenings = {
    {"MenuChooseMap/BtnShop", "BoardShop/Tab1", "BoardShop/Tab2"},
    {"MenuChooseMap/BtnHero", "PanelHeroList/Hero2", "PanelHeroInfo/Track2/BtnInfo"},
    {"MenuChooseMap/BtnSetting", "BoardSetting/BtnAvatar"},
    {"MenuChooseMap/BtnSetting", "BoardSetting/BtnBackup"},
    {"MenuChooseMap/BtnSetting", "BoardSetting/BtnLanguage"},
    {"BtnOpenBackUp"},
    {"MenuRewards/BtnDailyGift"},
    {"MenuRewards/BtnGiftStar"},
    {"MenuRewards/BtnCircleWhell"},
    {"MenuRewards/BtnDailyPlay"},
    {"MenuRewards/BtnQuest"},
    {"MenuRewards/BtnStarter"},
    {"MenuRewards/BtnVip"},
    {"MenuRewards/BtnGiftPlay", "BoardGiftPlay/BtnYes"},
    {"BtnChooseMode", "CardProtectShip/BtnProtectShip"},
    {"BtnChooseMode", "CardCastleDefense/BtnCastleDefense"},
    {"Map12"},
    {"Map12/DisplayStar/BoxLevel1"},
    {"Map12/DisplayStar/BoxLevel1", "UISelect/Cannon2", "PanelCannon/BtnUpCannon"},
};

class ScreenWalk : public AuditWalk {
 protected:
  void SetUp() override {
    AuditWalk::SetUp();
    SkipFirstOpeningPrompts();
    // A player twelve maps into the campaign, with Quarn to spend and today's daily gift taken.
    Data_MapExpStar::SetMapMax(12);
    for (int map = 1; map < 12; ++map) {
      Data_MapExpStar::SetStarMap(map, map % 3 + 3, 1);
      engine::Storage::SetInt("MapSelectRunEfx" + std::to_string(map), 1);
    }
    Data_MoneyGame::SetQuarn(5000);
  }
  void TearDown() override {
    UseScreen(1280, 720);
    AuditWalk::TearDown();
  }

  void Load(const std::string& scene, float seconds) { LoadThroughDoor(scene, seconds); }
  /// The map screen as a player meets it, with the boards that open by themselves closed.
  void OpenMapScreen() {
    Data_DailyGift::SetNextTimeReceiveGift();
    Load("ChooseMap", 2.5f);
    for (int i = 0; i < 4 && ControlClickPobup::GetPobupDisplaying() != TypePobup::None; ++i) BackKey();
  }
  void Chain(const std::vector<std::string>& taps) {
    std::string label;
    for (const std::string& tap : taps) {
      TapPath(tap);
      label += (label.empty() ? "" : " > ") + tap;
      Audit(label);
    }
  }

  void Title() {
    sceneLabel = "StartGame" + size;
    Load("StartGame", 3);
    Audit("-");
    Chain({"BtnPlaceholderBoard", "BtnLanguage"});
    Load("StartGame", 3);
    BackKey();
    Audit("back key");
  }
  void MapScreen() {
    sceneLabel = "ChooseMap" + size;
    OpenMapScreen();
    Audit("-");
    // Along the strip, as a player swipes it: from the first maps to the last, in steps of a
    // quarter of the maps' spacing at the start.
    GameObject* strip = FindPath("SelectMap_Manager");
    const engine::Vector3 at = strip->transform.localPosition;
    for (float x : {0.f, -0.7f, -1.4f, -2.1f, -2.8f, -5.5f, -30.f, -70.f, -110.f, -134.75f}) {
      strip->transform.localPosition = {x, at.y, at.z};
      RunFrames(2);
      std::ostringstream label;
      label << "strip at x " << x;
      Audit(label.str());
    }
    for (const auto& taps : kMapScreenOpenings) {
      OpenMapScreen();
      Chain(taps);
    }
    // The daily ranking opens for a player signed in to the game service, which this run is not:
    // the panel is opened as the button does once the sign-in answers.
    OpenMapScreen();
    Sub_Rank::instan->OpenPanel();
    RunFrames(60);
    Audit("MenuRanking/BtnDailyRank (signed in)");
    Chain({"TabAll", "TabRich"});
  }
  void Battle() {
    sceneLabel = "PlayGame" + size;
    StartBattle(2);
    NewScene();
    RunSeconds(4);
    Audit("-");
    BackKey();
    Audit("back key");
    StartBattle(2);
    NewScene();
    RunFrames(2);
    WinWith(20);
    RunSeconds(6);
    Audit("victory");
    StartBattle(2);
    NewScene();
    RunSeconds(3);
    Sub_GamePlay::SetHeartStatic(0);
    RunSeconds(5);
    Audit("defeat");
    // Every tip the defeat board may type, each as it would stand once typed.
    if (auto* tips = engine::World::Get().FindObjectOfType<TexDefeat>()) {
      const std::vector<std::string> all = Tex::lisT();
      for (size_t i = 0; i < all.size(); ++i) {
        tips->texRun->tex->text = tips->TipLines(all[i]);
        Audit("defeat, tip " + std::to_string(i + 1));
      }
    }
    StartBattle(1, 1, 2);
    NewScene();
    RunFrames(2);
    WinWith(5);
    RunSeconds(6);
    Audit("protect-ship victory");
  }

  std::string size;
};

TEST_F(ScreenWalk, EveryScreenInEveryLanguageAndWindowShowsNoFault) {
  const char* one = std::getenv("BRAKMOOR_AUDIT_LANGUAGE");
  const char* window = std::getenv("BRAKMOOR_AUDIT_WINDOW");  // e.g. 1024x768: that window only
  for (const Window& w : {Window{1280, 720}, Window{1024, 768}, Window{1680, 720}}) {
    const std::string wxh = std::to_string(w.width) + "x" + std::to_string(w.height);
    if (window && wxh != window) continue;
    UseScreen(w.width, w.height);
    size = " " + wxh;
    for (int language : {0, 1, 2}) {
      if (one && std::atoi(one) != language) continue;
      Tex::SetLanguage(language);
      languageLabel = language == 0 ? "en" : language == 1 ? "vi" : "ru";
      Title();
      MapScreen();
      Battle();
    }
  }
  std::string list;
  for (const auto& f : findings) list += "\n" + f;
  EXPECT_TRUE(findings.empty()) << findings.size() << " findings:" << list;
}

}  // namespace
