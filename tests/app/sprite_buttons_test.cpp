// Sprite buttons and on/off buttons: the two looks by type or by index, the short lock after a tap
// in game time, and switching a whole button on or off.
#include "app/ui/sprite_buttons.h"

#include <gtest/gtest.h>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "tests/support/game_fixture.h"
#include "text/text_in_obj.h"

using engine::World;

namespace {

// One object carries the renderer, the collider and the button under test. The first entry of
// sprBtnThis is the look of a usable button, the second that of a blocked one.
class SpriteButtonTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    auto* o = World::Get().CreateObject("Button");
    sr = o->AddComponent<engine::SpriteRenderer>();
    box = o->AddComponent<engine::BoxCollider2D>();
    button = o->AddComponent<ChangeSpriteBtn>();
    button->sprBtnThis = {"On", "Off"};
  }
  void TearDown() override {
    // Time scale is static and outlives a test, so it is put back here; otherwise a test that
    // leaves the game paused would freeze the timers of the next one.
    engine::Time::timeScale = 1;
    GameFixture::TearDown();
  }
  // Both halves must agree: the "Off" sprite with a live collider, or the reverse, does not count
  // as locked.
  bool Locked() const { return sr->sprite == "Off" && !box->enabled(); }
  engine::SpriteRenderer* sr = nullptr;
  engine::BoxCollider2D* box = nullptr;
  ChangeSpriteBtn* button = nullptr;
};

TEST_F(SpriteButtonTest, LooksByTypeAndByParityOfTheIndex) {
  struct Case {
    int index;
    const char* sprite;
    bool box;
  };
  // The negative index matters because -1 % 2 is -1 in C++, so a parity check against 1 would miss
  // it.
  for (const Case c : {Case{0, "On", true}, Case{1, "Off", false}, Case{2, "On", true}, Case{3, "Off", false},
                       Case{-1, "Off", false}}) {
    SCOPED_TRACE(c.index);
    button->SetSpriteAndBoxThis(c.index);
    EXPECT_EQ(sr->sprite, c.sprite);
    EXPECT_EQ(box->enabled(), c.box);
  }
  button->SetSpriteAndBoxThis(TypeBtn::CanClick, TypeBtn::CanNotClick);
  EXPECT_EQ(sr->sprite, "On");
  EXPECT_FALSE(box->enabled());
  button->SetSpriteThis(true);  // the pause and speed buttons pass their state as a bool
  EXPECT_EQ(sr->sprite, "Off");
}

TEST_F(SpriteButtonTest, TheLockLastsATenthOfGameTimeFromTheLastCall) {
  button->SetSpriteAndBoxOffOnAuto();
  EXPECT_TRUE(Locked());
  RunFrames(3);  // 0.06 s
  button->SetSpriteAndBoxOffOnAuto();
  RunFrames(4);
  EXPECT_TRUE(Locked());  // 0.14 s after the first, 0.08 after the second
  // Six frames, 0.12 s, have now passed since the second call, which is beyond the 0.1 s lock.
  RunFrames(2);
  EXPECT_FALSE(Locked());

  engine::Time::timeScale = 0;  // paused: the lock holds
  button->SetSpriteAndBoxOffOnAuto();
  // At normal speed these 50 frames would last 1 s, ten times the lock.
  RunFrames(50);
  EXPECT_TRUE(Locked());
  engine::Time::timeScale = 1;
  RunFrames(6);
  EXPECT_FALSE(Locked());
}

TEST_F(SpriteButtonTest, AnOnOffButtonSwitchesItsColliderAndColoursItsPartsWhiteOrGray) {
  auto& w = World::Get();
  auto* onOff = w.CreateObject("Wheel")->AddComponent<CheckOnOffBtn>();
  auto* label = w.CreateObject("Label");
  label->AddComponent<engine::TextRenderer>()->color = {1, 0, 0, 1};
  onOff->arrTexNameBtn = {label->AddComponent<TextInObj>()};
  // The half-transparent green shows that the old tint is replaced outright: the expected gray and
  // white both have alpha 1.
  sr->color = {0.2f, 0.9f, 0.2f, 0.5f};
  onOff->arrSrBtn = {sr};
  onOff->boxBtn = box;
  onOff->OnOffBtn(false);
  EXPECT_FALSE(box->enabled());
  EXPECT_EQ(sr->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(label->GetComponent<engine::TextRenderer>()->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  onOff->OnOffBtn(true);
  EXPECT_TRUE(box->enabled());
  EXPECT_EQ(sr->color, engine::Color::White());
  EXPECT_EQ(label->GetComponent<engine::TextRenderer>()->color, engine::Color::White());
}

}  // namespace
