// The enemy strip and its detail board in a real battle: counts added per group, extra enemies,
// icons leaving at zero, the anchor's slide beyond 11 icons, the detail button, the board's pause
// and cards, and the facades in a scene without a strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/flow/control_click_pobup.h"
#include "battle/roads/direction_enemy_control.h"
#include "battle/ui/sub_info_detail_enemy.h"
#include "battle/ui/sub_infor_enemy.h"
#include "enemies/enemy_data_in_obj.h"
#include "enemies/enemy_stats.h"
#include "tests/battle/end_fixture.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace {

using InfoEnemyDisplayWhenPlay::ControlInfoEnemy;
using InfoEnemyDisplayWhenPlay::InfoDetailEnemy;
using InfoEnemyDisplayWhenPlay::InforEnemy;

class EnemyStripTest : public EndFixture {
 protected:
  void SetUp() override {
    EndFixture::SetUp();
    StartBattle(2);
    WithoutHero();
  }
  static ControlInfoEnemy* Strip() { return Sub_InforEnemy::instan->controlInforEnemyScript.Get(); }
  static std::vector<int> Shown() {
    std::vector<int> out;
    for (const auto& r : Sub_InforEnemy::GetLisInfoEnemyOn()) out.push_back(r->indexEnemy * 1000 + r->numberEnemy);
    return out;
  }
  static ParameterSortEnemy Group(int id, int count) {
    ParameterSortEnemy g;
    g.enemyID = id;
    g.numberEnemy = count;
    return g;
  }
  // An enemy of the id leaving the registry, as the registry reports it.
  void Leave(int id) {
    engine::GameObject* o = engine::World::Get().CreateObject("Gone");
    o->AddComponent<Enemy_Data_InObj>()->indexEnemyGetData = id;
    Sub_InforEnemy::WhenEnemyDieStatic(o);
    engine::World::Get().Destroy(o);
  }
  static std::string Text(const engine::Ref<TextInObj>& t) { return t->GetTex(); }
};

TEST_F(EnemyStripTest, GroupsAddTheirCountsAndTheLastKillRemovesTheIcon) {
  Sub_InforEnemy::ShowEnemyInWaveStatic({Group(111, 5), Group(222, 3)});
  EXPECT_EQ(Shown(), (std::vector<int>{111005, 222003}));
  EXPECT_EQ(Text(Strip()->GetInfor(111)->texNumberEnemy), "5");
  EXPECT_TRUE(Strip()->objBtn->activeSelf());
  for (int i = 0; i < 5; ++i) Leave(111);
  EXPECT_EQ(Shown(), (std::vector<int>{222003}));
  EXPECT_FALSE(Strip()->GetInfor(111)->gameObject->activeSelf());
  EXPECT_FLOAT_EQ(Strip()->GetInfor(222)->transform().localPosition.x, 0);  // moved to place 0
  for (int i = 0; i < 3; ++i) Leave(222);
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(Strip()->objBtn->activeSelf());
  // The next wave shows the button again; a hidden icon starts from zero, not from its last number.
  Sub_InforEnemy::ShowEnemyInWaveStatic({Group(222, 2)});
  EXPECT_EQ(Shown(), (std::vector<int>{222002}));
  EXPECT_TRUE(Strip()->objBtn->activeSelf());
}

// Map 2 played through its waves with every enemy killed as it comes: no number ever goes below
// zero, the strip empties as each wave is cleared and the next wave's kinds appear.
TEST_F(EnemyStripTest, ABattleFillsAndEmptiesTheStripWaveByWave) {
  std::vector<int> most;
  bool negative = false, emptied = false;
  for (int s = 0; s < 120 && Sub_GamePlay::GetWaveCurrent() < 2; ++s) {
    RunSeconds(1);
    if (auto* markers = DirectionEnemyControl::instan.Get()) markers->OffAllDirec();  // call each wave
    const std::vector<int> shown = Shown();
    if (shown.size() > most.size()) most = shown;
    for (const auto& r : Sub_InforEnemy::GetLisInfoEnemyOn()) negative = negative || r->numberEnemy < 0;
    if (!most.empty() && shown.empty()) emptied = true;
    KillAll();
  }
  EXPECT_FALSE(negative);
  EXPECT_TRUE(emptied);
  EXPECT_EQ(Sub_GamePlay::GetWaveCurrent(), 2);
  EXPECT_EQ(most, (std::vector<int>{111006, 331003}));  // wave 2's two kinds at their full counts
}

