// The target search base: candidates in creation order, filters, and the pickers' choices with
// their ties, ranges and life checks.
#include <gtest/gtest.h>

#include "cannons/find_target_parent.h"
#include "engine/physics.h"
#include "heroes/sub_hero.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

/// A stand-in enemy: its heart, terrain, lane points left and whether it can be hit.
class FakeEnemy : public engine::Component,
                  public IHeart,
                  public ICanAttacked,
                  public IEnemyInTunnel,
                  public IGetTypeTerrain,
                  public IGetDistanWithExit {
 public:
  // The defaults describe an ordinary living land enemy outside a tunnel, so a test changes just
  // the value it is about.
  float heart = 100;
  int left = 50;
  // When set, the life check drops this enemy from a list of candidates even though its heart is
  // above zero.
  bool inTunnel = false;
  TypeTerrain terrain{true, false, false};
  void AddHeart(const TypeTerrain&, float v) override { heart += v; }
  float GetHeart() override { return heart; }
  // Held true so that heart and inTunnel alone decide whether a fake counts as alive.
  bool IsCanAttacked() override { return true; }
  bool GetIsInTunnel() override { return inTunnel; }
  TypeTerrain GetTypeTerrain() override { return terrain; }
  int GetDistanWithExit() override { return left; }
  int GetIndexCurrent() override { return 0; }
};

// Places fake enemies around a seeker at the origin and asks its finder for a target. The order of
// the Enemy() calls is part of a scenario, because it settles ties.
class TargetSearchTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    GameObject* o = engine::World::Get().CreateObject("Seeker");
    finder = o->AddComponent<FindTargetParent>();
    // Wide enough for every enemy placed here, the farthest at distance 4, so searches that pass
    // -1 are not cut short by range.
    finder->rangerToFindTarget = 5;
  }
  FakeEnemy* Enemy(float x, float y, float heart = 100, int left = 50) {
    GameObject* o = engine::World::Get().CreateObject("Enemy");
    // The search finds candidates by physics layer and collider, so an enemy without either would
    // not be seen.
    o->layer = engine::LayerMask::NameToLayer("Enemy");
    o->transform.localPosition = {x, y, 0};
    // Kept small so that the centre distance decides: an enemy at 3 has its edge at 2.9 and stays
    // outside a 2.5 overlap.
    o->AddComponent<engine::CircleCollider2D>()->radius = 0.1f;
    auto* e = o->AddComponent<FakeEnemy>();
    e->heart = heart;
    e->left = left;
    return e;
  }
  GameObject* Find(TypeTargetFind mode) {
    // The mode lives on the finder and persists between searches, so it is set before every call.
    finder->typeTargetFind = mode;
    return finder->FindTargetCheckWall(TypeLayer::Enemy, -1);
  }
  FindTargetParent* finder = nullptr;
};

TEST_F(TargetSearchTest, EachModePicksByItsValueAndTiesGoToTheEarlierCollider) {
  FakeEnemy* a = Enemy(2, 0, 300, 40);
  FakeEnemy* b = Enemy(-2, 0, 300, 40);  // same distance, heart and lane points as a
  FakeEnemy* c = Enemy(0, 3, 50, 90);
  // The distances are now 2, 2, 3 and 4. d is the farthest, the strongest and the closest to the
  // exit, while c is the weakest.
  FakeEnemy* d = Enemy(0, -4, 900, 10);
  EXPECT_EQ(Find(TypeTargetFind::targetNeagest), a->gameObject);
  EXPECT_EQ(Find(TypeTargetFind::targetFarest), d->gameObject);
  EXPECT_EQ(Find(TypeTargetFind::targetWeakest), c->gameObject);
  EXPECT_EQ(Find(TypeTargetFind::targetStrongest), d->gameObject);
  EXPECT_EQ(Find(TypeTargetFind::targetEnemyNeartExitMost), d->gameObject);
  d->left = 1;  // one point or fewer left: not a candidate of the exit picker
  // With d out, a and b tie at 40 points against 90 for c, and a was created first.
  EXPECT_EQ(Find(TypeTargetFind::targetEnemyNeartExitMost), a->gameObject);
  c->heart = 0;  // no heart: ignored by the heart pickers (and not alive)
  d->heart = 0;
  // With c and d at zero, a and b are left tied at 300, so the weakest and the strongest are the
  // same enemy.
  EXPECT_EQ(Find(TypeTargetFind::targetWeakest), a->gameObject);
  EXPECT_EQ(Find(TypeTargetFind::targetStrongest), a->gameObject);
  (void)b;
  // A value that matches no picker must give no target instead of falling back to some default
  // mode.
  finder->typeTargetFind = static_cast<TypeTargetFind>(7);
  EXPECT_EQ(finder->FindTargetCheckWall(TypeLayer::Enemy, -1), nullptr);
}

