// Pointer, touch and key input and sound sources, driven through the headless frame loop.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/world.h"

using namespace engine;

namespace {

// Tests queue events as the platform would, run a frame, then read the state a component would see
// in that frame. Queued pointer, touch and key events show up once a frame has run, and a press
// and its release are spread over two frames so that a quick tap is not lost.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    Input::Install();
    // Input is static and shared by the tests, so it is cleared before and after each one.
    Input::Reset();
  }
  void TearDown() override {
    Input::Reset();
    World::Get().Reset();
  }
  static void Frame() { World::Get().Frame(); }

  // down and up are true for the one frame of the change; held is true from the press frame until
  // the frame before the release.
  struct PointerFrame {
    bool down, held, up;
  };
  static PointerFrame Pointer() {
    return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
  }
  static void ExpectPointer(bool down, bool held, bool up, const char* when) {
    PointerFrame p = Pointer();
    EXPECT_EQ(p.down, down) << when;
    EXPECT_EQ(p.held, held) << when;
    EXPECT_EQ(p.up, up) << when;
  }
};

TEST_F(InputTest, TapQueuedBetweenTwoFramesIsPressedThenReleased) {
  // Both events wait when the frame starts. The press is taken and the release left for the next
  // frame; taken together, the button would be up again before anyone could see it down.
  Input::QueuePointerDown({200, 300});
  Input::QueuePointerUp({200, 300});
  Frame();
  ExpectPointer(true, true, false, "frame of the press");
  EXPECT_EQ(Input::mousePosition(), Vector3(200, 300, 0));
  Frame();
  ExpectPointer(false, false, true, "frame of the release");
  Frame();
  ExpectPointer(false, false, false, "after the tap");
}

TEST_F(InputTest, TwoTapsQueuedTogetherTakeFourFramesAndKeepTheirPoints) {
  Input::QueuePointerDown({10, 10});
  Input::QueuePointerUp({10, 10});
  Input::QueuePointerDown({50, 60});
  Input::QueuePointerUp({50, 60});
  const std::vector<PointerFrame> expected = {
      {true, true, false}, {false, false, true}, {true, true, false}, {false, false, true}};
  // A point travels with its event: during the first release the pointer is still at (10, 10),
  // although the second press is already queued.
  const std::vector<Vector3> points = {{10, 10}, {10, 10}, {50, 60}, {50, 60}};
  for (size_t i = 0; i < expected.size(); ++i) {
    Frame();
    PointerFrame p = Pointer();
    EXPECT_EQ(p.down, expected[i].down) << "frame " << i;
    EXPECT_EQ(p.up, expected[i].up) << "frame " << i;
    EXPECT_EQ(Input::mousePosition(), points[i]) << "frame " << i;
  }
}

TEST_F(InputTest, HeldPointerStaysHeldUntilReleased) {
  Input::QueuePointerDown({100, 100});
  Frame();
  // No event arrives in these frames; held simply persists, while down has already gone back to
  // false.
  for (int i = 0; i < 5; ++i) {
    Frame();
    ExpectPointer(false, true, false, "while held");
  }
  Input::QueuePointerUp({100, 100});
  Frame();
  ExpectPointer(false, false, true, "release");
}

TEST_F(InputTest, MouseAxesAreThisFramesMovementScaled) {
  // Gives the pointer a known place to start from, so the press that follows really is at another
  // point.
  Input::QueuePointerMove({100, 100});
  Frame();
  // A press at another point is a jump, not a movement.
  Input::QueuePointerDown({400, 400});
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 0);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), 0);

  // Two moves in one frame add up, measured from the press at (400, 400): 450 - 400 is 50 and 380
  // - 400 is -20.
  Input::QueuePointerMove({430, 390});
  Input::QueuePointerMove({450, 380});
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 50 * Input::kMouseAxisScale);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), -20 * Input::kMouseAxisScale);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0);

  // The axes describe one frame and fall back to 0 without a move, while the position stays where
  // it was.
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 0) << "no movement in this frame";
  EXPECT_EQ(Input::mousePosition(), Vector3(450, 380, 0));
}

