// The camera's conversions and the drawer, checked on headless screenshots read back from PNG.

#include "engine/render.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app_runner.h"
#include "engine/assets.h"
#include "engine/input.h"
#include "engine/render_sdl.h"
#include "engine/world.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// World is one shared instance and Camera::main() searches it, so it is reset before and after
// each test. A camera left over from another test could otherwise be picked as the main one.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }
  // The orthographic size is half the height of the view, so the default of 5 shows 10 world units
  // from bottom to top. The world owns the object; the caller only borrows the pointer.
  static Camera* NewCamera(const std::string& tag, Vector3 pos, float size = 5) {
    auto* o = World::Get().CreateObject("Camera");
    o->tag = tag;
    o->transform.localPosition = pos;
    auto* c = o->AddComponent<Camera>();
    c->orthographicSize = size;
    return c;
  }
};

// With size 5 the view is 10 high and 10 * 16 / 9 = 17.78 wide. The rectangle starts at its lowest
// corner, so y is the camera's -2 minus 5, which is -7, and x is 3 - 8.89 = -5.89.
TEST_F(CameraTest, ViewRectIsSixteenByNineAroundTheCamera) {
  Camera* cam = NewCamera("MainCamera", {3, -2, -10});
  Rect r = cam->ViewRect();
  EXPECT_FLOAT_EQ(r.height, 10);
  EXPECT_FLOAT_EQ(r.width, 10 * 16.f / 9.f);
  EXPECT_FLOAT_EQ(r.x, 3 - r.width / 2);
  EXPECT_FLOAT_EQ(r.y, -7);
}

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
  Camera* cam = NewCamera("MainCamera", {3, -2, -10});
  const Rect view = cam->ViewRect();
  struct Case {
    Vector3 screen;
    Vector2 world;
  };
  // A screen point's z is its distance in front of the camera. The camera stands at z = -10, so 10
  // lands on world z = 0. 1280 x 720 pixels over 10 units of height make 72 pixels a unit.
  const Case cases[] = {
      {{640, 360, 10}, {3, -2}},
      {{0, 0, 10}, {view.x, view.y}},
      {{1280, 720, 10}, {view.x + view.width, view.y + view.height}},
      {{1280, 0, 10}, {view.x + view.width, view.y}},  // y counts up from the bottom
  };
  // Each point goes to the world and back again. The tolerance on the way back is wider because it
  // is in pixels: an error of 1e-4 units is already 0.0072 of a pixel.
  for (const Case& c : cases) {
    Vector3 w = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4) << c.screen.x << "," << c.screen.y;
    EXPECT_NEAR(w.y, c.world.y, 1e-4) << c.screen.x << "," << c.screen.y;
    EXPECT_NEAR(w.z, 0, 1e-5) << "ten units in front of the camera is the battle plane";
    Vector3 back = cam->WorldToScreenPoint(w);
    EXPECT_NEAR(back.x, c.screen.x, 1e-2);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2);
    EXPECT_NEAR(back.z, 10, 1e-5);
  }
  Ray ray = cam->ScreenPointToRay({1280, 720});
  EXPECT_NEAR(ray.origin.x, view.x + view.width, 1e-4);
  EXPECT_NEAR(ray.origin.y, view.y + view.height, 1e-4);
  EXPECT_EQ(ray.direction, Vector3(0, 0, 1));

  // The camera moves (a shake, a pan): the same screen point lands elsewhere.
  cam->gameObject->transform.localPosition = {4, -2, -10};
  // The middle of the screen is the camera's own x, so moving the camera from 3 to 4 must move the
  // result by one unit. A conversion that kept the old position would still give 3.
  EXPECT_NEAR(cam->ScreenToWorldPoint({640, 360, 10}).x, 4, 1e-4);
}

// The untagged camera is created first, so the later tagged one can win only by its tag. Disabling
// and destroying the tagged camera must each hand the role back to the untagged one.
TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirst) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* other = NewCamera("Untagged", {});
  EXPECT_EQ(Camera::main(), other);
  Camera* tagged = NewCamera("MainCamera", {});
  EXPECT_EQ(Camera::main(), tagged);
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), other);
  tagged->SetEnabled(true);
  World::Get().Destroy(tagged->gameObject);
  // A frame passes before the question is asked again, so the check holds whether the destroyed
  // object leaves at once or during the frame.
  World::Get().Frame();
  EXPECT_EQ(Camera::main(), other);
}

