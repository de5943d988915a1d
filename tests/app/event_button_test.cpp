// The common button through real taps: the menu dispatcher's tap kinds and picking, the popup
// gate, two-tap sequences, the press effect frame by frame, the looks, the click sound, the
// markers and their saved positions, and the title's placeholder board.
#include "app/ui/event_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/flow/control_click_pobup.h"
#include "app/flow/loading_door.h"
#include "app/services/sound_service.h"
#include "app/ui/save_position.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "scenes/app_services.h"
#include "scenes/common_objects.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;
using engine::World;
using Log = std::vector<std::string>;

// Records the bound actions it receives, in order.
class Recorder : public engine::Component {
 public:
  // The button's events name their method by string, so both are registered under the names that
  // AddButton binds. The object's name is read when the method is called, not when it is
  // registered.
  explicit Recorder(std::shared_ptr<Log> l) : log(std::move(l)) {
    RegisterMethod("Hit", [this] { log->push_back(gameObject->name + ".Hit"); });
    RegisterMethod("Off", [this] { log->push_back(gameObject->name + ".Off"); });
  }
  std::shared_ptr<Log> log;
};

// Each test gets a small scene with a camera and the tap dispatcher. Taps enter through the input
// queue and need frames to run, so nothing calls a button's click directly.
class ButtonTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Input::Install();
    // Input state outlives a single test, so a press left over from the previous one is cleared
    // here.
    Input::Reset();
    engine::SceneManager::Register("ButtonLab", [] {
      GameObject* cam = scenes::AddMainCamera();
      World::Get().CreateObject("CheckClickPobup")->AddComponent<CheckClickPobup>()->arrCameraCheck = {
          cam->GetComponent<engine::Camera>()};
    });
    engine::SceneManager::LoadScene("ButtonLab");
  }

  // The defaults describe the plainest button: it acts on release, has no press effects and reacts
  // only while no popup is open.
  struct Setup {
    TypeClick click = TypeClick::ClickUp;
    std::vector<TypeEfxWhenChoosed> efx;
    std::vector<TypePobup> allowed{TypePobup::None};
    Vector3 pos;
  };

  // A button with a 1 x 1 box whose actions log "<name>.Hit" (and "<name>.Off" before it).
  Event_Button* AddButton(const std::string& name, const Setup& s) {
    auto& w = World::Get();
    w.BeginBatch();  // the button counts its effects when it wakes
    GameObject* o = w.CreateObject(name);
    o->transform.localPosition = s.pos;
    o->AddComponent<engine::SpriteRenderer>();
    o->AddComponent<engine::BoxCollider2D>();
    // The tests reach this component and the sprite renderer through dSScript and srThis without
    // ever setting those fields. Both components therefore have to be on the object before the
    // batch ends and the button wakes.
    o->AddComponent<DataStateTouchInObj>();
    auto* rec = o->AddComponent<Recorder>(log);
    auto* b = o->AddComponent<Event_Button>();
    b->typeClick = s.click;
    b->lisEfxWhenChoosed = s.efx;
    b->arrCanTypeClick = s.allowed;
    b->myEvent = {{rec, "Hit", {}}};
    b->eventOffEfxButton = {{rec, "Off", {}}};
    w.EndBatch();
    return b;
  }

  // Turns a world point into the pixel position that the input queue takes, dropping the depth. It
  // needs the main camera, so a scene must be loaded first.
  static Vector2 Screen(Vector3 world) {
    Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  void Press(Vector3 at) {
    // A queued event is only seen when a frame runs, hence the single frame after it here and in
    // Release.
    Input::QueuePointerDown(Screen(at));
    RunFrames(1);
  }
  void Release(Vector3 at) {
    Input::QueuePointerUp(Screen(at));
    RunFrames(1);
  }
  // Held for `frames` frames, the press frame included, then released.
  void Tap(Vector3 at, int frames = 1) {
    // The press uses up the first frame and the release arrives in the frame after the last one
    // held, so the hold lasts frames x 0.02 s: 24 gives 0.48 s.
    Press(at);
    RunFrames(frames - 1);
    Release(at);
  }
  int Hits(const std::string& name) const {
    int n = 0;
    // The whole entry is compared, so a button whose name merely starts with this one is not
    // counted.
    for (const auto& e : *log) n += e == name + ".Hit";
    return n;
  }

  // Shared with the recorders, so the list stays valid for as long as any of them exists.
  std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST_F(ButtonTest, ThePopupOnTopGatesTheButton) {
  struct Case {
    const char* what;
    std::vector<TypePobup> allowed;
    std::vector<TypePobup> stack;
    bool reacts;
  };
  // The last element of a stack is the popup on top. Only that one is compared with the allowed
  // list, and an empty allowed list lets the tap through whatever is open.
  const Case cases[] = {
      {"default list, no popup", {TypePobup::None}, {}, true},
      {"default list, a popup open", {TypePobup::None}, {TypePobup::Shop}, false},
      {"empty list, a popup open", {}, {TypePobup::Shop}, true},
      {"shop list, shop on top", {TypePobup::Shop}, {TypePobup::BoardSetting, TypePobup::Shop}, true},
      {"shop list, shop under another", {TypePobup::Shop}, {TypePobup::Shop, TypePobup::BoardSetting}, false},
      {"shop list, no popup", {TypePobup::Shop}, {}, false},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Setup s;
    s.allowed = c.allowed;
    // Buttons of earlier cases stay in the scene. A spacing of 2 keeps the 1-wide boxes apart: x
    // runs from -5 to 5 over the six cases.
    s.pos = {static_cast<float>(i * 2 - 5), 0, 0};
    std::string name = "B" + std::to_string(i++);
    AddButton(name, s);
    // The stack is static and is overwritten for each case, so no real board has to be opened.
    ControlClickPobup::lisPobDisplaying = c.stack;
    Tap(s.pos);
    EXPECT_EQ(Hits(name), c.reacts ? 1 : 0);
  }
}

TEST_F(ButtonTest, TapKindsByHoldTimeAndDistance) {
  Setup up, quick, down;
  up.click = TypeClick::ClickUp;
  quick.click = TypeClick::ClickUpNowSortDisplayEfx;
  quick.pos = {2, 0, 0};
  down.click = TypeClick::ClickDown;
  down.pos = {4, 0, 0};
  AddButton("Up", up);
  AddButton("Quick", quick);
  AddButton("Down", down);

  Tap(up.pos);       // quick release
  // ClickUp has no limit on the hold, so both the quick tap and the 2 s one count.
  Tap(up.pos, 100);  // 2 s hold
  EXPECT_EQ(Hits("Up"), 2);

  // The two holds on this button, 24 and 26 frames, lie on either side of half a second.
  Tap(quick.pos, 24);  // held 0.48 s: quick
  EXPECT_EQ(Hits("Quick"), 1);
  Tap(quick.pos, 26);  // 0.52 s
  EXPECT_EQ(Hits("Quick"), 1);

  Press(down.pos);
  // ClickDown acts in the frame of the press, and the release must not add a second hit.
  EXPECT_EQ(Hits("Down"), 1);
  Release(down.pos);
  EXPECT_EQ(Hits("Down"), 1);

  // A release 0.6 units from the press dispatches nothing.
  Press(up.pos);
  Input::QueuePointerMove(Screen(up.pos + Vector3(0.3f, 0, 0)));
  RunFrames(1);
  // The release point is past the edge of Up's box at 0.5 and short of Quick's, which begins at
  // 1.5, so no other button can take it.
  Release(up.pos + Vector3(0.6f, 0, 0));
  EXPECT_EQ(Hits("Up"), 2);

  // At game speed 0 the hold does not grow: a long hold counts as quick.
  engine::Time::timeScale = 0;
  Tap(quick.pos, 100);
  EXPECT_EQ(Hits("Quick"), 2);
}

TEST_F(ButtonTest, TheReleaseGoesToTheButtonUnderThePointer) {
  Setup a, b;
  a.pos = {0, 0, 0};
  b.pos = {1, 0, 0};  // side by side
  AddButton("A", a);
  AddButton("B", b);
  // The boxes meet at x = 0.5: the press at 0.45 is on A and the release at 0.6 on B. The pointer
  // moved only 0.15, so it still counts as a tap, and it goes to whatever lies under the release.
  Press({0.45f, 0, 0});
  Release({0.6f, 0, 0});
  EXPECT_EQ(Hits("A"), 0);
  EXPECT_EQ(Hits("B"), 1);
}

TEST_F(ButtonTest, OverlappingShapesGoToTheNearestThenTheNewest) {
  Setup back, front, newer;
  back.pos = {0, 0, 0};
  front.pos = {0, 0, -1};
  AddButton("Back", back);
  AddButton("Front", front);
  Tap({0, 0, 0});
  EXPECT_EQ(Hits("Front"), 1);
  // Same depth as Front, so distance cannot decide and the button created later wins.
  newer.pos = {0, 0, -1};
  AddButton("Newer", newer);
  Tap({0, 0, 0});
  EXPECT_EQ(Hits("Newer"), 1);
  EXPECT_EQ(Hits("Back"), 0);
}

TEST_F(ButtonTest, ThreeDimensionalBoxesAnswerOnlyWhereNoFlatColliderIs) {
  auto& w = World::Get();
  auto add3d = [&](const std::string& name, Vector3 pos) {
    Event_Button* b = AddButton(name, Setup{TypeClick::ClickUp, {}, {TypePobup::None}, pos});
    // AddButton gives every button a flat box. It is removed here, and the frame run below lets
    // the removal take effect before the first tap.
    w.Destroy(b->GetComponent<engine::BoxCollider2D>());
    b->gameObject->AddComponent<engine::BoxCollider3D>();
  };
  add3d("Box3D", {0, 0, 0});
  add3d("Box3DFar", {0, 0, 5});
  RunFrames(1);
  Tap({0, 0, 0});
  EXPECT_EQ(Hits("Box3D"), 1);  // the nearest box along the ray
  EXPECT_EQ(Hits("Box3DFar"), 0);

  // Flat lies at z = 3, behind Box3D at 0, and still gets the tap: depth is compared only among
  // colliders of the same sort, and flat ones come first.
  AddButton("Flat", Setup{TypeClick::ClickUp, {}, {TypePobup::None}, {0, 0, 3}});
  Tap({0, 0, 0});
  EXPECT_EQ(Hits("Flat"), 1);
  EXPECT_EQ(Hits("Box3D"), 1);

  // An object without a button swallows the tap.
  GameObject* cover = w.CreateObject("Cover");
  cover->transform.localPosition = {0, 0, -2};
  cover->AddComponent<engine::BoxCollider2D>();
  Tap({0, 0, 0});
  EXPECT_EQ(Hits("Flat"), 1);
}

TEST_F(ButtonTest, TwoTapButtonsSelectThenConfirm) {
  // Two entries with a visible effect make a sequence of two taps: the first selects, the second
  // confirms.
  const TypeEfxWhenChoosed color{TypeDisplayEfxWhenChoosed::ChangeColor, TypeHoldEfxWhenChoosed::KeepEfxUntilOffBoard};
  Setup a, b;
  a.efx = {color, color};
  b.efx = {color, color};
  b.pos = {2, 0, 0};
  Event_Button* ba = AddButton("A", a);
  AddButton("B", b);

  Tap(a.pos);
  EXPECT_TRUE(log->empty());
  EXPECT_EQ(ba->srThis->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(ba->indexTouch, 1);
  Tap(a.pos);
  // The confirming tap runs the off events before the click event and sets the tap count back to
  // 0.
  EXPECT_EQ(*log, (Log{"A.Off", "A.Hit"}));
  EXPECT_EQ(ba->indexTouch, 0);

  // Tap A, tap B, tap A: A starts again at its first tap.
  log->clear();
  Tap(a.pos);
  Tap(b.pos);
  // Tapping B cancelled A's selection, so this is a first tap again: the count is 1 and nothing
  // has been logged by either button.
  Tap(a.pos);
  EXPECT_TRUE(log->empty());
  EXPECT_EQ(ba->indexTouch, 1);
}

TEST_F(ButtonTest, HowManyTapsCompleteASequence) {
  using D = TypeDisplayEfxWhenChoosed;
  using H = TypeHoldEfxWhenChoosed;
  struct Case {
    const char* what;
    std::vector<TypeEfxWhenChoosed> efx;
    int taps;
  };
  // A second entry whose display is None adds no tap, while three visible entries need three.
  const Case cases[] = {
      {"no entries", {}, 1},
      {"one entry", {{D::ChangeColor, H::None}}, 1},
      {"second entry None", {{D::ChangeColor, H::None}, {D::None, H::None}}, 1},
      {"three entries", {{D::ChangeColor, H::None}, {D::ChangeColor, H::None}, {D::ChangeColor, H::None}}, 3},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Setup s;
    s.efx = c.efx;
    s.pos = {static_cast<float>(i * 2 - 4), 0, 0};
    std::string name = "S" + std::to_string(i++);
    AddButton(name, s);
    // Makes all taps but the last, none of which may fire the action. For a one-tap button the
    // loop does not run at all.
    for (int t = 1; t < c.taps; ++t) Tap(s.pos);
    EXPECT_EQ(Hits(name), 0);
    Tap(s.pos);
    EXPECT_EQ(Hits(name), 1);
  }
}

TEST_F(ButtonTest, PressEffectStepsFivePercentPerFrame) {
  Setup s;
  // Acting on the press starts the effect in the very first frame, so the samples below can be
  // counted from it.
  s.click = TypeClick::ClickDown;
  s.efx = {{TypeDisplayEfxWhenChoosed::ChangeSizeScale, TypeHoldEfxWhenChoosed::AutoOff}};
  Event_Button* b = AddButton("Press", s);
  GameObject* child = World::Get().CreateObject("Keep", b->gameObject);
  // This child is taken out from under the button while it shrinks and put back when the effect
  // ends, so it never takes on the smaller scale.
  b->traChildNotScale = child;

  Input::QueuePointerDown(Screen(s.pos));
  std::vector<float> seen;
  for (int i = 0; i < 10; ++i) {
    RunFrames(1);
    seen.push_back(b->transform().localScale.x);
    if (i == 0) {
      EXPECT_NE(child->transform.Parent(), b->gameObject);  // keeps its size meanwhile
    }
  }
  // Four steps of 0.05 go from 1 down to 0.8, one frame rests there, and four steps lead back to
  // 1. The tenth sample shows that it stays at 1.
  const std::vector<float> want{0.95f, 0.9f, 0.85f, 0.8f, 0.8f, 0.85f, 0.9f, 0.95f, 1.f, 1.f};
  ASSERT_EQ(seen.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(seen[i], want[i], 1e-4) << "frame " << i;
  EXPECT_EQ(child->transform.Parent(), b->gameObject);

  // Kept look: shrinks and stays until the board that it opened closes.
  b->lisEfxWhenChoosed[0].typeHold = TypeHoldEfxWhenChoosed::KeepEfxUntilOffBoard;
  Release(s.pos);
  Press(s.pos);
  // Ten frames are longer than the whole automatic cycle above, so a scale of 0.8 now means that
  // the look is being kept.
  RunFrames(10);
  EXPECT_FLOAT_EQ(b->transform().localScale.x, 0.8f);
  b->OffEfxThis();
  // Three frames are enough for the way back, though steps of 0.05 would need four.
  RunFrames(3);
  EXPECT_FLOAT_EQ(b->transform().localScale.x, 1.f);
}

TEST_F(ButtonTest, LooksOfSelectionDimmingAndFullOn) {
  using D = TypeDisplayEfxWhenChoosed;
  Setup s;
  s.efx = {{D::ChangeSprite, TypeHoldEfxWhenChoosed::AutoOff}};
  Event_Button* b = AddButton("Look", s);
  b->dSScript->spr1_1 = "rest";
  b->dSScript->spr1_2 = "picked";
  GameObject* label = World::Get().CreateObject("Label", b->gameObject);
  b->texThis = label->AddComponent<engine::TextRenderer>();
  Press(s.pos);
  Release(s.pos);
  EXPECT_EQ(b->srThis->sprite, "picked");
  // Ten frames of 0.02 s make up the 0.2 s, so the picked sprite is still there after nine and
  // gone after one more.
  RunFrames(9);  // 0.2 s of real time after the tap
  EXPECT_EQ(b->srThis->sprite, "picked");
  RunFrames(1);
  EXPECT_EQ(b->srThis->sprite, "rest");

  b->OffEfxThis();
  EXPECT_FLOAT_EQ(b->texThis->color.a, 0.3f);
  b->ForceOnButtonEffect();
  EXPECT_FLOAT_EQ(b->texThis->color.a, 1.f);

  // Without entries only the label and the child sprite dim.
  Setup bare;
  bare.pos = {3, 0, 0};
  Event_Button* plain = AddButton("Plain", bare);
  // The button's own sprite is given a grey of its own first, to show that switching off leaves
  // that colour untouched when there are no entries.
  plain->srThis->color = {0.5f, 0.5f, 0.5f, 1};
  plain->srChild = World::Get().CreateObject("Child", plain->gameObject)->AddComponent<engine::SpriteRenderer>();
  plain->OffEfxThis();
  EXPECT_FLOAT_EQ(plain->srChild->color.a, 0.3f);
  EXPECT_EQ(plain->srThis->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(ButtonTest, ClickSoundIsTheButtonsOwnElseTheScenesDefault) {
  scenes::AddSoundService();
  auto make = [](const std::string& name) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = name;
    // A clip of one second is still playing when it is checked, as a tap takes only two frames.
    c->length = 1;
    return c;
  };
  auto playing = [](const std::shared_ptr<engine::AudioClip>& clip) {
    // Clips are compared by pointer, so two clips with the same name would not be confused.
    for (auto* src : World::Get().FindObjectsOfType<engine::AudioSource>())
      if (src->clip == clip && src->isPlaying()) return true;
    return false;
  };
  auto* holder = World::Get().CreateObject("GetAudioClip")->AddComponent<GetAudioClip>();
  holder->click = make("click");
  Setup s;
  Event_Button* own = AddButton("Own", s);
  own->clipClick = make("own");
  s.pos = {2, 0, 0};
  AddButton("Default", s);
  s.pos = {4, 0, 0};
  Event_Button* mute = AddButton("Mute", s);
  mute->isOnSound = false;

  Tap({0, 0, 0});
  EXPECT_TRUE(playing(own->clipClick));
  EXPECT_FALSE(playing(holder->click));
  Tap({2, 0, 0});
  EXPECT_TRUE(playing(holder->click));
  // The default click from the tap before would still be sounding and look like a click of the
  // muted button.
  Sub_Sound::StopAllSoundSingleStatic();
  Tap({4, 0, 0});
  EXPECT_FALSE(playing(holder->click));
}

TEST_F(ButtonTest, MarkersMoveOntoTheButtonAndRememberTheirPlace) {
  using D = TypeDisplayEfxWhenChoosed;
  GameObject* marker = World::Get().CreateObject("Marker-1", nullptr, false);
  // The depth of 0.5 differs from the button's 0 on purpose: the marker takes over x and y from
  // the button but keeps its own z, giving (2, 1, 0.5).
  marker->transform.localPosition = {-3, -3, 0.5f};
  auto* keep = marker->AddComponent<SavePos>();
  (void)keep;
  Setup s;
  s.efx = {{D::ChangePosObjSave, TypeHoldEfxWhenChoosed::None}};
  s.pos = {2, 1, 0};
  Event_Button* b = AddButton("Slot", s);
  b->dSScript->obj1 = marker;
  Tap(s.pos);
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_EQ(marker->transform.Parent(), b->gameObject);
  EXPECT_EQ(marker->transform.Position(), (Vector3{2, 1, 0.5f}));
  // The storage keys are made of the axis, a fixed middle part and the object's name, so two
  // objects of the same name share one saved place.
  EXPECT_FLOAT_EQ(engine::Storage::GetFloat("XThisSaveMarker-1"), 2.f);
  EXPECT_FLOAT_EQ(engine::Storage::GetFloat("YThisSaveMarker-1"), 1.f);
  EXPECT_FLOAT_EQ(engine::Storage::GetFloat("ZThisSaveMarker-1"), 0.5f);
}

class SavePosTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::SceneManager::Register("Empty", [] {});
    engine::SceneManager::LoadScene("Empty");
  }
  void TearDown() override {
    // The screen size is static and would carry over into later tests, so 16:9 is put back.
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    GameFixture::TearDown();
  }
  static GameObject* Remembered(const std::string& name, Vector3 pos, bool once = true) {
    GameObject* o = World::Get().CreateObject(name);
    o->transform.localPosition = pos;
    // The flag is set before the frame in which the component starts, since it decides what that
    // start does.
    o->AddComponent<SavePos>()->isOneFixPos = once;
    engine::World::Get().RunFrames(1);  // starts
    return o;
  }
};

TEST_F(SavePosTest, FirstStartCorrectsForTheAspectThenTheSavedPlaceWins) {
  engine::Screen::width = 1024;  // 4:3
  engine::Screen::height = 768;
  GameObject* o = Remembered("Pin", {4, 1, 0});
  // The correction scales x by the ratio of the aspects: 4:3 over 16:9 is 0.75, and 4 x 0.75 = 3.
  EXPECT_FLOAT_EQ(o->transform.Position().x, 3.f);
  EXPECT_EQ(Int("iuwerm98Pin", -1), 10);
  // The first start stores only the flag that the correction was done. A position is written when
  // SavePosThis is called.
  EXPECT_FALSE(engine::Storage::HasKey("XThisSavePin"));

  // Flag stored, nothing saved: stays where the scene put it, no correction.
  EXPECT_EQ(Remembered("Pin", {4, 1, 0})->transform.Position(), (Vector3{4, 1, 0}));

  o->GetComponent<SavePos>()->SavePosThis();  // at (3, 1, 0)
  o->transform.localPosition = {2, 1, 0};
  // The second save overwrites the first, so x = 2 is what the next run has to find.
  o->GetComponent<SavePos>()->SavePosThis();
  Restart();
  engine::SceneManager::Register("Empty", [] {});
  engine::SceneManager::LoadScene("Empty");
  // The scene puts the object at (-5, -5), and the saved place replaces that without another
  // correction.
  EXPECT_EQ(Remembered("Pin", {-5, -5, 0})->transform.Position(), (Vector3{2, 1, 0}));
}

TEST_F(SavePosTest, WithoutOneFixEveryStartCorrectsAndSavedKeysAreIgnored) {
  engine::Screen::width = 1024;
  engine::Screen::height = 768;
  // The saved x of 9 and the flag are planted by hand. If the component looked at either, the
  // object would not end up at 3.
  engine::Storage::SetFloat("XThisSaveFree", 9);
  engine::Storage::SetInt("iuwerm98Free", 10);
  EXPECT_FLOAT_EQ(Remembered("Free", {4, 0, 0}, false)->transform.Position().x, 3.f);
  EXPECT_FLOAT_EQ(Remembered("Free", {4, 0, 0}, false)->transform.Position().x, 3.f);
  engine::Screen::width = 1280;  // 16:9: unchanged
  engine::Screen::height = 720;
  EXPECT_FLOAT_EQ(Remembered("Free", {4, 0, 0}, false)->transform.Position().x, 4.f);
}

class TitleBoardTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Input::Install();
    Input::Reset();
  }
  // Presses and releases at the object's centre, one frame each. The object has to exist, as the
  // result of Find is used unchecked.
  static void TapObject(const std::string& name) {
    Vector3 s = engine::Camera::main()->WorldToScreenPoint(Find(name)->transform.Position());
    Input::QueuePointerDown({s.x, s.y});
    World::Get().RunFrames(1);
    Input::QueuePointerUp({s.x, s.y});
    World::Get().RunFrames(1);
  }
};

