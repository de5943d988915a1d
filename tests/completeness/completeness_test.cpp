// Everything a scene asks for exists: every effect kind has a template, every picture a file,
// every data file it reads is there and every sound and animation clip has its data. The game logs each thing it cannot
// find and goes on without it (an effect that never shows, a placeholder, silence); these tests walk the scenes and
// play a scripted battle — every cannon kind built, upgraded, fired, repaired, destroyed and sold,
// every item used, the hero killed and reborn — and fail on every such line, each printed as
// scene / what / name.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/roads/sub_direction_enemy_move.h"
#include "cannons/btn_item_free.h"
#include "cannons/cannon_parts.h"
#include "cannons/data_item.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/particles.h"
#include "heroes/hero_life.h"
#include "heroes/sub_hero.h"
#include "tests/cannons/placement_fixture.h"

namespace {

using engine::GameObject;

class Completeness : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    engine::AudioClips::Clear();  // every missing clip is reported again in this run
    engine::Assets::ClearMissingSprites();
    engine::SetLogSink([this](const std::string& line) { Read(line); });
  }
  void TearDown() override {
    engine::SetLogSink(nullptr);
    PlacementFixture::TearDown();
  }

  /// Turns a log line about something missing into a finding of the current place.
  void Read(const std::string& line) {
    struct Pattern {
      const char* start;
      const char* end;
      const char* what;
    };
    static const Pattern kPatterns[] = {
        {"No effect can be made for ", ": the kind has no template", "effect"},
        {"sound ", ": no length listed and no file", "sound"},
        {"sound ", ": no file ", "sound"},
        {"sprite ", ": no picture ", "picture"},
        {"prefab '", "' is not registered", "template"},
        {"asset ", ": no file ", "data"},
        {"animation '", "' not found on", "animation clip"},
        {"animation on '", "' has no clips to play", "animation clip"},
        {"animator on '", "' has no state", "animation state"},
    };
    for (const Pattern& p : kPatterns) {
      if (line.rfind(p.start, 0) != 0) continue;
      const size_t from = std::string(p.start).size();
      const size_t to = line.find(p.end, from);
      if (to == std::string::npos) continue;
      findings.insert(where + " / " + p.what + " / " + line.substr(from, to - from));
      return;
    }
  }
  /// Every picture the live objects show or carry ready to show, asked of the asset folder once.
  void LookAtPictures() {
    for (const auto& o : engine::World::Get().Objects()) {
      if (o->IsDestroyPending()) continue;
      for (auto* sr : o->GetComponents<engine::SpriteRenderer>()) Ask(sr->sprite);
      for (auto* m : o->GetComponents<engine::SpriteMask>()) Ask(m->sprite);
      for (auto* ps : o->GetComponents<engine::ParticleSystem>()) Ask(ps->sprite);
    }
  }
  void Ask(const std::string& sprite) {
    if (sprite.empty() || !asked.insert(sprite).second) return;
    if (engine::Assets::SpriteFile(sprite).empty()) findings.insert(where + " / picture / " + sprite);
  }
  /// Runs frames, looking at the pictures every tenth one.
  void Run(int frames) {
    for (int i = 0; i < frames; i += 10) {
      RunFrames(std::min(10, frames - i));
      LookAtPictures();
    }
  }
  void Load(const std::string& scene, const std::string& name) {
    where = name;
    engine::SceneManager::LoadScene(scene);
    Run(60);
  }
  void ExpectNothingMissing() {
    std::string all;
    for (const auto& f : findings) all += "\n  " + f;
    EXPECT_TRUE(findings.empty()) << findings.size() << " missing:" << all;
  }

  /// Plays map 5 with the kinds and items on the bar: every cannon built on its own slot,
  /// levelled to the top with its special fired and a repair, while the waves run and every item
  /// is dropped; then one cannon destroyed, the others sold, the hero killed and reborn.
  void PlayWith(const std::vector<int>& kinds, const std::vector<int>& items) {
    FillBar(kinds, items);
    for (int item : items) Data_Item::SetNumberItem(item, 3);
    where = "PlayGame map 5, cannons";
    for (int k : kinds) where += " " + std::to_string(k);
    StartBattle(5);  // sixteen slots: room for five cannons and the three cannon-placing items
    Run(400);        // past the bar's sort
    Sub_GamePlay::SetMoneyStatic(9999);
    std::vector<GameObject*> built;
    for (size_t i = 0; i < kinds.size(); ++i) {
      GameObject* slot = Slot(static_cast<int>(i));
      ASSERT_NE(slot, nullptr) << i;
      DragTo(CannonButton(kinds[i]), slot->transform.Position());
      for (GameObject* c : CannonsOnMap())
        if (c->GetComponent<Sub_Cannon>()->GetIndexToGetData() == kinds[i]) built.push_back(c);
    }
    ASSERT_EQ(built.size(), kinds.size());
    Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy = true;
    for (GameObject* c : built) {
      auto* control = c->GetComponent<Cannon_Control_Base>();
      for (int level = 0; level < 4; ++level) {
        Sub_GamePlay::SetMoneyStatic(9999);
        control->ChooseUpLevel();
        control->ChooseUpNow();
        RunUntil([control] { return !control->IsUpLeveling(); }, 2000);
        LookAtPictures();
      }
      control->ChooseHellFire();
      c->GetComponent<Cannon_Data_InObj>()->AddHeart(-50);
      control->FixHeart([](bool) {});
      Run(20);
    }
    UseItems(items);
    Run(50 * 20);
    // The hero falls and hatches from its egg.
    if (Sub_Hero* hero = Sub_Hero::instan.Get()) {
      GameObject* root = hero->gameObject;
      hero->AddHeart({}, -1e6f);
      Run(50 * 2);
      RunUntil([root] { return root->activeSelf(); }, 2000);
      Run(50 * 3);
      EXPECT_TRUE(root->activeSelf()) << "the hero came back";
    }
    built.front()->GetComponent<Cannon_Data_InObj>()->AddHeart(-1e6f);
    Run(50);
    for (size_t i = 1; i < built.size(); ++i) built[i]->GetComponent<Cannon_Control_Base>()->SellThisCannon();
    KillAll();
    Run(50 * 3);
  }

  /// Drops each item from the bar: the cannon-placing ones on free slots, the others beside the road.
  void UseItems(const std::vector<int>& items) {
    int freeSlot = 5;
    for (int item : items) {
      const int before = Data_Item::GetIngameNumberItems(item);
      // The item list slides in on a tap on the open map.
      TapAt(ScreenOfWorld({6, -4, 0}));
      Run(40);
      GameObject* button = ItemButton(item);
      ASSERT_NE(button, nullptr) << item;
      GameObject* slot = item >= 6 ? Slot(freeSlot++) : nullptr;
      DragTo(button, slot ? slot->transform.Position() : engine::Vector3{-6, 3.5f, 0});
      EXPECT_LT(Data_Item::GetIngameNumberItems(item), before) << "item " << item << " was not used";
      Run(50 * 4);
    }
    // The two free items, charged.
    if (auto* bomb = BtnItemBoomFree::instan.Get()) {
      bomb->AddItem();
      DragTo(bomb->gameObject, {-5, 3, 0});
    }
    if (auto* fly = BtnItemFlyFree::instan.Get()) {
      fly->SetNumberItem(99);
      DragTo(fly->gameObject, {4, 2, 0});
    }
    Run(50 * 6);
  }

  std::string where;
  std::set<std::string> findings;
  std::set<std::string> asked;
};

