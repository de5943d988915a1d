// The battle interface is drawn by its own camera over the battle camera's picture: it keeps its
// place and size on screen while the battle camera zooms, and the map under it zooms.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

#include "engine/physics.h"
#include "engine/render_sdl.h"
#include "tests/battle/end_fixture.h"

namespace {

class BattleInterfaceDrawTest : public EndFixture {};

TEST_F(BattleInterfaceDrawTest, InterfaceKeepsItsScreenPlaceWhileTheBattleCameraZooms) {
  StartBattle(2);
  ASSERT_TRUE(engine::Renderer2D::Init(nullptr));
  engine::Camera* battle = engine::Camera::main();
  engine::GameObject* slot = Find("BtnOnToPlayCannon");
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->layer, engine::LayerMask::NameToLayer("UI"));
  const engine::Vector2 at = ScreenOf(slot);

  auto shoot = [&](float size) {
    battle->orthographicSize = size;
    engine::Renderer2D::DrawScene();
    // Named by process: other test runs on this machine write their own.
    const std::string file =
        dataDir + "/interface-" + std::to_string(::getpid()) + "-" + std::to_string(static_cast<int>(size)) + ".png";
    EXPECT_TRUE(engine::Renderer2D::SavePng(file));
    SDL_Surface* raw = IMG_Load(file.c_str());
    EXPECT_NE(raw, nullptr) << IMG_GetError();
    if (!raw) return std::array<int, 3>{-1, -1, -1};
    SDL_Surface* img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    const int x = static_cast<int>(at.x), y = 720 - static_cast<int>(at.y);
    const Uint8* p = static_cast<const Uint8*>(img->pixels) + y * img->pitch + x * 4;
    const std::array<int, 3> rgb{p[0], p[1], p[2]};
    SDL_FreeSurface(img);
    std::remove(file.c_str());
    EXPECT_EQ(ScreenOf(slot), at) << "the slot stays at its screen point at view size " << size;
    return rgb;
  };
  const std::array<int, 3> near = shoot(3), far = shoot(7);
  const engine::Color want = engine::Renderer2D::PlaceholderColor("UI/BtnCannon1");
  // The slot's picture (the lock over it may darken it, the same way in both shots).
  EXPECT_EQ(near, far);
  EXPECT_GT(near[0] + near[1] + near[2], 0);
  EXPECT_LE(near[0], static_cast<int>(want.r * 255) + 3);
  engine::Renderer2D::Shutdown();
}

}  // namespace
