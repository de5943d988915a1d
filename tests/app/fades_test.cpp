// Flashes, fades, blinks, hit flashes and the camera shake, counted frame by frame at 50 fps.
#include "app/motion/fades.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/motion/vibrate_camera.h"
#include "app/ui/render_material.h"
#include "engine/material_fx.h"
#include "engine/render.h"
#include "engine/world.h"
#include "tests/support/game_fixture.h"

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Time;
using engine::Vector3;
using engine::World;

namespace {

// These tests pin the frame on which a change shows, so moving a component's first step from the
// call itself to the next frame shifts the expected numbers.
class FadesTest : public GameFixture {};

// The strength falls by x -> 0.2x - 0.88, closing 80% of the gap to -1.1: 50, 9.12, 0.944,
// -0.6912, -1.01824. The picture is swapped in the frame that reaches the last of these, and the
// first rise of 0.8 is added in that same frame, so -1.01824 itself is not recorded.
TEST_F(FadesTest, FlashRunsItsCurveEveryFrameAndSwapsThePictureAtThePeak) {
  GameObject* o = World::Get().CreateObject("portrait");
  auto* sr = o->AddComponent<SpriteRenderer>();
  sr->sprite = "old";
  auto* flash = o->AddComponent<EfxSprite>();
  flash->myRenderer = sr;
  flash->sr1 = sr;
  flash->sr2 = sr;
  Time::timeScale = 0;  // the flash goes on while paused
  flash->ShowSpriteOffWhenFinish(std::string("new"));
  // Index 0 is the state right after the call, before a frame has run, so index n is the state
  // after n frames.
  std::vector<float> written{sr->GetFloat("_Strength")};
  std::vector<std::string> sprites{sr->sprite};
  // The flash hides its object after 68 frames. The bound of 80 makes a flash that does not end
  // fail instead of hanging the test.
  for (int i = 0; i < 80 && o->activeSelf(); ++i) {
    RunFrames(1);
    written.push_back(sr->GetFloat("_Strength"));
    sprites.push_back(sr->sprite);
  }
  ASSERT_GE(written.size(), 6u);
  EXPECT_FLOAT_EQ(written[0], 50);
  EXPECT_NEAR(written[1], 9.12f, 1e-4f);
  EXPECT_NEAR(written[2], 0.944f, 1e-4f);
  EXPECT_NEAR(written[3], -0.6912f, 1e-4f);
  EXPECT_EQ(sprites[3], "old");
  EXPECT_EQ(sprites[4], "new");
  EXPECT_NEAR(written[4], -1.01824f + 0.8f, 1e-4f);
  // 64 steps back up by 0.8, then 50 is written and the object hides.
  ASSERT_EQ(written.size(), 4u + 64 + 1);
  // From -1.01824, 63 rises of 0.8 reach about 49.38 and the 64th about 50.18, past the end value,
  // so the closing frame writes exactly 50.
  EXPECT_FLOAT_EQ(written.back(), 50);
  EXPECT_FALSE(o->activeSelf());
  // The request to hide is cleared at the end, so it does not carry over to a later flash.
  EXPECT_FALSE(flash->isOff);
}

TEST_F(FadesTest, ASecondFlashRestartsAndTheFirstPictureNeverShows) {
  GameObject* o = World::Get().CreateObject("portrait");
  auto* sr = o->AddComponent<SpriteRenderer>();
  sr->sprite = "start";
  auto* flash = o->AddComponent<EfxSprite>();
  flash->myRenderer = sr;
  flash->sr2 = sr;
  flash->ShowSprite(std::string("first"));
  RunFrames(2);
  // After two frames the strength is still falling and the swap, due on the fourth, has not
  // happened. The call must replace the waiting picture and put the strength back to 50 at once.
  flash->ShowSprite(std::string("second"));
  EXPECT_FLOAT_EQ(sr->GetFloat("_Strength"), 50);
  bool sawFirst = false;
  // 80 frames outlast a whole 68-frame flash, so the watch for "first" covers the swap as well as
  // the rise.
  for (int i = 0; i < 80; ++i) {
    RunFrames(1);
    sawFirst = sawFirst || sr->sprite == "first";
  }
  EXPECT_FALSE(sawFirst);
  EXPECT_EQ(sr->sprite, "second");
  flash->ShowSprite();  // no sprite: the one shown now flashes again
  RunFrames(80);
  EXPECT_EQ(sr->sprite, "second");
}

TEST_F(FadesTest, OneTimeFadeWritesAHundredValuesThenZero) {
  World::Get().BeginBatch();
  GameObject* o = World::Get().CreateObject("burn");
  auto* sr = o->AddComponent<SpriteRenderer>();
  auto* fade = o->AddComponent<FadingSpr>();
  fade->srThis = sr;
  World::Get().EndBatch();
  // 0.3 makes the reset visible: a fade going on from the current alpha would give 0.29 next, not
  // 0.99.
  sr->color.a = 0.3f;
  fade->StartFading();  // before its start step: the alpha is reset to anfaMax first
  std::vector<float> alphas{sr->color.a};
  for (int i = 0; i < 150 && alphas.back() != 0; ++i) {
    RunFrames(1);
    alphas.push_back(sr->color.a);
  }
  // StartFading takes the first step of 0.01 itself, so index n holds about 1 - 0.01 * (n + 1).
  EXPECT_FLOAT_EQ(alphas[0], 0.99f);
  EXPECT_FLOAT_EQ(alphas[1], 0.98f);
  ASSERT_EQ(alphas.size(), 101u);
  // On paper index 99 would be 0, but a hundred float subtractions leave a tiny positive rest. One
  // more frame is needed, and it gives exactly 0 rather than about -0.01, which is what lets the
  // loop above compare with 0.
  EXPECT_GT(alphas[99], 0);
  EXPECT_LT(alphas[99], 0.001f);
  EXPECT_EQ(alphas[100], 0);

  // Paused, the fade stands still.
  fade->StartFading();
  // The restart took its first step before the pause, so 0.99 is the value that must stand.
  Time::timeScale = 0;
  RunFrames(10);
  EXPECT_FLOAT_EQ(sr->color.a, 0.99f);
}

// In repeat mode the call leaves the alpha at 1 and the first step comes with the next frame,
// unlike the one-time fade. Steps of 0.25 between 0.5 and 1 are exact in binary, so the whole list
// can be compared with ==. A bound is held for one frame only before the direction turns.
TEST_F(FadesTest, PulseBouncesBetweenTheBounds) {
  GameObject* o = World::Get().CreateObject("laser");
  auto* sr = o->AddComponent<SpriteRenderer>();
  auto* fade = o->AddComponent<FadingSpr>();
  fade->srThis = sr;
  fade->isFadingRepeat = true;
  fade->speedFading = 0.25f;
  fade->anfaMin = 0.5f;
  fade->StartFading();
  std::vector<float> alphas{sr->color.a};
  for (int i = 0; i < 5; ++i) {
    RunFrames(1);
    alphas.push_back(sr->color.a);
  }
  EXPECT_EQ(alphas, (std::vector<float>{1, 0.75f, 0.5f, 0.75f, 1, 0.75f}));
}

TEST_F(FadesTest, BlinkEndsHiddenAndHoldsWhilePaused) {
  GameObject* o = World::Get().CreateObject("star");
  auto* sr = o->AddComponent<SpriteRenderer>();
  auto* flick = o->AddComponent<FlickSprite>();
  flick->srThis = sr;
  flick->Flick();
  EXPECT_FALSE(sr->enabled());
  // 0.05 s is 2.5 frames of 0.02 s, so the sprite comes back on the third.
  RunFrames(3);  // 0.05 s off, in whole frames
  EXPECT_TRUE(sr->enabled());
  Time::timeScale = 0;
  RunFrames(20);
  EXPECT_TRUE(sr->enabled());
  Time::timeScale = 1;
  // Counting starts with the sprite visible, so seven off-on pairs and the last off make 7 * 2 + 1
  // = 15 changes. An odd count is what leaves it hidden.
  int toggles = 0;
  bool last = sr->enabled();
  for (int i = 0; i < 80; ++i) {
    RunFrames(1);
    if (sr->enabled() != last) ++toggles;
    last = sr->enabled();
  }
  EXPECT_EQ(toggles, 15);  // seven more off-on blinks, then off for good
  EXPECT_FALSE(sr->enabled());
}

TEST_F(FadesTest, HitMaterialLastsTwoFramesAndIsNotExtended) {
  GameObject* o = World::Get().CreateObject("cannon");
  auto* body = o->AddComponent<SpriteRenderer>();
  auto* turret = World::Get().CreateObject("turret", o)->AddComponent<SpriteRenderer>();
  auto* hit = o->AddComponent<OnMaterialHit>();
  hit->lisSrChangeMaterial = {body, turret};
  hit->materialDefault = "Sprite-Default";
  hit->materialHit = "Sprite-Hit";
  RunFrames(1);
  hit->OnMaterial();
  EXPECT_EQ(RendererMaterial::MaterialOf(*body), "Sprite-Hit");
  EXPECT_EQ(RendererMaterial::MaterialOf(*turret), "Sprite-Hit");
  EXPECT_EQ(engine::LookOf(*turret).flash, 1) << "the drawer shows the hit white";
  RunFrames(1);
  // One of the two frames has passed. A restart here would still show the hit material after the
  // next frame, where the default is expected.
  hit->OnMaterial();  // damage again while the flash shows: ignored
  EXPECT_EQ(RendererMaterial::MaterialOf(*body), "Sprite-Hit");
  RunFrames(1);
  EXPECT_EQ(RendererMaterial::MaterialOf(*body), "Sprite-Default");
  EXPECT_EQ(RendererMaterial::MaterialOf(*turret), "Sprite-Default");
  EXPECT_EQ(engine::LookOf(*body).flash, 0);

  hit->lisSrChangeMaterial.clear();
  hit->OnMaterial();  // an empty list does nothing
}

// The flash keeps each renderer's material holder between hits; a changed list or a holder
// removed in between must not leave it writing to the old one.
TEST_F(FadesTest, HitMaterialFollowsAChangedListAndARemovedHolder) {
  GameObject* o = World::Get().CreateObject("enemy");
  auto* body = o->AddComponent<SpriteRenderer>();
  auto* other = World::Get().CreateObject("shield", o)->AddComponent<SpriteRenderer>();
  auto* hit = o->AddComponent<OnMaterialHit>();
  hit->lisSrChangeMaterial = {body};
  hit->materialDefault = "Sprite-Default";
  hit->materialHit = "Sprite-Hit";
  RunFrames(1);
  hit->OnMaterial();
  // Three frames outlast the two-frame flash, so the list is changed with the default material
  // back in place.
  RunFrames(3);
  ASSERT_EQ(RendererMaterial::MaterialOf(*body), "Sprite-Default");

  hit->lisSrChangeMaterial = {other};
  hit->OnMaterial();
  EXPECT_EQ(RendererMaterial::MaterialOf(*other), "Sprite-Hit");
  EXPECT_EQ(RendererMaterial::MaterialOf(*body), "Sprite-Default");
  RunFrames(3);

  // Only the holder goes; the renderer stays. The next hit has to reach the renderer through a new
  // holder, not through the one it kept.
  engine::Destroy(other->gameObject->GetComponent<RendererMaterial>());
  RunFrames(1);
  hit->OnMaterial();
  EXPECT_EQ(RendererMaterial::MaterialOf(*other), "Sprite-Hit");
}

// ---- Camera shake --------------------------------------------------------------------------

class ShakeTest : public GameFixture {
 protected:
  // The camera rests away from the origin, so a shake that ended at (0, 0, 0) would be noticed.
  // The shaker gets its camera before the batch closes.
  void SetUp() override {
    GameFixture::SetUp();
    cam = World::Get().CreateObject("camera");
    cam->transform.localPosition = rest;
    World::Get().BeginBatch();
    shaker = World::Get().CreateObject("shaker")->AddComponent<VibrateCamera>();
    shaker->transCameraVibrate = cam;
    World::Get().EndBatch();
  }
  // Frames until the shake ends, checking the jitter stays within the amplitude.
  int FramesUntilStill(int max = 1000) {
    // Returns the number of the frame that ended the shake, counted from 1, or -1 if max frames go
    // by. The ending frame has already put the camera back, so its offset is zero and passes the
    // bounds too.
    for (int i = 1; i <= max; ++i) {
      RunFrames(1);
      Vector3 d = cam->transform.localPosition - rest;
      // The extra 1e-6 absorbs the rounding of adding a small jitter to a coordinate and
      // subtracting it again.
      EXPECT_LE(std::fabs(d.x), 0.03f + 1e-6f);
      EXPECT_LE(std::fabs(d.y), 0.03f + 1e-6f);
      if (!VibrateCamera::IsVibrating()) return i;
    }
    return -1;
  }
  Vector3 rest{1, 2, -10};
  GameObject* cam = nullptr;
  VibrateCamera* shaker = nullptr;
};

// The first tick happens inside the call, which is why the camera is off its place before a frame
// has run. Ten ticks are then one in the call, nine in frames, and a tenth frame that puts the
// camera back: ten frames in all.
TEST_F(ShakeTest, LastsItsTicksCappedAndRestoresTheCamera) {
  VibrateCamera::ActionVibrateStatic();
  EXPECT_TRUE(VibrateCamera::IsVibrating());
  EXPECT_NE(cam->transform.localPosition, rest);
  EXPECT_EQ(FramesUntilStill(), 10);
  EXPECT_EQ(cam->transform.localPosition, rest);

  Time::timeScale = 0;  // the shake runs on real time
  // 10000 ticks are asked for, and the second argument caps them at 195.
  VibrateCamera::ActionVibrateStatic(10000, 195);
  EXPECT_EQ(FramesUntilStill(), 195);
  EXPECT_EQ(cam->transform.localPosition, rest);
  EXPECT_EQ(VibrateCamera::timeVibrateMax, 195);
}

TEST_F(ShakeTest, OnlyALongerRequestReplacesARunningShake) {
  VibrateCamera::ActionVibrateStatic(200, 195);
  RunFrames(44);  // 45 ticks done, 150 left
  VibrateCamera::ActionVibrateStatic(20, 195);
  // 20 is less than the 150 ticks left, so the request is dropped: 150 frames for those ticks and
  // one to restore.
  EXPECT_EQ(FramesUntilStill(), 151);

  VibrateCamera::ActionVibrateStatic(10, 195);
  RunFrames(4);  // 5 ticks left
  VibrateCamera::ActionVibrateStatic(20, 195);
  // 20 beats the 5 ticks left, so the shake starts over, with its first tick already done in the
  // call. The lengths are not added up: it ends after 20 frames.
  EXPECT_EQ(shaker->count, 1);
  EXPECT_EQ(FramesUntilStill(), 20);
  // The replacement began while the camera was displaced, so the place to return to must not be
  // taken from the jittered position.
  EXPECT_EQ(cam->transform.localPosition, rest);

  VibrateCamera::ActionVibrateStatic(10000, 195);
  RunFrames(5);
  // Stopping restores the camera within the call, without waiting for a frame.
  VibrateCamera::StopVibrateStatic();
  EXPECT_FALSE(VibrateCamera::IsVibrating());
  EXPECT_EQ(cam->transform.localPosition, rest);
}

// The running shake and its cap are class-wide and could outlive the shaker. A new shaker must
// therefore start still, with a cap of 195 instead of the 695 asked for here.
TEST_F(ShakeTest, ASceneCutMidShakeDoesNotFreezeTheNextCamera) {
  VibrateCamera::ActionVibrateStatic(10000, 695);
  RunFrames(3);
  engine::Destroy(shaker->gameObject);  // the battle scene ends mid-shake
  RunFrames(1);
  EXPECT_FALSE(VibrateCamera::instan);
  VibrateCamera::ActionVibrateStatic();  // no shaker: nothing
  // The new shaker is in instan as soon as it is added; no frame runs before the checks.
  auto* next = World::Get().CreateObject("shaker2")->AddComponent<VibrateCamera>();
  EXPECT_EQ(VibrateCamera::instan.Get(), next);
  EXPECT_FALSE(VibrateCamera::IsVibrating());
  EXPECT_EQ(VibrateCamera::timeVibrateMax, 195);
}

}  // namespace
