#pragma once
// Battles with a chosen hero and its bar buttons: taps and drags of the hero group through the
// headless loop, standing targets on the enemy layer that record their hits, and the skill
// buttons' reload state.
#include <cmath>
#include <string>
#include <vector>

#include "app/motion/move_obj_to_pos.h"
#include "battle/check_lis_enemy.h"
#include "battle/ui/battle_bar.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/storage.h"
#include "heroes/hero_buttons.h"
#include "heroes/hero_move.h"
#include "heroes/sub_hero.h"
#include "tests/cannons/placement_fixture.h"
#include "tests/heroes/skill_dummy.h"
#include "text/text_in_obj.h"

class SkillFixture : public PlacementFixture {
 protected:
  /// A battle on map 1 with hero `hero` in use, past its entrance and first walk, at speed 1.
  void StartWithHero(int hero, int map = 1) {
    engine::Storage::SetInt("HeroUsing", hero);
    engine::Storage::SetInt("CanUseHero" + std::to_string(hero), 1);
    StartBattle(map);
    RunSeconds(12);
    engine::Time::timeScale = 1;
  }
  static Sub_Hero* Hero() { return Sub_Hero::instan.Get(); }
  static DataHeroInObj* Data() { return DataHeroInObj::instan.Get(); }
  static engine::Vector3 HeroPos() { return Hero()->transform().Position(); }
  static BtnHeroControl* Group() { return BtnHeroControl::instan.Get(); }
  /// "BtnSkill1Tap", "BtnSkill2Drag", ...: the variant the hero's skill uses is the shown one.
  static engine::GameObject* SkillButton(int slot) {
    for (const char* v : {"Tap", "Drag"}) {
      engine::GameObject* b = Find("BtnSkill" + std::to_string(slot) + v);
      if (b && b->activeSelf()) return b;
    }
    return nullptr;
  }
  static LoadToBtnCanUse* Bar(int slot) { return SkillButton(slot)->GetComponent<BtnHeroOnToPlay>()->loadScript.Get(); }
  static bool Ready(int slot) {
    LoadToBtnCanUse* bar = Bar(slot);
    return !bar->gameObject->activeSelf() && bar->boxBtn->enabled();
  }
  static std::string Percent(int slot) { return Bar(slot)->texPercentLoad->GetTex(); }

  static SkillDummy* DummyAt(const engine::Vector3& p, const std::string& layer = "Enemy") {
    engine::GameObject* o = engine::World::Get().CreateObject("Dummy");
    o->layer = engine::LayerMask::NameToLayer(layer);
    o->transform.localPosition = {p.x, p.y, 0};
    o->AddComponent<engine::CircleCollider2D>()->radius = 0.2f;
    return o->AddComponent<SkillDummy>();
  }

  /// Presses the bar button, drags to the map point and releases there.
  void DragButtonTo(engine::GameObject* button, const engine::Vector3& to) { DragTo(button, to, 10, 2); }
  /// Calls the waiting wave from its marker and answers the first enemy walking on the map near
  /// its start (nullptr when none comes); the item list is sent back if a tap slid it in.
  engine::GameObject* MeetEnemy() {
    RunUntilSpawned(1, 3000);
    if (engine::GameObject* marker = Find("DirectionEnemy0"); marker && marker->activeSelf()) Tap(marker);
    engine::GameObject* enemy = nullptr;
    for (int f = 0; f < 1500 && !enemy; ++f) {
      RunFrames(1);
      for (const auto& e : CheckLisEnemy::lisEnemyOn)
        if (engine::GameObject* o = e.Get();
            o && std::fabs(o->transform.Position().x + 2) < 5 && std::fabs(o->transform.Position().y) < 3.5f)
          enemy = o;
    }
    if (auto* list = ControlMoveBuyLisItem::instan.Get(); list && list->moveLisBtnBuyItem->IsNearestPosTarget())
      list->MoveBtnBuyItem();
    RunFrames(30);
    return enemy;
  }
  /// Taps a point of the map.
  void TapMap(const engine::Vector3& world) { TapAt(ScreenOfWorld(world)); }
};