TEST(RenderTextTest, ApproxWidthCountsLettersOfTheLongestLineWithoutMarkup) {
  TextRenderer plain;
  plain.fontSize = 40;
  plain.characterSize = 0.1f;
  plain.text = "ab";
  // The width of two letters gives the unit for all the cases: half of it is one letter. The test
  // therefore relies on no particular letter width, only on the width growing in step with the
  // count.
  const float two = plain.ApproxWidth();
  EXPECT_GT(two, 0);
  struct Case {
    TextKind kind;
    std::string text;
    float letters;
  };
  const Case cases[] = {
      {TextKind::Mesh, "chào", 4},  // one letter however many bytes
      {TextKind::Mesh, "Привет", 6},
      {TextKind::Mesh, "abc\nabcdef\nab", 6},
      {TextKind::Rich, "<color=#ff0000>ab</color>", 2},
      {TextKind::Mesh, "<b>", 3},  // markup only counts out of rich text
      {TextKind::Mesh, "", 0},
  };
  // Font size and character size match those of the measured sample, so only the letter count can
  // differ. For three lines of 3, 6 and 2 letters the expected width is that of 6.
  for (const Case& c : cases) {
    TextRenderer t;
    t.fontSize = 40;
    t.characterSize = 0.1f;
    t.kind = c.kind;
    t.text = c.text;
    EXPECT_FLOAT_EQ(t.ApproxWidth(), two / 2 * c.letters) << c.text;
  }
}

// ---- drawing ----

struct ShotRgb {
  // Channels from 0 to 255 as read from the picture, without alpha.
  int r, g, b;
};

// Tests here draw a scene, save it as a PNG and read single pixels back. The file name carries the
// process id, so test processes running side by side don't overwrite each other's picture.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    shot = (fs::temp_directory_path() / ("render-test-" + std::to_string(::getpid()) + ".png")).string();
  }
  // The renderer and the world are shared between tests and must both be left empty. Removing with
  // an error code keeps a missing picture from throwing, as when a test stopped before saving.
  void TearDown() override {
    Renderer2D::Shutdown();
    World::Get().Reset();
    std::error_code ec;
    fs::remove(shot, ec);
  }

  // The sprites overlap at the centre on purpose: if order, layer or the active flag were ignored,
  // another colour would show there. The camera keeps its default size, which PixelAtWorld takes
  // to be 5.
  static void BuildScene() {
    auto* cam = World::Get().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform.localPosition = {0, 0, -10};
    cam->AddComponent<Camera>()->backgroundColor = Color(0, 0, 0.2f, 1);
    AddSprite("render_test_block", {0, 0}, {4, 4}, 0);
    AddSprite("render_test_behind", {0, 0}, {2, 2}, -1);  // created later, drawn earlier
    AddSprite("render_test_front", {1.5f, 0}, {1, 1}, 1);
    AddSprite("render_test_hidden", {0, 0}, {3, 3}, 5)->gameObject->SetActive(false);
    AddSprite("render_test_under", {0, 0}, {3, 3}, 100)->sortingLayerName = "Background";  // layer before order
    auto* line = World::Get().CreateObject("Line")->AddComponent<LineRenderer>();
    // With a width of 0.5 the line covers y from -3.25 to -2.75, so a probe at y = -3 hits it and
    // one at y = -2 sees the background.
    line->SetPositions({{-7, -3}, {-5, -3}});
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = line->endColor = Color(1, 0, 0, 1);
    auto* label = World::Get().CreateObject("Label");
    label->transform.localPosition = {0, 4};
    auto* text = label->AddComponent<TextRenderer>();
    text->text = "Xin chào Привет";
    text->fontSize = 60;
  }

  // The object and its sprite share one name, so tests can find the object by it and ask for the
  // placeholder colour with the same string.
  static SpriteRenderer* AddSprite(const std::string& name, Vector2 at, Vector2 size, int order) {
    auto* o = World::Get().CreateObject(name);
    o->transform.localPosition = at;
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = name;
    sr->size = size;
    sr->sortingOrder = order;
    return sr;
  }

  // The PNG's pixel at a world point of the scene's camera (ortho size 5, at the origin).
  ShotRgb PixelAtWorld(SDL_Surface* img, Vector2 world) const {
    // The world's origin is the middle pixel and picture rows run downwards, hence the minus for
    // y. For example (1.5, 0) becomes pixel (748, 360). Nothing checks the bounds, so the point
    // must lie inside the view, about 8.8 units sideways and 4.9 up or down.
    int x = static_cast<int>(640 + world.x * 72), y = static_cast<int>(360 - world.y * 72);
    const Uint8* p = static_cast<const Uint8*>(img->pixels) + y * img->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  // Converts to RGBA32 because PixelAtWorld reads four bytes a pixel with red first. The caller
  // frees the surface, and gets null when the file can't be loaded.
  SDL_Surface* LoadShot() const {
    SDL_Surface* raw = IMG_Load(shot.c_str());
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
  }
  // Colours from 0 to 1 are scaled to 255 and may be off by 2 levels for rounding: 0.2 becomes 51,
  // so 49 to 53 pass.
  static void ExpectColour(ShotRgb got, const Color& want, const char* what) {
    EXPECT_NEAR(got.r, want.r * 255, 2) << what;
    EXPECT_NEAR(got.g, want.g * 255, 2) << what;
    EXPECT_NEAR(got.b, want.b * 255, 2) << what;
  }

  std::string shot;
};

