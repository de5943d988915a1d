#pragma once
// Particle systems and trails: renderers that simulate on game time (they freeze with a paused
// game) and that the drawer paints (render_sdl.cpp).
//
// A particle system emits by rate and bursts while it plays, each particle with a start lifetime,
// speed, size and colour drawn from a range, then moved by gravity and coloured and sized over its
// life. Its particles live in a fixed pool of at most `maxParticles` (capped at kMaxParticlesCap):
// a full pool emits nothing more until a particle dies, so memory never grows with the rate.
// Random draws come from the system's own generator, seeded from Random::EffectSeed at its first
// play (or from `randomSeed`), so a seeded run repeats exactly and effects never shift the game's
// own draws.
//
// A trail records the positions its object passes through; every point fades and narrows over
// `time` seconds of game time and then goes. Its points are kept in a ring of at most `maxPoints`
// (capped at kMaxPointsCap): a long or fast trail drops its oldest point first. Detached from its
// owner, a trail stays where it is and its points fade out there.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/render.h"

namespace engine {

/// A float drawn uniformly between two bounds each time it is used; equal bounds give a constant.
struct FloatRange {
  float min = 0, max = 0;
  constexpr FloatRange() = default;
  constexpr FloatRange(float v) : min(v), max(v) {}  // NOLINT: a constant reads like a float
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

/// A colour drawn between two colours (one random blend of every channel).
struct ColorRange {
  Color min, max;
  constexpr ColorRange() = default;
  constexpr ColorRange(const Color& c) : min(c), max(c) {}  // NOLINT: a constant reads like a colour
  constexpr ColorRange(const Color& a, const Color& b) : min(a), max(b) {}
};

/// Keys over a particle's life (0 at birth, 1 at death), evaluated linearly between keys and held
/// before the first and after the last. No keys: 1 everywhere.
struct FloatCurve {
  std::vector<std::pair<float, float>> keys;
  float Evaluate(float t) const;
};

/// Colour keys over a particle's life, as FloatCurve. No keys: white.
struct ColorGradient {
  std::vector<std::pair<float, Color>> keys;
  Color Evaluate(float t) const;
};

/// `count` particles at once, `time` seconds into each cycle of the system.
struct ParticleBurst {
  float time = 0;
  int count = 0;
};

/// Local: particles move with the system's object. World: they stay where they were emitted.
enum class SimulationSpace { Local, World };

struct Particle {
  Vector2 position;  // in the system's simulation space
  Vector2 velocity;  // units per second, same space
  float age = 0;     // seconds of game time
  float lifetime = 1;
  float startSize = 0.1f;
  Color startColor;
};

class ParticleSystem final : public Renderer {
 public:
  static constexpr int kMaxParticlesCap = 10000;

  // Main settings.
  float duration = 1;  // seconds of one cycle; emission ends after it unless `loop`
  bool loop = false;
  bool playOnAwake = true;      // plays afresh each time the object is shown (pooled effects replay)
  FloatRange startLifetime{1};  // seconds
  FloatRange startSpeed{1};     // units per second along the emit direction
  FloatRange startSize{0.1f};   // world units (the side of the particle's square)
  ColorRange startColor;
  Color color;            // tint of the whole system
  Vector2 gravity{0, 0};  // acceleration, units per second squared, in world axes
  SimulationSpace simulationSpace = SimulationSpace::Local;
  int maxParticles = 200;  // the pool's size (1 .. kMaxParticlesCap)

  // Emission.
  float rateOverTime = 10;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;

  // Shape: particles start within `shapeRadius` of the object and fly out in a direction within
  // `shapeArc` degrees centred on the object's up (360: every direction).
  float shapeRadius = 0;
  float shapeArc = 360;

  // Over the particle's life: colour and size multiply the start values.
  ColorGradient colorOverLifetime;
  FloatCurve sizeOverLifetime;

  std::string sprite;       // image of one particle; empty draws a soft round dot
  uint32_t randomSeed = 0;  // 0: taken from Random::EffectSeed at the first play

  /// Starts (or restarts) a cycle of emission; live particles stay.
  void Play();
  /// Ends emission; live particles finish their lives unless `clear`.
  void Stop(bool clear = false);
  /// Removes every live particle.
  void Clear();
  /// Emits `count` particles now (as far as the pool has room), playing or not.
  void Emit(int count);
  /// Advances the system by `dt` seconds (Update does this with the frame's game time).
  void Simulate(float dt);

