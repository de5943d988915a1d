// The value slider: grabbed on its track or knob, the knob follows the pointer inside the track,
// every change is reported, and a press elsewhere or a stored value shown never reports.
#include "app/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "tests/support/game_fixture.h"

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::World;

namespace {

class SliderTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    GameObject* cam = World::Get().CreateObject("Main Camera");
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;
    cam->tag = "MainCamera";
    cam->transform.localPosition = {0, 0, -10};
    // A track 4 units long centred at (1, -2), its knob a child.
    GameObject* track = World::Get().CreateObject("SliderSoundTrack");
    track->transform.localPosition = {1, -2, 0};
    track->AddComponent<engine::BoxCollider2D>()->size = {4.4f, 0.6f};
    knob = World::Get().CreateObject("Knob", track);
    knob->AddComponent<engine::CircleCollider2D>()->radius = 0.4f;
    slider = track->AddComponent<Slider>();
    slider->trackStart = -2;
    slider->trackEnd = 2;
    slider->handle = knob;
    slider->onValueChanged.Add(nullptr, [this](float v) { reported.push_back(v); });
    RunFrames(1);
  }
  static Vector2 Screen(Vector2 world) {
    auto s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  void Press(Vector2 w) {
    Input::QueuePointerDown(Screen(w));
    RunFrames(1);
  }
  void Drag(Vector2 w) {
    Input::QueuePointerMove(Screen(w));
    RunFrames(1);
  }
  void Release(Vector2 w) {
    Input::QueuePointerMove(Screen(w));
    Input::QueuePointerUp(Screen(w));
    RunFrames(1);
  }
  // Screen pixels and back lose a little: values are compared to a millionth of the track.
  void ExpectReported(const std::vector<float>& want) const {
    ASSERT_EQ(reported.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(reported[i], want[i], 1e-5f) << i;
  }
  GameObject* knob = nullptr;
  Slider* slider = nullptr;
  std::vector<float> reported;
};

constexpr float kNear = 1e-5f;

TEST_F(SliderTest, TheKnobFollowsADragInsideTheTrackAndReportsEachChange) {
  slider->SetValueWithoutNotify(1);
  EXPECT_FLOAT_EQ(knob->transform.localPosition.x, 2);
  EXPECT_TRUE(reported.empty()) << "showing a stored value reports nothing";

  Press({3, -2});  // on the knob at the end
  EXPECT_TRUE(slider->IsDragging());
  Drag({1, -1});  // the middle of the track, off its line: only x counts
  EXPECT_NEAR(slider->value(), 0.5f, kNear);
  EXPECT_NEAR(knob->transform.localPosition.x, 0, kNear);
  Drag({-5, -2});  // past the start: held at 0
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_FLOAT_EQ(knob->transform.localPosition.x, -2);
  Drag({-6, -2});    // still 0: no new report
  Release({0, -2});  // the release frame still moves the knob
  EXPECT_FALSE(slider->IsDragging());
  ExpectReported({0.5f, 0, 0.25f});
  Drag({2, -2});
  EXPECT_NEAR(slider->value(), 0.25f, kNear) << "released: the pointer no longer moves it";
}

TEST_F(SliderTest, APressOnTheTrackJumpsThereAndAPressElsewhereDoesNothing) {
  slider->SetValueWithoutNotify(0.5f);
  Press({1, 1});  // above the track
  Drag({3, 1});
  Release({3, 1});
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  EXPECT_TRUE(reported.empty());

  Press({2, -2});  // on the track, three quarters along
  EXPECT_NEAR(slider->value(), 0.75f, kNear);
  Release({2, -2});
  ExpectReported({0.75f});
  slider->SetValue(7);
  EXPECT_FLOAT_EQ(slider->value(), 1) << "held inside the range";
  EXPECT_EQ(reported.back(), 1);
}

}  // namespace