TEST_F(RenderTest, HeadlessScreenshotShowsSpritesInOrderLineAndText) {
  BuildScene();
  // Init without a window draws offscreen. The frame must run before SavePng, which writes what
  // has been drawn.
  ASSERT_TRUE(Renderer2D::Init(nullptr));
  World::Get().Frame();
  ASSERT_TRUE(Renderer2D::SavePng(shot));
  SDL_Surface* img = LoadShot();
  ASSERT_NE(img, nullptr) << IMG_GetError();
  EXPECT_EQ(img->w, 1280);
  EXPECT_EQ(img->h, 720);

  ExpectColour(PixelAtWorld(img, {0, 0}), Renderer2D::PlaceholderColor("render_test_block"), "centre: the block");
  // At x = 1.5 both the block, reaching to 2, and the front sprite, from 1 to 2, cover the pixel,
  // so the colour tells which was drawn last.
  ExpectColour(PixelAtWorld(img, {1.5f, 0}), Renderer2D::PlaceholderColor("render_test_front"), "higher order on top");
  ExpectColour(PixelAtWorld(img, {-6, -3}), Color(1, 0, 0), "the line");
  ExpectColour(PixelAtWorld(img, {-6, -2}), Color(0, 0, 0.2f), "background beside the line");

  // Samples are 0.02 units or 1.44 pixels apart, about 7,800 in all. The background has no red or
  // green, so bright values in both can only come from letters. The low threshold leaves room for
  // differing fonts.
  int lit = 0;  // white letters on the dark background around the label
  for (float x = -2.5f; x <= 2.5f; x += 0.02f)
    for (float y = 3.7f; y <= 4.3f; y += 0.02f) {
      ShotRgb p = PixelAtWorld(img, {x, y});
      if (p.r > 200 && p.g > 200) ++lit;
    }
  EXPECT_GT(lit, 50) << "the text is drawn";
  SDL_FreeSurface(img);
}

TEST_F(RenderTest, TintAndRotationApplyToPlaceholders) {
  BuildScene();
  SpriteRenderer* block = World::Get().Find("render_test_block")->GetComponent<SpriteRenderer>();
  // Only green is halved, so a tint that was ignored or applied to the wrong channel shows up at
  // the centre.
  block->color = Color(1, 0.5f, 1, 1);
  block->gameObject->transform.localRotationZ = 45;
  ASSERT_TRUE(Renderer2D::Init(nullptr));
  World::Get().Frame();
  ASSERT_TRUE(Renderer2D::SavePng(shot));
  SDL_Surface* img = LoadShot();
  ASSERT_NE(img, nullptr);
  Color base = Renderer2D::PlaceholderColor("render_test_block");
  ExpectColour(PixelAtWorld(img, {0, 0}), Color(base.r, base.g * 0.5f, base.b), "tinted");
  // Turned by 45 degrees the 4x4 block reaches 2.83 along the axes but leaves its old corner.
  ExpectColour(PixelAtWorld(img, {0, 2.6f}), Color(base.r, base.g * 0.5f, base.b), "tip of the turned block");
  // This point is 2.69 from the centre along the diagonal, where the turned block now ends at 2.
  ExpectColour(PixelAtWorld(img, {-1.9f, -1.9f}), Color(0, 0, 0.2f), "old corner is background");
  SDL_FreeSurface(img);
}

TEST_F(RenderTest, HeadlessRunWritesTheLastFrameAndPrintsTheScene) {
  SceneManager::Register("RenderTestScene", [] { BuildScene(); });
  SceneManager::LoadScene("RenderTestScene");
  RunOptions options;
  options.headless = true;
  options.seconds = 0.2f;
  options.screenshot = shot;
  options.printScene = true;
  testing::internal::CaptureStdout();
  EXPECT_EQ(RunApp(options), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "RenderTestScene\n");
  // 0.2 seconds give 10 frames, so a headless run advances by 0.02 seconds a frame rather than by
  // the clock.
  EXPECT_EQ(Time::frameCount, 10);
  SDL_Surface* img = LoadShot();
  ASSERT_NE(img, nullptr);
  ExpectColour(PixelAtWorld(img, {0, 0}), Renderer2D::PlaceholderColor("render_test_block"), "centre");
  SDL_FreeSurface(img);
}

