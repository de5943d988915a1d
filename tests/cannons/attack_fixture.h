#pragma once
// A battle on a straight land road and a sea road, with cannons made from their templates and
// enemies spawned by the test and put where it wants them. The first cannon releases the wave;
// the fixture holds the enemies again, so they stand where they are put.
#include "app/geometry/geometry.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "cannons/attack/cannon_attack_base.h"
#include "cannons/cannon_parts.h"
#include "engine/world.h"
#include "scenes/cannon_builders.h"
#include "tests/battle/road_fixture.h"

class AttackFixture : public RoadFixture {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    StartOnRoads(StraightRoad(-12, 12, -4) + "," + StraightRoad(-12, 12, -5, "sea") + "," +
                 StraightRoad(-12, 12, -6, "sky"));
    engine::Time::timeScale = 1;
  }

  /// A cannon of `kind` put on the map at `pos` (in-battle level `level`).
  engine::GameObject* Cannon(int kind, engine::Vector3 pos, int level = 0) {
    engine::GameObject* o = engine::Prefabs::Instantiate(scenes::CannonPrefabName(kind));
    o->GetComponent<Sub_Cannon>()->Appear(pos);
    RunFrames(1);  // its parts start
    o->GetComponent<Cannon_Data_InObj>()->SetLevelCannon(level);
    Hold();
    return o;
  }
  static Cannon_Data_InObj* State(engine::GameObject* c) { return c->GetComponent<Cannon_Data_InObj>(); }
  template <class T>
  static T* Part(engine::GameObject* c) {
    return c->GetComponent<T>();
  }

  /// An enemy of `id` standing at `pos`.
  engine::GameObject* Enemy(int id, engine::Vector3 pos, int laneIndex = 0) {
    engine::GameObject* e = Spawn(id, laneIndex);
    RunFrames(1);
    e->transform.SetPosition(pos);
    Data(e)->heart = Data(e)->heartDefault = 100000;  // lives through every test
    return e;
  }
  static float Heart(engine::GameObject* e) { return Data(e)->heart; }
  /// Turns the cannon's turret onto the enemy, as a finished turn leaves it.
  static void Aim(engine::GameObject* cannon, engine::GameObject* enemy) {
    engine::GameObject* turret = State(cannon)->GetObjRotate();
    turret->transform.SetRotationZ(GetAnglePlugin::AngleFromObjToObj(turret, enemy));
  }

  /// Keeps the spawned enemies standing.
  static void Hold() { Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy = false; }

  /// Frames (from now) on which the enemy's hit points dropped, over `frames` frames.
  std::vector<int> HitFrames(engine::GameObject* e, int frames) {
    std::vector<int> out;
    for (int i = 1; i <= frames; ++i) {
      const float before = Heart(e);
      RunFrames(1);
      if (Heart(e) < before) out.push_back(i);
    }
    return out;
  }
};
