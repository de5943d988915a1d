// Particle systems and trails on the headless loop: emission, lives, ranges, repeatability under a
// seed, simulation space, and pools that stay bounded.
#include "engine/particles.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/random.h"
#include "engine/world.h"

using namespace engine;

namespace {

// Steps a headless world frame by frame and compares particle and trail state with values worked
// out by hand. A frame is 0.02 s of game time, so the frame counts in the tests are times: 50
// frames make one second. Each test starts from an empty world and a fixed seed, sets up its
// system while it is not yet playing, starts it with Play or Emit, and then runs frames. The trail
// tests further down build on the same fixture but move an object between frames instead of
// emitting.
class ParticlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    Random::Seed(1);
  }
  void TearDown() override { World::Get().Reset(); }

  // A system that does not start on its own, so each test sets it up first.
  static ParticleSystem* NewSystem(const std::string& name = "Smoke", GameObject* parent = nullptr) {
    // Inside the batch the new component does not wake yet, so playOnAwake is already false when
    // EndBatch lets it. Without the batch the system would start with its default settings before
    // the test could change them.
    World::Get().BeginBatch();
    auto* ps = World::Get().CreateObject(name, parent)->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    World::Get().EndBatch();
    return ps;
  }
  static void Frames(int n) { World::Get().RunFrames(n); }
};

TEST_F(ParticlesTest, RateAndBurstsEmitOnGameTimeAndLivesEnd) {
  ParticleSystem* ps = NewSystem();
  ps->rateOverTime = 10;
  ps->duration = 1;
  ps->startLifetime = 0.5f;
  ps->bursts = {{0, 5}, {0.5f, 3}};
  ps->Play();
  EXPECT_EQ(ps->particleCount(), 5) << "a burst at 0 goes off with Play";
  Frames(10);  // 0.2 s: two by rate
  EXPECT_EQ(ps->particleCount(), 7);
  Frames(15);  // 0.5 s: the first five die, three more by rate, three by the second burst
  EXPECT_EQ(ps->particleCount(), 2 + 3 + 3);
  Frames(25);  // 1 s: the cycle ends, no loop
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying()) << "plays on while particles live";
  // 26 frames are 0.52 s, just over the 0.5 s lifetime, so even a particle emitted at the very end
  // of the cycle is dead. Only then does isPlaying turn false.
  Frames(26);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticlesTest, LoopingBurstsRepeatEachCycleAndPauseFreezesEverything) {
  ParticleSystem* ps = NewSystem();
  ps->rateOverTime = 0;
  ps->loop = true;
  ps->duration = 0.2f;
  ps->startLifetime = 10;
  ps->bursts = {{0, 2}};
  ps->Play();
  Frames(50);  // 1 s: five cycles, each with its burst
  // Bursts go off at 0, 0.2, 0.4, 0.6, 0.8 and 1.0 s, the last one opening the sixth cycle: 6 * 2
  // = 12. The lifetime of 10 s keeps any from dying.
  EXPECT_EQ(ps->particleCount(), 12);
  const Vector2 before = ps->Particles()[0].position;
  Time::timeScale = 0;
  Frames(50);
  EXPECT_EQ(ps->particleCount(), 12);
  EXPECT_EQ(ps->Particles()[0].position, before) << "a paused game holds its effects";
  // The time scale is shared by the whole program, so it is put back for whatever runs next.
  Time::timeScale = 1;
}

TEST_F(ParticlesTest, StopEndsEmissionAndClearRemovesParticles) {
  ParticleSystem* ps = NewSystem();
  ps->loop = true;
  ps->rateOverTime = 50;
  ps->startLifetime = 1;
  ps->Play();
  // 50 per second is one particle per frame, and a lifetime of 1 s outlasts the 20 frames run
  // before the clear, so the count changes only through emission.
  Frames(10);
  ASSERT_EQ(ps->particleCount(), 10);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  Frames(10);
  EXPECT_EQ(ps->particleCount(), 10) << "stopped: no new particles, the old ones live on";
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Play();
  Frames(5);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying()) << "clearing keeps a playing system playing";
}

