// The castle of the castle-defense map: hits and their flash, a heart lost and the castle rebuilt,
// its fall with the last heart, uncapped heals, a broken template, and the map played to a victory
// and to a defeat by enemies reaching the castle.
#include "battle/modes/castle.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/geometry/static_function.h"
#include "battle/roads/direction_enemy_control.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "cannons/cannon_parts.h"
#include "engine/assets.h"
#include "tests/battle/end_fixture.h"
#include "text/text_in_obj.h"

namespace {

using engine::GameObject;

// Drives the castle through the same entry the battle uses, AddHeart on its part, and reads the
// outcome from the health, the bar, the flash, the picture and the heart count. Each test calls
// StartCastle first, because the two pointers are null until the scene has loaded.
class CastleTest : public EndFixture {
 protected:
  // Loads map 1 in mode 2 at difficulty 1, with the intro skipped unless keepTutorial was set
  // beforehand.
  void StartCastle() {
    StartBattle(1, 2, 1);
    castle = Castle::instance.Get();
    ASSERT_NE(castle, nullptr);
    part = castle->gameObject->transform.GetChild(0)->GetComponent<CastlePart>();
    // The last child carrying a CastlePart wins, so the lookup does not depend on that part being
    // child 0.
    for (GameObject* c : castle->gameObject->transform.Children())
      if (auto* p = c->GetComponent<CastlePart>()) part = p;
    ASSERT_NE(part, nullptr);
  }
  static float Bar() { return CastleBlood::Instance->bloodBar->GetFloat("_Progress", -1); }
  // Reads 0.15 right after a hit and 0 once the flash is over.
  float Flash() const { return castle->castleRenderer->GetFloat("_Progress", -1); }
  // 1 for the ruin, 0 for whatever other sprite is shown.
  int Picture() const {
    auto* looks = castle->casteRenderer.Get();
    return looks->spriteRenderer->sprite == looks->sprites[1] ? 1 : 0;
  }
  Castle* castle = nullptr;
  CastlePart* part = nullptr;
};

TEST_F(CastleTest, AHitLowersTheHealthFlashesOnceAndShowsOnTheBar) {
  StartCastle();
  EXPECT_EQ(castle->maxHp, 1000);
  EXPECT_EQ(castle->currentHp(), 1000);
  EXPECT_FLOAT_EQ(Bar(), 1);
  EXPECT_TRUE(CastleBlood::Instance->gameObject->activeSelf());
  EXPECT_EQ(Picture(), 0);
  // 1000 - 250 leaves 750, so the bar reads 750 / 1000 = 0.75.
  part->AddHeart(TypeTerrain{}, -250);
  EXPECT_EQ(castle->currentHp(), 750);
  EXPECT_FLOAT_EQ(Bar(), 0.75f);
  EXPECT_FLOAT_EQ(Flash(), 0.15f);
  RunSeconds(0.1f);
  part->AddHeart(TypeTerrain{}, -100);  // within the flash: health changes, no new flash
  EXPECT_EQ(castle->currentHp(), 650);
  RunUntil([this] { return Flash() == 0; }, 50);
  // No frame runs between the start of the battle and the first hit, so startTime is also the
  // moment of that hit. The flash lasts 0.2 s from there; had the second hit at 0.1 s restarted
  // it, it would end near 0.3 s, outside the tolerance.
  EXPECT_NEAR(engine::Time::time - startTime, 0.2, 0.03);
  EXPECT_FALSE(castle->isBlink);
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), 10);
}

TEST_F(CastleTest, RunningOutOfHealthCostsAHeartAndRebuildsTheCastle) {
  StartCastle();
  // The hit exceeds the full health by 500. The excess is dropped: one heart goes, not two, and
  // the rebuilt castle starts at 1000 again.
  part->AddHeart(TypeTerrain{}, -1500);
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), 9);
  EXPECT_EQ(castle->currentHp(), 1000);
  EXPECT_FLOAT_EQ(Bar(), 1);
  EXPECT_TRUE(part->IsCanAttacked());
}

TEST_F(CastleTest, WithTheLastHeartTheCastleFallsCannonsStopAndTheRuinShows) {
  StartCastle();
  // A cannon on the map, as the player would have built.
  GameObject* cannon = engine::Prefabs::Instantiate("Cannon/Cannon_1");
  ASSERT_NE(cannon, nullptr);
  // Switched on explicitly, so that finding it inactive below can only come from the castle's
  // fall.
  cannon->SetActive(true);
  Sub_GamePlay::SetHeartStatic(1);
  part->AddHeart(TypeTerrain{}, -1000);
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), 0);
  EXPECT_EQ(castle->currentHp(), 0);
  EXPECT_FALSE(cannon->activeSelf());
  EXPECT_TRUE(castle->effDie->activeSelf());
  EXPECT_TRUE(End()->isRunGameOfer);
  // The ruin replaces the castle about a second after the fall, hence the old picture here and the
  // new one after 1.05 s.
  EXPECT_EQ(Picture(), 0);
  RunSeconds(1.05f);
  EXPECT_EQ(Picture(), 1);
  part->AddHeart(TypeTerrain{}, 500);  // a fallen castle takes no more changes
  EXPECT_EQ(castle->currentHp(), 0);
  EXPECT_FALSE(part->IsCanAttacked());
  EXPECT_FALSE(Static_Function::IsObjLife(part->gameObject));
}

TEST_F(CastleTest, HealsAreNotCapped) {
  StartCastle();
  part->AddHeart(TypeTerrain{}, -100);
  part->AddHeart(TypeTerrain{}, 500);
  // 1000 - 100 + 500 = 1400, above the maximum of 1000, and the bar goes past 1 with it.
  EXPECT_EQ(castle->currentHp(), 1400);
  EXPECT_FLOAT_EQ(Bar(), 1.4f);
}