TEST_F(RenderTest, SpriteImageIsDrawnTintedWhenItsFileExists) {
  const fs::path root = fs::temp_directory_path() / ("render-assets-" + std::to_string(::getpid()));
  fs::create_directories(root / "sprites");
  // One solid colour makes the result independent of how the 8 x 8 picture is stretched over the 4
  // x 4 units of the block.
  SDL_Surface* solid = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(solid, nullptr);
  SDL_FillRect(solid, nullptr, SDL_MapRGBA(solid->format, 200, 100, 40, 255));
  ASSERT_EQ(IMG_SavePNG(solid, (root / "sprites" / "render_test_block.png").c_str()), 0);
  SDL_FreeSurface(solid);
  // The root has to change before the frame that draws the sprites, or the block would show its
  // placeholder.
  Assets::SetRoot(root.string());

  BuildScene();
  World::Get().Find("render_test_block")->GetComponent<SpriteRenderer>()->color = Color(0.5f, 1, 1, 1);
  ASSERT_TRUE(Renderer2D::Init(nullptr));
  World::Get().Frame();
  ASSERT_TRUE(Renderer2D::SavePng(shot));
  // The root is global, so it goes back to the game's assets for later tests. By now the drawn
  // picture is in the screenshot and the temporary files are no longer needed.
  Assets::SetRoot(GAME_SOURCE_ASSETS);
  std::error_code ec;
  fs::remove_all(root, ec);

  SDL_Surface* img = LoadShot();
  ASSERT_NE(img, nullptr);
  // Red 200 times the tint's 0.5 gives 100; green and blue are multiplied by 1 and stay 100 and
  // 40.
  ExpectColour(PixelAtWorld(img, {-1, 1}), Color(100 / 255.f, 100 / 255.f, 40 / 255.f), "image times tint");
  ExpectColour(PixelAtWorld(img, {1.5f, 0}), Renderer2D::PlaceholderColor("render_test_front"), "no file: placeholder");
  SDL_FreeSurface(img);
}

// Pushes window events from inside the running loop and records what the game saw of them.
class EventProbe : public Component {
 public:
  // Press, release and key are all queued in frame 1, after that frame's input was gathered. The
  // game is to see the press in frame 2 and the release in frame 3, so a quick click is not lost
  // within one frame.
  void Update() override {
    const long f = Time::frameCount;
    if (f == 1) {
      Push(SDL_MOUSEBUTTONDOWN, 100, 200);
      Push(SDL_MOUSEBUTTONUP, 100, 200);
      SDL_Event key{};
      key.type = SDL_KEYDOWN;
      key.key.keysym.sym = SDLK_ESCAPE;
      SDL_PushEvent(&key);
    }
    if (Input::GetMouseButtonDown(0)) downs.push_back({f, Input::mousePosition()});
    if (Input::GetMouseButtonUp(0)) ups.push_back(f);
    if (Input::BackKeyDown()) backs.push_back(f);
    if (f == 6) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  }
  // Coordinates are those of a window, with y counted down from the top: 200 here is read by the
  // game as 720 - 200 = 520. SDL copies the event into its queue, so a local variable will do.
  static void Push(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  struct Down {
    long frame;
    Vector3 at;
  };
  std::vector<Down> downs;
  std::vector<long> ups, backs;
};

TEST_F(RenderTest, WindowLoopFeedsInputAndStopsWhenTheWindowCloses) {
  // The last argument 0 keeps a video driver already chosen in the environment; otherwise SDL's
  // dummy driver stands in for a display.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  BuildScene();
  auto* probe = World::Get().CreateObject("Probe")->AddComponent<EventProbe>();
  RunOptions options;
  options.screenshot = shot;
  const int rc = RunApp(options);
  // Skips only when the run failed before its first frame. A failure after that is still reported
  // by the next check.
  if (rc != 0 && Time::frameCount == 0) GTEST_SKIP() << "no window on this machine";
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(Time::frameCount, 6) << "the close pushed in frame 6 ends the loop before frame 7";
  // An assertion that stops the test, because the lines below index the first press.
  ASSERT_EQ(probe->downs.size(), 1u);
  EXPECT_EQ(probe->downs[0].frame, 2);
  EXPECT_EQ(probe->downs[0].at, Vector3(100, 520, 0)) << "y counts up from the bottom";
  EXPECT_EQ(probe->ups, std::vector<long>{3});
  EXPECT_EQ(probe->backs, std::vector<long>{3}) << "events keep their order: the key waits behind the release";
  SDL_Surface* img = LoadShot();
  ASSERT_NE(img, nullptr) << "the window's picture is saved too";
  ExpectColour(PixelAtWorld(img, {0, 0}), Renderer2D::PlaceholderColor("render_test_block"), "centre");
  SDL_FreeSurface(img);
}

}  // namespace
