// The drawer's own copies and fills painted by band workers (render_bands.h) give the picture
// one thread gives, to the bit, whatever SDL draws between them: straight, scaled, turned,
// mirrored, tinted, faded, masked and sliced sprites, large translucent fills, lines and texts,
// overlapping one another across the bands' edges. And a straight sprite drawn a little off its
// picture's size is painted from a kept scaled picture exactly as SDL's software renderer scales
// and blends it (render_paths.h, CopyScaledOnOutput).

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/render_bands.h"
#include "engine/render_blit.h"
#include "engine/render_paths.h"
#include "tests/engine/draw_fixture.h"
#include "tests/support/solid_png.h"

using namespace engine;

namespace {

// A picture with opaque, translucent and fully transparent pixels of random colours, as PNG bytes.
std::vector<std::uint8_t> RandomPng(int w, int h, unsigned seed) {
  std::mt19937 rng(seed);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < w; ++x) {
      const unsigned kind = rng() % 3;
      row[x * 4 + 0] = static_cast<Uint8>(rng());
      row[x * 4 + 1] = static_cast<Uint8>(rng());
      row[x * 4 + 2] = static_cast<Uint8>(rng());
      row[x * 4 + 3] = static_cast<Uint8>(kind == 0 ? 0 : kind == 1 ? 255 : 1 + rng() % 254);
    }
  }
  std::vector<std::uint8_t> bytes = PngOf(s);
  EXPECT_FALSE(bytes.empty());
  return bytes;
}

class BandedDrawTest : public draw_test::DrawFixture {
 protected:
  void TearDown() override {
    draw::HoldBandsForTest(false);
    draw::SetBandCount(kDefaultBands);
    DrawFixture::TearDown();
  }
  // The pixels of the painted picture, in RGBA order.
  std::vector<Uint32> Pixels() const {
    std::vector<Uint32> px;
    for (int y = 0; y < img->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(img->pixels) + y * img->pitch);
      px.insert(px.end(), row, row + img->w);
    }
    return px;
  }
  static int Differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
  }
  const int kDefaultBands = draw::BandCount();
};

