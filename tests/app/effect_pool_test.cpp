// The pooled battle effects (reuse, time to live, early returns, hidden parents, empty kinds) and
// the bonus icon shower, in frames of game and real time.
#include "app/services/effect_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/motion/bonus_flight.h"
#include "app/motion/fades.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/world.h"
#include "tests/support/game_fixture.h"

using Effect::CallEfxController;
using Effect::ReuseEfx;
using engine::GameObject;
using engine::Time;
using engine::Vector3;
using engine::World;

namespace {

// A frame is 0.02 s, so 8 / 0.02 = 400. This holds for effects that leave timeToSetOff alone; one
// that sets it to 2 is due after 100 frames.
constexpr int kTimeToLiveFrames = 400;  // 8 s of game time

class EffectPoolTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The game's random sequence starts at the same point for each test, so whatever draws from it
    // repeats from run to run.
    engine::Random::Seed(7);
    engine::Prefabs::Register("EfxHit", [](GameObject* parent) {
      GameObject* o = World::Get().CreateObject("EfxHit", parent);
      // A scale other than 1 lets the tests tell the template's own size from the size a call asks
      // for, and see it come back on return.
      o->transform.localScale = {2, 2, 2};
      o->AddComponent<engine::SpriteRenderer>();
      return o;
    });
    pool = World::Get().CreateObject("CallEfxController")->AddComponent<CallEfxController>();
    // A template is given either by a registered prefab name, as here, or by a function that
    // builds the object, as in the next one. Kinds not filled here stay empty, and the empty-kind
    // test relies on that for efxHeroDie.
    pool->lisPrefabEfxHitBullet = {EfxTemplate{"EfxHit", {}}};
    pool->lisPrefabEfxPlusHeart = {EfxTemplate{"", [] {
                                                 GameObject* o = World::Get().CreateObject("Heal");
                                                 o->AddComponent<ReuseEfx>()->timeToSetOff = 2;
                                                 return o;
                                               }}};
    RunFrames(1);  // the controller registers when it starts
    // The static calls need a registered controller and give null without one, so a failure here
    // stops the test before it can mislead.
    ASSERT_EQ(CallEfxController::instan.Get(), pool);
  }
  void TearDown() override {
    // A test may install a sink that writes to its own local vector. That vector is gone by now,
    // so the sink is dropped before the base teardown can log anything.
    engine::SetLogSink({});
    GameFixture::TearDown();
  }
  GameObject* Hit(Vector3 pos, float scale = 1) { return Sub_Efx::CallEfx(TypeEfx::efxHitBullet, nullptr, pos, scale); }
  // Counts only the effects that have been returned. One that is handed out leaves this list until
  // its time is up or ReUse is called on it.
  size_t Idle(TypeEfx t = TypeEfx::efxHitBullet) { return pool->GetLisObjEfxEnemyDieOff(t).size(); }
  CallEfxController* pool = nullptr;
};

TEST_F(EffectPoolTest, AnEffectLivesEightSecondsThenIsReused) {
  GameObject* first = Hit({3, 4, 0});
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->transform.Position(), Vector3(3, 4, 0));
  EXPECT_EQ(Idle(), 0u);
  // Both sides of the limit are checked: still shown after 399 frames, switched off and listed as
  // idle after one more.
  RunFrames(kTimeToLiveFrames - 1);
  EXPECT_TRUE(first->activeSelf());
  RunFrames(1);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(Idle(), 1u);
  // With one idle copy there is only one choice, so getting the same pointer shows that the pool
  // reuses before it builds.
  EXPECT_EQ(Hit({0, 0, 0}), first);
  EXPECT_EQ(Idle(), 0u);

  // A paused game holds the return.
  Time::timeScale = 0;
  // The timer counts scaled time, so 410 frames at speed 0 add nothing to it.
  RunFrames(kTimeToLiveFrames + 10);
  EXPECT_TRUE(first->activeSelf());
}