TEST_F(ParticlesTest, APooledEffectReplaysEachTimeItIsShown) {
  // Bursts and lifetime must be set before the system wakes, since it plays at once on waking; the
  // batch delays that until EndBatch.
  World::Get().BeginBatch();
  auto* ps = World::Get().CreateObject("Hit")->AddComponent<ParticleSystem>();
  ps->rateOverTime = 0;
  ps->bursts = {{0, 6}};
  ps->startLifetime = 3;
  World::Get().EndBatch();
  EXPECT_EQ(ps->particleCount(), 6) << "plays when it wakes";
  Frames(60);  // the one-second cycle is over, the particles live on
  ps->gameObject->SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0) << "hiding clears";
  EXPECT_FALSE(ps->isPlaying());
  ps->gameObject->SetActive(true);
  EXPECT_EQ(ps->particleCount(), 6) << "shown again: the burst again";
  // Emission had ended with the first cycle, so this shows that the whole cycle starts over, not
  // just its burst.
  EXPECT_TRUE(ps->isEmitting());
}

// An effect the pool shows, places and replays at once: while ReplayFollows is open, showing it
// shoots no burst of its own, and after the replay every particle (and every later one) is the one
// a plain show and replay gives, in each of its systems.
struct ReplayCase {
  const char* what;
  std::vector<ParticleBurst> bursts;
  int maxParticles = 200;
  float shapeRadius = 0;
  float shapeArc = 360;
  FloatRange startSpeed{1, 2};
  uint32_t randomSeed = 0;  // 0: each system seeds itself from the effects' sequence
};

TEST_F(ParticlesTest, AnEffectReplayedAtOnceShootsTheSameParticlesWithoutItsFirstBursts) {
  const ReplayCase cases[] = {
      {"one burst", {{0, 6}}},
      {"bursts past the pool's room", {{0, 30}, {0, 40}}, 50},
      {"a later burst is not shot at the show", {{0, 4}, {0.5f, 3}}},
      {"a disc, not a point", {{0, 8}}, 200, 0.5f, 90},
      {"ranges with nothing to draw", {{0, 5}}, 200, 0, 0, 1.5f},
      {"a seed of its own", {{0, 7}}, 200, 0, 360, {1, 2}, 99},
      {"no burst at the show", {{0.3f, 5}}},
  };
  struct Shown {
    int afterShow = 0;
    std::vector<std::vector<Particle>> particles;  // per system, after the replay and a while
  };
  // Builds a root and a child, each with its own system, and runs show, move and replay on them.
  // The reset and the fixed seed give both variants the same start, so any difference in the
  // result comes from the ReplayFollows scope.
  auto show = [](const ReplayCase& c, bool replayFollows) {
    World::Get().Reset();
    Random::Seed(5);
    World::Get().BeginBatch();
    GameObject* root = World::Get().CreateObject("Efx");
    // Hidden while it is built, so neither system plays when the batch ends; the SetActive below
    // is the first show.
    root->SetActive(false);
    std::vector<ParticleSystem*> systems;
    for (GameObject* o : {root, World::Get().CreateObject("Sparks", root)}) {
      auto* ps = o->AddComponent<ParticleSystem>();
      ps->bursts = c.bursts;
      ps->maxParticles = c.maxParticles;
      ps->shapeRadius = c.shapeRadius;
      ps->shapeArc = c.shapeArc;
      ps->startSpeed = c.startSpeed;
      ps->startLifetime = {2, 3};
      ps->startSize = {0.1f, 0.2f};
      ps->startColor = {Color(1, 0, 0, 1), Color(0, 0, 1, 1)};
      ps->randomSeed = c.randomSeed;
      systems.push_back(ps);
    }
    World::Get().EndBatch();
    Shown out;
    {
      // The optional opens the scope for one variant only and closes it at the end of this block,
      // before Clear and Play, so the replay itself shoots its bursts as usual.
      std::optional<ParticleSystem::ReplayFollows> scope;
      if (replayFollows) scope.emplace();
      root->SetActive(true);
    }
    for (ParticleSystem* ps : systems) out.afterShow += ps->particleCount();
    root->transform.localPosition = {3, -2, 0};
    for (ParticleSystem* ps : systems) {
      // Clear drops what the plain show shot. For the two variants to match after this, a skipped
      // burst has to leave the random state just where a real one would.
      ps->Clear();
      ps->Play();
    }
    // 30 frames are 0.6 s: past the latest burst, at 0.5 s, and well short of the smallest
    // lifetime, 2 s, so no particle is lost before the comparison.
    World::Get().RunFrames(30);  // the later bursts and the rate's particles too
    for (ParticleSystem* ps : systems) out.particles.push_back(ps->Particles());
    return out;
  };
  for (const ReplayCase& c : cases) {
    const Shown plain = show(c, false), replayed = show(c, true);
    EXPECT_EQ(replayed.afterShow, 0) << c.what;
    ASSERT_EQ(plain.particles.size(), replayed.particles.size()) << c.what;
    for (size_t s = 0; s < plain.particles.size(); ++s) {
      const auto& a = plain.particles[s];
      const auto& b = replayed.particles[s];
      // Equal sizes are required before b is indexed by a's range, and the check for an empty list
      // keeps the loop from passing with nothing compared.
      ASSERT_EQ(a.size(), b.size()) << c.what << ", system " << s;
      EXPECT_FALSE(a.empty()) << c.what;
      for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position) << c.what << ", system " << s << ", particle " << i;
        EXPECT_EQ(a[i].velocity, b[i].velocity) << c.what;
        EXPECT_EQ(a[i].lifetime, b[i].lifetime) << c.what;
        EXPECT_EQ(a[i].startSize, b[i].startSize) << c.what;
        EXPECT_EQ(a[i].startColor, b[i].startColor) << c.what;
      }
    }
  }
}

