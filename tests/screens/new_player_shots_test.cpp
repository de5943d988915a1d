// The map screen as a player further into the campaign meets it, in each language: the menu
// captions stay on the screen and the difficulty names clear their stars; with BRAKMOOR_SHOTS set,
// pictures of the strip at maps 12 and 27, the board before the battle of the newest map and the
// mode board (BRAKMOOR_SHOTS_LANGUAGE=<n> takes one language).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "engine/text_measure.h"
#include "rewards/sub_daily_gift.h"
#include "tests/screens/map_boards_fixture.h"
#include "text/tex.h"

namespace {

class NewPlayerShots : public MapBoardsFixture {
 protected:
  /// Every map before `newest` won with five stars at normal difficulty; `newest` open.
  static void ReachMap(int newest) {
    Data_MapExpStar::SetMapMax(newest);
    for (int map = 1; map < newest; ++map) {
      Data_MapExpStar::SetStarMap(map, 5, 1);
      engine::Storage::SetInt("MapSelectRunEfx" + std::to_string(map), 1);
    }
  }
  /// The map screen, with today's daily gift already taken so that its board does not open by itself,
  /// and the offers that do open by themselves (the bonus, the rate prompt) closed as a player would.
  void OpenMap() {
    Data_DailyGift::SetNextTimeReceiveGift();
    OpenMapScreen();
    RunSeconds(2);
    for (const char* close : {"BoardBonus/Board/BtnClose", "BtnCloseRate"})
      if (engine::GameObject* o = FindPath(close); o && o->ActiveInHierarchy()) TapNamed(close, 60);
  }
};

// The left and right edges of a plain text as the drawer lays it out.
std::pair<float, float> Span(const engine::TextRenderer& t) {
  const float em = engine::TextMeasure::WidthEm(t.font, t.bold, t.text);
  const float width =
      em * static_cast<float>(t.fontSize) * t.characterSize / 10.f * std::fabs(t.transform().LossyScale().x);
  const int col = static_cast<int>(t.anchor) % 3;
  const float left = t.transform().Position().x - width * static_cast<float>(col) / 2.f;
  return {left, left + width};
}

TEST_F(NewPlayerShots, MenuCaptionsStayOnScreenAndDifficultyNamesClearTheirStars) {
  for (int language : {0, 1, 2}) {
    Tex::SetLanguage(language);
    engine::Storage::SetInt("LanguageFirstInstallBrakmoor", 1);
    ReachMap(2);
    OpenMap();
    const engine::Rect view = engine::Camera::main()->ViewRect();
    std::vector<std::string> faults;
    for (const char* menu : {"MenuChooseMap", "MenuRewards"})
      for (const auto& o : engine::World::Get().Objects()) {
        auto* t = o->GetComponent<engine::TextRenderer>();
        if (o->name != "Caption" || !t || t->text.empty() || !o->ActiveInHierarchy()) continue;
        const engine::GameObject* button = o->transform.Parent();
        if (!button || !button->transform.Parent() || button->transform.Parent()->name != menu) continue;
        const auto [left, right] = Span(*t);
        if (left < view.x || right > view.x + view.width) faults.push_back(button->name + " \"" + t->text + "\"");
      }
    for (int d = 1; d <= 3; ++d) {
      const std::string box = "Map2/DisplayStar/BoxLevel" + std::to_string(d);
      const auto* caption = FindPath(box + "/Caption")->GetComponent<engine::TextRenderer>();
      const engine::GameObject* star = FindPath(box + "/Stars/Star0");
      const float starLeft = star->transform.Position().x - star->GetComponent<engine::SpriteRenderer>()->size.x / 2 *
                                                                std::fabs(star->transform.LossyScale().x);
      const auto [left, right] = Span(*caption);
      if (right > starLeft) faults.push_back(box + " \"" + caption->text + "\" reaches its stars");
    }
    std::string list;
    for (const auto& f : faults) list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << "language " << language << ":" << list;
  }
}

TEST_F(NewPlayerShots, MidCampaignMapScreenInEveryLanguage) {
  if (!shots) GTEST_SKIP() << "set BRAKMOOR_SHOTS to a folder to write the screenshots";
  for (int language : ShotLanguages()) {
    Tex::SetLanguage(language);
    // Past the first run, which would choose English for the player.
    engine::Storage::SetInt("LanguageFirstInstallBrakmoor", 1);
    const std::string l = "_" + std::to_string(language);
    Data_MoneyGame::SetQuarn(5000);
    for (int map : {12, 27}) {
      const std::string m = std::to_string(map);
      ReachMap(map);
      OpenMap();
      Shot("map" + m + l);
      if (engine::GameObject* box = FindPath("Map" + m + "/DisplayStar/BoxLevel1"); box && box->ActiveInHierarchy()) {
        TapNamed("Map" + m + "/DisplayStar/BoxLevel1");
        RunSeconds(3);
        Shot("prebattle" + m + l);
      }
    }
    OpenMap();
    if (engine::GameObject* modes = Find("BtnChooseMode"); modes && modes->activeSelf()) {
      TapNamed("BtnChooseMode", 60);
      Shot("modes" + l);
      TapNamed("ModeBoards/BoardChooseMode/CardProtectShip/BtnProtectShip", 60);
      Shot("ship_stages" + l);
    }
  }
}

}  // namespace
