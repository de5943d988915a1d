// Pictures under a cover: while opaque pictures together paint the whole view (a closed loading
// door), what lies under them is not drawn, and its pictures are made ready on a worker so that
// nothing is rasterised when the cover goes. A cover that lets anything through hides nothing.
#include <cmath>
#include <cstring>
#include <string>

#include "engine/render_paths.h"
#include "engine/render_sprites.h"
#include "tests/engine/draw_fixture.h"

namespace {

using draw_test::DrawFixture;
using engine::SpriteRenderer;
using engine::World;

class RenderCoverTest : public DrawFixture {
 protected:
  void SetUp() override {
    DrawFixture::SetUp();
    WriteSvg("door", "#808080");
    WriteSvg("see_through", "#808080' fill-opacity='0.9");
    // The scene: a large striped picture and a small one, each rasterised the first time drawn.
    WriteAsset("sprites/field.svg",
               "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'><rect width='100' height='100' "
               "fill='#ff0000'/><rect x='100' width='100' height='100' fill='#00ff00'/></svg>");
    AddSprite("field", {0, 0}, {12, 6}, 0);
    AddSprite("field", {5, 3}, {1, 0.5f}, 1)->gameObject->name = "small";
  }
  // Two halves 9 units wide, meeting at x = `gap` / 2 apart, in front of the scene.
  void Door(const std::string& picture, float gap) {
    left = AddSprite(picture, {-4.5f - gap / 2, 0}, {9, 10}, 100);
    right = AddSprite(picture, {4.5f + gap / 2, 0}, {9, 10}, 100);
  }
  void Open() {
    left->gameObject->SetActive(false);
    right->gameObject->SetActive(false);
  }
  static int Rasters() { return engine::draw::Sprites().SvgTextureCount(); }
  // Closes the door, runs frames until the static picture has been cached behind it, opens it and
  // paints; then paints again from a freshly drawn cache. The rows of the picture that differ.
  int RowsThatDifferFromADirectDraw() {
    Door("door", 0);
    const long builds = engine::draw::StaticCacheBuilds();
    for (int i = 0; i < 300 && engine::draw::StaticCacheBuilds() == builds; ++i) {
      World::Get().Frame();
      SDL_Delay(2);
    }
    EXPECT_GT(engine::draw::StaticCacheBuilds(), builds) << "the cached picture was drawn behind the door";
    Open();
    Paint();
    SDL_Surface* behindTheDoor = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
    // Drawn again at once: the first frame after the cache is dropped draws the shapes directly
    // (the camera's zoom is not known yet), the second into the cached picture.
    engine::draw::ReleaseStaticCache();
    Paint();
    Paint();
    int differ = 0;
    for (int y = 0; y < img->h; ++y)
      differ += std::memcmp(static_cast<const Uint8*>(img->pixels) + y * img->pitch,
                            static_cast<const Uint8*>(behindTheDoor->pixels) + y * behindTheDoor->pitch,
                            img->w * 4) != 0;
    SDL_FreeSurface(behindTheDoor);
    return differ;
  }
  // A winding road mesh of 400 triangles across the view, its picture repeated `repeats` times a
  // unit (0: no picture, a see-through colour).
  void DrawRoad(float repeats) {
    WriteAsset("sprites/gravel.svg",
               "<svg xmlns='http://www.w3.org/2000/svg' width='50' height='50'><rect width='50' height='50' "
               "fill='#8a7050'/><circle cx='20' cy='25' r='9' fill='#c0a080' fill-opacity='0.7'/></svg>");
    auto* o = World::Get().CreateObject("Road");
    auto* road = o->AddComponent<engine::MeshRenderer>();
    // A winding strip of 400 triangles across the view.
    for (int k = 0; k <= 200; ++k) {
      const float x = -8.5f + 17.f * static_cast<float>(k) / 200, y = 2.5f * std::sin(static_cast<float>(k) * 0.07f);
      road->vertices.push_back({x, y - 0.6f});
      road->vertices.push_back({x, y + 0.6f});
    }
    for (int k = 0; k < 200; ++k)
      road->triangles.insert(road->triangles.end(), {2 * k, 2 * k + 2, 2 * k + 1, 2 * k + 1, 2 * k + 2, 2 * k + 3});
    road->material = repeats > 0 ? "gravel" : "";
    road->textureScale = {repeats, repeats};
    road->color = repeats > 0 ? engine::Color(1, 0.95f, 0.9f, 1) : engine::Color(0.54f, 0.44f, 0.31f, 0.85f);
    road->sortingLayerName = "Background";
    road->staticShape = true;
  }
  SpriteRenderer* left = nullptr;
  SpriteRenderer* right = nullptr;
};

TEST_F(RenderCoverTest, UnderAClosedDoorNothingIsDrawnAndItsPicturesAreReadyWhenItOpens) {
  Door("door", 0);
  Paint();
  // Every pixel is the door's, the seam included.
  for (int x = 0; x < 1280; x += 7)
    for (int y : {0, 100, 359, 360, 719}) ExpectColour(Pixel(x, y), 128, 128, 128, "door pixel");
  ExpectColour(Pixel(639, 300), 128, 128, 128, "left of the seam");
  ExpectColour(Pixel(640, 300), 128, 128, 128, "right of the seam");
  // The scene's pictures are made off the frame while the door stays closed.
  for (int i = 0; i < 200 && engine::draw::Sprites().PreparingCount() > 0; ++i) {
    World::Get().Frame();
    SDL_Delay(5);
  }
  ASSERT_EQ(engine::draw::Sprites().PreparingCount(), 0);
  World::Get().RunFrames(3);
  const int ready = Rasters();
  Open();
  Paint();
  EXPECT_EQ(Rasters(), ready) << "no picture is rasterised as the door opens";
  ExpectColour(At({-3, 0}), 255, 0, 0, "the scene shows");
  ExpectColour(At({3, 0}), 0, 255, 0, "the scene shows");
  ExpectColour(At({5.2f, 3}), 0, 255, 0, "the small picture shows");
}

TEST_F(RenderCoverTest, ADoorThatLetsAnythingThroughHidesNothing) {
  struct Case {
    const char* what;
    const char* picture;
    float gap;
    float alpha;
  };
  const Case cases[] = {
      {"a picture not quite opaque", "see_through", 0, 1},
      {"a tint not quite opaque", "door", 0, 0.9f},
      {"a gap of three pixels at the seam", "door", 3.f / 72, 1},
  };
  for (const Case& c : cases) {
    Door(c.picture, c.gap);
    left->color.a = right->color.a = c.alpha;
    Paint();
    // The field under the door tints the door's pixels, or shows through the gap.
    const draw_test::Rgba under = c.gap > 0 ? Pixel(639, 360) : Pixel(300, 360);
    EXPECT_GT(under.r, 128) << c.what;
    World::Get().Destroy(left->gameObject);
    World::Get().Destroy(right->gameObject);
    World::Get().RunFrames(1);
  }
}

}  // namespace