TEST_F(ParticlesTest, StartValuesLieInTheirRangesAndRepeatUnderASeed) {
  // The list is returned by value, so it stays valid when the next run resets the world.
  auto run = [](uint32_t seed) {
    World::Get().Reset();
    Random::Seed(seed);
    ParticleSystem* ps = NewSystem();
    ps->startSpeed = {1, 2};
    ps->startSize = {0.1f, 0.3f};
    ps->startLifetime = {1, 3};
    ps->startColor = {Color(1, 0, 0, 1), Color(0, 0, 1, 1)};
    ps->shapeArc = 90;
    ps->Emit(100);
    return ps->Particles();
  };
  const std::vector<Particle> a = run(7), b = run(7), c = run(8);
  ASSERT_EQ(a.size(), 100u);
  bool anyDiffers = false;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].velocity, b[i].velocity);
    EXPECT_EQ(a[i].startColor, b[i].startColor);
    anyDiffers = anyDiffers || !(a[i].velocity == c[i].velocity);
    const float speed = a[i].velocity.Magnitude();
    EXPECT_GE(speed, 1 - 1e-4f);
    EXPECT_LE(speed, 2 + 1e-4f);
    EXPECT_GE(a[i].startSize, 0.1f);
    EXPECT_LE(a[i].startSize, 0.3f);
    EXPECT_GE(a[i].lifetime, 1);
    EXPECT_LE(a[i].lifetime, 3);
    // A blend t between the two colours gives (1 - t, 0, t), for example 0.75 and 0.25, which sum
    // to 1. Separate draws for each channel would break the sum.
    EXPECT_NEAR(a[i].startColor.r + a[i].startColor.b, 1, 1e-5f) << "one blend between the two colours";
    // 90 degrees around up: never pointing downward or more than 45 degrees off up.
    EXPECT_GE(a[i].velocity.y, std::fabs(a[i].velocity.x) - 1e-4f);
  }
  EXPECT_TRUE(anyDiffers) << "another seed, other particles";
}

