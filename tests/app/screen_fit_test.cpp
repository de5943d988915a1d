// Screen fitting on 16:9, 4:3, 16:10 and 21:9 screens, the preview renderer and the delayed tap box.
#include "app/ui/screen_fit.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "tests/support/game_fixture.h"

using engine::GameObject;
using engine::Screen;
using engine::Vector3;
using engine::World;

namespace {

// The anchor components fit themselves when they wake or on an explicit call, so each test picks
// the screen size with Use before it builds anything with Make. Expected numbers come from the
// screen's ratio divided by 16:9: 0.75 for 1024x768, 0.9 for 1280x800 and 1.3125 for 2520x1080.
class ScreenFitTest : public GameFixture {
 protected:
  void TearDown() override {
    // The screen size is static and outlives the test, so it goes back to 16:9 here; otherwise the
    // next test would start on the last size used.
    Screen::width = 1280;
    Screen::height = 720;
    GameFixture::TearDown();
  }
  void Use(int w, int h) {
    Screen::width = w;
    Screen::height = h;
  }
  // Builds an object at `pos` with scale 1 and the component `T`, set up before it wakes.
  template <class T>
  T* Make(Vector3 pos, const std::function<void(T&)>& setUp) {
    // The batch holds back waking until EndBatch, so position and fields must be set inside it: a
    // component that fits on waking would otherwise read its defaults. Once Make returns that fit
    // has run, which is why callers check results without running a frame. The world owns the
    // object; the pointer is only borrowed.
    World::Get().BeginBatch();
    GameObject* o = World::Get().CreateObject("fitted");
    o->transform.localPosition = pos;
    T* c = o->AddComponent<T>();
    setUp(*c);
    World::Get().EndBatch();
    return c;
  }
};

TEST_F(ScreenFitTest, AnchorPointsByKindAndScreen) {
  struct Case {
    const char* what;
    int w, h;
    TypeAnchor kind;
    float disCameraView;
    Vector3 scale;
    float x;
    TypeAnchor resolved;
  };
  // Each object starts at x = 4. On 4:3 a reference point of 8 moves in by 8 * (1 - 0.75) = 2,
  // leaving 4 - 2 = 2; without one the object's own x is scaled, 4 * 0.75 = 3, and the reverse
  // kind divides instead, 4 / 0.75 = 5.33.
  const Case cases[] = {
      {"16:9 leaves everything",
       1280,
       720,
       TypeAnchor::ScaleAndPointAnchor,
       8,
       {1, 1, 1},
       4,
       TypeAnchor::ScaleAndPointAnchor},
      {"4:3 scale and shift by the reference point",
       1024,
       768,
       TypeAnchor::ScaleAndPointAnchor,
       8,
       {0.75f, 0.75f, 1},
       2,
       TypeAnchor::ScaleAndPointAnchor},
      {"4:3 shift of the object's own x", 1024, 768, TypeAnchor::PointAnchor, 0, {1, 1, 1}, 3, TypeAnchor::PointAnchor},
      {"4:3 reverse shift",
       1024,
       768,
       TypeAnchor::PointAnchorReverse,
       0,
       {1, 1, 1},
       4 / 0.75f,
       TypeAnchor::PointAnchorReverse},
      {"21:9 auto scales x only",
       2520,
       1080,
       TypeAnchor::AutoFixScale21Or43,
       0,
       {1.3125f, 1, 1},
       4,
       TypeAnchor::ScaleX},
      {"4:3 auto scales both", 1024, 768, TypeAnchor::AutoFixScale21Or43, 0, {0.75f, 0.75f, 1}, 4, TypeAnchor::Scale},
      {"21:9 only-when-small does nothing",
       2520,
       1080,
       TypeAnchor::OnlyScaleWhenSmall169,
       0,
       {1, 1, 1},
       4,
       TypeAnchor::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Use(c.w, c.h);
    auto* a = Make<AnchorPoints>({4, 1, 0}, [&](AnchorPoints& p) {
      p.typeAnchor = c.kind;
      p.disCameraView = c.disCameraView;
    });
    Vector3 s = a->transform().localScale;
    EXPECT_NEAR(s.x, c.scale.x, 1e-5f);
    EXPECT_NEAR(s.y, c.scale.y, 1e-5f);
    EXPECT_NEAR(a->transform().Position().x, c.x, 1e-5f);
    // The component overwrites its own typeAnchor with the kind it settled on, so the automatic
    // kinds can't be read back after the fit.
    EXPECT_EQ(a->typeAnchor, c.resolved);
  }
}

TEST_F(ScreenFitTest, OneTimeShiftScalesWithTheScreenShape) {
  struct Case {
    int w, h;
    float y;
  };
  // The shift is full at 4:3 and falls to nothing at 16:9. 16:10 lies 0.4 of the way from 16:9 to
  // 4:3, (1.778 - 1.6) / (1.778 - 1.333), giving 1.2 * 0.4 = 0.48. Wider screens get 0, not a
  // negative shift.
  const Case cases[] = {{1024, 768, 1.2f}, {1280, 800, 0.48f}, {1280, 720, 0}, {2520, 1080, 0}};
  for (const Case& c : cases) {
    Use(c.w, c.h);
    auto* a = Make<AnchorOnlyPostion>({0, 0, 0}, [](AnchorOnlyPostion& p) { p.plus = 1.2f; });
    EXPECT_NEAR(a->transform().Position().y, c.y, 1e-5f) << c.w << "x" << c.h;
    a->RunAnchorOnce();  // acts once
    EXPECT_NEAR(a->transform().Position().y, c.y, 1e-5f);
  }
}

TEST_F(ScreenFitTest, ConditionalAnchorsFitOncePerRunWhenAsked) {
  Use(1024, 768);
  int calls = 0;
  auto* a = Make<AnchorPointsNew>({2, 2, 0}, [](AnchorPointsNew& p) {
    // With the fit on waking turned off, the Anchor call below is the first one, so the count and
    // the scale belong to it alone.
    p.isRunAwakeStart = false;
    p.isOneFixAnchorWhenClickIcon = true;
    p.condiScale = CondisionAnchor::small169;
    p.condiChangePosXY = CondisionAnchor::allRateScreen;
  });
  a->Anchor([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(a->transform().localScale.x, 0.75f, 1e-5f);
  EXPECT_NEAR(a->transform().Position().y, 1.5f, 1e-5f);
  // The second request is dropped whole: neither the scale nor the callback runs again.
  a->Anchor([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(a->transform().localScale.x, 0.75f, 1e-5f);

  // A card fitted on request before any fit ran uses the screen's ratio, not 0.
  auto* card = Make<AnchorPointsNew>({0, 0, 0}, [](AnchorPointsNew& p) { p.isRunAwakeStart = false; });
  card->SetAnchor(CondisionAnchor::small169, CondisionAnchor::none);
  EXPECT_NEAR(card->transform().localScale.x, 0.75f, 1e-5f);
  EXPECT_NEAR(card->transform().localScale.y, 0.75f, 1e-5f);

  Use(2520, 1080);
  auto* wide = Make<AnchorPointsNew>({0, 0, 0}, [](AnchorPointsNew&) {});
  // The small-screen condition doesn't hold on 21:9, so the scale stays 1. SetAnchor also leaves
  // isRunAwakeStart off, though the set-up above never touched it.
  wide->SetAnchor(CondisionAnchor::small169, CondisionAnchor::none);
  EXPECT_FLOAT_EQ(wide->transform().localScale.x, 1);
  EXPECT_FALSE(wide->isRunAwakeStart);
}

TEST_F(ScreenFitTest, CameraSizeAndPreviewInstances) {
  Use(1024, 768);
  auto* cam = World::Get().CreateObject("cam")->AddComponent<engine::Camera>();
  auto* fit = Make<SizeCamFlowRateScreen>({0, 0, 0}, [&](SizeCamFlowRateScreen& s) {
    s.sizeCamDefault = 6;
    s.cam = cam;
  });
  RunFrames(1);
  // The default size is multiplied by the same ratio: 6 * 0.75 = 4.5.
  EXPECT_NEAR(cam->orthographicSize, 4.5f, 1e-5f);

  engine::Prefabs::Register("MapPreview", [](GameObject* parent) {
    GameObject* o = World::Get().CreateObject("MapPreview", parent);
    // The offset and scale are deliberately not neutral, so the checks below prove that the
    // renderer resets both on the instance it shows.
    o->transform.localPosition = {3, 3, 3};
    o->transform.localScale = {2, 2, 2};
    return o;
  });
  auto* preview = fit->gameObject->AddComponent<ObjectRenderer>();
  preview->RenderPrefab("MapPreview");
  preview->RenderPrefab("MapPreview");
  RunFrames(1);  // the replaced instance goes at the end of the frame
  ASSERT_EQ(fit->transform().ChildCount(), 1);
  GameObject* shown = fit->transform().GetChild(0);
  EXPECT_EQ(shown, preview->gameObjectRender.Get());
  EXPECT_EQ(shown->transform.localPosition, Vector3(0, 0, 0));
  EXPECT_EQ(shown->transform.localScale, Vector3(1, 1, 1));
  // An unregistered name must leave the current preview in place, not clear it.
  preview->RenderPrefab("NoSuchPreview");
  RunFrames(1);
  EXPECT_EQ(preview->gameObjectRender.Get(), shown);
}

TEST_F(ScreenFitTest, TapBoxComesOnAMomentAfterItsObjectShows) {
  World::Get().BeginBatch();
  GameObject* boxObj = World::Get().CreateObject("box");
  auto* box = boxObj->AddComponent<engine::BoxCollider2D>();
  // The delay sits on an object of its own, so it keeps running while the box's object is
  // inactive.
  auto* delay = World::Get().CreateObject("delay")->AddComponent<DelayOnBox>();
  delay->box = box;
  World::Get().EndBatch();
  boxObj->SetActive(false);
  // Nearly five seconds pass while hidden, at 0.02 a frame, to show that the wait counts from the
  // moment the object appears and not from the start.
  RunFrames(249);  // game time 4.98
  boxObj->SetActive(true);
  RunFrames(1);  // 5.00: first seen active
  EXPECT_FALSE(box->enabled());
  RunFrames(5);  // 5.10
  EXPECT_FALSE(box->enabled());
  RunFrames(1);  // 5.12
  EXPECT_TRUE(box->enabled());

  box->SetEnabled(false);  // switched off elsewhere: off, and the wait starts over
  RunFrames(1);
  EXPECT_FALSE(box->enabled());
  // Seven frames are 0.14 s, enough to cover the wait of just over 0.1 s counted again from the
  // frame before.
  RunFrames(7);
  EXPECT_TRUE(box->enabled());
  boxObj->SetActive(false);
  RunFrames(1);
  EXPECT_FALSE(box->enabled());
}

}  // namespace
