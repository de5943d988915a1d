#include "engine/random.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace engine {

namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(
      static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  return generator;
}

std::mt19937& EffectGenerator() {
  static std::mt19937 generator(
      static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return generator;
}

float RangeFrom(std::mt19937& generator, float min, float max) {
  if (!(max >= min)) return min;  // also catches NaN bounds
  // uniform_real_distribution never reaches its upper bound, so divide a raw 32-bit draw by its
  // largest value instead: 0 and 1 are both reachable. The sum is done in double so that a wide
  // range (say -FLT_MAX to FLT_MAX) does not overflow; the clamp absorbs the final rounding.
  const double unit = static_cast<double>(generator()) / static_cast<double>(std::mt19937::max());
  const double value = static_cast<double>(min) + (static_cast<double>(max) - min) * unit;
  return std::clamp(static_cast<float>(value), min, max);
}

int RangeFrom(std::mt19937& generator, int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> draw(min, max - 1);
  return draw(generator);
}

}  // namespace

void Random::Seed(uint32_t seed) {
  Generator().seed(seed);
  // A different start than the game's sequence, so an effect's draws do not mirror the game's.
  EffectGenerator().seed(seed ^ 0x9E3779B9u);
}

int Random::Range(int min, int max) { return RangeFrom(Generator(), min, max); }

float Random::Range(float min, float max) { return RangeFrom(Generator(), min, max); }

int Random::EffectRange(int min, int max) { return RangeFrom(EffectGenerator(), min, max); }

float Random::EffectRange(float min, float max) { return RangeFrom(EffectGenerator(), min, max); }

float Random::Value() { return Range(0.f, 1.f); }

uint32_t Random::EffectSeed() {
  const uint32_t s = EffectGenerator()();
  return s != 0 ? s : 1u;  // 0 means "not seeded yet" to the effects
}

}  // namespace engine