TEST_F(CastleTest, ADefeatAtARoadsEndStillMakesTheCastleFall) {
  StartCastle();
  Sub_GamePlay::SetHeartStatic(1);
  // Takes the last heart directly, without a hit on the castle part, so the castle has to follow
  // the defeat by itself.
  Sub_GamePlay::AddHeartControlStatic(-1);
  EXPECT_EQ(castle->currentHp(), 0);
  RunSeconds(1.05f);
  EXPECT_EQ(Picture(), 1);
}

TEST_F(CastleTest, AFullHealthOfZeroIsRefusedWhenTheTemplateIsBuilt) {
  std::string text;
  ASSERT_TRUE(engine::Assets::LoadText("Map/MapCastleDefense/Map1", text, ".json"));
  nlohmann::json doc = nlohmann::json::parse(text);
  doc["castle"]["maxHp"] = 0;
  // The changed map and the log capture must both be in place before StartCastle, since the
  // template is built and the message logged during loading.
  UseAssets({{"Map/MapCastleDefense/Map1", doc.dump()}});
  CaptureLog();
  StartCastle();
  EXPECT_EQ(LogCount("castle: maxHp 0"), 1);
  EXPECT_FLOAT_EQ(Bar(), 0);
  part->AddHeart(TypeTerrain{}, -10);
  // With no health to lose, a hit must not count as running out and cost a heart.
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), 10);
}

TEST_F(CastleTest, EnemiesReachingTheCastleHurtItUntilItFalls) {
  StartCastle();
  WithoutHero();
  const int hearts = Sub_GamePlay::GetHeartStatic();
  int frames = 0;
  // At most 20000 frames, which is 400 s at 0.02 s a frame. Nothing is killed, and waves are
  // called as soon as their markers show.
  while (!End()->isRunGameOfer && frames < 50 * 400) {
    RunFrames(10);
    frames += 10;
    CallShownWaves();
  }
  ASSERT_TRUE(End()->isRunGameOfer) << "hearts left " << Sub_GamePlay::GetHeartStatic() << " of " << hearts;
  EXPECT_EQ(castle->currentHp(), 0);
  RunSeconds(1.05f);
  EXPECT_EQ(Picture(), 1);
}

TEST_F(CastleTest, TheMapIsWonWhenEveryWaveIsBeatenBeforeReachingTheCastle) {
  StartCastle();
  WithoutHero();
  // The season's map is long (50 waves): played at the doubled speed a player can choose.
  engine::Time::timeScale = 2.5f;
  int frames = 0;
  // At speed 2.5 a frame advances 0.05 s of game time, so the 60000 frames allow 3000 s. Either
  // ending stops the loop, so a defeat fails at once instead of running to the limit.
  while (!End()->isRunVictory && !End()->isRunGameOfer && frames < 50 * 1200) {
    RunFrames(10);
    frames += 10;
    CallShownWaves();
    // Only enemies already walking are killed; those of a wave not yet released stay, so that it
    // still waits for its marker.
    KillWalking();
  }
  EXPECT_TRUE(End()->isRunVictory) << "wave " << Control()->waveCurrent << ", hearts "
                                   << Sub_GamePlay::GetHeartStatic();
  EXPECT_EQ(castle->currentHp(), 1000);
}

TEST_F(CastleTest, WithoutAHeroNothingOfTheHeroShowsAndTheOpeningDialogueGivesNoHeroLine) {
  keepTutorial = true;  // the castle battle is played at difficulty 1: it opens with the dialogue
  StartBattle(1, 2, 1);
  auto* talk = engine::World::Get().FindObjectOfType<Talk::LoadSceenWhenFirstPlay>(true);
  ASSERT_NE(talk, nullptr);
  std::set<std::string> heroPictures;
  bool heroLine = false;
  // Up to 2000 passes, each checking the visible sprites and the hero's text, so a picture or line
  // shown only briefly is still caught.
  for (int frame = 0; frame < 50 * 40 && !Talk::LoadSceenWhenFirstPlay::isFinishTalk; ++frame) {
    RunFrames(1);
    // Tries the next button every 25 passes, about half a second, leaving each line on screen long
    // enough to be examined.
    if (frame % 25 == 0)
      if (GameObject* next = Find("BtnNextTalk"); next && next->ActiveInHierarchy()) Tap(next);
    for (auto* sr : engine::World::Get().FindObjectsOfType<engine::SpriteRenderer>())
      if (sr->gameObject->ActiveInHierarchy() &&
          (sr->sprite.rfind("Hero/", 0) == 0 || sr->sprite.rfind("UI/Hero", 0) == 0 ||
           sr->sprite.rfind("UI/Skill", 0) == 0))
        heroPictures.insert(sr->gameObject->name + " " + sr->sprite);
    if (TextInObj* said = talk->heroTalk.texTalk.Get(); said && !said->GetTex().empty()) heroLine = true;
  }
  EXPECT_TRUE(Talk::LoadSceenWhenFirstPlay::isFinishTalk) << "the dialogue ends and the battle goes on";
  EXPECT_FALSE(heroLine) << "the hero answers although the battle has none";
  std::string shown;
  for (const auto& p : heroPictures) shown += " [" + p + "]";
  EXPECT_TRUE(heroPictures.empty()) << "hero pictures shown:" << shown;
  EXPECT_EQ(Sub_Hero::instan.Get(), nullptr);
}

}  // namespace
