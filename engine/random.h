#pragma once

#include <cstdint>

namespace engine {

// The game's one source of random numbers (a Mersenne twister). Seeded from the clock at first
// use; tests call Seed to get a repeatable sequence. Main thread only.
class Random {
 public:
  Random() = delete;

  // Restarts the sequence; the same seed gives the same draws.
  static void Seed(uint32_t seed);

  // An int in [min, max): the upper bound is never drawn. Returns min when max <= min.
  static int Range(int min, int max);

  // A float in [min, max]: both bounds can be drawn. Returns min when max < min.
  static float Range(float min, float max);

  // A float in [0, 1], both ends included.
  static float Value();

  // A seed for an effect's own generator (particle systems). It comes from a second sequence that
  // Seed restarts too, so effects repeat under a seed and never shift the game's own draws.
  static uint32_t EffectSeed();
};

}  // namespace engine
