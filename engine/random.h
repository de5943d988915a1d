#pragma once

#include <cstdint>

namespace engine {

// The game's source of random numbers: two Mersenne twisters, one for what happens in the game and
// one for its looks and sounds. Seeded from the clock at first use; tests call Seed to get a
// repeatable sequence. Main thread only.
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

  // Draws from the effects' sequence (the one EffectSeed takes from), for what is only seen or
  // heard: which idle copy of an effect is shown, which clip of a set plays, a camera shake. They
  // never move the game's own draws, so a picture or a sound changes nothing in a battle. Bounds as
  // Range above.
  static int EffectRange(int min, int max);
  static float EffectRange(float min, float max);

  // A seed for an effect's own generator (particle systems). It comes from a second sequence that
  // Seed restarts too, so effects repeat under a seed and never shift the game's own draws.
  static uint32_t EffectSeed();
};

}  // namespace engine
