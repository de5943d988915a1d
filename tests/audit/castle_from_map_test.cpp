// Castle defense entered as a player enters it: from the map screen through the mode panel, the
// castle board and the pre-battle board, by taps. The battle has no hero, so nothing of the hero's
// tray shows: for a new player, for one who owns and chose a hero, and after a campaign battle.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "app/flow/control_click_pobup.h"
#include "app/flow/loading_door.h"
#include "data/data_map_exp_star.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "heroes/hero_buttons.h"
#include "heroes/sub_data_hero.h"
#include "rewards/sub_daily_gift.h"
#include "screens/sub_choose_mode.h"
#include "tests/audit/audit_walk.h"

namespace {

using engine::GameObject;

class CastleFromMap : public AuditWalk {
 protected:
  void SetUp() override {
    AuditWalk::SetUp();
    SkipFirstOpeningPrompts();
    Data_MapExpStar::SetMapMax(6);
    for (int map = 1; map < 6; ++map) Data_MapExpStar::SetStarMap(map, 3, 1);
  }
  void OpenMapScreen() {
    Data_DailyGift::SetNextTimeReceiveGift();
    LoadThroughDoor("ChooseMap", 2.5f);
    for (int i = 0; i < 4 && ControlClickPobup::GetPobupDisplaying() != TypePobup::None; ++i) BackKey();
  }
  /// Map screen, mode panel, castle card, castle board's Play, pre-battle board's Play: the battle
  /// as it stands a few seconds after its door opened. False when a tap found nothing.
  bool PlayCastleFromTheMapScreen() {
    if (Scene() != "ChooseMap") OpenMapScreen();
    // The mode panel slides in a moment after the screen opens, later behind a map's unlocking.
    RunUntil(
        [] {
          GameObject* mode = FindPath("BtnChooseMode");
          return mode && mode->ActiveInHierarchy();
        },
        500);
    RunFrames(60);
    TapPath("BtnChooseMode", 120);
    TapPath("CardCastleDefense/BtnCastleDefense", 60);
    // The board's Play shows, and its waiting cover goes, once the season, the network time and a
    // first opening's season start have answered, from workers.
    RunUntil(
        [] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          GameObject* play = FindPath("BtnPlayTournament");
          GameObject* wait = FindPath("BoardProcessing");
          return play && play->ActiveInHierarchy() && !(wait && wait->ActiveInHierarchy());
        },
        2500);
    TapPath("BtnPlayTournament", 120);
    return PlayFromThePreBattleBoard();
  }
  /// A cannon into the bar, as the pre-battle board asks before its Play lights up, then Play.
  bool PlayFromThePreBattleBoard() {
    TapPath("UISelectBeginPlay/Cannon1", 120);
    TapPath("UISelectBeginPlay/BtnPlay", 10);
    if (!findings.empty()) return false;
    RunUntil([] { return Scene() == "PlayGame" && Sub_DoorLoading::IsOpenFinish(); }, 1500);
    NewScene();
    RunSeconds(6);
    return Scene() == "PlayGame";
  }
  /// What of the hero's tray shows: its pictures, and the tray itself.
  static std::set<std::string> HeroShown() {
    std::set<std::string> shown;
    for (auto* sr : engine::World::Get().FindObjectsOfType<engine::SpriteRenderer>())
      if (sr->gameObject->ActiveInHierarchy() && sr->enabled() &&
          (sr->sprite.rfind("Hero/", 0) == 0 || sr->sprite.rfind("UI/Hero", 0) == 0 ||
           sr->sprite.rfind("UI/Skill", 0) == 0))
        shown.insert(PathOf(*sr->gameObject) + " " + sr->sprite);
    if (BtnHeroControl* tray = BtnHeroControl::instan.Get(); tray && tray->gameObject->ActiveInHierarchy())
      shown.insert(PathOf(*tray->gameObject) + " (the tray)");
    return shown;
  }
  static std::string Listed(const std::set<std::string>& all) {
    std::string out;
    for (const auto& s : all) out += "\n  " + s;
    return out;
  }
  static std::string PathOf(const GameObject& o) { return audit::PathOf(o); }
};

TEST_F(CastleFromMap, ANewPlayersCastleBattleShowsNoHeroTray) {
  ASSERT_TRUE(PlayCastleFromTheMapScreen()) << (findings.empty() ? "" : findings.front());
  EXPECT_EQ(Sub_ChooseMode::modeIndex, 2) << "castle defense";
  const auto shown = HeroShown();
  EXPECT_TRUE(shown.empty()) << Listed(shown);
}

TEST_F(CastleFromMap, APlayerWithAChosenHeroAndACampaignBattleBehindSeesNoHeroTray) {
  Sub_DataHero::GetDataHero(2).SetHeroIsBuyed();
  Sub_DataHero::SetIndexHeroChoosed(2);
  Sub_DataHero::SetIndexHeroUsing(2);
  OpenMapScreen();
  TapPath("Map6/DisplayStar/BoxLevel1", 120);  // the map's Normal box opens its pre-battle board
  ASSERT_TRUE(PlayFromThePreBattleBoard()) << (findings.empty() ? "" : findings.front());
  EXPECT_EQ(Sub_ChooseMode::modeIndex, 0) << "a campaign battle";
  EXPECT_FALSE(HeroShown().empty()) << "the campaign battle has its hero";
  WinWith(20);
  RunSeconds(6);
  // Back to the map screen as the victory board leads there.
  TapPath("BoardVictory/BtnContinue", 10);
  RunUntil([] { return Scene() == "ChooseMap" && Sub_DoorLoading::IsOpenFinish(); }, 1500);
  NewScene();
  ASSERT_EQ(Scene(), "ChooseMap");
  ASSERT_TRUE(PlayCastleFromTheMapScreen()) << (findings.empty() ? "" : findings.front());
  const auto shown = HeroShown();
  EXPECT_TRUE(shown.empty()) << Listed(shown);
}

}  // namespace
