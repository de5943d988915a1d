// A repeating picture scrolled by its texture offset is drawn whole: every pixel of the sprite
// shows the colour the repetition puts there, with no seam, gap or misplaced piece.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/engine/draw_fixture.h"

using namespace engine;
using draw_test::DrawFixture;
using draw_test::Rgba;

namespace {

// 20 x 20 units in four quarters: top left red, top right green, bottom left blue, bottom right white.
constexpr const char* kQuarters =
    "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
    "<rect width='10' height='10' fill='#ff0000'/><rect x='10' width='10' height='10' fill='#00ff00'/>"
    "<rect y='10' width='10' height='10' fill='#0000ff'/><rect x='10' y='10' width='10' height='10' "
    "fill='#ffffff'/></svg>";

// The quarter a texture coordinate falls in (u to the right, v down the picture).
Rgba QuarterAt(float u, float v) {
  const float fu = u - std::floor(u), fv = v - std::floor(v);
  if (fv < 0.5f) return fu < 0.5f ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
  return fu < 0.5f ? Rgba{0, 0, 255, 255} : Rgba{255, 255, 255, 255};
}

// Distance (in repetitions) from the nearest edge between quarters, where a pixel may blend.
float EdgeDistance(float u, float v) {
  auto d = [](float t) {
    const float f = 2 * t - std::floor(2 * t);
    return std::min(f, 1 - f) / 2;
  };
  return std::min(d(u), d(v));
}

struct Case {
  Vector2 scale, offset;
};

class TiledDrawTest : public DrawFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(TiledDrawTest, ScrolledRepetitionsCoverTheSpriteWithoutTears) {
  const Case c = GetParam();
  WriteAsset("sprites/Quarters.svg", kQuarters);
  // 7.3 x 4.1 units at an odd place, so the pieces' edges fall between pixels.
  const Vector2 at{-0.37f, 0.21f}, size{7.3f, 4.1f};
  SpriteRenderer* sr = AddSprite("Quarters", at, size);
  sr->textureScale = c.scale;
  sr->textureOffset = c.offset;
  Paint();
  const int x0 = static_cast<int>(std::ceil(640 + (at.x - size.x / 2) * 72)) + 1;
  const int x1 = static_cast<int>(std::floor(640 + (at.x + size.x / 2) * 72)) - 1;
  const int y0 = static_cast<int>(std::ceil(360 - (at.y + size.y / 2) * 72)) + 1;
  const int y1 = static_cast<int>(std::floor(360 - (at.y - size.y / 2) * 72)) - 1;
  int wrong = 0;
  std::string first;
  for (int y = y0; y <= y1; y += 1)
    for (int x = x0; x <= x1; x += 1) {
      // The sprite's own coordinates 0..1 from its left and top, then repeated and scrolled:
      // the offset moves the picture left and down by that share of a repetition.
      const float s = (static_cast<float>(x) + 0.5f - (640 + (at.x - size.x / 2) * 72)) / (size.x * 72);
      const float t = (static_cast<float>(y) + 0.5f - (360 - (at.y + size.y / 2) * 72)) / (size.y * 72);
      const float u = s * c.scale.x + c.offset.x, v = t * c.scale.y - c.offset.y;
      const Rgba got = Pixel(x, y);
      // No pixel inside shows what is behind the sprite: a gap between pieces or a cut-short edge.
      const bool behind = std::abs(got.r - kBgR) + std::abs(got.g - kBgG) + std::abs(got.b - kBgB) < 12;
      // Pixels next to a quarter's edge may take either side or a blend.
      const float pxU = c.scale.x / (size.x * 72), pxV = c.scale.y / (size.y * 72);
      if (!behind && EdgeDistance(u, v) < 1.5f * std::max(pxU, pxV)) continue;
      const Rgba want = QuarterAt(u, v);
      if (behind || std::abs(got.r - want.r) > 24 || std::abs(got.g - want.g) > 24 || std::abs(got.b - want.b) > 24) {
        if (wrong++ == 0)
          first = "pixel " + std::to_string(x) + "," + std::to_string(y) + " got " + std::to_string(got.r) + "," +
                  std::to_string(got.g) + "," + std::to_string(got.b) + " want " + std::to_string(want.r) + "," +
                  std::to_string(want.g) + "," + std::to_string(want.b);
      }
    }
  EXPECT_EQ(wrong, 0) << first;
}

INSTANTIATE_TEST_SUITE_P(Cases, TiledDrawTest,
                         ::testing::Values(Case{{1, 1}, {0.3f, 0}}, Case{{1, 1}, {0, 0.3f}},
                                           Case{{1, 1}, {0.37f, 0.61f}}, Case{{3, 2}, {0.1f, 0.25f}},
                                           Case{{1.7f, 1}, {-0.45f, -1.2f}}, Case{{2, 1}, {0.5f, 0}}));

}  // namespace

namespace {

// A see-through black veil over the whole view darkens what is under it by its opacity, whether
// one veil or two stand there, and however large it is drawn.
class VeilDrawTest : public DrawFixture, public ::testing::WithParamInterface<Vector2> {};

TEST_P(VeilDrawTest, AVeilDarkensTheViewByItsOpacity) {
  WriteSvg("White", "#ffffff");
  WriteAsset("sprites/Veil.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='240'>"
             "<rect width='400' height='240' fill='#000000' opacity='0.6'/></svg>");
  AddSprite("White", {0, 0}, {20, 12}, 0);
  SpriteRenderer* veil = AddSprite("Veil", {0, 0}, GetParam(), 5);
  Paint();
  ExpectColour(At({0, 0}), 102, 102, 102, "one veil leaves 40 %", 6);
  ExpectColour(At({-8, 4.5f}), 102, 102, 102, "one veil, near a corner", 6);
  veil->gameObject->SetActive(false);
  AddSprite("Veil", {0, 0}, GetParam(), 5);
  AddSprite("Veil", {0, 0}, GetParam(), 6);
  Paint();
  ExpectColour(At({0, 0}), 41, 41, 41, "two veils leave 16 %", 6);
}

INSTANTIATE_TEST_SUITE_P(Sizes, VeilDrawTest, ::testing::Values(Vector2{20, 12}, Vector2{30, 16}, Vector2{100, 60}));

}  // namespace
