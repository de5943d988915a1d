// One-colour pictures (covers, dimming layers) drawn far larger than the screen: they darken what
// is under them as a copy of the picture would, tinted, up to their edges; a picture of two
// colours is never taken for one.

#include <gtest/gtest.h>

#include <string>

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
