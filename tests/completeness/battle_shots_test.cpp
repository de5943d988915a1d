// Headless pictures of what a player sees in battle, for reviewing it: run with
// BRAKMOOR_SHOTS=<folder> to write a cannon's level-up effect and its panel beside it on either
// half of the view, the hero's death blast, a late battle on a sea map, and a castle-defense battle
// entered from the map screen with its opening dialogue. Skipped without the variable.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "battle/roads/sub_direction_enemy_move.h"
#include "cannons/cannon_parts.h"
#include "heroes/sub_hero.h"
#include "rewards/board_tournament.h"
#include "screens/sub_ui_select_begin_play.h"
#include "tests/cannons/placement_fixture.h"
#include "tests/screens/map_boards_fixture.h"
#include "tests/support/shots.h"

namespace {

using engine::GameObject;

class BattleShots : public WithShots<PlacementFixture> {
 protected:
  // Calls every wave as soon as its markers show, as a player tapping them would.
  void PlayFor(int seconds) {
    for (int s = 0; s < seconds; ++s) {
      RunSeconds(1);
      Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy = true;
      CallShownWaves();
    }
  }
  GameObject* Build(int kind, int slot) {
    DragTo(CannonButton(kind), Slot(slot)->transform.Position());
    for (GameObject* c : CannonsOnMap())
      if (engine::Vector2::Distance(engine::Vector2(c->transform.Position()),
                                    engine::Vector2(Slot(slot)->transform.Position())) < 1e-3f)
        return c;
    return nullptr;
  }
};

TEST_F(BattleShots, LevelUpPanelHeroDeathSeaBattleAndCastle) {
  FillBar({1, 3, 4, 6, 9});
  StartBattle(5);
  RunSeconds(6);
  Sub_GamePlay::SetMoneyStatic(9999);
  settleFrames = 6;
  GameObject* first = Build(1, 0);
  Shot("levelup_on_build");
  ASSERT_NE(first, nullptr);
  // A cannon on each half of the view, its panel open.
  for (int slot = 1; slot < 16; ++slot) {
    GameObject* c = Slot(slot) ? Build(3, slot) : nullptr;
    if (!c) continue;
    c->GetComponent<Cannon_Control_Base>()->ChooseThisCannon();
    RunFrames(40);
    const bool right = ScreenOfWorld(c->transform.Position()).x > static_cast<float>(engine::Screen::width) / 2;
    Shot(std::string("panel_cannon_") + (right ? "right" : "left") + "_slot" + std::to_string(slot));
    auto* control = c->GetComponent<Cannon_Control_Base>();
    control->ChooseUpLevel();
    control->ChooseUpNow();
    RunUntil([control] { return !control->IsUpLeveling(); }, 2000);
    settleFrames = 2;
    Shot("levelup_slot" + std::to_string(slot));
    settleFrames = 6;
  }

  // Late in a hard sea battle.
  FillBar({1, 3, 4, 6, 9});
  StartBattle(24, 0, 2);
  RunSeconds(6);
  Sub_GamePlay::SetMoneyStatic(9999);
  for (int slot = 0; slot < 5; ++slot)
    if (Slot(slot)) Build(std::vector<int>{1, 3, 4, 6, 9}[static_cast<size_t>(slot)], slot);
  PlayFor(150);
  settleFrames = 1;
  Shot("sea_battle_late");
  PlayFor(60);
  Shot("sea_battle_later");
  if (Sub_Hero* hero = Sub_Hero::instan.Get()) {
    std::cout << "hero at screen " << ScreenOfWorld(hero->transform().Position()).x << ", "
              << ScreenOfWorld(hero->transform().Position()).y << "\n";
    hero->AddHeart({}, -1e6f);
    settleFrames = 8;
    Shot("hero_die");
    settleFrames = 30;
    Shot("hero_die_later");
  }
}

class CastleShots : public MapBoardsFixture {};

TEST_F(CastleShots, ACastleDefenseBattleFromTheMapScreen) {
  if (!shots) GTEST_SKIP() << "set BRAKMOOR_SHOTS to a folder to write the screenshots";
  OpenMapScreen();
  Board_Tournament::instan->OnPressedButtonPlay();
  RunSeconds(2);
  Shot("castle_prebattle");
  TapNamed("UISelect/Cannon1");
  RunSeconds(1);
  TapNamed("UISelect/BtnPlay");
  ASSERT_GE(RunUntil([] { return Scene() == "PlayGame"; }, 400), 0);
  for (int step = 0; step < 8; ++step) {
    RunSeconds(2);
    Shot("castle_battle_" + std::to_string(step));
    if (GameObject* next = Find("BtnNextTalk"); next && next->ActiveInHierarchy()) Tap(next);
  }
}

}  // namespace