namespace {

// The size a picture is rasterised at by default is read from its root element when that can be
// done exactly, else from a raster: either way it is the rasteriser's own.
TEST_F(RenderCoverTest, APicturesOwnSizeIsTheRasterisersWhateverItsRootSays) {
  const char* roots[] = {
      "width='64' height='32'",
      "height=\"40\" width=\"90\"",
      "width='50px' height='20px'",
      "stroke-width='3' width='70' height='30'",
      "width='12.5' height='7.25'",
      "width='2cm' height='1cm'",
      "viewBox='0 0 30 60'",
      "width = '33'  height = '44'",
  };
  int n = 0;
  for (const char* root : roots) {
    const std::string name = "root" + std::to_string(n++);
    const std::string svg = std::string("<svg xmlns='http://www.w3.org/2000/svg' ") + root +
                            "><rect width='10' height='10' fill='#336699'/></svg>";
    WriteAsset("sprites/" + name + ".svg", svg);
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* native = IMG_LoadSizedSVG_RW(rw, 0, 0);
    SDL_RWclose(rw);
    ASSERT_NE(native, nullptr) << root;
    int w = 0, h = 0;
    ASSERT_TRUE(engine::draw::Sprites().NativeSize(name, w, h)) << root;
    EXPECT_EQ(w, native->w) << root;
    EXPECT_EQ(h, native->h) << root;
    SDL_FreeSurface(native);
  }
}

}  // namespace

