#include "engine/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "engine/world.h"

namespace engine {

namespace {

Color LerpColor(const Color& a, const Color& b, float t) {
  return {Mathf::Lerp(a.r, b.r, t), Mathf::Lerp(a.g, b.g, t), Mathf::Lerp(a.b, b.b, t), Mathf::Lerp(a.a, b.a, t)};
}

Color Mul(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Linear between the keys around t, held flat outside them. Keys are expected in time order; a
// designer's unordered list still gives a value from the keys, never a read past the end.
template <class V, class L>
V EvaluateKeys(const std::vector<std::pair<float, V>>& keys, float t, const V& none, L lerp) {
  if (keys.empty()) return none;
  if (t <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i) {
    const auto& [t1, v1] = keys[i];
    if (t > t1) continue;
    const auto& [t0, v0] = keys[i - 1];
    const float span = t1 - t0;
    return lerp(v0, v1, span > 0 ? (t - t0) / span : 1.f);
  }
  return keys.back().second;
}

// Frame steps are 0.02 s in single precision, a hair under: fifty of them must still make the
// second that lives, cycles and rates are written in.
constexpr float kTimeSlack = 1e-4f;

// xorshift32: tiny, fast and the same on every machine, which is all an effect needs.
uint32_t NextRandom(uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

}  // namespace

float FloatCurve::Evaluate(float t) const {
  return EvaluateKeys(keys, t, 1.f, [](float a, float b, float u) { return Mathf::Lerp(a, b, u); });
}

Color ColorGradient::Evaluate(float t) const { return EvaluateKeys(keys, t, Color::White(), LerpColor); }

// ---- ParticleSystem ----

int ParticleSystem::PoolSize() const { return std::clamp(maxParticles, 1, kMaxParticlesCap); }

float ParticleSystem::Draw(float lo, float hi) {
  if (rng == 0) rng = randomSeed != 0 ? randomSeed : Random::EffectSeed();
  if (!(hi > lo)) return lo;
  const float unit = static_cast<float>(NextRandom(rng) >> 8) / static_cast<float>(1u << 24);
  return lo + (hi - lo) * unit;
}

void ParticleSystem::OnEnable() {
  if (!playOnAwake) return;
  if (ReplayFollows::open > 0) {
    PlayWithoutFirstBursts();
    return;
  }
  Clear();
  Play();
}

void ParticleSystem::PlayWithoutFirstBursts() {
  Clear();
  playing = true;
  elapsed = 0;
  emitCarry = 0;
  // The bursts Play would shoot (those at time 0), as Emit and EmitOne count them, and for each
  // particle the draws EmitOne takes (Draw takes none from an empty range).
  int room = PoolSize();
  for (const ParticleBurst& b : bursts) {
    if (!(b.time > -1 + kTimeSlack && b.time <= kTimeSlack)) continue;
    const int n = std::min(b.count, room);
    for (int i = 0; i < n; ++i) {
      const float half = std::clamp(shapeArc, 0.f, 360.f) / 2;
      Draw(-half, half);
      if (shapeRadius > 0) Draw(0, 1);
      Draw(startSpeed.min, startSpeed.max);
      Draw(startLifetime.min, startLifetime.max);
      Draw(startSize.min, startSize.max);
      Draw(0, 1);
    }
    if (n > 0) room -= n;
  }
}

void ParticleSystem::OnDisable() { Stop(true); }

void ParticleSystem::Play() {
  playing = true;
  elapsed = 0;
  emitCarry = 0;
  // Bursts at time 0 go off at once, not a frame late.
  EmitDue(-1, 0);
}

void ParticleSystem::Stop(bool clear) {
  playing = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() { particles.clear(); }

bool ParticleSystem::isEmitting() const { return playing && (loop || elapsed < duration - kTimeSlack); }

void ParticleSystem::Emit(int count) {
  const int room = PoolSize() - particleCount();
  for (int i = 0; i < std::min(count, room); ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  const size_t room = static_cast<size_t>(PoolSize());
  if (particles.size() >= room) return;
  // One reservation of the whole pool: emitting never reallocates after it.
  if (particles.capacity() < room) particles.reserve(room);
  Particle p;
  const float half = std::clamp(shapeArc, 0.f, 360.f) / 2;
  const float angle = (90 + Draw(-half, half)) * Mathf::Deg2Rad;  // 0 offset points up
  Vector2 dir{std::cos(angle), std::sin(angle)};
  const float radius = shapeRadius > 0 ? shapeRadius * std::sqrt(Draw(0, 1)) : 0;
  p.position = dir * radius;
  p.velocity = dir * Draw(startSpeed.min, startSpeed.max);
  p.lifetime = std::max(0.001f, Draw(startLifetime.min, startLifetime.max));
  p.startSize = Draw(startSize.min, startSize.max);
  p.startColor = LerpColor(startColor.min, startColor.max, Draw(0, 1));
  if (simulationSpace == SimulationSpace::World) {
    // Emitted where the object is now, turned with it; afterwards the object's moves leave it be.
    const Transform& t = transform();
    const float turn = t.RotationZ() * Mathf::Deg2Rad, c = std::cos(turn), s = std::sin(turn);
    p.position = Vector2(t.TransformPoint(Vector3(p.position)));
    p.velocity = {p.velocity.x * c - p.velocity.y * s, p.velocity.x * s + p.velocity.y * c};
  }
  particles.push_back(p);
}

// Bursts whose time lies in (from, to] of the current cycle.
void ParticleSystem::EmitDue(float from, float to) {
  for (const ParticleBurst& b : bursts)
    if (b.time > from + kTimeSlack && b.time <= to + kTimeSlack) Emit(b.count);
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Gravity pulls in world axes; local particles feel it turned into the object's frame.
  Vector2 g = gravity;
  if (simulationSpace == SimulationSpace::Local && (gravity.x != 0 || gravity.y != 0)) {
    const Transform& t = transform();
    g = Vector2(t.InverseTransformPoint(t.Position() + Vector3(gravity))) -
        Vector2(t.InverseTransformPoint(t.Position()));
  }
  const Vector2 dv = g * dt;
  // Age and move first, so a particle born this step starts where it was emitted.
  for (size_t i = 0; i < particles.size();) {
    Particle& p = particles[i];
    p.age += dt;
    if (p.age >= p.lifetime - kTimeSlack) {
      // Order among particles does not matter to the picture: swap the dead one out.
      p = particles.back();
      particles.pop_back();
      continue;
    }
    p.velocity += dv;
    p.position += p.velocity * dt;
    ++i;
  }
  if (!playing) return;
  if (isEmitting()) {
    const float before = elapsed;
    elapsed += dt;
    emitCarry += std::max(0.f, rateOverTime) * dt;
    const int due = static_cast<int>(emitCarry + kTimeSlack);
    emitCarry -= static_cast<float>(due);
    Emit(due);
    EmitDue(before, std::min(elapsed, duration));
    if (loop && duration > 0 && elapsed >= duration - kTimeSlack) {
      // A new cycle: its bursts count again from its start.
      elapsed = std::max(0.f, elapsed - duration);
      if (elapsed >= duration) elapsed = std::fmod(elapsed, duration);
      EmitDue(-1, elapsed);
    }
  } else {
    elapsed += dt;
  }
  if (!isEmitting() && particles.empty()) playing = false;
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

Color ParticleSystem::ParticleColor(const Particle& p) const {
  const float life = p.lifetime > 0 ? p.age / p.lifetime : 1;
  return Mul(Mul(p.startColor, colorOverLifetime.Evaluate(life)), color);
}

float ParticleSystem::ParticleSize(const Particle& p) const {
  const float life = p.lifetime > 0 ? p.age / p.lifetime : 1;
  return p.startSize * sizeOverLifetime.Evaluate(life);
}

Vector2 ParticleSystem::WorldPosition(const Particle& p) const {
  if (simulationSpace == SimulationSpace::World) return p.position;
  return transform().TransformPoint(Vector3(p.position));
}

// ---- TrailRenderer ----

int TrailRenderer::RingSize() const { return std::clamp(maxPoints, 2, kMaxPointsCap); }

void TrailRenderer::Clear() {
  first = 0;
  count = 0;
  hasTaken = false;
}

void TrailRenderer::AttachTo(GameObject* owner) {
  transform().SetParent(owner, false);
  transform().localPosition = {0, 0, 0};
  emitting = true;
  destroyWhenEmpty = false;
  Clear();
}

void TrailRenderer::Detach(bool destroyWhenFaded) {
  transform().SetParent(nullptr, true);
  emitting = false;
  destroyWhenEmpty = destroyWhenFaded;
}

const TrailRenderer::Point& TrailRenderer::PointAt(int i) const {
  return ring[static_cast<size_t>((first + i) % static_cast<int>(ring.size()))];
}

Color TrailRenderer::ColorAt(const Point& p) const {
  return LerpColor(startColor, endColor, time > 0 ? AgeOf(p) / time : 1);
}

float TrailRenderer::WidthAt(const Point& p) const {
  return Mathf::Lerp(startWidth, endWidth, time > 0 ? AgeOf(p) / time : 1);
}

void TrailRenderer::Push(const Vector2& at) {
  const int size = RingSize();
  if (static_cast<int>(ring.size()) != size) {
    // The ring is sized once (again only if maxPoints changes); the newest points are kept.
    std::vector<Point> kept;
    kept.reserve(static_cast<size_t>(size));
    for (int i = std::max(0, count - size + 1); i < count; ++i) kept.push_back(PointAt(i));
    count = static_cast<int>(kept.size());
    kept.resize(static_cast<size_t>(size));
    ring = std::move(kept);
    first = 0;
  }
  if (count == size) {
    first = (first + 1) % size;  // full: the oldest point makes room
    --count;
  }
  ring[static_cast<size_t>((first + count) % size)] = {at, clock};
  ++count;
}

void TrailRenderer::DropExpired() {
  while (count > 0 && AgeOf(PointAt(0)) >= time - kTimeSlack) {
    first = (first + 1) % static_cast<int>(ring.size());
    --count;
  }
}

void TrailRenderer::LateUpdate() {
  clock += Time::deltaTime;
  DropExpired();
  if (emitting) {
    // Measured from the last point taken even once it has faded, so a trail standing still
    // stays empty.
    const Vector2 at = transform().Position();
    if (!hasTaken || Vector2::Distance(at, lastTaken) >= minVertexDistance) {
      Push(at);
      lastTaken = at;
      hasTaken = true;
    }
  }
  if (destroyWhenEmpty && count == 0) {
    destroyWhenEmpty = false;
    World::Get().Destroy(gameObject);
  }
}

}  // namespace engine