  /// Played and not stopped, until a non-looping cycle has ended and its last particle died.
  bool isPlaying() const { return playing; }
  /// Adding particles now (by rate or bursts).
  bool isEmitting() const;
  /// Playing or still showing particles.
  bool IsAlive() const { return playing || !particles.empty(); }
  int particleCount() const { return static_cast<int>(particles.size()); }
  /// The pool's reserved room (never above kMaxParticlesCap).
  size_t PoolCapacity() const { return particles.capacity(); }
  const std::vector<Particle>& Particles() const { return particles; }

  /// A live particle as drawn: colour (start x over life x tint), side, world position.
  Color ParticleColor(const Particle& p) const;
  float ParticleSize(const Particle& p) const;
  Vector2 WorldPosition(const Particle& p) const;

  /// Open while an owner shows a system that it places and plays afresh at once (the effect
  /// pool: every death shows an effect). A system shown meanwhile does not shoot its first
  /// bursts, soon cleared unseen: it only takes from its random sequence the draws they would
  /// have taken, so every particle it shoots afterwards is the same.
  class ReplayFollows {
   public:
    ReplayFollows() { ++open; }
    ~ReplayFollows() { --open; }
    ReplayFollows(const ReplayFollows&) = delete;
    ReplayFollows& operator=(const ReplayFollows&) = delete;

   private:
    friend class ParticleSystem;
    static inline int open = 0;
  };

  /// With playOnAwake: clears and plays. Hiding the object stops and clears the system.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void EmitOne();
  void EmitDue(float from, float to);
  float Draw(float lo, float hi);
  int PoolSize() const;
  /// Clear and Play, with the particles of the first bursts left out (their draws are taken).
  void PlayWithoutFirstBursts();

  bool playing = false;
  float elapsed = 0;    // seconds into the current cycle
  float emitCarry = 0;  // fraction of a particle owed by the rate
  uint32_t rng = 0;
  std::vector<Particle> particles;
};

/// A fading ribbon behind a moving object.
class TrailRenderer : public Renderer {
 public:
  static constexpr int kMaxPointsCap = 4096;

  float time = 0.5f;                // seconds of game time a point lives
  float minVertexDistance = 0.05f;  // world units the object moves before a new point is taken
  float startWidth = 0.1f;          // at the object (a point just taken)
  float endWidth = 0;               // at a point about to go
  Color startColor;
  Color endColor{1, 1, 1, 0};
  bool emitting = true;  // taking new points as the object moves
  int maxPoints = 256;   // the ring's size (2 .. kMaxPointsCap)

  struct Point {
    Vector2 position;  // world
    float born = 0;    // the trail's clock when taken
  };

  /// Forgets every point (a trail brought back to its owner starts afresh).
  void Clear();
  /// Makes the trail a child of `owner` at its origin, cleared and taking points again (a
  /// rocket's trail brought back onto the rocket draws no streak from where it was left).
  void AttachTo(GameObject* owner);
  /// Moves the trail's object to the scene root where it is and stops taking points, so its
  /// points fade out in place whatever happens to the owner; with `destroyWhenFaded` the object
  /// is destroyed once the last point has gone.
  void Detach(bool destroyWhenFaded = true);

  int PositionCount() const { return count; }
  /// The i-th point from the oldest (0 <= i < PositionCount()).
  const Point& PointAt(int i) const;
  /// Seconds a point has lived.
  float AgeOf(const Point& p) const { return clock - p.born; }
  /// A point as drawn: its colour and width by its age (start at 0, end at `time`).
  Color ColorAt(const Point& p) const;
  float WidthAt(const Point& p) const;
  size_t RingCapacity() const { return ring.capacity(); }

  void OnEnable() override { Clear(); }
  void LateUpdate() override;

 private:
  void Push(const Vector2& at);
  void DropExpired();
  int RingSize() const;

  std::vector<Point> ring;
  int first = 0, count = 0;
  float clock = 0;
  Vector2 lastTaken;
  bool hasTaken = false;
  bool destroyWhenEmpty = false;
};

}  // namespace engine
