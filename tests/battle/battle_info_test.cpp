// The battle's information texts: what the controller draws at start, the wave counter and its
// banner, the praise judged on hearts and waves, the name and difficulty icon, and the pulse.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/display_infor_when_play.h"
#include "data/data_money_game.h"
#include "tests/battle/battle_fixture.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace {

class BattleInfoTest : public BattleFixture {
 protected:
  DisplayInforWhenPlay* Info() const { return Control()->displayInforScript.Get(); }
  static bool In(const std::string& text, const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), text) != list.end();
  }
  // "bad", "normal" or "perfect": the list the praise shown was drawn from.
  std::string PraiseKind() const {
    const std::string t = Info()->tex_Praise->GetTex();
    if (In(t, Tex::lisPraisePerfect())) return "perfect";
    if (In(t, Tex::lisPraiseNormal())) return "normal";
    if (In(t, Tex::lisPraiseBad())) return "bad";
    return "none";
  }
};

TEST_F(BattleInfoTest, TheControllerDrawsEveryValueAtStart) {
  Data_MoneyGame::SetQuarn(77);
  StartBattle(2, 0, 2);
  DisplayInforWhenPlay* d = Info();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->tex_NameTypePlay->GetTex(), "2");
  EXPECT_EQ(d->srLevelMap->sprite, "UI/LevelMap2");
  EXPECT_EQ(d->tex_Wave->GetTex(), "Wave 0/" + std::to_string(Control()->waveMax));
  EXPECT_EQ(d->tex_Money->GetTex(), std::to_string(Control()->dataMapPLay->moneyBegin));
  EXPECT_EQ(d->tex_Heart->GetTex(), "20");
  EXPECT_EQ(d->tex_Quarn->GetTex(), "77");
  EXPECT_EQ(d->texAutoSave->GetTex(), "Auto Save");
  EXPECT_FALSE(d->tex_Praise->transform().Parent()->activeSelf());
  EXPECT_FALSE(d->objLastWave->activeSelf());  // wave 0 has no banner
}

TEST_F(BattleInfoTest, NameOfAGiftMapABranchMapOrTheMapNumber) {
  Data_MapExpStar::isMapBranch = true;
  Data_MapExpStar::nameMapBranch = "Canyon";
  StartBattle(3);
  EXPECT_EQ(Info()->tex_NameTypePlay->GetTex(), "Canyon");
  Data_MapExpStar::isPlayMapGift = true;
  Info()->DisplayNameTypePlay("");
  EXPECT_EQ(Info()->tex_NameTypePlay->GetTex(), "GIFT");
}

TEST_F(BattleInfoTest, WaveCounterAndBanner) {
  StartBattle(2);
  DisplayInforWhenPlay* d = Info();
  d->waveMax = 12;
  d->DisplayTexWave(3, true);
  EXPECT_EQ(d->tex_Wave->GetTex(), "Wave 3/12");
  EXPECT_EQ(d->texInForEfxWave->GetTex(), "WAVE 3/12");
  EXPECT_TRUE(d->objLastWave->activeSelf());
  EXPECT_TRUE(d->flickTexWave->activeSelf());
  d->DisplayTexWave(12, true);
  EXPECT_EQ(d->texInForEfxWave->GetTex(), "LAST WAVE");
  EXPECT_EQ(d->tex_Wave->GetTex(), "Wave 12/12");
  Tex::SetLanguage(1);  // Vietnamese puts the wave word first
  d->DisplayTexWave(12, true);
  const std::string vietnamese = Tex::WAVE() + " " + Tex::LAST();
  EXPECT_EQ(d->texInForEfxWave->GetTex(), vietnamese);
  Tex::SetLanguage(0);
  d->DisplayTexWave(5, false);
  EXPECT_EQ(d->tex_Wave->GetTex(), "");
  EXPECT_EQ(d->texInForEfxWave->GetTex(), vietnamese);  // only the counter is cleared
  // The banner shows for a while and goes by itself.
  RunFrames(200);
  EXPECT_FALSE(d->objLastWave->activeSelf());
}

