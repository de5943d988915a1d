// One-colour pictures (covers, dimming layers) drawn far larger than the screen: they darken what
// is under them as a copy of the picture would, tinted, up to their edges; a picture of two
// colours is never taken for one; the direct blend of such a fill matches the software renderer's
// own byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/render_paths.h"
#include "engine/render_sprites.h"
#include "tests/engine/draw_fixture.h"

using namespace engine;
using draw_test::DrawFixture;

namespace {

class SolidPictureTest : public DrawFixture {};

TEST_F(SolidPictureTest, CoverLargerThanTheScreenDarkensWhatIsUnder) {
  WriteSvg("White", "#ffffff");
  // 60% black, in a picture whose size is not a whole multiple of the drawn one (a faint edge row).
  WriteAsset("sprites/Cover.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='240'><rect width='400' height='240' "
             "fill='#000000' opacity='0.6'/></svg>");
  AddSprite("White", {-6, 0}, {6, 12}, 0);
  SpriteRenderer* cover = AddSprite("Cover", {1, 0.5f}, {40.3f, 20.1f}, 5);  // 2900 x 1447 pixels
  AddSprite("Cover", {6, 3}, {2, 1}, 6)->color = Color(1, 1, 1, 0.5f);       // small, half tinted
  Paint();
  ExpectColour(At({-6, 0}), 102, 102, 102, "white under 60% black");
  ExpectColour(At({-8.8f, 4.9f}), 102, 102, 102, "up to the screen's corner");
  ExpectColour(At({0, 0}), 0, 0, 20, "the background under 60% black");
  ExpectColour(At({6, 3}), 0, 0, 14, "a second, half-tinted cover over the first");

  cover->color = Color(1, 0.5f, 0.5f, 0.5f);  // tint and transparency act on the picture's colour
  Paint();
  ExpectColour(At({-6, 0}), 179, 179, 179, "white under 30% black");
}

TEST_F(SolidPictureTest, TwoColourPictureIsCopiedAsItIs) {
  WriteAsset("sprites/Half.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><rect width='64' height='64' "
             "fill='#ff0000'/><rect width='32' height='64' fill='#00ff00'/></svg>");
  AddSprite("Half", {0, 0}, {40, 20});
  Paint();
  ExpectColour(At({-4, 0}), 0, 255, 0, "left half");
  ExpectColour(At({4, 0}), 255, 0, 0, "right half");
  draw::Sprites().Clear();  // every texture freed: nothing remembered of them
  Paint();
  ExpectColour(At({-4, 0}), 0, 255, 0, "left half, drawn afresh");
  ExpectColour(At({4, 0}), 255, 0, 0, "right half, drawn afresh");
}

}  // namespace

namespace {

// The direct blend of a fill gives the very bytes SDL's software renderer gives, in the formats
// the game paints (the off-screen image's and the usual window formats), for rectangles inside,
// across and outside the picture's edges and for every sort of colour.
TEST(SoftwareBlendFill, SameBytesAsTheSoftwareRenderer) {
  for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888,
                              SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_ABGR8888}) {
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, 97, 61, 32, format);
    SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, 97, 61, 32, format);
    ASSERT_TRUE(ours && theirs);
    std::uint32_t seed = 12345;
    auto* a = static_cast<Uint8*>(ours->pixels);
    for (int i = 0; i < ours->pitch * ours->h; ++i) {
      seed = seed * 1664525u + 1013904223u;
      a[i] = static_cast<Uint8>(seed >> 24);
    }
    std::memcpy(theirs->pixels, ours->pixels, static_cast<size_t>(ours->pitch) * ours->h);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(theirs);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    const struct {
      SDL_FRect rect;
      SDL_Color colour;
    } fills[] = {
        {{10.6f, 5.2f, 30.7f, 20.9f}, {0, 0, 0, 89}}, {{-40.3f, -20.8f, 200, 150}, {255, 255, 255, 1}},
        {{50, 30, 100, 100}, {200, 100, 50, 254}},    {{-5.5f, 40.5f, 20.2f, 0.4f}, {17, 200, 99, 128}},
        {{120, 10, 10, 10}, {1, 2, 3, 200}},          {{0, 0, 97, 61}, {255, 0, 128, 255}},
    };
    for (const auto& f : fills) {
      SDL_SetRenderDrawColor(sdl, f.colour.r, f.colour.g, f.colour.b, f.colour.a);
      SDL_RenderFillRectF(sdl, &f.rect);
      SDL_RenderFlush(sdl);
      const SDL_Rect r{static_cast<int>(f.rect.x), static_cast<int>(f.rect.y), std::max(static_cast<int>(f.rect.w), 1),
                       std::max(static_cast<int>(f.rect.h), 1)};
      draw::BlendFillSurface(ours, r, f.colour);
      EXPECT_EQ(std::memcmp(ours->pixels, theirs->pixels, static_cast<size_t>(ours->pitch) * ours->h), 0)
          << SDL_GetPixelFormatName(format) << " fill at " << f.rect.x << ", " << f.rect.y;
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(theirs);
  }
}

}  // namespace