TEST_F(ParticlesTest, EffectsNeverShiftTheGamesOwnRandomDraws) {
  Random::Seed(21);
  // Braced initialisers are evaluated left to right, so plain holds the three draws in order.
  // After seeding again, creating a system and emitting 50 particles must leave that order
  // untouched.
  const int plain[3] = {Random::Range(0, 1000), Random::Range(0, 1000), Random::Range(0, 1000)};
  Random::Seed(21);
  ParticleSystem* ps = NewSystem();
  ps->startSpeed = {0, 5};
  ps->Emit(50);
  for (int v : plain) EXPECT_EQ(Random::Range(0, 1000), v);
}

TEST_F(ParticlesTest, ColourAndSizeFollowTheParticlesLife) {
  ParticleSystem* ps = NewSystem();
  ps->startLifetime = 1;
  ps->startSize = 0.4f;
  ps->startSpeed = 0;
  ps->startColor = Color(1, 1, 1, 1);
  ps->color = Color(1, 1, 1, 0.5f);
  ps->colorOverLifetime.keys = {{0, Color(1, 0, 0, 1)}, {1, Color(0, 0, 1, 0)}};
  ps->sizeOverLifetime.keys = {{0, 1}, {0.5f, 2}, {1, 0}};
  ps->Emit(1);
  // 25 frames are 0.5 s of a 1 s life. Alpha is halfway from 1 to 0, times the tint's 0.5, so
  // 0.25; the size is 0.4 times the middle key's 2, so 0.8.
  Frames(25);  // half its life
  const Particle& p = ps->Particles()[0];
  const Color c = ps->ParticleColor(p);
  EXPECT_NEAR(c.r, 0.5f, 1e-4f);
  EXPECT_NEAR(c.b, 0.5f, 1e-4f);
  EXPECT_NEAR(c.a, 0.25f, 1e-4f) << "the system's tint multiplies";
  EXPECT_NEAR(ps->ParticleSize(p), 0.8f, 1e-4f);
  Frames(12);  // three quarters
  // At 37 frames the age is 0.74, not 0.75: the curve gives 2 * (1 - 0.24 / 0.5) = 1.04 and the
  // size 0.416, hence the wide tolerance.
  EXPECT_NEAR(ps->ParticleSize(ps->Particles()[0]), 0.4f * 1.0f, 0.02f);
}

TEST_F(ParticlesTest, GravityPullsInWorldAxesEvenOnATurnedEmitter) {
  ParticleSystem* ps = NewSystem();
  ps->gameObject->transform.localRotationZ = 90;
  ps->startSpeed = 0;
  ps->startLifetime = 5;
  ps->gravity = {0, -10};
  ps->Emit(1);
  // Speed changes by -0.2 per step before the particle moves, so the fall is 0.02 * 0.2 * (1 + ...
  // + 50) = 5.1. Gravity taken in the emitter's turned axes would show up in x instead.
  Frames(50);  // 1 s: v = -10, s = -5 (by steps of 0.02 s: a little more)
  const Vector2 w = ps->WorldPosition(ps->Particles()[0]);
  EXPECT_NEAR(w.x, 0, 1e-3f);
  EXPECT_NEAR(w.y, -5.1f, 0.01f);
}

TEST_F(ParticlesTest, LocalParticlesMoveWithTheEmitterWorldParticlesStay) {
  ParticleSystem* local = NewSystem("Local");
  ParticleSystem* world = NewSystem("World");
  // The other system keeps the default space, which is local. With no start speed, only the
  // emitter's move can tell the two apart.
  world->simulationSpace = SimulationSpace::World;
  for (ParticleSystem* ps : {local, world}) {
    ps->startSpeed = 0;
    ps->startLifetime = 5;
    ps->gameObject->transform.localPosition = {2, 1};
    ps->Emit(1);
  }
  Frames(1);
  for (ParticleSystem* ps : {local, world}) ps->gameObject->transform.localPosition = {6, 1};
  Frames(1);
  EXPECT_EQ(local->WorldPosition(local->Particles()[0]), Vector2(6, 1));
  EXPECT_EQ(world->WorldPosition(world->Particles()[0]), Vector2(2, 1));
}

