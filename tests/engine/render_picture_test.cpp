// Pictures drawn beyond one stretched quad: repeated by texture offset and scale, nine-slice,
// textured meshes, and clipping by sprite masks.

#include <gtest/gtest.h>

#include "tests/engine/draw_fixture.h"

using namespace engine;
using draw_test::DrawFixture;

namespace {

// An SVG picture of 20 x 20 units: the left half red, the right half blue.
constexpr const char* kHalves =
    "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
    "<rect width='10' height='20' fill='#ff0000'/><rect x='10' width='10' height='20' fill='#0000ff'/></svg>";

// Most checks in these tests come down to pure red against pure blue, the two halves of kHalves,
// so a picture that is shifted, mirrored or repeated wrongly fails by whole channels and not by a
// shade.
class PictureDrawTest : public DrawFixture {
 protected:
  void ExpectRed(Vector2 at, const std::string& what) { ExpectColour(At(at), 255, 0, 0, what, 8); }
  void ExpectBlue(Vector2 at, const std::string& what) { ExpectColour(At(at), 0, 0, 255, what, 8); }
};

TEST_F(PictureDrawTest, TextureScaleRepeatsThePictureAndTheOffsetScrollsIt) {
  WriteAsset("sprites/Halves.svg", kHalves);
  SpriteRenderer* bg = AddSprite("Halves", {0, 2}, {4, 2});
  // The sprite stays 4 units wide and holds two repetitions of 2 units each, so the colour changes
  // at x = -1, 0 and 1; the checks sample midway between those edges.
  bg->textureScale = {2, 1};
  SpriteRenderer* turned = AddSprite("Halves", {0, -2}, {4, 2});
  turned->textureScale = {2, 1};
  // Half a turn about the centre brings to x = -1.5 what would otherwise be at x = 1.5, the blue
  // half of the second repetition. The picture is the same at every height, so only the left-right
  // swap shows.
  turned->gameObject->transform.localRotationZ = 180;
  Paint();
  // Two repetitions, one unit per half.
  ExpectRed({-1.5f, 2}, "first repetition, left half");
  ExpectBlue({-0.5f, 2}, "first repetition, right half");
  ExpectRed({0.5f, 2}, "second repetition, left half");
  ExpectBlue({1.5f, 2}, "second repetition, right half");
  ExpectBlue({-1.5f, -2}, "turned half a turn: mirrored on screen");
  ExpectRed({-0.5f, -2}, "turned half a turn: mirrored on screen");

  // At x = -1.5 the picture coordinate goes from 0.25 to 0.75, which is blue; at x = -0.5 it goes
  // from 0.75 to 1.25 and wraps round to 0.25, which is red.
  bg->textureOffset = {0.5f, 0};  // half a repetition: the halves swap
  Paint();
  ExpectBlue({-1.5f, 2}, "scrolled by half a picture");
  ExpectRed({-0.5f, 2}, "scrolled by half a picture");
  ExpectBackground({2.5f, 2}, "the sprite keeps its size");
}

TEST_F(PictureDrawTest, NineSliceKeepsTheCornersAndStretchesTheMiddle) {
  // 30 x 30: a red frame 10 units wide around a white centre.
  WriteAsset(
      "sprites/Frame.svg",
      "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='30'><rect width='30' height='30' fill='#ff0000'/>"
      "<rect x='10' y='10' width='10' height='10' fill='#ffffff'/></svg>");
  // Covers x from -3 to 3 and y from 0.5 to 3.5. With borders one unit wide the white centre runs
  // from -2 to 2 and from 1.5 to 2.5.
  SpriteRenderer* sliced = AddSprite("Frame", {0, 2}, {6, 3});
  sliced->drawMode = SpriteDrawMode::Sliced;
  sliced->border = {10, 10, 10, 10};
  sliced->pixelsPerUnit = 10;  // the frame is one unit wide on screen
  SpriteRenderer* plain = AddSprite("Frame", {0, -2}, {6, 3});
  // A third of the 6 units is frame on each side, so red reaches from x = -3 to -1. The point x =
  // -1.5 is therefore red here but white in the sliced sprite above, which tells the two ways of
  // drawing apart.
  plain->drawMode = SpriteDrawMode::Sliced;  // no borders: stretched whole
  SpriteRenderer* tooSmall = AddSprite("Frame", {5.5f, 0}, {1, 1});
  tooSmall->drawMode = SpriteDrawMode::Sliced;
  // Two borders of one unit need 2 units and the sprite has 1, so the corners cannot keep their
  // size. Stretched whole, the white third lies around x = 5.5; borders kept at full size would
  // cover it with red.
  tooSmall->border = {10, 10, 10, 10};
  tooSmall->pixelsPerUnit = 10;
  Paint();
  ExpectRed({-2.6f, 2}, "left edge, one unit wide");
  ExpectColour(At({-1.5f, 2}), 255, 255, 255, "the centre starts one unit in", 8);
  ExpectColour(At({1.5f, 2}), 255, 255, 255, "the centre stretches", 8);
  ExpectRed({0, 3.2f}, "top edge");
  ExpectRed({2.6f, 0.8f}, "lower right corner");
  ExpectRed({-1.5f, -2}, "stretched whole, the frame is two units wide");
  ExpectColour(At({5.5f, 0}), 255, 255, 255, "smaller than its borders: stretched, centre in the middle", 8);
}

TEST_F(PictureDrawTest, MeshWithAMaterialPictureIsTexturedFromItsPositions) {
  WriteAsset("sprites/Material/TestLand.svg", kHalves);
  auto* o = World::Get().CreateObject("Land");
  auto* land = o->AddComponent<MeshRenderer>();
  // No texture coordinates are given: the picture is placed by the vertex positions, and the
  // fraction of x within its unit picks the half, so -2.75 gives 0.25 (red) and -2.25 gives 0.75
  // (blue).
  land->vertices = {{-3, -1}, {3, -1}, {3, 1}, {-3, 1}};
  land->triangles = {0, 1, 2, 0, 2, 3};
  // The material name is looked up like a sprite name, under sprites/, which is where the picture
  // was written above.
  land->material = "Material/TestLand";
  // White leaves the picture's own colours unchanged.
  land->color = Color(1, 1, 1, 1);
  auto* plainObj = World::Get().CreateObject("Road");
  plainObj->transform.localPosition = {0, -3};
  auto* road = plainObj->AddComponent<MeshRenderer>();
  road->vertices = land->vertices;
  road->triangles = land->triangles;
  // No picture of this name is written, so the colour alone fills the mesh; its green of 0.5 comes
  // out as 128.
  road->material = "Material/NoPicture";
  road->color = Color(0, 0.5f, 0, 1);
  Paint();
  // One repetition per unit: red on the left half of each unit, blue on the right.
  ExpectRed({-2.75f, 0}, "unit -3..-2, left half");
  ExpectBlue({-2.25f, 0}, "unit -3..-2, right half");
  ExpectRed({0.25f, 0.5f}, "unit 0..1, left half");
  ExpectBlue({2.75f, -0.5f}, "unit 2..3, right half");
  ExpectColour(At({0, -3}), 0, 128, 0, "a material without a picture: filled with the colour");

  // Positions are multiplied by the scale: x = -1.5 becomes -0.75, whose fraction counted upwards
  // from -1 is 0.25 (red), and -0.5 becomes -0.25, giving 0.75 (blue).
  land->textureScale = {0.5f, 0.5f};  // one repetition over two units
  Paint();
  ExpectRed({-1.5f, 0}, "unit -2..0, left half");
  ExpectBlue({-0.5f, 0}, "unit -2..0, right half");
}

TEST_F(PictureDrawTest, SpriteMaskClipsWhatIsInsideIt) {
  auto* window = World::Get().CreateObject("ListWindow");
  window->transform.localPosition = {-2, 0};
  // The mask covers x from -3 to -1 and y from -1 to 1.
  window->AddComponent<SpriteMask>()->size = {2, 2};
  SpriteRenderer* row = AddSprite("Row", {-2, 0}, {6, 1});
  row->gameObject->transform.SetParent(window);
  row->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  // Lies at y from 1.25 to 1.75, wholly above the mask, so clipping it by mistake would make it
  // vanish.
  SpriteRenderer* free = AddSprite("Free", {2, 1.5f}, {6, 0.5f});
  free->gameObject->transform.SetParent(window);  // under the mask, but not masked
  SpriteRenderer* orphan = AddSprite("Orphan", {3, -2}, {1, 1});
  // It has no parent, hence no mask above it to be inside of; such a renderer is hidden, not drawn
  // whole.
  orphan->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  Paint();
  ExpectColour(At({-2.5f, 0}), Renderer2D::PlaceholderColor("Row"), "inside the mask");
  ExpectBackground({-0.5f, 0}, "the row beyond the mask is cut");
  ExpectBackground({-4.5f, 0}, "the row before the mask is cut");
  ExpectColour(At({1, 1.5f}), Renderer2D::PlaceholderColor("Free"), "a renderer that ignores masks");
  ExpectBackground({3, -2}, "shown only inside a mask, and there is none");

  // Relative to the window at x = -2 this puts the row's centre at 0, so it spans -3 to 3. It
  // still fills the mask, and x = -0.5 is still on the row but outside the mask.
  row->gameObject->transform.localPosition = {2, 0};  // scrolled: the mask stays
  window->GetComponent<SpriteMask>()->SetEnabled(true);
  Paint();
  ExpectColour(At({-2.5f, 0}), Renderer2D::PlaceholderColor("Row"), "still inside the mask");
  ExpectBackground({-0.5f, 0}, "still cut");
}

}  // namespace
