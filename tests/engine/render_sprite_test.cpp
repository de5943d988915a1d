// Sprite pictures: SVG rasterised at the drawn size, PNG, the placeholder of a missing picture,
// and pictures decoded from downloaded bytes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/render_sprites.h"
#include "tests/engine/draw_fixture.h"
#include "tests/support/solid_png.h"

using namespace engine;
using draw_test::DrawFixture;

namespace {

class SpriteDrawTest : public DrawFixture {};

TEST_F(SpriteDrawTest, SvgIsDrawnTintedAndWinsOverAPngOfTheSameName) {
  WriteSvg("Tower", "#c86428");
  const std::vector<std::uint8_t> png = SolidPng(8, 8, 0, 255, 0);
  WriteAsset("sprites/Tower.png", std::string(png.begin(), png.end()));
  WriteAsset("sprites/Only.png", std::string(png.begin(), png.end()));
  AddSprite("Tower", {-3, 0}, {2, 2})->color = Color(0.5f, 1, 1, 1);
  AddSprite("Only", {3, 0}, {2, 2});
  Paint();
  ExpectColour(At({-3, 0}), 100, 100, 40, "SVG fill times the tint");
  ExpectColour(At({3, 0}), 0, 255, 0, "a PNG alone is drawn");
  ExpectBackground({-3, 1.2f}, "outside the sprite");
  EXPECT_TRUE(Assets::MissingSprites().empty());
}

TEST_F(SpriteDrawTest, SvgIsRasterisedAtTheDrawnSizeAndCachedPerSize) {
  WriteSvg("Disc", "#ffffff", 16);                          // a small drawing, drawn large
  SpriteRenderer* big = AddSprite("Disc", {0, 0}, {6, 6});  // 432 pixels on screen
  AddSprite("Disc", {5, 3}, {6, 6});                        // the same size again: the same texture
  Paint();
  EXPECT_EQ(draw::Sprites().SvgTextureCount(), 1);
  draw::SpritePicture first = draw::Sprites().Get("Disc", 432, 432);
  EXPECT_GE(first.w, 432) << "never drawn enlarged from a small raster";
  EXPECT_LT(first.w, 432 * 1.2f) << "a quarter octave at most above the drawn size";

  World::Get().RunFrames(5);  // drawn at one size for a while: a raster of exactly that size
  EXPECT_EQ(draw::Sprites().Get("Disc", 432, 432).w, 432);
  EXPECT_EQ(draw::Sprites().SvgTextureCount(), 2);
  World::Get().RunFrames(5);
  EXPECT_EQ(draw::Sprites().SvgTextureCount(), 2) << "nothing more for a picture that stays put";

  for (int i = 0; i < 10; ++i) {  // zooming: a new size every frame, only the stepped rasters
    big->gameObject->transform.localScale = {0.25f + 0.01f * static_cast<float>(i), 0.25f, 1};
    World::Get().Frame();
  }
  EXPECT_LE(draw::Sprites().SvgTextureCount(), 5) << "the stepped rasters, and the next step ahead";
  EXPECT_LT(draw::Sprites().Get("Disc", 108, 108).w, 140);
  Capture();
  ExpectColour(At({0, 0}), 255, 255, 255, "drawn after the zoom");
}

TEST_F(SpriteDrawTest, RasterCacheStaysWithinItsBudgetWhileZooming) {
  WriteSvg("Land", "#336633", 100);
  SpriteRenderer* sr = AddSprite("Land", {0, 0}, {1, 1});
  draw::Sprites().SetBudget(4 << 20);
  for (int i = 0; i < 60; ++i) {  // a slow zoom from 72 to about 1000 pixels
    sr->size = {1 + 0.23f * static_cast<float>(i), 1 + 0.23f * static_cast<float>(i)};
    World::Get().Frame();
    // Over budget only by what this frame draws: one raster of at most 1250 pixels a side.
    EXPECT_LE(draw::Sprites().SvgBytes(), (4 << 20) + 1250ll * 1250 * 4) << i;
  }
  EXPECT_LE(draw::Sprites().SvgTextureCount(), 3) << "older sizes of the zoom were dropped";
  Capture();
  ExpectColour(At({0, 0}), 0x33, 0x66, 0x33, "still drawn after the sweep");
  draw::Sprites().SetBudget(0);
}

// An effect that spreads (a ring) or a picture that shrinks passes a new size step every few
// frames: after its first two steps each is rasterised on the worker before it is reached.
TEST_F(SpriteDrawTest, GrowingOrShrinkingPictureGetsItsNextStepsFromTheWorker) {
  struct Case {
    const char* name;
    float from, to;  // world units; 72 pixels each
  };
  for (const Case& c : {Case{"Grows", 1, 9}, Case{"Shrinks", 9, 1}}) {
    SCOPED_TRACE(c.name);
    WriteSvg(c.name, "#e0e0ff", 64);
    SpriteRenderer* sr = AddSprite(c.name, {0, 0}, {c.from, c.from});
    const long before = draw::Sprites().RasterisedHere();
    constexpr int kFrames = 150;  // a dozen steps, a new size every frame
    for (int i = 0; i <= kFrames; ++i) {
      const float side = c.from + (c.to - c.from) * static_cast<float>(i) / kFrames;
      sr->size = {side, side};
      World::Get().Frame();
      SDL_Delay(2);  // a step lasts a dozen frames: time enough for the worker to make the next
    }
    // Made where drawn: the first two steps (and, on a busy machine, a step or two the worker
    // had not begun in time), not each of the dozen.
    EXPECT_LE(draw::Sprites().RasterisedHere() - before, 4);
    Capture();
    ExpectColour(At({0, 0}), 0xe0, 0xe0, 0xff, "drawn at the end");
    sr->gameObject->SetActive(false);
  }
}

TEST_F(SpriteDrawTest, MissingOrBrokenPictureDrawsThePlaceholderAndLogsOnce) {
  std::vector<std::string> lines;
  SetLogSink([&](const std::string& line) { lines.push_back(line); });
  WriteAsset("sprites/Broken.svg", "<svg this is not");
  WriteAsset("sprites/BadPng.png", "not a png at all");
  AddSprite("Nowhere", {-4, 0}, {2, 2});
  AddSprite("Nowhere", {-4, 3}, {1, 1});
  AddSprite("Broken", {0, 0}, {2, 2});
  AddSprite("BadPng", {4, 0}, {2, 2});
  Paint();
  World::Get().Frame();
  SetLogSink({});
  ExpectColour(At({-4, 0}), Renderer2D::PlaceholderColor("Nowhere"), "missing: placeholder");
  ExpectColour(At({0, 0}), Renderer2D::PlaceholderColor("Broken"), "broken SVG: placeholder");
  ExpectColour(At({4, 0}), Renderer2D::PlaceholderColor("BadPng"), "broken PNG: placeholder");
  int aboutNowhere = 0;
  for (const std::string& l : lines) aboutNowhere += l.find("sprite Nowhere") != std::string::npos;
  EXPECT_EQ(aboutNowhere, 1) << "two renderers, two frames, one line";
  EXPECT_EQ(Assets::MissingSprites(), std::vector<std::string>{"Nowhere"})
      << "only the sprite without any file is missing; broken files are the artist's to fix";
}

TEST(AssetsSpriteTest, SpriteFileFindsSvgThenPngAndRecordsWhatIsMissing) {
  Assets::SetRoot(GAME_SOURCE_ASSETS);
  Assets::ClearMissingSprites();
  EXPECT_EQ(Assets::SpriteFile("no/such/picture"), "");
  EXPECT_EQ(Assets::SpriteFile("../escape"), "") << "refused, and never looked for";
  EXPECT_EQ(Assets::MissingSprites(), (std::vector<std::string>{"../escape", "no/such/picture"}));
  Assets::ClearMissingSprites();
  EXPECT_TRUE(Assets::MissingSprites().empty());
}

TEST_F(SpriteDrawTest, PictureFromDownloadedBytesIsDrawnAndBadBytesGiveNothing) {
  std::vector<std::string> lines;
  SetLogSink([&](const std::string& line) { lines.push_back(line); });
  ASSERT_TRUE(Renderer2D::AddSpriteFromPng("MoreGame/Icon0", SolidPng(16, 16, 250, 200, 0)));
  std::vector<std::uint8_t> cut = SolidPng(16, 16, 1, 2, 3);
  cut.resize(cut.size() / 2);
  std::vector<std::uint8_t> huge = SolidPng(4, 4, 1, 2, 3);
  huge[16] = 0x7f;  // the header claims a picture 2 billion pixels wide
  const std::vector<std::uint8_t> jpegLike = {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F'};
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  const Case bad[] = {
      {"Empty", {}}, {"Cut", cut}, {"Huge", huge}, {"NotPng", jpegLike}, {"Big", SolidPng(2049, 1, 1, 1, 1)}};
  for (const Case& c : bad) EXPECT_FALSE(Renderer2D::AddSpriteFromPng(c.name, c.bytes)) << c.name;
  SetLogSink({});
  EXPECT_EQ(lines.size(), std::size(bad)) << "each refusal is logged";

  AddSprite("MoreGame/Icon0", {-2, 0}, {2, 2});
  AddSprite("Cut", {2, 0}, {2, 2});
  Paint();
  ExpectColour(At({-2, 0}), 250, 200, 0, "the decoded picture");
  ExpectColour(At({2, 0}), Renderer2D::PlaceholderColor("Cut"), "a refused picture gives nothing");
  Renderer2D::RemoveSpriteFromPng("MoreGame/Icon0");
  Paint();
  ExpectColour(At({-2, 0}), Renderer2D::PlaceholderColor("MoreGame/Icon0"), "forgotten");
}

}  // namespace
