// Texture scrollers and renderer helpers, the animation-event hooks reached by method name, and
// the timed removals, stepped frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "app/motion/anim_event_hooks.h"
#include "app/motion/texture_scroll.h"
#include "app/ui/render_material.h"
#include "data/data_map_exp_star.h"
#include "data/data_money_game.h"
#include "engine/animation.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/world.h"
#include "rewards/gift_video_win.h"
#include "tests/support/game_fixture.h"
#include "text/text_in_obj.h"

using engine::GameObject;
using engine::Time;
using engine::Vector2;
using engine::Vector3;
using engine::World;

namespace {

class RendererHelpersTest : public GameFixture {};

TEST_F(RendererHelpersTest, ScrollersFollowTheirClocks) {
  GameObject* bg = World::Get().CreateObject("bg");
  bg->transform.localScale = {3, 2, 1};
  auto* sr = bg->AddComponent<engine::SpriteRenderer>();
  auto* uv = bg->AddComponent<UpdateOffset>();
  uv->m_renderer = sr;
  uv->UVTime = 0.5f;
  auto* run = bg->AddComponent<RunBg>();
  auto* other = World::Get().CreateObject("strip")->AddComponent<engine::SpriteRenderer>();
  // The scroller works on whichever renderer it is given, here one on another object, so the two
  // offsets can be checked apart.
  run->renderThis = other;
  run->speedRun = 0.01f;
  run->direcRun = {0, 1};
  // 50 frames are 1 s. The first scroller moves by time, 0.5 x 1 s, and the second by frame, 50 x
  // 0.01, so both reach 0.5.
  RunFrames(50);
  EXPECT_EQ(sr->textureScale, Vector2(3, 2));
  EXPECT_NEAR(sr->textureOffset.x, 0.5f, 1e-4f);
  EXPECT_NEAR(other->textureOffset.y, 0.5f, 1e-4f);
  Time::timeScale = 0;  // game time stops the first, not the per-frame one
  RunFrames(50);
  EXPECT_NEAR(sr->textureOffset.x, 0.5f, 1e-4f);
  // The per-frame scroller has run 50 more frames during the pause, adding another 0.5.
  EXPECT_NEAR(other->textureOffset.y, 1.0f, 1e-4f);
}

TEST_F(RendererHelpersTest, AutoSlideJumpsHalfATextureAndStartsOverWhenShown) {
  engine::Random::Seed(3);
  World::Get().BeginBatch();
  GameObject* o = World::Get().CreateObject("sky");
  auto* sr = o->AddComponent<engine::SpriteRenderer>();
  sr->textureOffset = {0.3f, 0.7f};
  o->AddComponent<TextureAutoSlide>();
  World::Get().EndBatch();
  // The offset set above is already cleared when the batch closes, before any frame has run.
  EXPECT_EQ(sr->textureOffset, Vector2(0, 0));
  Time::timeScale = 0;  // real time: pausing changes nothing
  RunFrames(1);
  RunFrames(4);  // speed 5: a jump of 0.5 takes 0.1 s
  // 5 x 0.02 = 0.1 a frame, so five frames cover the half texture. The direction is drawn at
  // random, hence the absolute value.
  EXPECT_NEAR(std::fabs(sr->textureOffset.y), 0.5f, 1e-5f);
  RunFrames(2);
  float first = sr->textureOffset.y;
  // The exact comparison is meant: small errors of the steps must not pile up from jump to jump.
  EXPECT_EQ(std::fabs(first), 0.5f);  // lands exactly on the half
  RunFrames(150);                     // resting 4 s
  EXPECT_EQ(sr->textureOffset.y, first);
  // The rest takes 200 frames and the jump 5 more. With the frames above, about 210 have passed,
  // so the second jump is over and the next rest has begun.
  RunFrames(60);
  float second = sr->textureOffset.y;
  EXPECT_EQ(std::fabs(second - first), 0.5f);
  o->SetActive(false);
  o->SetActive(true);
  // No frame is run here, so the reset belongs to the activation itself.
  EXPECT_EQ(sr->textureOffset, Vector2(0, 0));
}

TEST_F(RendererHelpersTest, RoadLineTakesAPointAfterEachUnitOfLength) {
  GameObject* o = World::Get().CreateObject("road");
  auto* line = o->AddComponent<engine::LineRenderer>();
  auto* road = o->AddComponent<LineRoad>();
  road->Setup({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
  // Length is summed from the last point taken, and a point is taken once the sum exceeds 1; being
  // equal to 1 is not enough. At x 1 the sum is 1, at x 2 it is 2, so x 2 is taken and the sum
  // starts over. The last point, x 5, is left out for the same reason.
  EXPECT_EQ(line->points, (std::vector<Vector3>{{0, 0}, {2, 0}, {4, 0}}));
  road->Setup({{7, 7}});
  // A single point is kept as it is, and the points of the earlier road are gone.
  EXPECT_EQ(line->points, (std::vector<Vector3>{{7, 7}}));
  Time::timeScale = 0;
  // 50 frames make the one second; the extra frame adds nothing to the offset.
  RunFrames(51);
  EXPECT_NEAR(line->textureOffset.x, 1, 1e-4f);  // one width per second of real time
}

TEST_F(RendererHelpersTest, SpritesByIndexAndSortingOrders) {
  World::Get().BeginBatch();
  GameObject* star = World::Get().CreateObject("star");
  auto* sr = star->AddComponent<engine::SpriteRenderer>();
  auto* pick = star->AddComponent<SpriteRendererBackground>();
  pick->sprites = {"starOff", "starOn"};
  auto* group = star->AddComponent<SortingOrderGroup>();
  group->orderLayer = 7;
  GameObject* label = World::Get().CreateObject("label");
  auto* text = label->AddComponent<engine::TextRenderer>();
  label->AddComponent<LayerTextMesh>()->SortLayer = 12;
  World::Get().EndBatch();
  pick->SetIndex(1);
  EXPECT_EQ(sr->sprite, "starOn");
  // Both components pass their order on to the renderer only after start-up, so a frame is needed
  // before looking.
  RunFrames(1);
  EXPECT_EQ(sr->sortingOrder, 7);
  EXPECT_EQ(text->sortingOrder, 12);
  // Later changes through the setter reach the renderer at once, with no frame in between.
  group->OrderLayer(3);
  EXPECT_EQ(sr->sortingOrder, 3);
  EXPECT_EQ(group->OrderLayer(), 3);
  SortingOrderGroup::SetLayer(World::Get().CreateObject("empty"), 5);  // no renderer: nothing
}

TEST_F(RendererHelpersTest, MaskMaterialsReachTheWholeTree) {
  GameObject* root = World::Get().CreateObject("card");
  auto* rootSr = root->AddComponent<engine::SpriteRenderer>();
  // Three levels with different renderers show that the walk goes below direct children and sorts
  // each renderer by its kind.
  GameObject* child = World::Get().CreateObject("name", root);
  auto* rich = child->AddComponent<engine::TextRenderer>();
  rich->kind = engine::TextKind::Rich;
  GameObject* grandchild = World::Get().CreateObject("icon", child);
  auto* iconSr = grandchild->AddComponent<engine::SpriteRenderer>();
  auto* mask = root->AddComponent<MaskObject>();
  mask->SetMask();  // both materials unset: only walks
  // With nothing to assign, no material component may be added to the objects either.
  EXPECT_EQ(root->GetComponent<RendererMaterial>(), nullptr);
  mask->materialSprite = "SpriteMasked";
  mask->materialMask = "TextMasked";
  mask->SetMask();
  EXPECT_EQ(RendererMaterial::MaterialOf(*rootSr), "SpriteMasked");
  EXPECT_EQ(RendererMaterial::MaterialOf(*iconSr), "SpriteMasked");
  // Sprites are also limited to the inside of the mask, while rich text takes the mask through its
  // font material.
  EXPECT_TRUE(RendererMaterial::Of(*iconSr).visibleInsideMask);
  EXPECT_EQ(RendererMaterial::Of(*rich).fontMaterial, "TextMasked");
}

TEST_F(RendererHelpersTest, AnimationEventsSwitchThingsOffByName) {
  GameObject* grand = World::Get().CreateObject("board");
  GameObject* parent = World::Get().CreateObject("panel", grand);
  World::Get().BeginBatch();
  GameObject* o = World::Get().CreateObject("anim", parent);
  auto* box = o->AddComponent<engine::BoxCollider2D>();
  auto* off = o->AddComponent<KeyOffObjFromAnimation>();
  off->typeOff = KeyOffObjFromAnimation::TypeOff::offColliderThis;
  World::Get().EndBatch();
  // The component found the collider on its own object at start-up; nothing here assigned it.
  EXPECT_EQ(off->colliThis.Get(), box);
  EXPECT_TRUE(o->SendMessage("OffThis"));
  EXPECT_FALSE(box->enabled());
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_TRUE(box->enabled());  // switched on again at every enable

  off->typeOff = KeyOffObjFromAnimation::TypeOff::offAnimatorThis;
  o->SendMessage("OffThis");  // no animator: nothing, also the second time
  o->SendMessage("OffThis");
  // The flag records that the search was made, not that it succeeded, so a missing animator is
  // looked for only once.
  EXPECT_TRUE(off->isGetAniThis);
  EXPECT_TRUE(o->activeSelf());

  off->typeOff = KeyOffObjFromAnimation::TypeOff::offParentParentThis;
  o->SendMessage("OffThis");
  EXPECT_FALSE(grand->activeSelf());
  // Only the grandparent's own flag changes. The panel between is hidden along with it but still
  // counts as active itself.
  EXPECT_TRUE(parent->activeSelf());

  auto* relay = World::Get().CreateObject("relay")->AddComponent<KeyFromAnimation>();
  auto* target = World::Get().CreateObject("target")->AddComponent<KeyOffObjFromAnimation>();
  relay->myEvent2.push_back(BoundAction{target, "OffThis", {}});
  // Each animation method runs its own list. Only myEvent2 has an entry, so KeyAction must leave
  // the target alone.
  relay->gameObject->SendMessage("KeyAction");  // empty list
  EXPECT_TRUE(target->gameObject->activeSelf());
  relay->gameObject->SendMessage("KeyAction2");
  EXPECT_FALSE(target->gameObject->activeSelf());
}

TEST_F(RendererHelpersTest, TimedRemovalReArmsOnEveryActivation) {
  World::Get().BeginBatch();
  GameObject* o = World::Get().CreateObject("pooled");
  auto* td = o->AddComponent<TimeDestroy>();
  td->stypeDes = StypeDes::SetActive;
  td->timeDesTroy = 2;
  World::Get().EndBatch();
  // 2 s are 100 frames, counted from the frame that schedules the removal, so it falls in frame
  // 101.
  RunFrames(100);  // scheduled in the first frame, due 2 s later
  EXPECT_TRUE(o->activeSelf());
  RunFrames(1);
  EXPECT_FALSE(o->activeSelf());
  // Only the object is switched off. The component stays enabled and can therefore arm itself
  // again on the next activation.
  EXPECT_TRUE(td->enabled());
  // Time spent switched off does not count: the full 2 s run again from the activation below.
  RunFrames(30);
  o->SetActive(true);
  RunFrames(100);
  EXPECT_TRUE(o->activeSelf());
  RunFrames(1);
  EXPECT_FALSE(o->activeSelf());

  auto* once = World::Get().CreateObject("once")->AddComponent<TimeDestroy>();
  once->timeDesTroy = 0.5f;
  engine::Ref<GameObject> ref = once->gameObject;
  // 0.5 s are 25 frames, plus one for the scheduling and one to spare. By default the object is
  // destroyed, so the reference goes empty.
  RunFrames(27);
  EXPECT_FALSE(ref);
}

TEST_F(RendererHelpersTest, ParticlesStopLifeTimeAfterTheLastEnable) {
  World::Get().BeginBatch();
  GameObject* o = World::Get().CreateObject("smoke");
  auto* ps = o->AddComponent<engine::ParticleSystem>();
  ps->loop = true;
  auto* autoOff = o->AddComponent<AutoOffParticles>();
  autoOff->particle = ps;
  World::Get().EndBatch();
  RunFrames(250);  // 5 s
  o->SetActive(false);
  o->SetActive(true);
  ps->Play();
  // The stop set by the first enable would have fallen 250 frames into this run. Particles still
  // playing at the end of it show that the second enable replaced that one.
  RunFrames(499);  // 10 s after the first enable, 9.98 after the second
  EXPECT_TRUE(ps->isPlaying());
  // Two more frames carry the time since the second enable past 10 s.
  RunFrames(2);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(RendererHelpersTest, TheVideoGiftOpensAndGrantsAtTheEndOfItsAnimation) {
  World::Get().BeginBatch();
  GameObject* board = World::Get().CreateObject("giftVideo");
  auto* gift = board->AddComponent<GiftVideoWin>();
  GameObject* ani = World::Get().CreateObject("aniGift", board);
  GameObject* quarnBox = World::Get().CreateObject("quarnBox", board);
  quarnBox->SetActive(false);
  GameObject* quarnText = World::Get().CreateObject("texQuarn", quarnBox);
  quarnText->AddComponent<engine::TextRenderer>();
  auto* texQuarn = quarnText->AddComponent<TextInObj>();
  gift->animator = ani;
  gift->texQuarn = texQuarn;
  gift->quarn = 40;
  gift->exp = 15;
  auto* relay = ani->AddComponent<ActionFromAnimation>();
  // The animation sends its events to its own object, so the relay sits there and passes them on
  // to the gift on the board above.
  relay->giftVideoWin = gift;
  World::Get().EndBatch();
  // Balances are read first and only the differences checked, so the test does not depend on what
  // the save starts with.
  int quarn = Data_MoneyGame::GetQuarn();
  int exp = Data_MapExpStar::GetExp();
  ani->SendMessage("WhenAppear");  // no sound service in this scene: nothing
  // This one event does everything: it hides the animation, shows the box, fills in the text and
  // pays out. The text object was inactive until then, so writing to it must not require an
  // earlier frame.
  ani->SendMessage("WhenFinishAnimation");
  EXPECT_FALSE(ani->activeSelf());
  EXPECT_TRUE(quarnBox->activeSelf());
  EXPECT_EQ(texQuarn->GetTex(), "40");
  EXPECT_EQ(Data_MoneyGame::GetQuarn(), quarn + 40);
  EXPECT_EQ(Data_MapExpStar::GetExp(), exp + 15);
}

}  // namespace
