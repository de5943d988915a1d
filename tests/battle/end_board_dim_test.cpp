// The veil behind an end board darkens the battle under it on the painted screen: the victory and
// defeat boards each stand over a darkened map.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/render_sdl.h"
#include "engine/storage.h"
#include "tests/battle/end_fixture.h"

namespace {

class EndBoardDimTest : public EndFixture {
 protected:
  void SetUp() override {
    EndFixture::SetUp();
    shot = (std::filesystem::temp_directory_path() / ("end-dim-" + std::to_string(::getpid()) + ".png")).string();
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove(shot, ec);
    EndFixture::TearDown();
  }
  /// The mean brightness (0..255) of the screen's left edge strip, beside the boards and under
  /// the information row: the map there.
  // The software painter runs only for the frame shot: painting every frame would be slow.
  double LeftStripBrightness() {
    EXPECT_TRUE(engine::Renderer2D::Init(nullptr));
    RunFrames(1);
    EXPECT_TRUE(engine::Renderer2D::SavePng(shot));
    engine::Renderer2D::Shutdown();
    SDL_Surface* raw = IMG_Load(shot.c_str());
    if (!raw) return -1;
    SDL_Surface* img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    double sum = 0;
    long n = 0;
    for (int y = 150; y < 550; y += 4)
      for (int x = 20; x < 160; x += 4) {
        const Uint8* p = static_cast<const Uint8*>(img->pixels) + y * img->pitch + x * 4;
        sum += (p[0] + p[1] + p[2]) / 3.0;
        ++n;
      }
    SDL_FreeSurface(img);
    return sum / static_cast<double>(n);
  }
  std::string shot;
};

TEST_F(EndBoardDimTest, AnEndBoardDarkensTheMapBehindIt) {
  for (const bool won : {false, true}) {
    SCOPED_TRACE(won ? "victory" : "defeat");
    engine::Storage::SetInt("FirstInstallApp", 1);
    StartBattle(2);
    RunSeconds(3);
    const double before = LeftStripBrightness();
    ASSERT_GT(before, 20);
    if (won) {
      ASSERT_GE(WinWith(10), 0);
    } else {
      Sub_GamePlay::SetHeartStatic(1);
      Sub_GamePlay::AddHeartControlStatic(-1);
    }
    RunSeconds(5);
    ASSERT_TRUE(EndGame::isEndGame);
    // The veil is black at 60 %: what is left is about 40 % of the map's brightness.
    const double after = LeftStripBrightness();
    EXPECT_LT(after, before * 0.55) << before;
  }
}

}  // namespace