TEST_F(InputTest, KeysGoDownAreHeldAndGoUpOneChangeAFrame) {
  struct KeyFrame {
    bool down, held, up;
  };
  // The back key and Escape are the same key here, so the two sets of calls can be mixed.
  auto escape = [] { return KeyFrame{Input::BackKeyDown(), Input::GetKey(SDLK_ESCAPE), Input::BackKeyUp()}; };
  auto expect = [&](KeyFrame want, const char* when) {
    KeyFrame k = escape();
    EXPECT_EQ(k.down, want.down) << when;
    EXPECT_EQ(k.held, want.held) << when;
    EXPECT_EQ(k.up, want.up) << when;
  };
  // A second change of the same key waits for the next frame and holds back whatever is queued
  // behind it. So Escape goes down, up, down, up over four frames. Backspace, last in the queue,
  // goes down in the fourth, since different keys may change in the same frame.
  Input::QueueBackKey();
  Input::QueueBackKey();
  Input::QueueKeyPress(SDLK_BACKSPACE);
  Frame();
  expect({true, true, false}, "first press");
  EXPECT_TRUE(Input::GetKeyDown(SDLK_ESCAPE));
  EXPECT_FALSE(Input::GetKeyDown(SDLK_BACKSPACE)) << "keys after the waiting release wait too";
  Frame();
  expect({false, false, true}, "first release");
  Frame();
  expect({true, true, false}, "second press");
  Frame();
  expect({false, false, true}, "second release");
  EXPECT_TRUE(Input::GetKeyDown(SDLK_BACKSPACE));
  Frame();
  expect({false, false, false}, "after");
  EXPECT_TRUE(Input::GetKeyUp(SDLK_BACKSPACE));

  // A release that never came: the next press still counts, and a stray release is ignored.
  Input::QueueKeyDown(SDLK_a);
  Frame();
  // Still down from before, yet this counts as a new press; otherwise a lost release would leave
  // the key dead.
  Input::QueueKeyDown(SDLK_a);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(SDLK_a));
  EXPECT_TRUE(Input::GetKey(SDLK_a));
  Input::QueueKeyUp(SDLK_a);
  // The first release is reported once. This one finds the key already up, so the following frame
  // shows no second release.
  Input::QueueKeyUp(SDLK_a);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(SDLK_a));
  Frame();
  EXPECT_FALSE(Input::GetKeyUp(SDLK_a));
  EXPECT_FALSE(Input::GetKey(SDLK_a));
}

TEST_F(InputTest, TwoFingersBeginMoveAndEnd) {
  // Each call gives the full set of fingers on the screen. A new id begins a touch, and an id
  // missing from the next set has been lifted.
  Input::QueueTouches({{0, {100, 100}}, {1, {300, 100}}});
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(300, 100));
  EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the first finger is the pointer";
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 100, 0));

  // Pinch out: the second finger moves away, the first stays.
  Input::QueueTouches({{0, {100, 100}}, {1, {350, 120}}});
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Touch second = Input::GetTouch(1);
  EXPECT_EQ(second.fingerId, 1);
  EXPECT_EQ(second.phase, TouchPhase::Moved);
  // Movement since the previous frame: (350, 120) minus (300, 100).
  EXPECT_EQ(second.deltaPosition, Vector2(50, 20));
  EXPECT_TRUE(Input::GetMouseButton(0));

  // The pointer finger lifts: the pointer is released although a finger stays down.
  Input::QueueTouches({{1, {350, 120}}});
  Frame();
  // A lifted finger stays in the list for one more frame as Ended, so the count is still 2.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  // With the first finger gone the second moves up to index 0. Follow a finger by its fingerId,
  // not by its index.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  // The remaining finger does not take over as pointer.
  EXPECT_FALSE(Input::GetMouseButton(0));

  Input::QueueTouches({});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  // Began is also what a default touch says, so check touchCount before trusting a phase.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began) << "out of range gives a default touch";
}