TEST_F(Completeness, EveryNamedSceneAndEveryModesBattleFindWhatTheyAskFor) {
  where = "first scene";
  StartApp();
  Run(200);  // a new install goes into its first battle, tutorial and all
  Load("StartGame", "StartGame");
  Load("ChooseMap", "ChooseMap");
  struct Battle {
    int mode, map, difficulty;
  };
  const Battle battles[] = {{0, 1, 1},  {0, 2, 2}, {0, 5, 3}, {0, 12, 1}, {0, 30, 2},
                            {0, 54, 3}, {1, 1, 2}, {1, 5, 2}, {2, 1, 1}};
  for (const Battle& b : battles) {
    Sub_ChooseMode::modeIndex = b.mode;
    Sub_DataMapPlay::SetDataMapPlay(b.map);
    Data_MapExpStar::SetTypeLevelPlay(b.difficulty);
    Data_MapExpStar::mapCurrent = b.map;
    Load("PlayGame", "PlayGame mode " + std::to_string(b.mode) + " map " + std::to_string(b.map));
    SkipIntro();
    Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy = true;
    for (int s = 0; s < 12; ++s) {
      Run(50);
      CallShownWaves();
      if (s % 4 == 3) KillWalking();
    }
  }
  ExpectNothingMissing();
}

TEST_F(Completeness, ABattleOfEveryCannonEveryItemAndTheHerosDeathFindsWhatItAsksFor) {
  PlayWith({1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6});
  PlayWith({6, 7, 8, 9, 10}, {7, 8});
  ExpectNothingMissing();
}

}  // namespace
