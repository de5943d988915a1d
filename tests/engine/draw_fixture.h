#pragma once
// A headless drawing fixture: a camera at the origin (view size 5, so 72 pixels per world unit
// on the 1280x720 picture), a temporary asset root for pictures, and the painted frame read
// back from a saved screenshot.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets.h"
#include "engine/render.h"
#include "engine/render_sdl.h"
#include "engine/world.h"

namespace draw_test {

struct Rgba {
  int r, g, b, a;
};

class DrawFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Get().Reset();
    const std::string id =
        std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    root = std::filesystem::temp_directory_path() / ("draw-assets-" + id);
    std::filesystem::create_directories(root / "sprites");
    shot = (root / "shot.png").string();
    engine::Assets::SetRoot(root.string());
    engine::Assets::ClearMissingSprites();
    auto* cam = engine::World::Get().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform.localPosition = {0, 0, -10};
    camera = cam->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color(0, 0, 0.2f, 1);
    ASSERT_TRUE(engine::Renderer2D::Init(nullptr));
  }
  void TearDown() override {
    engine::Renderer2D::Shutdown();
    engine::World::Get().Reset();
    engine::Assets::SetRoot(GAME_SOURCE_ASSETS);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  void WriteAsset(const std::string& relative, const std::string& text) const {
    std::filesystem::create_directories((root / relative).parent_path());
    std::ofstream(root / relative, std::ios::binary) << text;
  }
  /// A square SVG picture of `side` user units filled with `fill` (e.g. "#c86428").
  void WriteSvg(const std::string& sprite, const std::string& fill, int side = 64) const {
    const std::string s = std::to_string(side);
    WriteAsset("sprites/" + sprite + ".svg", "<svg xmlns='http://www.w3.org/2000/svg' width='" + s + "' height='" + s +
                                                 "'><rect width='" + s + "' height='" + s + "' fill='" + fill +
                                                 "'/></svg>");
  }

  engine::SpriteRenderer* AddSprite(const std::string& name, engine::Vector2 at, engine::Vector2 size, int order = 0) {
    auto* o = engine::World::Get().CreateObject(name);
    o->transform.localPosition = at;
    auto* sr = o->AddComponent<engine::SpriteRenderer>();
    sr->sprite = name;
    sr->size = size;
    sr->sortingOrder = order;
    return sr;
  }

  /// Runs one frame (which paints) and reads the picture back from a saved screenshot.
  void Paint() {
    engine::World::Get().Frame();
    Capture();
  }
  void Capture() {
    if (img) SDL_FreeSurface(img);
    img = nullptr;
    ASSERT_TRUE(engine::Renderer2D::SavePng(shot));
    SDL_Surface* raw = IMG_Load(shot.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
  }
  Rgba Pixel(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(img->pixels) + y * img->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  /// The pixel at a world point of the main camera at the origin with view size 5.
  Rgba At(engine::Vector2 world) const {
    return Pixel(static_cast<int>(640 + world.x * 72), static_cast<int>(360 - world.y * 72));
  }
  static void ExpectColour(Rgba got, int r, int g, int b, const std::string& what, int tolerance = 3) {
    EXPECT_NEAR(got.r, r, tolerance) << what;
    EXPECT_NEAR(got.g, g, tolerance) << what;
    EXPECT_NEAR(got.b, b, tolerance) << what;
  }
  static void ExpectColour(Rgba got, const engine::Color& c, const std::string& what, int tolerance = 3) {
    ExpectColour(got, static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                 static_cast<int>(c.b * 255 + 0.5f), what, tolerance);
  }
  static constexpr int kBgR = 0, kBgG = 0, kBgB = 51;
  void ExpectBackground(engine::Vector2 world, const std::string& what) const {
    ExpectColour(At(world), kBgR, kBgG, kBgB, what);
  }

  ~DrawFixture() override {
    if (img) SDL_FreeSurface(img);
  }

  std::filesystem::path root;
  std::string shot;
  engine::Camera* camera = nullptr;
  SDL_Surface* img = nullptr;
};

}  // namespace draw_test
