// Headless pictures of the hero skills for reviewing them: run with BRAKMOOR_SHOTS=<folder> to
// write each hero's two skills in action on map 1 (used from the bar's buttons), the bar's hero
// group reloading, and the in-battle hero board in every language. Skipped otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/motion/move_obj_to_pos.h"
#include "battle/check_lis_enemy.h"
#include "battle/ui/battle_bar.h"
#include "heroes/hero_target.h"
#include "tests/heroes/skill_fixture.h"
#include "tests/support/shots.h"
#include "text/tex.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class HeroSkillShots : public WithShots<SkillFixture> {
 protected:
  // The hero beside the first enemy of the wave.
  GameObject* MeetEnemyWithHero() {
    GameObject* enemy = MeetEnemy();
    if (enemy) Hero()->transform().SetPosition(enemy->transform.Position() + Vector3(0.8f, 0.9f, 0));
    RunFrames(3);
    return enemy;
  }
};

TEST_F(HeroSkillShots, EverySkillInAction) {
  engine::Storage::SetInt("FirstInstallApp", 1);
  // Frames after the use at which each skill shows best.
  const int skill1Frames[7] = {0, 14, 40, 30, 20, 12, 20};
  const int skill2Frames[7] = {0, 30, 30, 30, 125, 0, 125};
  for (int hero = 1; hero <= 6; ++hero) {
    const std::string h = std::to_string(hero);
    StartWithHero(hero);
    GameObject* enemy = MeetEnemyWithHero();
    if (!enemy) continue;
    const Vector3 at = enemy->transform.Position() + Vector3(0.4f, 0, 0);
    GameObject* one = SkillButton(1);
    if (one->name.find("Drag") != std::string::npos) {
      DragButtonTo(one, at);
      if (hero == 3) {
        Shot("skill_hero3_armed");
        TapMap(at);
      }
    } else {
      Tap(one);
    }
    RunFrames(skill1Frames[hero]);
    Shot("skill_hero" + h + "_1");
    RunSeconds(2);
    GameObject* two = SkillButton(2);
    if (hero == 5) {
      // The light bolt: aim while dragging, then the shot.
      engine::Input::QueuePointerDown(ScreenOf(two));
      RunFrames(1);
      engine::Input::QueuePointerMove(ScreenOfWorld(enemy->transform.Position()));
      RunFrames(4);
      Shot("skill_hero5_2_aim");
      engine::Input::QueuePointerUp(ScreenOfWorld(enemy->transform.Position()));
      RunFrames(12);
    } else {
      Tap(two);
      RunFrames(skill2Frames[hero]);
    }
    Shot("skill_hero" + h + "_2");
    RunSeconds(1);
    Shot("skill_hero" + h + "_bar");
  }
}

TEST_F(HeroSkillShots, HeroBoardInEveryLanguage) {
  engine::Storage::SetInt("FirstInstallApp", 1);
  for (int language : {0, 1, 2}) {
    Tex::SetLanguage(language);
    engine::Storage::SetInt("LanguageFirstInstallBrakmoor", 1);
    StartWithHero(1);
    Data()->heart = Data()->GetHeartDefault() - 900;
    TapAt(ScreenOfWorld(HeroPos()));
    RunSeconds(1);
    Shot("hero_board_" + std::to_string(language));
  }
}

}  // namespace
