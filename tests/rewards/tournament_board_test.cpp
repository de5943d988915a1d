// The map screen's tournament board on the embedded cloud: the castle-defense card opens it, the
// ranked players show in order with the player's own
// row framed, and Play opens the pre-battle board for a castle-defense battle. Pictures in each
// language when BRAKMOOR_SHOTS=<folder> is set.
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/services/time_in_game.h"
#include "engine/render_sdl.h"
#include "engine/settings.h"
#include "rewards/board_tournament.h"
#include "rewards/rank.h"
#include "screens/sub_choose_mode.h"
#include "tests/data/cloud_flow_fixture.h"
#include "text/tex.h"

using namespace std::chrono;

class TournamentBoard : public CloudFlow {
 protected:
  void SetUp() override {
    CloudFlow::SetUp();
    const sys_seconds t0 = sys_days{year{2026} / December / 1} + hours{9};
    DeviceClock::Set([t0] { return system_clock::time_point(t0 + hours{50} + minutes{3} + seconds{9}); });
    if (const char* dir = std::getenv("BRAKMOOR_SHOTS")) {
      folder = dir;
      std::filesystem::create_directories(folder);
      shots = engine::Renderer2D::Init(nullptr);
    }
    // Seven players of a season that started 50 hours ago.
    season = {t0, t0 + days{7}};
  }
  void TearDown() override {
    DeviceClock::Set({});
    if (shots) engine::Renderer2D::Shutdown();
    CloudFlow::TearDown();
  }
  void Shot(const std::string& name) {
    if (!shots) return;
    RunFrames(1);
    EXPECT_TRUE(engine::Renderer2D::SavePng(folder + "/" + name + ".png"));
  }
  void OpenBoard() {
    Sub_ChooseMode::modeIndex = 0;
    RunFrames(150);  // the mode panel slides in after 2 s
    Tap("BtnChooseMode");
    RunFrames(60);
    Tap("BtnCastleDefense");
    Wait([] { return Board_Tournament::instan && Board_Tournament::instan->IsOpen(); }, 100);
    SettleBoard();
  }
  /// Runs frames until the board has its network time (read on a worker) and its answers.
  void SettleBoard() {
    const auto until = steady_clock::now() + seconds{20};
    while (steady_clock::now() < until && (Text("TimeCount") == "Progress" || Find("BoardProcessing")->activeSelf())) {
      std::this_thread::sleep_for(milliseconds{2});
      Wait([] { return false; }, 1);
    }
    Wait([] { return false; }, 10);
  }
  std::string folder;
  bool shots = false;
  RankSetup season;
};

TEST_F(TournamentBoard, TheCastleDefenseCardOpensTheSeasonWithItsRankedPlayers) {
  StartReturning();
  engine::Settings::Set("time.url", "http://127.0.0.1:1/");
  ASSERT_TRUE(SignInByHand());
  const std::string me = Rank::playerID();
  WriteCloud("Rank/CastleDefense/Setup", Rank::SetupToJson(season));
  const char* names[] = {"Brakmoor Baron", "Quarn Queen", "Iron Ivan", "Người chơi Việt Nam rất dài", "Sasha", "Tom"};
  for (int i = 0; i < 6; ++i) {
    const std::string id = "p" + std::to_string(i);
    WriteCloud(std::string(Rank::path) + id, R"({"playerName":")" + std::string(names[i]) + R"(","id":")" + id +
                                                 R"(","wave":)" + std::to_string(20 - 2 * i) + R"(,"enemiesKill":)" +
                                                 std::to_string(300 - i * 7) + "}");
  }
  WriteCloud(std::string(Rank::path) + me, R"({"playerName":"Me","id":")" + me + R"(","wave":15,"enemiesKill":120})");
  for (int language : {0, 1, 2}) {
    Tex::SetLanguage(language);
    GoToMapScreen();
    OpenBoard();
    Board_Tournament* board = Board_Tournament::instan.Get();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardCastleDefense);
    EXPECT_EQ(Text("TimeCount"), "End in: 4 days - 21:56:51");
    EXPECT_EQ(Text("Notice"), "The tournament is starting");
    int shown = 0;
    int mine = 0;
    for (auto& r : board->listRankItem)
      if (RankItem* row = r.Get(); row && row->gameObject->activeSelf()) {
        ++shown;
        if (row->borderMine->activeSelf()) mine = std::stoi(row->rankText->GetTex());
      }
    EXPECT_EQ(shown, 7);
    EXPECT_EQ(mine, 4);  // waves 20, 18, 16, then the player's 15
    ASSERT_NE(Find("BtnPlayTournament"), nullptr);
    EXPECT_TRUE(Find("BtnPlayTournament")->ActiveInHierarchy());
    Shot("tournament_" + std::to_string(language));
    Tap("BtnCloseTournament");
    RunFrames(10);
    EXPECT_FALSE(board->IsOpen());
  }
  Tex::SetLanguage(0);

  OpenBoard();
  Tap("BtnPlayTournament");
  RunFrames(60);
  EXPECT_EQ(Sub_ChooseMode::modeIndex, 2);
  EXPECT_FALSE(Board_Tournament::instan->IsOpen());
}
