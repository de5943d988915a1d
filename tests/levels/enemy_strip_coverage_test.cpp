// The battle's enemy strip and its detail board have an icon and a card for every enemy the level
// set can bring: each id of every wave table of the three modes, the bosses a template's spawner
// creates, and the drop boat and flying dropper the battle sends by itself. An id past the end of
// its terrain's list (1130 needs 30 land entries) would show nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "battle/ui/sub_info_detail_enemy.h"
#include "battle/ui/sub_infor_enemy.h"
#include "tests/battle/battle_fixture.h"

namespace {

namespace fs = std::filesystem;

std::set<int> IdsOfTheLevelSet() {
  std::set<int> ids{223, 332};
  const fs::path assets = GAME_SOURCE_ASSETS;
  for (const char* mode : {"MapNormal", "MapProtectShip", "MapCastleDefense"}) {
    for (const auto& e : fs::directory_iterator(assets / "DataO_CallEnemy" / mode)) {
      std::ifstream in(e.path());
      const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
      for (const auto& wave : table.value("lisWave", nlohmann::json::array()))
        for (const auto& group : wave["lisParaEnemyInWave"]) ids.insert(group["enemyID"].get<int>());
    }
    for (const auto& e : fs::directory_iterator(assets / "Map" / mode)) {
      std::ifstream in(e.path());
      if (nlohmann::json::parse(in, nullptr, false).contains("boss1130Spawner")) ids.insert(1130);
    }
  }
  return ids;
}

class EnemyStripCoverage : public BattleFixture {};

TEST_F(EnemyStripCoverage, EveryEnemyOfTheLevelSetHasAnIconAndACard) {
  StartBattle(1);
  auto* strip = engine::World::Get().FindObjectOfType<InfoEnemyDisplayWhenPlay::ControlInfoEnemy>(true);
  ASSERT_NE(strip, nullptr);
  auto* cards = engine::World::Get().FindObjectOfType<InfoEnemyDisplayWhenPlay::ControInfoDetailEnemy>(true);
  ASSERT_NE(cards, nullptr);
  const std::set<int> ids = IdsOfTheLevelSet();
  EXPECT_TRUE(ids.count(1130));  // map 55's spawner
  for (int id : ids) {
    EXPECT_NE(strip->GetInfor(id), nullptr) << "no strip icon for enemy " << id;
    EXPECT_NE(cards->GetDetail(id), nullptr) << "no detail card for enemy " << id;
  }
}

}  // namespace
