// A large picture copied a pixel smaller than its raster frame after frame (a rasteriser that
// gives a pixel more than asked): that stretch is made once on the worker, and the picture drawn
// from it is the one SDL's own scaled copy draws, whole on the picture or cut by its edge.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render_sprites.h"
#include "tests/engine/draw_fixture.h"

namespace {

using draw_test::DrawFixture;

class RenderStretchTest : public DrawFixture {
 protected:
  std::vector<Uint8> Picture() const {
    const auto* bytes = static_cast<const Uint8*>(img->pixels);
    return {bytes, bytes + static_cast<size_t>(img->pitch) * static_cast<size_t>(img->h)};
  }
};

TEST_F(RenderStretchTest, AStretchMadeOnTheWorkerDrawsWhatSDLsScaledCopyDraws) {
  // 200 x 100 user units drawn at 12 x 6 units (864 x 432 pixels): rasterised 865 x 433.
  WriteAsset("sprites/wide.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'><rect width='100' height='100' "
             "fill='#ff0000'/><circle cx='140' cy='50' r='40' fill='#00ff00' fill-opacity='0.5'/><path d='M 0 0 "
             "L 200 100' stroke='#ffffff' stroke-width='3'/></svg>");
  struct Case {
    const char* what;
    engine::Vector2 at;
    engine::Color tint;
  };
  const Case cases[] = {{"whole on the picture", {-1, 0.5f}, {1, 1, 1, 1}},
                        {"cut by the picture's edge, tinted", {6.5f, -2.5f}, {0.9f, 1, 0.7f, 0.8f}}};
  for (const Case& c : cases) {
    SetUp();
    engine::SpriteRenderer* wide = AddSprite("wide", c.at, {12, 6});
    wide->color = c.tint;
    // The third frame at one size draws the picture's exact raster, SDL scaling it a pixel smaller
    // (the stretch is asked for then); a frame after the worker has made it, it is drawn from it.
    engine::World::Get().RunFrames(2);
    Paint();
    const std::vector<Uint8> scaledBySDL = Picture();
    const long stretched = engine::draw::StretchedCopies();
    for (int i = 0; i < 200 && engine::draw::Sprites().PreparingCount() > 0; ++i) SDL_Delay(2);
    engine::World::Get().RunFrames(1);
    Paint();
    EXPECT_GT(engine::draw::StretchedCopies(), stretched) << c.what << ": drawn from the worker's stretch";
    const std::vector<Uint8> fromTheWorker = Picture();
    size_t differing = 0;
    for (size_t i = 0; i < fromTheWorker.size(); ++i) differing += fromTheWorker[i] != scaledBySDL[i];
    EXPECT_EQ(differing, 0u) << c.what;
  }
}

}  // namespace