TEST_F(BandedDrawTest, EveryBandCountPaintsThePictureOneThreadPaints) {
  // A soft disc (translucent and transparent margins), an opaque block, a random picture.
  WriteAsset("sprites/Disc.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><circle cx='32' cy='32' r='30' "
             "fill='#c86428'/><circle cx='32' cy='32' r='12' fill='#2864c8' opacity='0.5'/></svg>");
  WriteAsset("sprites/Block.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'><rect width='32' height='32' "
             "fill='#30a050'/><rect x='8' y='8' width='16' height='16' fill='#e0e040'/></svg>");
  ASSERT_TRUE(Renderer2D::AddSpriteFromPng("Noise", RandomPng(37, 23, 3)));
  // The band edges of up to four bands lie at picture rows 180, 240, 360, 480 and 540: world y
  // 2.5, 1.67, 0, -1.67 and -2.5. Sprites sit on them and on each other, drawn in turn by the
  // drawer and by SDL.
  int order = 0;
  for (float y : {2.5f, 1.67f, 0.f, -1.67f, -2.5f}) {
    for (int i = 0; i < 8; ++i) {
      const float x = -7.f + 1.f * static_cast<float>(i);
      SpriteRenderer* s = AddSprite(i % 3 == 2 ? "Noise" : "Disc", {x, y}, {1.5f, 1.5f}, order++);
      switch (i) {
        case 1:  // mirrored: SDL's
          s->flipX = true;
          break;
        case 3:  // turned: a turned copy
          s->transform().localRotationZ = 33;
          break;
        case 4:  // tinted and faded
          s->color = Color(1, 0.5f, 0.25f, 0.6f);
          break;
        case 5:  // a hair off its picture's size: scaled
          s->size = {1.493f, 1.507f};
          break;
        case 6:  // nine-sliced and stretched
          s->drawMode = SpriteDrawMode::Sliced;
          s->border = {8, 8, 8, 8};
          s->size = {2.3f, 0.9f};
          break;
        default:
          break;
      }
      AddSprite("Block", {x + 0.6f, y - 0.4f}, {0.75f, 0.75f}, order++);  // 54 pixels: copied by the drawer
    }
  }
  // A large translucent fill (one colour: filled by the drawer) over a band edge, things SDL
  // draws over it, a masked row, a line and a text above it all.
  WriteSvg("Veil", "#ffffff", 8);
  AddSprite("Veil", {1, 0.3f}, {5, 4}, order++)->color = Color(0.2f, 0.4f, 1, 0.35f);
  // Drawn through SDL right over the drawer's copies under them (the veil's fill first, then a
  // small copy under each): a burst of particles that stay put (and a system with none), a text
  // with markup and a turned text.
  World::Get().BeginBatch();
  for (int i = 0; i < 2; ++i) {
    auto* sparks = World::Get().CreateObject("Sparks");
    sparks->transform.localPosition = {2.5f, 0.4f};
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->startSpeed = 0;
    ps->startSize = 1.2f;
    ps->startLifetime = 1000;
    ps->rateOverTime = 0;
    ps->bursts = {{0, i == 0 ? 3 : 0}};
    ps->startColor = Color(1, 0.5f, 0, 0.6f);
    ps->sortingOrder = order++;
  }
  World::Get().EndBatch();
  AddSprite("Block", {2.6f, -0.8f}, {0.75f, 0.75f}, order++);
  auto* rich = World::Get().CreateObject("Rich")->AddComponent<TextRenderer>();
  rich->gameObject->transform.localPosition = {2.6f, -0.8f};
  rich->text = "<color=#ff2020>Ri</color>ch";
  rich->fontSize = 70;
  rich->sortingOrder = order++;
  AddSprite("Block", {0, -1.2f}, {0.75f, 0.75f}, order++);
  auto* turnedLabel = World::Get().CreateObject("Turned label");
  turnedLabel->transform.localPosition = {0, -1.2f};
  turnedLabel->transform.localRotationZ = 20;
  auto* turnedText = turnedLabel->AddComponent<TextRenderer>();
  turnedText->text = "Turned";
  turnedText->fontSize = 60;
  turnedText->sortingOrder = order++;
  auto* window = World::Get().CreateObject("Window");
  window->transform.localPosition = {-3, -1.67f};
  window->AddComponent<SpriteMask>()->size = {2, 1.2f};
  SpriteRenderer* row = AddSprite("Disc", {-3, -1.67f}, {4, 1.5f}, order++);
  row->gameObject->transform.SetParent(window);
  row->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  auto* line = World::Get().CreateObject("Line")->AddComponent<LineRenderer>();
  line->SetPositions({{-8, -3}, {8, 3}});
  line->startWidth = line->endWidth = 0.2f;
  line->startColor = line->endColor = Color(1, 1, 0, 0.5f);
  line->sortingOrder = order++;
  AddSprite("Disc", {0.5f, 2.5f}, {1.5f, 1.5f}, order++);  // the drawer's copy after SDL's line
  auto* label = World::Get().CreateObject("Label");
  label->transform.localPosition = {0, 0};
  auto* text = label->AddComponent<TextRenderer>();
  text->text = "Bands";
  text->fontSize = 80;
  text->sortingOrder = order++;
  AddSprite("Noise", {0.2f, 0.1f}, {1, 1}, order++);
  // Pictures settle at their drawn sizes over the first frames; then every frame is the same.
  draw::SetBandCount(1);
  for (int i = 0; i < 4; ++i) Paint();
  const std::vector<Uint32> one = Pixels();
  // Held, the workers paint only when the drawer waits for them: a drawing of SDL's not waited
  // for would come before the drawer's copies queued ahead of it.
  draw::HoldBandsForTest(true);
  for (int bands : {4, 2, 3, 4, 1}) {
    draw::SetBandCount(bands);
    ASSERT_EQ(draw::BandCount(), bands);
    const long copies = draw::OutputCopies();
    Paint();
    EXPECT_GT(draw::OutputCopies(), copies + 40) << "the drawer copies most sprites itself";
    EXPECT_EQ(Differing(Pixels(), one), 0) << bands << " bands";
  }
}

class ScaledCopyTest : public BandedDrawTest {
 protected:
  void SetUp() override {
    // Textures made with smooth scaling, as in the window.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    BandedDrawTest::SetUp();
  }
  void TearDown() override {
    BandedDrawTest::TearDown();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, nullptr);
  }
};