TEST_F(EffectPoolTest, EffectsInUseAreDistinctAndAllComeBack) {
  GameObject* a = Hit({0, 0, 0});
  RunFrames(50);
  GameObject* b = Hit({1, 0, 0});
  EXPECT_NE(a, b);
  // The first effect has already been shown for 50 frames, so it returns 350 frames into this run
  // and the second one at its last frame.
  RunFrames(kTimeToLiveFrames);
  EXPECT_EQ(Idle(), 2u);
  std::set<GameObject*> seen;
  // If each pick is an even choice between two, 20 picks miss one of them about once in 520,000
  // runs.
  for (int i = 0; i < 20; ++i) {
    GameObject* c = Hit({0, 0, 0});
    EXPECT_TRUE(c == a || c == b);
    seen.insert(c);
    // Returning the effect at once puts both back in the list, so the next pick has a choice
    // again.
    c->GetComponent<ReuseEfx>()->ReUse();
    EXPECT_EQ(Idle(), 2u);
  }
  EXPECT_EQ(seen.size(), 2u);  // the idle pick is random, not first-in first-out
}

TEST_F(EffectPoolTest, ShowingEffectsLeavesTheGamesRandomNumbersAsTheyWere) {
  // Two templates and, after the first round, three idle copies: every pick has a choice.
  pool->lisPrefabEfxHitBullet.push_back(EfxTemplate{"EfxHit", {}});
  // All three are taken before any is returned. Returning each one straight away would let a
  // single object serve all three calls, and the idle list would never offer a choice.
  auto showThree = [this] {
    std::vector<GameObject*> shown{Hit({0, 0, 0}), Hit({1, 0, 0}), Hit({2, 0, 0})};
    for (GameObject* o : shown) o->GetComponent<ReuseEfx>()->ReUse();
  };
  auto gameDraws = [] {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(engine::Random::Range(0, 1000000));
    return out;
  };
  engine::Random::Seed(11);
  // The reference: eight draws straight after seeding with 11. The same seed followed by 15 effect
  // calls has to give the same eight numbers.
  const std::vector<int> without = gameDraws();
  engine::Random::Seed(11);
  for (int round = 0; round < 5; ++round) showThree();
  // Three idle copies after five rounds mean that later rounds reused the first round's objects,
  // so picks from the idle list did take place.
  ASSERT_EQ(Idle(), 3u);
  EXPECT_EQ(gameDraws(), without);
}

TEST_F(EffectPoolTest, AnEarlyReturnIsTheOnlyReturn) {
  GameObject* e = Hit({0, 0, 0}, 0.5f);
  // The scale of the call replaces the template's scale and does not multiply it: 0.5, not 0.5 x 2
  // = 1.
  EXPECT_EQ(e->transform.localScale, Vector3(0.5f, 0.5f, 0.5f));
  RunFrames(100);
  auto* reuse = e->GetComponent<ReuseEfx>();
  ASSERT_NE(reuse, nullptr);
  // scaleDefault remembers the template's 2 while the effect is shown at 0.5; after the return
  // below localScale is 2 again.
  EXPECT_FLOAT_EQ(reuse->scaleDefault, 2);
  reuse->ReUse();
  EXPECT_FALSE(e->activeSelf());
  EXPECT_EQ(e->transform.localScale, Vector3(2, 2, 2));
  EXPECT_EQ(Idle(), 1u);
  reuse->ReUse();  // returning an idle effect again does not list it twice
  // Runs well past frame 400 of the first showing, where the timer would have gone off. The early
  // return must have ended it, or the effect would be listed again.
  RunFrames(kTimeToLiveFrames);
  EXPECT_EQ(Idle(), 1u);
  // So it is handed out once: two calls give two objects.
  GameObject* x = Hit({0, 0, 0});
  // Nothing is returned between the two calls. With the same object listed twice, both could
  // receive it.
  GameObject* y = Hit({0, 0, 0});
  EXPECT_NE(x, y);
}