TEST_F(TitleBoardTest, PlaceholderButtonOpensAndClosesABoardOnThePopupStack) {
  engine::Storage::SetInt("FirstInstallApp", 1);
  StartApp();
  // The title can be used only once the loading door is open. Zero frames is accepted because it
  // may be open already.
  ASSERT_GE(RunUntil([] { return Sub_DoorLoading::IsOpenFinish(); }, 200), 0);
  GameObject* board = Find("BoardPlaceholder");
  EXPECT_FALSE(board->activeSelf());

  TapObject("BtnPlaceholderBoard");
  EXPECT_TRUE(board->activeSelf());
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardSetting);

  TapObject("BtnPlaceholderBoard");  // covered by the board now
  // The second tap lands where the button still is. A stack of one shows that it did not get
  // through to push the board again.
  EXPECT_EQ(ControlClickPobup::lisPobDisplaying.size(), 1u);

  TapObject("BtnCloseBoard");
  EXPECT_FALSE(board->activeSelf());
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
  // Closing took the board off the popup stack, so the button is free to react again.
  TapObject("BtnPlaceholderBoard");
  EXPECT_TRUE(board->activeSelf());
}

TEST_F(TitleBoardTest, TheDarkOverlaySwallowsTapsWhileItIsDark) {
  engine::Storage::SetInt("FirstInstallApp", 1);
  StartApp();
  ASSERT_GE(RunUntil([] { return Sub_DoorLoading::IsOpenFinish(); }, 200), 0);
  DarkNight::instan->Dark(false, nullptr);
  RunFrames(20);
  TapObject("BtnPlaceholderBoard");
  EXPECT_FALSE(Find("BoardPlaceholder")->activeSelf());
  DarkNight::instan->Night();
  RunFrames(20);
  // The same tap on the same button works once the overlay is lifted, so it was the darkness that
  // held back the first one.
  TapObject("BtnPlaceholderBoard");
  EXPECT_TRUE(Find("BoardPlaceholder")->activeSelf());
}

}  // namespace