TEST_F(ScaledCopyTest, AKeptScaledPictureIsPaintedAsSdlScalesAndBlendsIt) {
  ASSERT_TRUE(Renderer2D::AddSpriteFromPng("Noise", RandomPng(37, 23, 5)));
  struct Case {
    Vector2 at, size;
    Color tint;
  };
  // 37 x 23 pixels is 0.5139 x 0.3194 world units; each drawn a little or much off that, one
  // over the picture's edge (which SDL scales through a picture of its own), tinted or not.
  const Case cases[] = {
      {{-6, 3}, {0.51f, 0.315f}, Color(1, 1, 1, 1)},      {{-4, 3}, {0.53f, 0.33f}, Color(1, 1, 1, 1)},
      {{-2, 3}, {1.4f, 0.9f}, Color(0.3f, 1, 0.6f, 1)},   {{0, 3}, {0.3f, 0.2f}, Color(1, 1, 1, 0.5f)},
      {{2, 3}, {0.55f, 0.34f}, Color(0.8f, 0.2f, 0.9f, 0.7f)}, {{-8.85f, 0}, {0.9f, 0.6f}, Color(1, 1, 1, 1)},
      {{0, -4.9f}, {0.9f, 0.6f}, Color(1, 1, 1, 1)},
  };
  for (const Case& c : cases) AddSprite("Noise", c.at, c.size)->color = c.tint;
  Paint();  // the first frame a copy is seen at a size: SDL scales it
  const std::vector<Uint32> bySdl = Pixels();
  const long copies = draw::OutputCopies();
  Paint();
  EXPECT_EQ(draw::OutputCopies() - copies, static_cast<long>(std::size(cases))) << "each copied by the drawer";
  EXPECT_EQ(Differing(Pixels(), bySdl), 0);
  draw::SetBandCount(1);
  Paint();
  EXPECT_EQ(Differing(Pixels(), bySdl), 0) << "one band";
}

// New turned pictures (a beam growing every frame, a crowd at new headings) are made on a thread
// of their own while their copies are queued: they paint what one thread making them in turn
// paints, and a copy that SDL draws (here clipped by a mask) paints them the same.
TEST_F(BandedDrawTest, TurnedPicturesMadeOnTheirOwnThreadPaintWhatOneThreadPaints) {
  ASSERT_TRUE(Renderer2D::AddSpriteFromPng("Noise", RandomPng(40, 30, 9)));
  WriteSvg("Ground", "#4a6a3a", 16);
  AddSprite("Ground", {0, 0}, {20, 12}, 0);
  std::vector<SpriteRenderer*> beams;
  for (int i = 0; i < 6; ++i) {
    SpriteRenderer* s = AddSprite("Noise", {-7.5f + 2.5f * static_cast<float>(i), 2}, {0.3f, 1.f}, 1);
    s->transform().localRotationZ = 17.f + 29.f * static_cast<float>(i);
    s->color = i % 2 ? Color(1, 0.6f, 0.3f, 0.8f) : Color(1, 1, 1, 1);
    beams.push_back(s);
  }
  // The same turned sprite twice, 432 pixels apart, once inside a mask larger than it.
  auto turned = [&](float x) {
    SpriteRenderer* s = AddSprite("Noise", {x, -2.5f}, {1.6f, 1.2f}, 2);
    s->transform().localRotationZ = 33;
    return s;
  };
  turned(-3);
  auto* window = World::Get().CreateObject("Window");
  window->transform.localPosition = {3, -2.5f};
  window->AddComponent<SpriteMask>()->size = {3, 3};
  SpriteRenderer* masked = turned(3);
  masked->gameObject->transform.SetParent(window);
  masked->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    for (SpriteRenderer* b : beams) b->size.y += 0.37f;  // a new picture for each, every frame
    std::vector<Uint32> shown[2];
    for (int bands : {kDefaultBands, 1}) {
      draw::SetBandCount(bands);
      draw::ReleaseTurned();  // every turned picture made afresh
      const long made = draw::TurnedMade();
      Paint();
      EXPECT_EQ(draw::TurnedMade() - made, 7) << bands << " bands: the two turned alike share one";
      shown[bands == 1] = Pixels();
    }
    EXPECT_EQ(Differing(shown[0], shown[1]), 0);
    // The turned sprite in the mask, copied by SDL, against the one the drawer copies.
    int differing = 0;
    for (int y = 360 + 100; y < 360 + 260; ++y)
      for (int x = 640 - 216 - 110; x < 640 - 216 + 110; ++x)
        differing += shown[0][static_cast<size_t>(y) * 1280 + static_cast<size_t>(x)] !=
                     shown[0][static_cast<size_t>(y) * 1280 + static_cast<size_t>(x + 432)];
    EXPECT_EQ(differing, 0) << "masked";
  }
}

}  // namespace
