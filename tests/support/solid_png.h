#pragma once
// PNG files of pictures made in a test, for tests that hand the game picture bytes.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <vector>

// The PNG file of `s`, which it frees. Room is made for pictures that do not compress (noise).
inline std::vector<std::uint8_t> PngOf(SDL_Surface* s) {
  std::vector<std::uint8_t> out(static_cast<size_t>(s->w) * s->h * 8 + 4096);
  SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  const bool saved = IMG_SavePNG_RW(s, rw, 0) == 0;
  out.resize(saved ? static_cast<size_t>(SDL_RWtell(rw)) : 0);
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return out;
}

// A w × h picture in one opaque colour.
inline std::vector<std::uint8_t> SolidPng(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
  return PngOf(s);
}
