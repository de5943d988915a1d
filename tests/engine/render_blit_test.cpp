// The drawer's own copies onto the software renderer's output (render_blit.h) paint exactly what
// SDL's software renderer paints for the same copy: every texture and output format the drawer
// meets, untinted and tinted, pictures with opaque, translucent and transparent runs, at places
// that cut them at the output's edges. Painted through the drawer, an unscaled sprite is copied
// by it, and a scaled or mirrored one is left to SDL.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/render_blit.h"
#include "tests/engine/draw_fixture.h"

using namespace engine;

namespace {

// A picture whose rows hold runs of opaque, translucent (alpha 1, 254 and between) and fully
// transparent pixels, of random colours.
SDL_Surface* RandomPicture(Uint32 format, int w, int h, std::mt19937& rng) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w;) {
      const int kind = static_cast<int>(rng() % 4), run = 1 + static_cast<int>(rng() % 9);
      for (int i = 0; i < run && x < w; ++i, ++x) {
        const Uint32 colour = rng() & 0x00FFFFFF;
        Uint32 alpha = kind == 0 ? 0 : kind == 1 ? 255 : 1 + rng() % 254;
        if (kind == 3) alpha = rng() % 2 ? 1 : 254;
        row[x] = colour | (alpha << 24);  // alpha is the top byte of both formats used
      }
    }
  }
  return s;
}

SDL_Surface* RandomOutput(Uint32 format, int w, int h, std::mt19937& rng) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) row[x] = rng();
  }
  return s;
}

TEST(OutputCopyTest, BlendsExactlyAsTheSoftwareRenderer) {
  std::mt19937 rng(7);
  const Uint32 pictures[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888};
  const Uint32 outputs[] = {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_ARGB8888,
                            SDL_PIXELFORMAT_ABGR8888};
  const SDL_Color tints[] = {{255, 255, 255, 255}, {200, 100, 255, 255}, {255, 255, 255, 128}, {10, 200, 30, 77}};
  const SDL_Point places[] = {{5, 3}, {-7, -4}, {50, 20}};
  for (Uint32 pf : pictures)
    for (Uint32 of : outputs)
      for (SDL_Color tint : tints)
        for (SDL_Point at : places) {
          SDL_Surface* picture = RandomPicture(pf, 37, 23, rng);
          SDL_Surface* theirs = RandomOutput(of, 64, 32, rng);
          SDL_Surface* mine = SDL_ConvertSurfaceFormat(theirs, of, 0);
          SDL_Renderer* r = SDL_CreateSoftwareRenderer(theirs);
          ASSERT_NE(r, nullptr);
          SDL_Texture* t = SDL_CreateTextureFromSurface(r, picture);
          Uint32 tf = 0;
          SDL_QueryTexture(t, &tf, nullptr, nullptr, nullptr);
          ASSERT_EQ(tf, pf) << "the texture keeps the picture's format";
          SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
          SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
          SDL_SetTextureAlphaMod(t, tint.a);
          const SDL_Rect dst{at.x, at.y, picture->w, picture->h};
          SDL_RenderCopy(r, t, nullptr, &dst);
          SDL_RenderFlush(r);
          ASSERT_TRUE(draw::CopySurfaceForTest(picture, mine, at.x, at.y, tint));
          // A format without alpha has an unused byte, which a tinted copy of SDL's clears even
          // under transparent pixels; it is never shown.
          const bool tinted = (tint.r & tint.g & tint.b & tint.a) != 255;
          const Uint32 shown = tinted && !SDL_ISPIXELFORMAT_ALPHA(of) ? 0x00FFFFFFu : 0xFFFFFFFFu;
          int differ = 0;
          for (int y = 0; y < theirs->h; ++y)
            for (int x = 0; x < theirs->w; ++x) {
              const Uint32 a = reinterpret_cast<Uint32*>(static_cast<Uint8*>(theirs->pixels) + y * theirs->pitch)[x];
              const Uint32 b = reinterpret_cast<Uint32*>(static_cast<Uint8*>(mine->pixels) + y * mine->pitch)[x];
              if ((a ^ b) & shown) ++differ;
            }
          EXPECT_EQ(differ, 0) << SDL_GetPixelFormatName(pf) << " onto " << SDL_GetPixelFormatName(of) << ", tint "
                               << int{tint.r} << "," << int{tint.g} << "," << int{tint.b} << "," << int{tint.a}
                               << " at " << at.x << "," << at.y;
          SDL_DestroyTexture(t);
          SDL_DestroyRenderer(r);
          SDL_FreeSurface(picture);
          SDL_FreeSurface(theirs);
          SDL_FreeSurface(mine);
        }
}

class OutputCopyDrawTest : public draw_test::DrawFixture {};

TEST_F(OutputCopyDrawTest, UnscaledSpritesAreCopiedByTheDrawerScaledOnesBySdl) {
  // A disc with a soft edge: opaque, translucent and transparent pixels.
  WriteAsset("sprites/Disc.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><circle cx='32' cy='32' r='30' "
             "fill='#c86428'/><circle cx='32' cy='32' r='12' fill='#2864c8' opacity='0.5'/></svg>");
  SpriteRenderer* still = AddSprite("Disc", {-3, 0}, {1, 1}, 0);
  // Drawn at one size for three frames, a picture gets a raster of exactly that size.
  for (int i = 0; i < 3; ++i) Paint();
  const long before = draw::OutputCopies();
  Paint();
  EXPECT_GT(draw::OutputCopies(), before) << "the unscaled disc is copied by the drawer";
  const draw_test::Rgba inside = At({-3, 0});
  EXPECT_NEAR(inside.r, (0x28 + 0xc8) / 2, 2);

  still->flipX = true;  // mirrored: SDL's
  Paint();
  const long mirrored = draw::OutputCopies();
  Paint();
  EXPECT_EQ(draw::OutputCopies(), mirrored);
}

}  // namespace