// The cached picture of the map's static shapes drawn while the door is closed (a few shapes a
// frame when there are many) shows, once the door opens, exactly what it shows drawn at once.
TEST_F(RenderCoverTest, StaticShapesDrawnUnderTheDoorShowAsDrawnAtOnce) {
  WriteAsset("sprites/tile.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><circle cx='20' cy='20' r='18' "
             "fill='#3080c0'/><rect x='4' y='4' width='10' height='10' fill='#e0e040' opacity='0.6'/></svg>");
  for (int i = 0; i < 600; ++i) {
    SpriteRenderer* tile =
        AddSprite("tile", {-8.5f + static_cast<float>(i % 30) * 0.6f, -4.5f + static_cast<float>(i / 30) * 0.47f},
                  {0.9f, 0.7f}, -10);
    tile->staticShape = true;
    tile->sortingLayerName = "Background";
  }
  EXPECT_EQ(RowsThatDifferFromADirectDraw(), 0) << "rows that differ";
  ExpectColour(At({-8.5f, -4.5f}), 0x30, 0x80, 0xc0, "a tile shows");
}

namespace {

// The map's land art, a picture of the whole view drawn smaller than its raster, opens the cached
// picture of static shapes. Behind the door its scaled copy is composed on the worker: the picture
// is the one drawn without a door, pixel for pixel, tints and a see-through edge included.
TEST_F(RenderCoverTest, ALandPictureComposedBehindTheDoorIsTheOneDrawnWithoutIt) {
  WriteAsset("sprites/land.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='170'><defs><linearGradient id='g' x1='0' "
             "y1='0' x2='1' y2='1'><stop offset='0' stop-color='#3f8fc9'/><stop offset='1' stop-color='#c8a040'/>"
             "</linearGradient></defs><rect width='300' height='170' fill='url(#g)'/><circle cx='80' cy='60' "
             "r='37' fill='#204020' fill-opacity='0.6'/><path d='M 10 150 q 90 -80 280 -20' stroke='#f0e0c0' "
             "stroke-width='7' fill='none'/><rect x='290' width='10' height='170' fill='#ffffff' "
             "fill-opacity='0.3'/></svg>");
  struct Case {
    const char* what;
    engine::Color tint;
    Uint32 cachedFormat;  // the cached picture's pixel format (0: the output's)
  };
  const Case cases[] = {{"untinted", {1, 1, 1, 1}, 0},
                        {"tinted, see-through", {1, 0.8f, 0.6f, 0.7f}, 0},
                        {"in a window's format", {1, 0.8f, 0.6f, 0.7f}, SDL_PIXELFORMAT_RGB888}};
  for (const Case& c : cases) {
    std::vector<Uint8> alone;
    for (const bool door : {false, true}) {
      SetUp();  // a new scene, every picture made afresh
      if (c.cachedFormat) engine::draw::SetOutputFormat(c.cachedFormat);
      SpriteRenderer* land = AddSprite("land", {0.2f, -0.1f}, {15.3f, 8.6f}, -5);
      land->staticShape = true;
      land->color = c.tint;
      AddSprite("field", {2, 1}, {3, 1.5f}, -4)->staticShape = true;
      const long composed = engine::draw::ComposedCopies();
      if (door) {
        Door("door", 0);
        for (int i = 0; i < 300 && (engine::draw::Sprites().PreparingCount() > 0 || i < 20); ++i) {
          World::Get().Frame();
          SDL_Delay(2);
        }
        Open();
      }
      World::Get().RunFrames(3);
      Paint();
      const auto* bytes = static_cast<const Uint8*>(img->pixels);
      const std::vector<Uint8> picture(bytes, bytes + static_cast<size_t>(img->pitch) * static_cast<size_t>(img->h));
      if (!door) {
        alone = picture;
        continue;
      }
      EXPECT_EQ(engine::draw::ComposedCopies(), composed + 1) << c.what << ": composed on the worker";
      size_t differing = 0;
      for (size_t i = 0; i < picture.size(); ++i) differing += picture[i] != alone[i];
      EXPECT_EQ(differing, 0u) << c.what;
    }
  }
}

}  // namespace