TEST_F(InputTest, QuickFingerTapBeginsInOneFrameAndEndsInTheNext) {
  // The same spreading as for the pointer: both events are queued before one frame, yet each gets
  // its own.
  Input::QueueFingerDown(0, {640, 360});
  Input::QueueFingerUp(0, {640, 360});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TextIsGatheredOnlyWhileTextInputIsOn) {
  // Dropped at once, not kept for when text input starts.
  Input::QueueText("lost");
  Input::StartTextInput();
  Input::QueueText("Xin ");
  Input::QueueText("chào");
  // Pieces are joined in order, and taking them empties the store. No frame runs in this test:
  // text does not wait for one.
  EXPECT_EQ(Input::TakeTextInput(), "Xin chào");
  EXPECT_EQ(Input::TakeTextInput(), "");
  Input::StopTextInput();
  Input::QueueText("after");
  EXPECT_EQ(Input::TakeTextInput(), "");
}

// ---- Audio ----

namespace fs = std::filesystem;

// A short silent 16-bit mono WAV, so the mixer has a real sound to play.
void WriteSilentWav(const fs::path& path, float seconds) {
  // Half a second gives 11025 samples, so 22050 bytes at two bytes each.
  const std::uint32_t rate = 22050, samples = static_cast<std::uint32_t>(static_cast<float>(rate) * seconds);
  const std::uint32_t dataBytes = samples * 2;
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  // RIFF counts the bytes after this field: 36 of header plus the data, 22086 for half a second.
  u32(36 + dataBytes);
  f.write("WAVEfmt ", 8);
  // The format block is 16 bytes: PCM, one channel, sample rate, bytes per second, bytes per
  // sample frame and bits per sample. The values have to agree with each other, or a decoder may
  // reject the file or play it at the wrong speed.
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(dataBytes);
  std::vector<char> zeros(dataBytes, 0);
  f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

// None leaves the mixer unopened; sources must then keep the same timing from the clip lengths
// alone.
enum class Device { None, Dummy };

// Every case runs twice: with no audio device at all, and with the mixer open on the dummy driver.
class AudioTest : public ::testing::TestWithParam<Device> {
 protected:
  void SetUp() override {
    World::Get().Reset();
    // mkdtemp writes the unique name into this array, so it cannot be a string literal.
    char tmpl[] = "/tmp/audio-test-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root = tmpl;
    fs::create_directories(root / "Audio");
    // Three clips are listed but just Shot gets a sound file, so Music and Click test clips known
    // by length alone.
    std::ofstream(root / "Audio" / "clips.json") << R"({"Shot": 0.5, "Music": 3, "Click": 0.1})";
    WriteSilentWav(root / "Audio" / "Shot.wav", 0.5f);
    Assets::SetRoot(root.string());
    // Clips are kept by name, so those loaded under an earlier root have to go.
    AudioClips::Clear();
    if (GetParam() == Device::Dummy) {
      // SDL reads this when audio is opened, so it is set before Init.
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      if (!Audio::Init()) GTEST_SKIP() << "no dummy audio driver here";
    }
  }
  void TearDown() override {
    // Users go before what they use: sources with the world, then clips, then the device. Shutdown
    // also runs in the case without a device, where Init was not called.
    World::Get().Reset();
    AudioClips::Clear();
    Audio::Shutdown();
    Assets::SetRoot(GAME_SOURCE_ASSETS);
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  // The world owns the object and its source; tests use the pointer until the next reset.
  AudioSource* NewSource(const std::string& clipName) {
    auto* o = World::Get().CreateObject("Speaker");
    auto* s = o->AddComponent<AudioSource>();
    s->clip = AudioClips::Get(clipName);
    return s;
  }
  static void Frames(int n) { World::Get().RunFrames(n); }
  fs::path root;
};

TEST_P(AudioTest, ClipLengthsComeFromTheClipList) {
  auto shot = AudioClips::Get("Shot");
  auto music = AudioClips::Get("Music");
  ASSERT_TRUE(shot && music);
  EXPECT_FLOAT_EQ(shot->length, 0.5f);
  EXPECT_FLOAT_EQ(music->length, 3.f) << "listed clip without a file keeps its length";
  EXPECT_EQ(music->chunk, nullptr);
  EXPECT_EQ(AudioClips::Get("Shot"), shot) << "one clip object per name";
  EXPECT_EQ(AudioClips::Get("Missing"), nullptr);
  EXPECT_EQ(AudioClips::Get(""), nullptr);
  // A name that climbs out of the folder is treated like an unknown one.
  EXPECT_EQ(AudioClips::Get("../Audio/clips"), nullptr);
  if (GetParam() == Device::Dummy) {
    EXPECT_NE(shot->chunk, nullptr) << "the file is decoded while a device is open";
  }
}

TEST_P(AudioTest, SourceStopsByItselfAfterTheClipLength) {
  AudioSource* s = NewSource("Shot");  // 0.5 s = 25 frames
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  // 24 frames are 0.48 s and one more makes 0.5 s, so the two checks pin the end to the exact
  // frame, with or without a device.
  Frames(24);
  EXPECT_TRUE(s->isPlaying());
  Frames(1);
  EXPECT_FALSE(s->isPlaying());
  Frames(10);
  EXPECT_FALSE(s->isPlaying());
}

TEST_P(AudioTest, SourceRunsOnRealTimeWhileTheGameIsPaused) {
  // Scaled time stands still, yet the clip must end on the same frame as at normal speed.
  Time::timeScale = 0;
  AudioSource* s = NewSource("Shot");
  s->Play();
  Frames(24);
  EXPECT_TRUE(s->isPlaying());
  Frames(1);
  EXPECT_FALSE(s->isPlaying());
}

TEST_P(AudioTest, PauseHoldsTheClipAndUnPauseGoesOn) {
  AudioSource* s = NewSource("Shot");
  s->Play();
  Frames(10);  // 0.2 s played
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  // Two seconds, four times the clip's length, and none of it may count as played: 10 frames
  // before the pause and 15 after make the 25.
  Frames(100);
  EXPECT_FALSE(s->isPlaying());
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  Frames(14);  // 0.48 s played
  EXPECT_TRUE(s->isPlaying());
  Frames(1);
  EXPECT_FALSE(s->isPlaying());
  s->UnPause();
  EXPECT_FALSE(s->isPlaying()) << "nothing to resume once over";
}

TEST_P(AudioTest, PlayAgainStartsFromTheBeginning) {
  AudioSource* s = NewSource("Shot");
  s->Play();
  Frames(20);
  s->Play();
  // Without a restart, 20 + 24 frames would be far past the clip's 25.
  Frames(24);
  EXPECT_TRUE(s->isPlaying());
  Frames(1);
  EXPECT_FALSE(s->isPlaying());
}

TEST_P(AudioTest, LoopingSourceGoesOnUntilStopped) {
  AudioSource* s = NewSource("Click");  // 0.1 s
  s->loop = true;
  s->Play();
  // The clip lasts 5 frames, so this is 40 rounds.
  Frames(200);
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  s->UnPause();
  EXPECT_FALSE(s->isPlaying()) << "a stopped source does not resume";
}

TEST_P(AudioTest, ChangingTheClipHidingTheObjectOrNoClipMeansSilence) {
  AudioSource* a = NewSource("Music");
  // Music lasts 150 frames, so the silence checked below cannot come from the clip running out.
  a->Play();
  Frames(2);
  // No frame runs before the check: a source counts as playing only while its clip is the one Play
  // started.
  a->clip = nullptr;
  EXPECT_FALSE(a->isPlaying());
  a->Play();
  EXPECT_FALSE(a->isPlaying()) << "a null clip plays as silence";

  AudioSource* b = NewSource("Music");
  b->Play();
  b->clip = AudioClips::Get("Shot");
  EXPECT_FALSE(b->isPlaying());

  AudioSource* c = NewSource("Music");
  c->Play();
  Frames(1);
  // Hiding stops the sound for good. Showing the object again does not resume it; a new Play is
  // needed.
  c->gameObject->SetActive(false);
  EXPECT_FALSE(c->isPlaying());
  c->gameObject->SetActive(true);
  Frames(1);
  EXPECT_FALSE(c->isPlaying());
  c->Play();
  EXPECT_TRUE(c->isPlaying());
}

// Runs each AudioTest case once per device. The lambda gives the runs readable names, which must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Audio, AudioTest, ::testing::Values(Device::None, Device::Dummy),
                         [](const auto& info) { return info.param == Device::None ? "NoDevice" : "DummyDevice"; });

}  // namespace
