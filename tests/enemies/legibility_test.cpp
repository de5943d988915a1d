// Every enemy kind and its health bar as a phone player sees them: on a 1280 x 720 screen, in a
// battle on a map with the widest view, once the opening zoom-out has shown the whole map, every
// enemy is drawn at least 30 pixels long and 20 pixels across, and its bar at least 30 pixels wide
// and 6 pixels high. Only the drawn size counts: the collision boxes stay as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/enemy_attacked_parent.h"
#include "enemies/enemy_data_in_obj.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/battle_builders.h"
#include "tests/battle/battle_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

struct Span {
  float lo = 1e9f, hi = -1e9f;
  void Add(float v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  float Length() const { return hi - lo; }
};

// The screen extent (pixels) of world points.
struct ScreenBox {
  Span x, y;
  void Add(const engine::Camera& cam, const Vector3& world) {
    const Vector3 s = cam.WorldToScreenPoint(world);
    x.Add(s.x);
    y.Add(s.y);
  }
};

class Legibility : public BattleFixture {};

TEST_F(Legibility, EveryEnemyAndItsHealthBarCanBeReadOnAPhoneScreen) {
  ASSERT_EQ(engine::Screen::width, 1280);
  ASSERT_EQ(engine::Screen::height, 720);
  StartBattle(22);  // one of the maps that show 24 x 13.5 world units
  WithoutHero();
  RunSeconds(8);  // the opening zoom-out
  const engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  ASSERT_NEAR(cam->orthographicSize, 6.75f, 0.05f);

  std::vector<int> ids;
  for (int prefix : {11, 22, 33})
    for (int id : scenes::EnemyIdsOfTerrain(prefix)) ids.push_back(id);
  ASSERT_GT(ids.size(), 40u);
  for (int id : ids) {
    GameObject* enemy = engine::Prefabs::Instantiate(scenes::EnemyPrefabName(id));
    ASSERT_NE(enemy, nullptr) << id;
    enemy->transform.SetPosition({0, 0, 0});
    enemy->transform.SetRotationZ(0);
    RunFrames(1);
    auto* attacked = enemy->GetComponent<Enemy_Attacked_Parent>();
    ASSERT_NE(attacked, nullptr) << id;
    attacked->Appear();                       // sizes the bar for the kind's full health
    enemy->transform.SetPosition({0, 0, 0});  // a boss may have moved to its post: seen at rest
    enemy->transform.SetRotationZ(0);

    // The body: the root's picture, or the looks the kind picks from.
    ScreenBox body;
    std::vector<engine::SpriteRenderer*> pictures;
    if (auto* sr = enemy->GetComponent<engine::SpriteRenderer>()) pictures.push_back(sr);
    for (const char* look : {"Look0", "Look1"})
      if (GameObject* o = enemy->Find(look)) pictures.push_back(o->GetComponent<engine::SpriteRenderer>());
    ASSERT_FALSE(pictures.empty()) << id;
    for (auto* sr : pictures)
      for (float dx : {-0.5f, 0.5f})
        for (float dy : {-0.5f, 0.5f})
          body.Add(*cam, sr->gameObject->transform.TransformPoint({sr->size.x * dx, sr->size.y * dy, 0}));
    const float longSide = std::max(body.x.Length(), body.y.Length());
    const float shortSide = std::min(body.x.Length(), body.y.Length());
    EXPECT_GE(longSide, 30.f) << "enemy " << id << " is drawn " << longSide << " px long";
    EXPECT_GE(shortSide, 20.f) << "enemy " << id << " is drawn " << shortSide << " px across";
    EXPECT_LE(longSide, 130.f) << "enemy " << id << " is drawn " << longSide << " px long";

    // The bar at full width: its back.
    GameObject* bar = attacked->tra_Heart ? attacked->tra_Heart->transform.Parent() : nullptr;
    ASSERT_NE(bar, nullptr) << id;
    auto* back = bar->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(back, nullptr) << id;
    ScreenBox barBox;
    for (const auto& v : back->vertices) barBox.Add(*cam, bar->transform.TransformPoint({v.x, v.y, 0}));
    EXPECT_GE(barBox.x.Length(), 30.f) << "the bar of enemy " << id << " is " << barBox.x.Length() << " px wide";
    EXPECT_GE(barBox.y.Length(), 6.f) << "the bar of enemy " << id << " is " << barBox.y.Length() << " px high";
    // Above the picture, clear of it.
    EXPECT_GE(barBox.y.lo, body.y.hi - 1) << "the bar of enemy " << id << " lies on its picture";  // y runs up

    // The collision box keeps the size of its terrain.
    auto* box = enemy->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr) << id;
    const std::string terrain = std::to_string(id).substr(0, 2);
    const Vector2 expected = terrain == "22"   ? Vector2{0.9f, 0.6f}
                             : terrain == "33" ? Vector2{0.7f, 0.7f}
                                               : Vector2{0.6f, 0.6f};
    EXPECT_EQ(box->size, expected) << id;
    engine::Destroy(enemy);
    RunFrames(1);
  }
}

}  // namespace
