// Particles, trails, material looks and rich texts as the drawer paints them, read back from
// headless screenshots: a colour at a point, never a whole picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/assets.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/render_sdl.h"
#include "engine/world.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// One pixel's channels from 0 to 255, held as int so that sums such as head.g - 60 can go below
// zero without wrapping.
struct Rgb {
  int r, g, b;
};

// Blue comes out as 51 of 255 while red and green stay 0, so a check on red or green sees what was
// drawn and nothing of the background.
const Color kBackground(0, 0, 0.2f, 1);

// Each test builds a small scene, calls Shoot to run a frame and load its picture, then looks at
// it with At or Count. Both read img, so Shoot has to come first. World, renderer and asset root
// are global and are put back in TearDown.
class FxRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    Random::Seed(3);
    // The process id keeps test processes running side by side from overwriting each other's
    // picture.
    shot = (fs::temp_directory_path() / ("fx-render-" + std::to_string(::getpid()) + ".png")).string();
    auto* cam = World::Get().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform.localPosition = {0, 0, -10};
    cam->AddComponent<Camera>()->backgroundColor = kBackground;
    ASSERT_TRUE(Renderer2D::Init(nullptr));
  }
  // GoogleTest calls this even after a failed ASSERT in SetUp, so img may still be null and the
  // picture may not exist.
  void TearDown() override {
    if (img) SDL_FreeSurface(img);
    Renderer2D::Shutdown();
    World::Get().Reset();
    // SolidSprite may have pointed the root at its temporary folder, which is deleted below.
    Assets::SetRoot(GAME_SOURCE_ASSETS);
    std::error_code ec;
    fs::remove(shot, ec);
    if (!assetDir.empty()) fs::remove_all(assetDir, ec);
  }

  // Runs a frame and reads its picture back from the PNG.
  void Shoot() {
    // The frame has to run before saving, or changes made since the last shot would not be in the
    // picture.
    World::Get().Frame();
    ASSERT_TRUE(Renderer2D::SavePng(shot));
    if (img) SDL_FreeSurface(img);
    SDL_Surface* raw = IMG_Load(shot.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on every machine, which is
    // the order At reads them in.
    img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
  }
  // The camera shows 10 units of height on 720 pixels: 72 pixels per unit around the origin.
  Rgb At(Vector2 world) const {
    // World y points up and picture rows go down, hence the minus: (-3, 1) becomes pixel (424,
    // 288). There is no bounds check, so callers keep their points inside the picture.
    const int x = static_cast<int>(640 + world.x * 72), y = static_cast<int>(360 - world.y * 72);
    // Rows are pitch bytes apart, which may be more than width times 4.
    const Uint8* p = static_cast<const Uint8*>(img->pixels) + y * img->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  // Pixels of a world rectangle for which `pick` holds.
  int Count(Vector2 from, Vector2 to, const std::function<bool(Rgb)>& pick) const {
    int n = 0;
    // Steps of one pixel in world units. Float rounding may hit a pixel twice or miss one, so
    // counts are approximate and tests compare them with a margin or with zero.
    for (float x = from.x; x <= to.x; x += 1 / 72.f)
      for (float y = from.y; y <= to.y; y += 1 / 72.f) n += pick(At({x, y})) ? 1 : 0;
    return n;
  }
  // Scales the wanted colour to 0..255 and allows a few levels for rounding and blending: for the
  // background's blue, 48 to 54 passes. Alpha is not compared.
  static void Near(Rgb got, const Color& want, const char* what, int slack = 3) {
    EXPECT_NEAR(got.r, want.r * 255, slack) << what;
    EXPECT_NEAR(got.g, want.g * 255, slack) << what;
    EXPECT_NEAR(got.b, want.b * 255, slack) << what;
  }
  // The name serves both as the object's name and as the sprite to look up; one without a picture
  // is drawn as a placeholder in a colour of its own.
  static SpriteRenderer* Sprite(const std::string& name, Vector2 at, Vector2 size) {
    auto* o = World::Get().CreateObject(name);
    o->transform.localPosition = at;
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = name;
    sr->size = size;
    return sr;
  }
  static TextRenderer* Text(const std::string& markup, Vector2 at, int fontSize = 60) {
    auto* o = World::Get().CreateObject("Label");
    o->transform.localPosition = at;
    auto* t = o->AddComponent<TextRenderer>();
    t->kind = TextKind::Rich;
    t->text = markup;
    t->fontSize = fontSize;
    return t;
  }
  // A folder of sprites for this test, as the asset root.
  void SolidSprite(const std::string& name, Uint8 r, Uint8 g, Uint8 b) {
    // The first call makes the folder and moves the asset root there; later calls in the same test
    // add to it. From then on, sprites not written here have no picture.
    if (assetDir.empty()) {
      assetDir = (fs::temp_directory_path() / ("fx-assets-" + std::to_string(::getpid()))).string();
      fs::create_directories(fs::path(assetDir) / "sprites");
      Assets::SetRoot(assetDir);
    }
    // One flat opaque colour, so stretching the picture to any size leaves the colour at its
    // middle unchanged.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    IMG_SavePNG(s, (fs::path(assetDir) / "sprites" / (name + ".png")).c_str());
    SDL_FreeSurface(s);
  }

  std::string shot, assetDir;
  SDL_Surface* img = nullptr;
};

TEST_F(FxRenderTest, ParticlesDrawInTheirColourWhereTheyAre) {
  World::Get().BeginBatch();
  auto* o = World::Get().CreateObject("Sparks");
  o->transform.localPosition = {-3, 1};
  auto* ps = o->AddComponent<ParticleSystem>();
  // With no speed and a long life the particles stay on the emitter for both shots, and with no
  // steady rate the burst is their one source.
  ps->startSpeed = 0;
  ps->startSize = 1.5f;
  ps->startLifetime = 5;
  ps->rateOverTime = 0;
  ps->bursts = {{0, 3}};
  ps->startColor = Color(1, 0.5f, 0, 1);
  World::Get().EndBatch();
  Shoot();
  Near(At({-3, 1}), Color(1, 0.5f, 0), "the burst at the emitter");
  Near(At({3, 1}), kBackground, "nothing elsewhere");
  // The true also removes living particles; with 5 seconds of life they would otherwise still be
  // in the next shot.
  ps->Stop(true);
  Shoot();
  Near(At({-3, 1}), kBackground, "cleared");
}

TEST_F(FxRenderTest, ATrailRibbonLiesBehindItsObjectAndFadesAway) {
  auto* o = World::Get().CreateObject("Rocket");
  o->transform.localPosition = {-4, -1};
  auto* t = o->AddComponent<TrailRenderer>();
  t->time = 1;
  t->startWidth = t->endWidth = 0.5f;
  t->startColor = Color(0, 1, 0, 1);
  t->endColor = Color(0, 1, 0, 0);
  for (int i = 0; i < 20; ++i) {
    // Moved in small steps with a frame after each, because the ribbon is built from the places
    // the object has passed.
    o->transform.localPosition.x += 0.2f;  // to x = 0
    World::Get().Frame();
  }
  Shoot();
  // The background has no green, so the green level shows directly how opaque the ribbon is at
  // each point.
  const Rgb tail = At({-3.5f, -1}), head = At({-0.2f, -1});
  EXPECT_GT(head.g, 200) << "bright at the rocket";
  EXPECT_GT(tail.g, 40) << "still there where it passed";
  EXPECT_LT(tail.g, head.g - 60) << "faded with age";
  // One unit above the path, well outside the ribbon's half width of 0.25.
  Near(At({-2, 0}), kBackground, "only along its path");
  // 60 frames of 0.02 s make 1.2 s, longer than the trail's 1 s, and the object stands still, so
  // nothing new is laid down.
  World::Get().RunFrames(60);
  Shoot();
  Near(At({-2, -1}), kBackground, "gone after its time");
}

TEST_F(FxRenderTest, MaterialValuesFlashFillAndTint) {
  SolidSprite("fx_bar", 200, 40, 40);
  SpriteRenderer* flash = Sprite("fx_flash", {-4, 2}, {2, 2});  // a placeholder
  SpriteRenderer* picture = Sprite("fx_bar", {0, 2}, {2, 2});   // an image
  SpriteRenderer* bar = Sprite("fx_bar", {3, -2}, {4, 1});
  auto* line = World::Get().CreateObject("Route")->AddComponent<LineRenderer>();
  line->SetPositions({{-6, -2}, {-2, -2}});
  line->startWidth = line->endWidth = 0.4f;
  line->startColor = line->endColor = Color(1, 1, 0, 1);
  // The checks below give the scale: -1 is fully white, 0 is half white, and 50 shows the sprite's
  // own colour.
  flash->SetFloat("_Strength", -1);
  picture->SetFloat("_Strength", 0);
  // The bar is 4 wide around x = 3, so it spans 1 to 5 and a quarter fill ends at 2. The two
  // points below lie half a unit on either side of that edge.
  bar->SetFloat("_Progress", 0.25f);
  // The tint multiplies channel by channel: (1, 1, 0) times (0, 1, 1) leaves (0, 1, 0).
  line->SetColor("_Color", Color(0, 1, 1, 1));
  bar->SetFloat("_Glow", 9);  // no such value: nothing changes
  Shoot();
  Near(At({-4, 2}), Color(1, 1, 1), "flashed white");
  // Halfway between the picture and white: (200 + 255) / 2 is 227 and (40 + 255) / 2 is 147 in
  // whole numbers, so the slack is one wider than usual.
  Near(At({0, 2}), Color((200 + 255) / 2 / 255.f, (40 + 255) / 2 / 255.f, (40 + 255) / 2 / 255.f), "halfway", 4);
  Near(At({1.5f, -2}), Color(200 / 255.f, 40 / 255.f, 40 / 255.f), "the filled quarter");  // x 1 to 2
  Near(At({2.5f, -2}), kBackground, "beyond the fill");
  Near(At({-4, -2}), Color(0, 1, 0), "yellow tinted by cyan");
  flash->SetFloat("_Strength", 50);  // at rest
  Shoot();
  Near(At({-4, 2}), Renderer2D::PlaceholderColor("fx_flash"), "the sprite again");
}

TEST_F(FxRenderTest, RichTextRunsShowTheirColoursSizesAndIcons) {
  // Both runs have the same letters and the label is centred, so the colours meet at x = 0. The
  // counts below leave a gap of 0.1 on each side for blended edges.
  Text("<color=#ff0000>WWWW</color><color=#00ff00>WWWW</color>", {0, 3});
  TextRenderer* icons = Text("<sprite=0>", {-4, -1}, 80);
  // The number in the sprite tag is an index into this list.
  icons->inlineSprites = {"fx_icon"};
  Text("<size=20>WW</size>", {0, -1});
  Text("WW", {3, -1}, 20);
  Shoot();
  // Strict limits leave out the soft edges of letters, where the colour is mixed with the
  // background.
  auto red = [](Rgb p) { return p.r > 180 && p.g < 80; };
  auto green = [](Rgb p) { return p.g > 180 && p.r < 80; };
  EXPECT_GT(Count({-3, 2.6f}, {-0.1f, 3.4f}, red), 100) << "red run on the left";
  EXPECT_EQ(Count({-3, 2.6f}, {-0.1f, 3.4f}, green), 0);
  EXPECT_GT(Count({0.1f, 2.6f}, {3, 3.4f}, green), 100) << "green run on the right";
  EXPECT_EQ(Count({0.1f, 2.6f}, {3, 3.4f}, red), 0);
  Near(At({-4, -1}), Renderer2D::PlaceholderColor("fx_icon"), "the icon, a placeholder without a file");
  auto lit = [](Rgb p) { return p.r > 150 && p.g > 150; };
  const int small = Count({-1, -1.5f}, {1, -0.5f}, lit), plain = Count({2, -1.5f}, {4, -0.5f}, lit);
  EXPECT_GT(small, 20);
  // The two labels may fall differently on the pixel grid, so the counts may differ a little: with
  // 200 plain pixels, up to 55 either way.
  EXPECT_NEAR(small, plain, plain / 4 + 5) << "<size=20> in a size-60 text draws like a size-20 text";
}

TEST_F(FxRenderTest, MalformedMarkupIsDrawnAsWrittenAndIconsUseTheirPicture) {
  SolidSprite("fx_coin", 250, 200, 0);
  // Without its closing tag this is 16 characters to draw. Were the tag obeyed, a single red x
  // would remain, and lit would count none of it.
  TextRenderer* broken = Text("<color=#ff0000>x", {0, 2});
  TextRenderer* word = Text("x", {0, -2});
  TextRenderer* coin = Text("<sprite=0>", {4, 0}, 80);
  coin->inlineSprites = {"fx_coin"};
  Shoot();
  // All three channels must be high, which rules out red letters as well as the coin, whose blue
  // is 0.
  auto lit = [](Rgb p) { return p.r > 150 && p.g > 150 && p.b > 150; };
  const int marked = Count({-5, 1.5f}, {5, 2.5f}, lit), letter = Count({-5, -2.5f}, {5, -1.5f}, lit);
  EXPECT_GT(marked, 4 * letter) << "the unclosed tag shows, letter for letter, in the text's colour";
  Near(At({4, 0}), Color(250 / 255.f, 200 / 255.f, 0), "the coin picture inline");
  (void)broken;
  (void)word;
}

}  // namespace