// Two groups of one kind, the previous wave's leftovers and enemies added before their group was
// announced all count: the icon stays until the last of them is gone, and never goes negative.
TEST_F(EnemyStripTest, CountsAreAddedNeverOverwritten) {
  Sub_InforEnemy::AddEnemyWhenPlayStatic(226);  // a boat before its wave is announced
  Sub_InforEnemy::ShowEnemyInWaveStatic({Group(111, 2), Group(226, 1), Group(111, 3)});
  EXPECT_EQ(Shown(), (std::vector<int>{226002, 111005}));
  Leave(111);
  Sub_InforEnemy::ShowEnemyInWaveStatic({Group(111, 4)});  // four leftovers, four more
  EXPECT_EQ(Shown(), (std::vector<int>{226002, 111008}));
  for (int i = 0; i < 8; ++i) Leave(111);
  EXPECT_EQ(Shown(), (std::vector<int>{226002}));
  Leave(111);  // a stray report of a kind not shown
  EXPECT_EQ(Strip()->GetInfor(111)->numberEnemy, -1);
  Sub_InforEnemy::AddEnemyWhenPlayStatic(111);
  EXPECT_EQ(Shown(), (std::vector<int>{226002, 111001}));
}

TEST_F(EnemyStripTest, UnknownIdsAndKindsHaveNoIcon) {
  Sub_InforEnemy::ShowEnemyInWaveStatic({Group(440, 5), Group(1199, 2), Group(55, 1), Group(331, 1)});
  EXPECT_EQ(Shown(), (std::vector<int>{331001}));
  Sub_InforEnemy::AddEnemyWhenPlayStatic(99);
  Leave(4401);
  EXPECT_EQ(Sub_InforEnemy::GetNumberEnemyShowInfoStatic(), 1);
}

TEST_F(EnemyStripTest, TheAnchorSlidesLeftBeyondElevenIcons) {
  ControlInfoEnemy* strip = Strip();
  const float start = strip->posAnchorDefault.x, d = strip->disX;
  std::vector<ParameterSortEnemy> groups;
  for (int k = 1; k <= 13; ++k) groups.push_back(Group(std::stoi("11" + std::to_string(k)), 1));
  const struct {
    int icons;
    float shift;
  } cases[] = {{11, 0}, {12, 1}, {13, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.icons);
    Sub_InforEnemy::ShowEnemyInWaveStatic({groups.begin(), groups.begin() + c.icons});
    EXPECT_NEAR(strip->traPosAnchor->transform.localPosition.x, start - d * c.shift, 1e-5f);
    const auto& on = Sub_InforEnemy::GetLisInfoEnemyOn();
    EXPECT_NEAR(on.back()->transform().localPosition.x, d * static_cast<float>(c.icons - 1), 1e-5f);
    for (int k = 1; k <= 13; ++k) Leave(std::stoi("11" + std::to_string(k)));
  }
}

