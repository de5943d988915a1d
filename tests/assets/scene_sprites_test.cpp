// Every picture a built scene can show has a drawn file: the sprites its objects carry (shown or
// hidden) and the sprite lists its components switch between, in every scene, on every sample map
// and difficulty, and on every enemy template.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/flow/loading_door.h"
#include "app/flow/title_scene.h"
#include "app/motion/texture_scroll.h"
#include "app/ui/event_button.h"
#include "app/ui/sprite_buttons.h"
#include "battle/display_infor_when_play.h"
#include "battle/roads/direction_enemy_control.h"
#include "battle/sub_data_map_play.h"
#include "data/data_map_exp_star.h"
#include "engine/assets.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/battle_builders.h"
#include "screens/sub_choose_mode.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::World;

// Gathers every sprite name that live objects carry or can switch to, and notes those for which
// the asset lookup finds no file. Load switches scene, lets a few frames run and hands the world
// to CollectScene, which passes each name to Ask. All the findings gather in one shared set across
// scenes, so the test reports them together at the end instead of stopping at the first.
class SceneSprites : public GameFixture {
 protected:
  void Ask(const std::string& sprite, const std::string& where) {
    // An empty name means no picture is set, so it is skipped. The place is part of the entry, so
    // one absent sprite on two differently named objects gives two entries, while an exact repeat
    // merges.
    if (!sprite.empty() && engine::Assets::SpriteFile(sprite).empty()) missing.insert(sprite + "  (" + where + ")");
  }
  // Every sprite name the live objects carry or can switch to.
  void CollectScene(const std::string& where) {
    for (const auto& o : World::Get().Objects()) {
      // Objects awaiting destruction, such as leftovers of a scene just replaced, would be blamed
      // on the wrong place. Inactive objects are not filtered out.
      if (o->IsDestroyPending()) continue;
      const std::string at = where + ": " + o->name;
      for (auto* sr : o->GetComponents<engine::SpriteRenderer>()) Ask(sr->sprite, at);
      for (auto* m : o->GetComponents<engine::SpriteMask>()) Ask(m->sprite, at);
      for (auto* b : o->GetComponents<DataStateTouchInObj>())
        for (const auto* s : {&b->spr1_1, &b->spr1_2, &b->spr2_1, &b->spr2_2}) Ask(*s, at);
      for (auto* b : o->GetComponents<ChangeSpriteBtn>()) {
        Ask(b->sprBtnThis.sprCanClick, at);
        Ask(b->sprBtnThis.sprCanNotClick, at);
      }
      for (auto* bg : o->GetComponents<BG_StartGame>())
        for (const auto& s : bg->lisSpr) Ask(s, at);
      for (auto* list : o->GetComponents<SpriteRendererBackground>())
        for (const auto& s : list->sprites) Ask(s, at);
      for (auto* info : o->GetComponents<DisplayInforWhenPlay>())
        for (const auto& s : info->arrSprLevelMap) Ask(s, at);
      for (auto* markers : o->GetComponents<DirectionEnemyControl>())
        for (const auto& s : markers->arrSprTypeTerrain) Ask(s, at);
    }
  }
  void Load(const std::string& scene, const std::string& where) {
    engine::SceneManager::LoadScene(scene);
    // Collecting comes after a few frames, so sprites that components set as they start are seen
    // too.
    RunFrames(3);
    CollectScene(where);
  }
  std::set<std::string> missing;
};

TEST_F(SceneSprites, EveryBuiltSceneHasAFileForEverySpriteItCanShow) {
  StartApp();
  RunFrames(2);
  CollectScene("first scene");
  Load("StartGame", "StartGame");
  Load("ChooseMap", "ChooseMap");
  for (int mode : {0, 1, 2})
    for (int map : {1, 2, 3})
      for (int difficulty : {1, 3}) {
        // These statics are set before Load so that the battle starts under them; 3 modes, 3 maps
        // and 2 difficulties make 18 loads.
        Sub_ChooseMode::modeIndex = mode;
        Sub_DataMapPlay::SetDataMapPlay(map);
        Data_MapExpStar::SetTypeLevelPlay(difficulty);
        Data_MapExpStar::mapCurrent = map;
        Load("PlayGame", "PlayGame mode " + std::to_string(mode) + " map " + std::to_string(map) + " difficulty " +
                             std::to_string(difficulty));
      }
  for (int prefix : {11, 22, 33})
    for (int id : scenes::EnemyIdsOfTerrain(prefix)) {
      engine::GameObject* enemy = engine::Prefabs::Instantiate(scenes::EnemyPrefabName(id));
      ASSERT_NE(enemy, nullptr) << id;
      // Passing true takes in inactive children, so parts of the enemy that start hidden are
      // checked as well.
      for (auto* sr : enemy->GetComponentsInChildren<engine::SpriteRenderer>(true))
        Ask(sr->sprite, "enemy " + std::to_string(id));
    }
  std::string list;
  for (const auto& m : missing) list += "\n  " + m;
  EXPECT_TRUE(missing.empty()) << missing.size() << " sprites have no file under assets/sprites:" << list;
}

}  // namespace