TEST_F(EffectPoolTest, AnEffectUnderAHiddenParentStaysInUseUntilShown) {
  GameObject* enemy = World::Get().CreateObject("enemy");
  Sub_Efx::CallEfx(TypeEfx::efxHitBullet, enemy, 1.f);
  // The call hangs the effect under the enemy, which has no other child, so index 0 is the effect.
  GameObject* e = enemy->transform.GetChild(0);
  ASSERT_NE(e, nullptr);
  e->GetComponent<ReuseEfx>()->ReUse();  // the enemy dies and returns its effect...
  enemy->SetActive(false);               // ...and is hidden, with the effect still under it
  ASSERT_EQ(Idle(), 1u);

  // Placed by world position only, the effect stays under the hidden enemy.
  Sub_Efx::CallEfx(TypeEfx::efxHitBullet, Vector3(5, 5, 0), 1.f);
  EXPECT_EQ(e->transform.Parent(), enemy);
  EXPECT_EQ(Idle(), 0u);  // in use, not back in the idle list
  // The only idle copy has just been taken, though it cannot be seen, so this call has to build a
  // second object.
  GameObject* other = Hit({6, 6, 0});
  EXPECT_NE(other, e);
  RunFrames(kTimeToLiveFrames + 50);
  EXPECT_EQ(Idle(), 1u);  // only `other` came back; no timer runs on a hidden effect
  EXPECT_TRUE(e->GetComponent<ReuseEfx>()->IsInUse());

  enemy->SetActive(true);  // shown: its time to live starts now
  // The 450 frames spent hidden do not count: the full 400 run from the moment the parent is
  // shown.
  RunFrames(kTimeToLiveFrames - 1);
  EXPECT_TRUE(e->activeSelf());
  RunFrames(1);
  EXPECT_FALSE(e->activeSelf());
  EXPECT_EQ(Idle(), 2u);
}

TEST_F(EffectPoolTest, TemplatesMayCarryTheirOwnTimeToLive) {
  GameObject* heal = Sub_Efx::CallEfx(TypeEfx::efxPlusHeart, World::Get().CreateObject("enemy"), {1, 1, 0}, 1);
  ASSERT_NE(heal, nullptr);
  EXPECT_EQ(heal->transform.Position(), Vector3(1, 1, 0));
  // timeToSetOff is 2 s, which is 100 frames, so the effect is still there after 99.
  RunFrames(99);
  EXPECT_TRUE(heal->activeSelf());
  RunFrames(1);
  EXPECT_FALSE(heal->activeSelf());
  EXPECT_EQ(Idle(TypeEfx::efxPlusHeart), 1u);
}

TEST_F(EffectPoolTest, EmptyAndUnknownKindsGiveNothingAndSaySo) {
  std::vector<std::string> lines;
  engine::SetLogSink([&](const std::string& s) { lines.push_back(s); });
  // The object count is compared after the failing calls, so a call that returns null but leaves
  // an object behind would show.
  size_t objects = World::Get().Objects().size();
  EXPECT_EQ(Sub_Efx::CallEfx(TypeEfx::efxHeroDie, nullptr, {0, 0, 0}, 1), nullptr);
  Sub_Efx::CallEfx(TypeEfx::efxHeroDie, {0, 0, 0}, 1);
  EXPECT_EQ(Sub_Efx::CallEfx(static_cast<TypeEfx>(40), nullptr, {0, 0, 0}, 1), nullptr);
  EXPECT_EQ(World::Get().Objects().size(), objects);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l == "Xem lại typeEFX: 40"; }));
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("efxHeroDie") != std::string::npos; }));
  EXPECT_EQ(TypeEfxName(TypeEfx::efxExploseGunLighting), "efxExploseGunLighting");
  EXPECT_EQ(TypeEfxName(TypeEfx::efxEnemyDie1123), "efxEnemyDie1123");

  // The effect descriptor of an enemy or bullet picks kind and scale.
  GameObject* bullet = World::Get().CreateObject("bullet");
  auto* info = bullet->AddComponent<InformationEfxToCall>();
  info->typeEfx = TypeEfx::efxHitBullet;
  info->fixSizePecent = 0.25f;
  // This overload reads kind and scale from the InformationEfxToCall on the object it is given. It
  // hands back nothing used here, so the new effect is looked up by name.
  Sub_Efx::CallEfx(bullet, {2, 0, 0});
  GameObject* made = World::Get().Find("EfxHit");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform.localScale, Vector3(0.25f, 0.25f, 0.25f));
}