TEST_F(ParticlesTest, ThePoolNeverGrowsPastItsSize) {
  ParticleSystem* ps = NewSystem();
  ps->loop = true;
  // This asks for 20000 particles in each frame, far beyond the 300 allowed, and none die in the 4
  // s run, so the limit alone sets the count.
  ps->rateOverTime = 1e6f;
  ps->startLifetime = 100;
  ps->maxParticles = 300;
  ps->Play();
  Frames(200);
  EXPECT_EQ(ps->particleCount(), 300);
  EXPECT_LE(ps->PoolCapacity(), 300u);
  // A designer's huge size is held to the cap.
  ps->maxParticles = 1 << 30;
  ps->Emit(2 * ParticleSystem::kMaxParticlesCap);
  EXPECT_EQ(ps->particleCount(), ParticleSystem::kMaxParticlesCap);
  EXPECT_LE(ps->PoolCapacity(), static_cast<size_t>(ParticleSystem::kMaxParticlesCap));
  // Dying particles make room that new ones reuse; the pool does not move.
  ps->maxParticles = 300;
  ps->Clear();
  ps->startLifetime = 0.1f;
  // Read after Clear, so the comparison covers only the turnover that follows: 2 s of looping
  // emission with 0.1 s lives, about twenty generations.
  const size_t capacity = ps->PoolCapacity();
  Frames(100);
  EXPECT_EQ(ps->PoolCapacity(), capacity);
  EXPECT_LE(ps->particleCount(), 300);
}

// ---- trails ----

class TrailTest : public ParticlesTest {
 protected:
  // Colour and width both run down to zero at the end of the trail, so a point's alpha and width
  // shrink in proportion to its age over time. The tests work out their expected values from that.
  static TrailRenderer* NewTrail(GameObject* parent = nullptr) {
    auto* t = World::Get().CreateObject("Trail", parent)->AddComponent<TrailRenderer>();
    t->time = 0.5f;
    t->minVertexDistance = 0.1f;
    t->startColor = Color(1, 0, 0, 1);
    t->endColor = Color(1, 0, 0, 0);
    t->startWidth = 0.4f;
    t->endWidth = 0;
    return t;
  }
  // Moves the object `step` to the right every frame for `frames` frames.
  static void Fly(GameObject* o, float step, int frames) {
    // The move comes before the frame, so that frame already sees the new place. A step of 0 just
    // lets time pass.
    for (int i = 0; i < frames; ++i) {
      o->transform.localPosition.x += step;
      World::Get().Frame();
    }
  }
};

TEST_F(TrailTest, PointsAreTakenAsTheObjectMovesAndFadeOverTheTrailsTime) {
  TrailRenderer* t = NewTrail();
  // The object stands at 0.07, 0.14, 0.21 and 0.28. The first frame takes a point, and 0.21 is the
  // next place at least 0.1 away from it, which makes two.
  Fly(t->gameObject, 0.07f, 4);  // a point at the first frame, then one per 0.1 moved
  EXPECT_EQ(t->PositionCount(), 2);
  Fly(t->gameObject, 0, 10);  // standing still takes no points
  EXPECT_EQ(t->PositionCount(), 2);
  const TrailRenderer::Point& oldest = t->PointAt(0);
  // The oldest point came with frame 1 and this is frame 14, so 13 frames or 0.26 s have passed.
  EXPECT_NEAR(t->AgeOf(oldest), 0.26f, 1e-4f);
  EXPECT_NEAR(t->ColorAt(oldest).a, 1 - 0.26f / 0.5f, 1e-4f);
  EXPECT_NEAR(t->WidthAt(oldest), 0.4f * (1 - 0.26f / 0.5f), 1e-4f);
  Fly(t->gameObject, 0, 15);  // every point is older than 0.5 s
  EXPECT_EQ(t->PositionCount(), 0);
}