namespace {

// A large picture of an object that is inactive behind the door (a talk bubble shown later) is
// made while the door stays closed: showing it after the door has opened rasterises nothing.
// Small ones are left to their first show.
TEST_F(RenderCoverTest, AnInactiveObjectsLargePictureIsReadyWhenItShows) {
  WriteSvg("bubble", "#f0f0e0", 120);
  WriteSvg("dot", "#202020", 8);
  SpriteRenderer* bubble = AddSprite("bubble", {0, -2}, {7.2f, 1.9f}, 5);
  SpriteRenderer* dot = AddSprite("dot", {3, 2}, {0.3f, 0.3f}, 5);
  bubble->gameObject->SetActive(false);
  dot->gameObject->SetActive(false);
  Door("door", 0);
  for (int i = 0; i < 200 && (engine::draw::Sprites().PreparingCount() > 0 || i < 5); ++i) {
    World::Get().Frame();
    SDL_Delay(2);
  }
  Open();
  World::Get().RunFrames(2);
  // 72 pixels a unit.
  EXPECT_FALSE(engine::draw::Sprites().Ready("dot", 0.3f * 72, 0.3f * 72)) << "small: made as it shows";
  const int before = Rasters();
  bubble->gameObject->SetActive(true);
  Paint();
  EXPECT_EQ(Rasters(), before) << "the bubble's picture was made behind the door";
  ExpectColour(At({0, -2}), 0xf0, 0xf0, 0xe0, "the bubble shows");
}

}  // namespace

namespace {

// A mesh of many triangles (a map's road) in the cached picture is drawn a run of triangles a
// frame behind the door: it shows as drawn all at once, textured (also when its picture repeats
// so finely that the later triangles show it once, stretched: the pieces run out part-way) or of
// one see-through colour.
TEST_F(RenderCoverTest, ARoadMeshDrawnInPartsBehindTheDoorShowsAsDrawnAtOnce) {
  for (const float repeats : {0.f, 0.8f, 8.f}) {
    SetUp();
    DrawRoad(repeats);
    EXPECT_EQ(RowsThatDifferFromADirectDraw(), 0) << "rows that differ, " << repeats << " repetitions a unit";
  }
  ExpectColour(At({-7.48f, 2.5f * std::sin(0.84f)}), 0x8a, 0x70, 0x50, "the road shows beside the field", 60);
}

}  // namespace

namespace {

// A door half moved by a fraction of a pixel is copied a pixel narrower, scaled (the renderer cuts
// the copy's width toward zero). Its scaled picture is made on the worker while the door is
// closed: the door's first moves scale nothing on the spot and show exactly what the renderer's
// own scaled copy shows.
TEST_F(RenderCoverTest, ADoorsFirstMoveScalesNothingOnTheSpot) {
  WriteAsset("sprites/panel.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' width='90' height='100'><defs><linearGradient id='g' x1='0' "
             "y1='0' x2='1' y2='0.3'><stop offset='0' stop-color='#604020'/><stop offset='1' stop-color='#d0b070'/>"
             "</linearGradient></defs><rect width='90' height='100' fill='url(#g)'/><circle cx='45' cy='50' r='20' "
             "fill='#302010'/></svg>");
  Door("panel", 0);
  for (int i = 0; i < 300 && (engine::draw::Sprites().PreparingCount() > 0 || i < 10); ++i) {
    World::Get().Frame();
    SDL_Delay(2);
  }
  // A place of the right half where its corners, as the drawer works them out, lie 647.9... apart.
  float x = 0;
  for (int k = 1; k < 2000 && x == 0; ++k) {
    const float at = 4.5f + static_cast<float>(k) * 0.0013f;
    if (static_cast<int>(((at + 4.5f) * 72.f + 640.f) - ((at - 4.5f) * 72.f + 640.f)) == 647) x = at;
  }
  ASSERT_NE(x, 0.f);
  right->gameObject->transform.localPosition.x = x;
  const long made = engine::draw::ScaledOnTheSpot();
  Paint();
  EXPECT_EQ(engine::draw::ScaledOnTheSpot(), made) << "the moved half's scaled picture was ready";
  SDL_Surface* ready = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
  // The renderer's own scaled copy, once the kept scaled pictures are gone.
  engine::draw::ReleaseScaled();
  Paint();
  int differ = 0;
  for (int y = 0; y < img->h; ++y)
    differ += std::memcmp(static_cast<const Uint8*>(img->pixels) + y * img->pitch,
                          static_cast<const Uint8*>(ready->pixels) + y * ready->pitch, img->w * 4) != 0;
  SDL_FreeSurface(ready);
  EXPECT_EQ(differ, 0) << "rows that differ";
  EXPECT_EQ(engine::draw::ScaledOnTheSpot(), made + 1) << "the moved half is copied scaled";
}

}  // namespace
