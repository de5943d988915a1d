// The cached picture of the static shapes that open a camera's picture, and the drawer's
// rectangle and opaque paths: the picture must look the same as drawing everything every frame.

#include <gtest/gtest.h>

#include "engine/render_paths.h"
#include "tests/engine/draw_fixture.h"

using namespace engine;
using draw_test::DrawFixture;

namespace {

class StaticCacheTest : public DrawFixture {
 protected:
  MeshRenderer* AddStaticMesh(const std::string& name, Vector2 at, float half, Color c, int order) {
    auto* o = World::Get().CreateObject(name);
    o->transform.localPosition = at;
    auto* m = o->AddComponent<MeshRenderer>();
    m->vertices = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    m->triangles = {0, 1, 2, 0, 2, 3};
    m->color = c;
    m->sortingLayerName = "Background";
    m->sortingOrder = order;
    m->staticShape = true;
    return m;
  }
  long Builds() const { return draw::StaticCacheBuilds(); }
};

TEST_F(StaticCacheTest, StaticShapesAreDrawnOnceAndAgainWhenTheyOrTheZoomChange) {
  MeshRenderer* land = AddStaticMesh("Land", {-2, 0}, 2, Color(0, 0.6f, 0, 1), 0);
  MeshRenderer* road = AddStaticMesh("Road", {0, 0}, 1, Color(0.6f, 0.4f, 0.2f, 0.5f), 1);
  SpriteRenderer* enemy = AddSprite("Enemy", {0.5f, 0}, {0.5f, 0.5f});  // dynamic, over the road
  const long before = Builds();
  Paint();
  World::Get().RunFrames(3);
  EXPECT_EQ(Builds() - before, 1) << "four frames, one drawing of the static shapes";
  ExpectColour(At({-3, 0}), 0, 153, 0, "land");
  // Half the road's (153, 102, 51) over the land's (0, 153, 0) and over the background (0, 0, 51).
  ExpectColour(At({-0.5f, 0}), 77, 127, 25, "half-transparent road blended over the land");
  ExpectColour(At({0.5f, 0.6f}), 77, 51, 51, "road blended over the background");
  ExpectColour(At({0.5f, 0}), Renderer2D::PlaceholderColor("Enemy"), "a moving shape is drawn over the cache");
  ExpectBackground({5, 0}, "outside every shape");

  // Panning moves the picture without drawing it again.
  camera->transform().localPosition = {1, 0, -10};
  enemy->gameObject->transform.localPosition = {2, 2};
  Paint();
  EXPECT_EQ(Builds() - before, 1);
  ExpectColour(At({-4, 0}), 0, 153, 0, "land, one unit to the left on screen");

  struct Change {
    const char* what;
    std::function<void()> apply;
    Vector2 look;  // screen-relative world point (camera at x = 1) and the colour expected there
    int r, g, b;
  };
  const Change changes[] = {
      {"moved",
       [&] {
         land->gameObject->transform.localPosition = {-2, 2};
       },
       {-4, 3},
       0,
       153,
       0},
      {"recoloured", [&] { land->color = Color(0.8f, 0, 0, 1); }, {-4, 3}, 204, 0, 0},
      {"reshaped",
       [&] {
         land->vertices[2] = {4, 4};
       },
       {1, 5},
       204,
       0,
       0},
      {"hidden", [&] { road->gameObject->SetActive(false); }, {0, 0}, kBgR, kBgG, kBgB},
  };
  for (const Change& c : changes) {
    const long was = Builds();
    c.apply();
    Paint();
    EXPECT_EQ(Builds() - was, 1) << c.what;
    const float zoom = camera->orthographicSize / 5;
    ExpectColour(At({(c.look.x - 1) / zoom, c.look.y / zoom}), c.r, c.g, c.b, c.what);
  }
  // A zoom: drawn directly while it changes from frame to frame, cached again once it rests.
  const long beforeZoom = Builds();
  camera->orthographicSize = 2.5f;
  Paint();
  EXPECT_EQ(Builds(), beforeZoom) << "zooming: drawn directly";
  ExpectColour(At({-4, 4}), 204, 0, 0, "zooming: the land (world -1, 2), twice as large");
  Paint();
  EXPECT_EQ(Builds() - beforeZoom, 1) << "the zoom rests: cached again";
  ExpectColour(At({-4, 4}), 204, 0, 0, "cached at the new zoom");
  ExpectColour(At({-4, 0}), kBgR, kBgG, kBgB, "the moved land left its old place");
}

// A zoom over many frames (the battle's opening zoom, a pinch) stretches the kept picture instead
// of drawing the shapes each frame; it is drawn afresh when the zoom has changed fourfold, when it
// rests, or directly while the shapes themselves change.
TEST_F(StaticCacheTest, AZoomOverManyFramesStretchesTheKeptPicture) {
  AddStaticMesh("Land", {-2, 0}, 2, Color(0, 0.6f, 0, 1), 0);
  MeshRenderer* road = AddStaticMesh("Road", {1, 0}, 1, Color(0.8f, 0, 0, 1), 1);
  // The zoom moves from the first frame on: the picture is drawn once the shapes are seen steady.
  float size = 5;
  const long before = Builds();
  for (int frame = 0; frame < 20; ++frame) {
    size -= 0.1f;
    camera->orthographicSize = size;
    Paint();
    const float zoom = size / 5;
    ExpectColour(At({-3 / zoom, 0}), 0, 153, 0, "land while zooming, frame " + std::to_string(frame));
    ExpectColour(At({1.5f / zoom, 0}), 204, 0, 0, "road while zooming, frame " + std::to_string(frame));
    ExpectBackground({-3 / zoom, 2.5f / zoom}, "above the land, frame " + std::to_string(frame));
  }
  EXPECT_LE(Builds() - before, 2) << "twenty frames of zoom: the kept picture is stretched";
  Paint();
  EXPECT_EQ(Builds() - before, 2) << "the zoom rests: drawn sharp at the new zoom";
  // Past fourfold: drawn afresh at the new zoom instead of stretched further.
  camera->orthographicSize = size / 5;
  Paint();
  EXPECT_EQ(Builds() - before, 3);
  ExpectColour(At({0.2f / (size / 25), 0}), 204, 0, 0, "road after a fivefold zoom");
  // Shapes changing during the zoom are drawn directly, the picture kept aside.
  const long was = Builds();
  for (int frame = 0; frame < 3; ++frame) {
    camera->orthographicSize = size / 5 + 0.1f * static_cast<float>(frame + 1);
    road->color = Color(0.8f, 0, 0.1f * static_cast<float>(frame), 1);
    Paint();
  }
  EXPECT_EQ(Builds(), was);
  ExpectColour(At({0.2f / ((size / 5 + 0.3f) / 5), 0}), 204, 0, 51, "the changing road, drawn directly");
}

TEST_F(StaticCacheTest, OnlyTheStaticShapesThatOpenThePictureAreCached) {
  AddSprite("Under", {0, 0}, {2, 2}, -5)->sortingLayerName = "Background";  // dynamic, drawn first
  AddStaticMesh("Land", {0, 0}, 3, Color(0, 0.6f, 0, 1), 0);
  const long before = Builds();
  Paint();
  EXPECT_EQ(Builds(), before) << "a moving shape under it: the land is drawn directly";
  ExpectColour(At({0, 0}), 0, 153, 0, "land over the dynamic sprite, in sorting order");
  ExpectColour(At({2.5f, 0}), 0, 153, 0, "land");
}

TEST_F(StaticCacheTest, StraightAndTurnedQuadsLookTheSameAndFlipsMirror) {
  // Left half red, right half blue.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect left{0, 0, 4, 8}, right{4, 0, 4, 8};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  IMG_SavePNG(s, (root / "sprites" / "Halves.png").c_str());
  SDL_FreeSurface(s);
  SpriteRenderer* plain = AddSprite("Halves", {-4, 0}, {2, 2});
  SpriteRenderer* flipped = AddSprite("Halves", {0, 0}, {2, 2});
  flipped->flipX = true;
  SpriteRenderer* mirrored = AddSprite("Halves", {4, 0}, {2, 2});
  mirrored->gameObject->transform.localScale = {-1, 1, 1};
  SpriteRenderer* turned = AddSprite("Halves", {0, 3}, {2, 2});
  turned->gameObject->transform.localRotationZ = 180;
  SpriteRenderer* quarter = AddSprite("Halves", {4, 3}, {2, 2});
  quarter->gameObject->transform.localRotationZ = 90;
  SpriteRenderer* tilted = AddSprite("Halves", {-4, 3}, {2, 2});
  tilted->gameObject->transform.localRotationZ = 30;
  tilted->color = Color(0.5f, 1, 1, 1);
  AddSprite("Faded", {-4, -3}, {1, 1})->color = Color(1, 1, 1, 0.5f);
  AddSprite("Gone", {4, -3}, {1, 1})->color = Color(1, 1, 1, 0);
  (void)plain;
  Paint();
  ExpectColour(At({-4.5f, 0}), 255, 0, 0, "plain: red on the left");
  ExpectColour(At({-3.5f, 0}), 0, 0, 255, "plain: blue on the right");
  ExpectColour(At({-0.5f, 0}), 0, 0, 255, "flipX: blue on the left");
  ExpectColour(At({3.5f, 0}), 0, 0, 255, "negative scale: blue on the left");
  ExpectColour(At({-0.5f, 3}), 0, 0, 255, "turned half a turn: blue on the left");
  ExpectColour(At({4, 2.5f}), 255, 0, 0, "a quarter turn counter-clockwise: the left half below");
  ExpectColour(At({4, 3.5f}), 0, 0, 255, "a quarter turn counter-clockwise: the right half above");
  ExpectColour(At({-4.433f, 2.75f}), 128, 0, 0, "turned 30 degrees and tinted: left half", 4);
  ExpectColour(At({-3.567f, 3.25f}), 0, 0, 255, "turned 30 degrees: right half", 4);
  ExpectBackground({-4.95f, 3.95f}, "turned 30 degrees: the old corner is background");
  const Color faded = Renderer2D::PlaceholderColor("Faded");
  ExpectColour(At({-4, -3}), static_cast<int>(faded.r * 127.5f), static_cast<int>(faded.g * 127.5f),
               static_cast<int>(faded.b * 127.5f + 25.5f), "half transparent over the background", 4);
  ExpectBackground({4, -3}, "fully transparent: nothing");
}

}  // namespace