TEST_F(TargetSearchTest, OneCandidateIsTakenUncheckedSeveralAreCutToTheLiving) {
  FakeEnemy* a = Enemy(1, 0);
  a->inTunnel = true;
  // A lone candidate skips the life check, so it is returned even from inside a tunnel.
  EXPECT_EQ(Find(TypeTargetFind::targetNeagest), a->gameObject);
  FakeEnemy* b = Enemy(3, 0);
  // The second candidate brings the life check in: a is nearer, at 1 against 3, but is dropped for
  // being in the tunnel.
  EXPECT_EQ(Find(TypeTargetFind::targetNeagest), b->gameObject);
  b->inTunnel = true;
  EXPECT_EQ(Find(TypeTargetFind::targetNeagest), nullptr);
  // Null entries in the list are skipped, not dereferenced.
  EXPECT_TRUE(FindTargetParent::CheckLisObjLife({a->gameObject, nullptr, b->gameObject}).empty());
}

TEST_F(TargetSearchTest, RangesAreStrictAndTheTerrainFilterNeedsASharedFlag) {
  FakeEnemy* a = Enemy(3, 0);
  const Vector3 origin{0, 0, 0};
  // An enemy at exactly the range is out of it, since 3 is not less than 3.
  EXPECT_EQ(FindTargetParent::TargetNearest(origin, {a->gameObject}, 3), nullptr);
  EXPECT_EQ(FindTargetParent::TargetNearest(origin, {a->gameObject}, 3.01f), a->gameObject);
  FakeEnemy* sea = Enemy(1, 1);
  sea->terrain = {false, true, false};
  finder->typeTargetFind = TypeTargetFind::targetNeagest;
  // One shared flag is enough: the filter asks for sea or fly, and the enemy has sea.
  EXPECT_EQ(finder->FindTargetCheckWall(TypeTerrain{false, true, true}, -1), sea->gameObject);
  // The sea enemy is nearer, about 1.41 against 3, but shares no flag with a land filter.
  EXPECT_EQ(finder->FindTargetCheckWall(TypeTerrain{true, false, false}, -1), a->gameObject);
  // A filter with no flags matches nothing; it does not mean any terrain.
  EXPECT_EQ(finder->FindTargetCheckWall(TypeTerrain{}, -1), nullptr);
  // The overlap radius: 2.5 around the seeker reaches only the sea enemy.
  EXPECT_EQ(finder->FindTargetCheckWall(TypeLayer::Enemy, 2.5f), sea->gameObject);
}

TEST_F(TargetSearchTest, AMinimumDistanceKeepsTheHeroAndAnglesCountFromAReference) {
  FakeEnemy* near = Enemy(0.5f, 0);
  FakeEnemy* far = Enemy(4, 0);
  finder->typeTargetFind = TypeTargetFind::targetNeagest;
  // The enemy at 0.5 is inside the minimum distance of 1, so the one at 4 wins although it is
  // farther.
  EXPECT_EQ(finder->FindTargetNotCheckWall(TypeLayer::Enemy, 1.f), far->gameObject);
  // Carrying Sub_Hero exempts an object from the minimum distance, so the same enemy at 0.5
  // becomes the pick.
  near->gameObject->AddComponent<Sub_Hero>();
  EXPECT_EQ(finder->FindTargetNotCheckWall(TypeLayer::Enemy, 1.f), near->gameObject);
  GameObject* ref = engine::World::Get().CreateObject("Reference");
  ref->transform.localPosition = {0, 1, 0};
  FakeEnemy* above = Enemy(0.2f, 3);
  // Seen from the seeker, the reference is straight up and this enemy is about 3.8 degrees off
  // that line, inside the limit of 10. The far enemy on the x axis is 90 degrees off.
  EXPECT_TRUE(finder->IsTargetInRangerAngle(ref->transform, above->gameObject, 10));
  EXPECT_FALSE(finder->IsTargetInRangerAngle(ref->transform, far->gameObject, 10));
  ref->transform.localPosition = {0, 0, 0};  // on the seeker: every target at angle 0
  EXPECT_TRUE(finder->IsTargetInRangerAngle(ref->transform, far->gameObject, 0.001f));
  // A null target is answered with false, however wide the angle.
  EXPECT_FALSE(finder->IsTargetInRangerAngle(ref->transform, nullptr, 90));
}

}  // namespace