TEST_F(EnemyStripTest, TheDetailBoardPausesShowsTheCardsAndItsCloseButtonResumes) {
  Sub_InforEnemy::ShowEnemyInWaveStatic({Group(111, 6), Group(3310, 2)});
  RunFrames(2);
  Tap(Strip()->objBtn.Get());
  RunFrames(30);
  Sub_InfoDetailEnemy* board = Sub_InfoDetailEnemy::instan.Get();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->objBoard->activeSelf());
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::InfoDetailEnemyWhenPlay);
  EXPECT_EQ(engine::Time::timeScale, 0);
  InfoDetailEnemy* soldier = board->contro->GetDetail(111);
  InfoDetailEnemy* plane = board->contro->GetDetail(3310);
  EXPECT_EQ(Text(soldier->texName), Tex::lisNameEnemyLand[0]);
  EXPECT_EQ(Text(soldier->texNumber), "6");
  const float rate = Data_MapExpStar::RateHeartEnemyDefault();
  EXPECT_EQ(Text(soldier->texHeart), std::to_string(static_cast<int>(Data_Enemy_Save::GetIntityEnemy(111).hp * rate)));
  EXPECT_EQ(Text(plane->texName), Tex::lisNameEnemyFly[9]);
  // In strip order, at the first two grid places; the other cards stay hidden.
  EXPECT_EQ(soldier->transform().localPosition, board->contro->lisPos[0]);
  EXPECT_EQ(plane->transform().localPosition, board->contro->lisPos[1]);
  EXPECT_FALSE(board->contro->GetDetail(112)->gameObject->activeSelf());

  // The board's close button (the back key calls the same close; see the back-key tests).
  Tap(board->objBoard->Find("BoardInfoDetailEnemy/BtnClose"));
  EXPECT_TRUE(board->objBoard->activeSelf());  // still sliding out
  RunFrames(60);
  EXPECT_FALSE(board->objBoard->activeSelf());
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
  EXPECT_GT(engine::Time::timeScale, 0);
}

// In castle defense the enemies get 0.05 × wave + 0.3 of their table hit points, and the cards
// show that, not the campaign rate.
TEST(EnemyStripCastle, CardsShowTheRateTheEnemiesGet) {
  // Outside a battle the rate is read the same way the enemies read it.
  Sub_ChooseMode::modeIndex = 2;
  const int hp = Data_Enemy_Save::GetIntityEnemy(1110).hp;
  EXPECT_EQ(InfoEnemyDisplayWhenPlay::HeartInBattle(1110), static_cast<int>(hp * 0.3f));
  Sub_ChooseMode::modeIndex = 0;
  EXPECT_EQ(InfoEnemyDisplayWhenPlay::HeartInBattle(1110),
            static_cast<int>(hp * Data_MapExpStar::RateHeartEnemyDefault()));
}

TEST_F(EnemyStripTest, SplitsIdsByTheirFirstTwoDigits) {
  const struct {
    int id, code, kind;
    bool ok;
  } cases[] = {{111, 11, 1, true},  {1130, 11, 30, true}, {3311, 33, 11, true}, {229, 22, 9, true},
               {440, 44, 0, false}, {55, 0, 0, false},    {-111, 0, 0, false}};
  for (const auto& c : cases) {
    int code = 0, kind = 0;
    EXPECT_EQ(InfoEnemyDisplayWhenPlay::SplitEnemyId(c.id, code, kind), c.ok) << c.id;
    if (c.ok) EXPECT_EQ(code * 1000 + kind, c.code * 1000 + c.kind) << c.id;
  }
}

// Without a strip in the scene the wave schedule, the spawner and the registry still call the
// facades: nothing happens and nothing breaks.
TEST(EnemyStripAbsent, FacadesDoNothingWithoutAStrip) {
  Sub_InforEnemy::ResetRunState();
  Sub_InforEnemy::ShowEnemyInWaveStatic({});
  Sub_InforEnemy::AddEnemyWhenPlayStatic(111);
  Sub_InforEnemy::WhenEnemyDieStatic(nullptr);
  Sub_InforEnemy::WhenNextWaveStatic();
  Sub_InfoDetailEnemy::ShowInforEnemyStatic({});
  EXPECT_EQ(Sub_InforEnemy::GetNumberEnemyShowInfoStatic(), 0);
  EXPECT_TRUE(Sub_InforEnemy::GetLisInfoEnemyOn().empty());
}

}  // namespace