TEST_F(TrailTest, TheRingKeepsTheNewestPointsAndNeverGrows) {
  TrailRenderer* t = NewTrail();
  t->time = 1000;
  t->maxPoints = 64;
  // Each frame moves 1, enough for a point every time, and the 40 s of flight is far below the
  // trail's 1000 s, so points are lost only to the size of the ring. Index 0 is the oldest point
  // and 63 the newest.
  Fly(t->gameObject, 1, 2000);
  EXPECT_EQ(t->PositionCount(), 64);
  EXPECT_EQ(t->RingCapacity(), 64u);
  EXPECT_FLOAT_EQ(t->PointAt(63).position.x, 2000) << "the newest point is kept";
  t->maxPoints = 1 << 30;  // held to the cap
  Fly(t->gameObject, 1, 5000);
  EXPECT_EQ(t->PositionCount(), TrailRenderer::kMaxPointsCap);
  EXPECT_LE(t->RingCapacity(), static_cast<size_t>(TrailRenderer::kMaxPointsCap));
}

TEST_F(TrailTest, ADetachedTrailOutlivesItsOwnerUntilItHasFaded) {
  GameObject* rocket = World::Get().CreateObject("Rocket");
  TrailRenderer* t = NewTrail(rocket);
  // The trail's object is destroyed during this test, after which the raw pointer t must not be
  // used; the Ref then tests false.
  Ref<GameObject> trailObj = t->gameObject;
  Fly(rocket, 0.15f, 10);
  ASSERT_EQ(t->PositionCount(), 10);
  // Detaching has to come before the rocket is destroyed, because it takes the trail out from
  // under its parent.
  t->Detach();
  Destroy(rocket);
  World::Get().Frame();
  ASSERT_TRUE(trailObj) << "the trail survives the rocket";
  EXPECT_EQ(trailObj->transform.Parent(), nullptr);
  EXPECT_FLOAT_EQ(trailObj->transform.Position().x, 1.5f) << "left where it was";
  EXPECT_GT(t->PositionCount(), 0);
  World::Get().RunFrames(10);
  // The newest point is 11 frames or 0.22 s old, so its alpha is 1 - 0.44 = 0.56. Twenty frames
  // later it is 0.62 s old, past the 0.5 s limit.
  EXPECT_LT(t->ColorAt(t->PointAt(t->PositionCount() - 1)).a, 0.65f) << "fading in place";
  World::Get().RunFrames(20);
  EXPECT_FALSE(trailObj) << "gone once every point has faded";
}

TEST_F(TrailTest, ATrailBroughtBackOntoItsRocketDrawsNoStreak) {
  GameObject* rocket = World::Get().CreateObject("Rocket");
  TrailRenderer* t = NewTrail(rocket);
  t->time = 10;
  Fly(rocket, 0.2f, 5);
  t->Detach(false);
  // Three frames are nothing against a trail time of 10 s, so the old points are still there when
  // the trail is attached again. The single point found afterwards shows that they were dropped,
  // not faded.
  World::Get().RunFrames(3);
  rocket->transform.localPosition = {-3, 2};
  t->AttachTo(rocket);
  World::Get().Frame();
  EXPECT_EQ(t->gameObject->transform.Parent(), rocket);
  ASSERT_EQ(t->PositionCount(), 1);
  EXPECT_EQ(t->PointAt(0).position, Vector2(-3, 2));
}

TEST_F(TrailTest, AReshownTrailStartsAfresh) {
  TrailRenderer* t = NewTrail();
  t->time = 10;
  Fly(t->gameObject, 0.2f, 5);
  ASSERT_GT(t->PositionCount(), 0);
  // The object moves while hidden. Points kept from before would join the old place to the new
  // one, and with 10 s to live they would not have faded by themselves.
  t->gameObject->SetActive(false);
  t->gameObject->transform.localPosition = {-5, 0};
  t->gameObject->SetActive(true);
  World::Get().Frame();
  ASSERT_EQ(t->PositionCount(), 1) << "no streak from where it was hidden";
  EXPECT_FLOAT_EQ(t->PointAt(0).position.x, -5);
}

}  // namespace
