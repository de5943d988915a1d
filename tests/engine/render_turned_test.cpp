// Turned sprites are drawn from pictures turned once and kept (render_paths.h, DrawTurned). Over
// their budget the pictures drawn longest ago go first: a crowd whose pictures show only now and
// then keeps them, instead of turning them afresh each time they show.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/render_paths.h"
#include "tests/engine/draw_fixture.h"
#include "tests/support/solid_png.h"

using namespace engine;

namespace {

// A picture of random opaque colours, as PNG bytes.
std::vector<std::uint8_t> NoisePng(int w, int h) {
  std::mt19937 rng(11);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) row[x] = rng() | 0xFF000000u;
  }
  std::vector<std::uint8_t> bytes = PngOf(s);
  EXPECT_FALSE(bytes.empty());
  return bytes;
}

class TurnedDrawTest : public draw_test::DrawFixture {
 protected:
  void TearDown() override {
    draw::SetTurnedBudget(0);
    DrawFixture::TearDown();
  }
};

TEST_F(TurnedDrawTest, OverTheBudgetThePicturesDrawnLongestAgoGoFirst) {
  ASSERT_TRUE(Renderer2D::AddSpriteFromPng("Noise", NoisePng(100, 100)));
  // Each turned picture of a 216-pixel square is about 300 x 300 pixels: 0.35 MB.
  draw::SetTurnedBudget(2 << 20);
  auto turned = [&](float x, float y, float degrees) {
    SpriteRenderer* s = AddSprite("Noise", {x, y}, {3, 3});
    s->transform().localRotationZ = degrees;
    return s->gameObject;
  };
  std::vector<GameObject*> old;
  for (int i = 0; i < 6; ++i) old.push_back(turned(-6.f + 2.f * static_cast<float>(i), 2, 10.f + 12.f * static_cast<float>(i)));
  // Three pictures shown in turn, each every third frame.
  const std::vector<GameObject*> inTurn = {turned(-4, -2, 95), turned(0, -2, 130), turned(4, -2, 160)};
  auto showOnly = [&](size_t which) {
    for (size_t i = 0; i < inTurn.size(); ++i) inTurn[i]->SetActive(i == which);
  };
  // The old crowd for a few frames: over the budget while all of it is in use.
  showOnly(inTurn.size());
  for (int i = 0; i < 3; ++i) Paint();
  for (GameObject* o : old) o->SetActive(false);
  for (size_t frame = 0; frame < 6; ++frame) {
    showOnly(frame % 3);
    Paint();
  }
  // A beam turned the same way grows by a few pixels each frame: a new picture each frame, drawn
  // once, until the pictures are over the budget again and again.
  SpriteRenderer* beam = AddSprite("Noise", {0, 0}, {0.2f, 3});
  beam->transform().localRotationZ = 45;
  long made = 0;
  for (size_t frame = 0; frame < 30; ++frame) {
    if (frame == 6) made = draw::TurnedMade();
    showOnly(frame % 3);
    beam->size.y += 0.05f;
    Paint();
  }
  made += 24;  // the beam's
  EXPECT_EQ(draw::TurnedMade(), made) << "the pictures shown in turn are kept; the beam's old ones go";
  EXPECT_LE(draw::TurnedBytes(), 2 << 20);
  EXPECT_GT(draw::TurnedBytes(), 0);
}

}  // namespace
