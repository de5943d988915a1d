// Memory for large pictures made ready on a background thread: SDL's next allocation of about
// that size on the main thread takes it, zeroed as fresh memory is; other threads' allocations
// and sizes no block fits go to SDL's previous allocator; a block moved by a reallocation keeps
// its bytes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "engine/picture_memory.h"

namespace {

using namespace engine::draw;

constexpr int kSide = 1024;
constexpr std::size_t kBytes = std::size_t{kSide} * kSide * 4;

class PictureMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UsePictureMemory();
    DropPictureMemory();
  }
  void TearDown() override { DropPictureMemory(); }
  static void ReadyOne() {
    PreparePictureMemory(kBytes);
    for (int i = 0; i < 400 && !PictureMemoryReady(kBytes); ++i) SDL_Delay(5);
    ASSERT_TRUE(PictureMemoryReady(kBytes));
  }
};

TEST_F(PictureMemoryTest, APictureOnTheMainThreadTakesTheReadyBlock) {
  ReadyOne();
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, kSide / 2, kSide / 2, 32, SDL_PIXELFORMAT_RGBA32);
  EXPECT_TRUE(PictureMemoryReady(kBytes)) << "a picture a quarter the size is not served from it";
  SDL_Surface* other = nullptr;
  std::thread([&] { other = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32); }).join();
  EXPECT_TRUE(PictureMemoryReady(kBytes)) << "nor a picture made on another thread";
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(ReadyPictureBytes(), 0u);
  const auto* pixels = static_cast<const Uint8*>(picture->pixels);
  EXPECT_EQ(pixels[0] | pixels[kBytes / 2] | pixels[kBytes - 1], 0);
  std::memset(picture->pixels, 0x5a, kBytes);
  SDL_FreeSurface(picture);
  SDL_FreeSurface(other);
  SDL_FreeSurface(small);
}

TEST_F(PictureMemoryTest, AReallocatedBlockKeepsItsBytes) {
  ReadyOne();
  auto* block = static_cast<Uint8*>(SDL_calloc(1, kBytes));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(ReadyPictureBytes(), 0u);
  for (std::size_t i = 0; i < kBytes; i += 4093) block[i] = static_cast<Uint8>(i);
  auto* grown = static_cast<Uint8*>(SDL_realloc(block, kBytes * 2));
  ASSERT_NE(grown, nullptr);
  for (std::size_t i = 0; i < kBytes; i += 4093) ASSERT_EQ(grown[i], static_cast<Uint8>(i)) << i;
  SDL_free(grown);
}

}  // namespace