TEST_F(EffectPoolTest, AnEffectsBurstGoesOffWhereItIsCalledEachTimeItIsHandedOut) {
  // Sparks left where they were shot, as the battle's blasts make them.
  pool->lisPrefabEfxExplosionRocket = {EfxTemplate{"", [] {
                                                     GameObject* o = World::Get().CreateObject("Blast");
                                                     auto* ps = o->AddComponent<engine::ParticleSystem>();
                                                     ps->rateOverTime = 0;
                                                     ps->bursts = {{0, 4}};
                                                     ps->startSpeed = 0;
                                                     // World-space sparks stay where they were emitted
                                                     // when the object moves. A burst that went off
                                                     // before the effect was placed would therefore be
                                                     // left at the old spot and fail the distance check.
                                                     ps->simulationSpace = engine::SimulationSpace::World;
                                                     // One second is 50 frames, so the runs of 60 below
                                                     // are enough to bring the blast back to the idle
                                                     // list.
                                                     o->AddComponent<ReuseEfx>()->timeToSetOff = 1;
                                                     return o;
                                                   }}};
  // No particles counts as a failure, so a burst that never went off cannot pass as one in the
  // right place.
  auto sparksAround = [](GameObject* o, Vector3 at) {
    const auto* ps = o->GetComponent<engine::ParticleSystem>();
    if (!ps || ps->particleCount() == 0) return false;
    for (const auto& p : ps->Particles())
      if (engine::Vector2::Distance(ps->WorldPosition(p), engine::Vector2(at)) > 1e-3f) return false;
    return true;
  };
  // Three separate places, each reached through another form of the call: null parent with
  // position, position alone, and parent alone.
  const Vector3 first{3, 4, 0}, second{-6, 2, 0}, under{1, -2, 0};
  GameObject* blast = Sub_Efx::CallEfx(TypeEfx::efxExplosionRocket, nullptr, first, 1);
  ASSERT_NE(blast, nullptr);
  RunFrames(1);
  EXPECT_TRUE(sparksAround(blast, first));
  RunFrames(60);  // back in the idle list
  ASSERT_FALSE(blast->activeSelf());
  Sub_Efx::CallEfx(TypeEfx::efxExplosionRocket, second, 1);
  ASSERT_TRUE(blast->activeSelf());
  RunFrames(1);
  EXPECT_TRUE(sparksAround(blast, second));
  RunFrames(60);
  GameObject* holder = World::Get().CreateObject("holder");
  holder->transform.SetPosition(under);
  Sub_Efx::CallEfx(TypeEfx::efxExplosionRocket, holder, 1);
  RunFrames(1);
  EXPECT_TRUE(sparksAround(blast, under));
}

// A picture that fades when its effect first shows fades again each time the effect is handed out
// again, instead of standing opaque for the whole of its reuse.
TEST_F(EffectPoolTest, AReusedEffectsPictureFadesEachTimeItIsHandedOut) {
  // The list is replaced before any effect is shown, so no idle copy of the fixture's prefab can
  // be picked instead.
  pool->lisPrefabEfxHitBullet = {EfxTemplate{"", [] {
                                               GameObject* o = World::Get().CreateObject("Spark");
                                               auto* fade = o->AddComponent<FadingSpr>();
                                               fade->srThis = o->AddComponent<engine::SpriteRenderer>();
                                               fade->speedFading = 0.05f;
                                               fade->isFadingWhenStart = true;
                                               // The effect lasts 50 frames. The fade is checked at
                                               // frame 30, while it is still shown, and 30 more
                                               // frames take it past its return.
                                               o->AddComponent<ReuseEfx>()->timeToSetOff = 1;
                                               return o;
                                             }}};
  auto alpha = [](GameObject* o) { return o->GetComponent<engine::SpriteRenderer>()->color.a; };
  GameObject* spark = Hit({0, 0, 0});
  ASSERT_NE(spark, nullptr);
  RunFrames(30);
  EXPECT_LT(alpha(spark), 0.01f) << "first showing";
  RunFrames(30);  // back in the idle list
  ASSERT_FALSE(spark->activeSelf());
  ASSERT_EQ(Hit({1, 1, 0}), spark);
  RunFrames(30);
  EXPECT_LT(alpha(spark), 0.01f) << "second showing";
}

TEST_F(EffectPoolTest, WithoutAPoolCallsDoNothing) {
  engine::Destroy(pool->gameObject);
  // The frame lets the destruction take effect before the calls are made.
  RunFrames(1);
  EXPECT_EQ(Hit({0, 0, 0}), nullptr);
  Sub_Efx::CallEfx(TypeEfx::efxHitBullet, {0, 0, 0}, 1);
  EXPECT_EQ(World::Get().Find("EfxHit"), nullptr);
}

// ---- Bonus icon shower ---------------------------------------------------------------------

class BonusFlightTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Inside the batch the component does not wake until its fields are set, so it starts with
    // these values and not with its defaults.
    World::Get().BeginBatch();
    shower = World::Get().CreateObject("BonusEffect")->AddComponent<BE::BonusEffect>();
    shower->countSeed = 5;
    shower->speedSeed = {2, 3};
    shower->size = {0.5f, 1};
    World::Get().EndBatch();
    from = World::Get().CreateObject("reward");
    to = World::Get().CreateObject("counter");
    to->transform.localPosition = {3, 2, 0};
  }
  // Counts arrivals, each checked to land on the target where it is at that moment.
  std::function<void()> Arrival() {
    // The callback is not told which icon landed, so it looks through all of them. It requires an
    // active icon on the target, which means the call has to come before the icon is switched off.
    return [this] {
      ++arrived;
      bool onTarget = false;
      for (const auto& s : shower->listSeed)
        if (s && s->activeSelf() && Vector3::Distance(s->transform.Position(), to->transform.Position()) < 1e-4f)
          onTarget = true;
      EXPECT_TRUE(onTarget);
    };
  }
  BE::BonusEffect* shower = nullptr;
  GameObject* from = nullptr;
  GameObject* to = nullptr;
  int arrived = 0;
};

TEST_F(BonusFlightTest, OneIconAFrameEachArrivingAtTheMovingCounter) {
  ASSERT_EQ(BE::BonusEffect::Instance.Get(), shower);
  Time::timeScale = 0;  // real time: a paused game does not stop the shower
  BE::BonusEffect::ShowStatic(from, to, "iconQuarn", Arrival());
  // The first icon appears in the call itself and one more in each frame after it: 1 + 4 = 5,
  // which is countSeed.
  EXPECT_EQ(shower->listSeed.size(), 1u);
  RunFrames(4);
  EXPECT_EQ(shower->listSeed.size(), 5u);
  EXPECT_EQ(shower->listSeed[0]->transform.Parent(), shower->allSeed.Get());
  EXPECT_EQ(shower->listSeed[0]->GetComponent<engine::SpriteRenderer>()->sprite, "iconQuarn");
  RunFrames(20);
  to->transform.localPosition = {-2, 1, 0};  // the counter moves while the icons fly
  int frames = RunUntil([&] { return arrived == 5; }, 2000);
  ASSERT_GT(frames, 0);
  // A few extra frames would reveal a sixth arrival call or an icon left switched on.
  RunFrames(10);
  EXPECT_EQ(arrived, 5);
  for (const auto& s : shower->listSeed) EXPECT_FALSE(s->activeSelf());
}

TEST_F(BonusFlightTest, BurstsShareThePool) {
  shower->countSeed = 3;
  BE::BonusEffect::ShowStatic(from, to, "iconExp", Arrival());
  ASSERT_GT(RunUntil([&] { return arrived == 3; }, 2000), 0);
  BE::BonusEffect::ShowStatic(from, to, "iconExp", Arrival());
  RunFrames(3);
  EXPECT_EQ(shower->listSeed.size(), 3u);  // the arrived icons fly again
  BE::BonusEffect::ShowStatic(from, to, "iconExp", Arrival());
  RunFrames(3);
  // The second burst left three frames ago and holds all three icons, so the third needs three of
  // its own: 3 + 3 = 6.
  EXPECT_EQ(shower->listSeed.size(), 6u);  // more in flight than ever before: new icons
  ASSERT_GT(RunUntil([&] { return arrived == 9; }, 2000), 0);
}

TEST_F(BonusFlightTest, SlowIconsStillArriveAndNoShowerMeansNothing) {
  shower->countSeed = 2;
  // The range starts at 0, so an icon can draw a speed close to nothing and must still reach the
  // target within the frame limit.
  shower->speedSeed = {0, 0.5f};
  BE::BonusEffect::ShowStatic(from, to, "iconQuarn", Arrival());
  EXPECT_GT(RunUntil([&] { return arrived == 2; }, 3000), 0);

  engine::Destroy(shower->gameObject);
  RunFrames(1);
  int calls = 0;
  // Uses its own counter because Arrival reads the shower's icon list, and the shower has just
  // been destroyed.
  BE::BonusEffect::ShowStatic(from, to, "iconQuarn", [&] { ++calls; });
  RunFrames(200);
  EXPECT_EQ(calls, 0);
}

}  // namespace