TEST_F(BattleInfoTest, PraiseOfTwelveWavesWithoutALoss) {
  StartBattle(2);
  DisplayInforWhenPlay* d = Info();
  d->waveMax = 12;
  d->DisplayTexPraise(0, 0);  // the first wave: always a tip
  EXPECT_EQ(PraiseKind(), "bad");
  EXPECT_TRUE(d->tex_Praise->transform().Parent()->activeSelf());
  for (int counter = 1; counter <= 11; ++counter) {
    d->DisplayTexPraise(0, counter);
    const char* expected = counter <= 3 ? "bad" : (counter <= 8 ? "normal" : "perfect");
    EXPECT_EQ(PraiseKind(), expected) << "counter " << counter;
  }
}

TEST_F(BattleInfoTest, PraiseAfterAHeartIsLost) {
  StartBattle(2);
  DisplayInforWhenPlay* d = Info();
  d->waveMax = 12;
  d->DisplayTexPraise(0, 0);
  d->DisplayTexPraise(0, 1);
  d->DisplayTexPraise(0, 2);
  d->DisplayTexHeart(19);  // lost during wave 3
  d->DisplayTexPraise(0, 3);
  EXPECT_EQ(PraiseKind(), "bad");
  for (int counter = 4; counter <= 11; ++counter) {
    d->DisplayTexPraise(0, counter);
    EXPECT_EQ(PraiseKind(), "normal") << "counter " << counter;
  }
  d->DisplayTexHeart(18);
  d->DisplayTexPraise(0, 11);
  EXPECT_EQ(PraiseKind(), "bad");
}

TEST_F(BattleInfoTest, MoneyPulseRestartsAndTheTextShowsTheLastValue) {
  StartBattle(2);
  DisplayInforWhenPlay* d = Info();
  engine::Transform& t = d->tex_Money->transform();
  d->DisplayTexMoney(100);
  RunFrames(5);
  EXPECT_GT(t.localScale.x, 1.5f);
  d->DisplayTexMoney(200);
  EXPECT_EQ(d->tex_Money->GetTex(), "200");
  EXPECT_EQ(t.localScale.x, 1.f);
  RunFrames(1);
  EXPECT_NEAR(t.localScale.x, 1.12f, 1e-5);
  EXPECT_EQ(t.localScale.z, 0.f);
  // Up to 2.08 in 9 frames, back to 1.12 in 8 more, then exactly 1.
  RunFrames(8);
  EXPECT_NEAR(t.localScale.x, 2.08f, 1e-5);
  RunFrames(8);
  EXPECT_EQ(t.localScale.x, 1.f);
}

// A kill in an object's update, earlier in the frame than the routines: the pulse that starts
// again there takes its first step in the next frame, as a new pulse does, however many kills
// the frame has.
class KillsMoneyInUpdate : public engine::Component {
 public:
  DisplayInforWhenPlay* info = nullptr;
  int kills = 0;
  void Update() override {
    for (; kills > 0; --kills) info->DisplayTexMoney(300);
  }
};

TEST_F(BattleInfoTest, MoneyPulseStartedAgainInAFrameStepsFromTheNextFrame) {
  StartBattle(2);
  DisplayInforWhenPlay* d = Info();
  engine::Transform& t = d->tex_Money->transform();
  auto* killer = engine::World::Get().CreateObject("Killer")->AddComponent<KillsMoneyInUpdate>();
  killer->info = d;
  for (int kills : {1, 3}) {
    d->DisplayTexMoney(100);
    RunFrames(4);
    ASSERT_GT(t.localScale.x, 1.4f);
    killer->kills = kills;
    RunFrames(1);
    EXPECT_EQ(t.localScale.x, 1.f) << kills << " kills";
    RunFrames(1);
    EXPECT_NEAR(t.localScale.x, 1.12f, 1e-5) << kills << " kills";
    RunFrames(8);
    EXPECT_NEAR(t.localScale.x, 2.08f, 1e-5) << kills << " kills";
    RunFrames(8);
    EXPECT_EQ(t.localScale.x, 1.f) << kills << " kills";
  }
}

}  // namespace
