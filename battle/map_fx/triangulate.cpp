#include "battle/map_fx/triangulate.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using engine::Vector2;

namespace MaskTerrain {
namespace {

float EarCross(const Vector2& a, const Vector2& b, const Vector2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float SignedArea(const std::vector<Vector2>& p) {
  float area = 0;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) area += p[j].x * p[i].y - p[i].x * p[j].y;
  return area / 2;
}

// On or inside the counter-clockwise triangle abc: a point on an edge blocks the ear too, so a
// vertex that touches the cut is never cut off.
bool InEarTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
  return EarCross(a, b, p) >= 0 && EarCross(b, c, p) >= 0 && EarCross(c, a, p) >= 0;
}

bool IsEar(const std::vector<Vector2>& p, const std::vector<int>& ring, size_t i) {
  const size_t n = ring.size();
  const Vector2& a = p[static_cast<size_t>(ring[(i + n - 1) % n])];
  const Vector2& b = p[static_cast<size_t>(ring[i])];
  const Vector2& c = p[static_cast<size_t>(ring[(i + 1) % n])];
  if (EarCross(a, b, c) <= 0) return false;  // a reflex or flat corner
  for (size_t k = 0; k < n; ++k) {
    if (k == i || k == (i + n - 1) % n || k == (i + 1) % n) continue;
    const Vector2& q = p[static_cast<size_t>(ring[k])];
    // A repeated point of the outline equal to a corner is that corner, not an obstacle.
    if ((q.x == a.x && q.y == a.y) || (q.x == c.x && q.y == c.y)) continue;
    if (InEarTriangle(q, a, b, c)) return false;
  }
  return true;
}

}  // namespace

std::vector<int> Triangulate(const std::vector<Vector2>& outline) {
  std::vector<int> out;
  if (outline.size() < 3) return out;
  const float area = SignedArea(outline);
  if (!(std::fabs(area) > 0)) return out;
  // Clip a counter-clockwise ring; a clockwise outline is walked backwards.
  std::vector<int> ring(outline.size());
  std::iota(ring.begin(), ring.end(), 0);
  if (area < 0) std::reverse(ring.begin(), ring.end());
  out.reserve(3 * (outline.size() - 2));
  size_t i = 0, sinceCut = 0;
  while (ring.size() > 3) {
    // A whole lap without an ear: the outline crosses itself; stop rather than loop forever.
    if (sinceCut > ring.size()) return out;
    if (IsEar(outline, ring, i)) {
      const size_t n = ring.size();
      out.insert(out.end(), {ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      if (i >= ring.size()) i = 0;
      sinceCut = 0;
    } else {
      i = (i + 1) % ring.size();
      ++sinceCut;
    }
  }
  if (EarCross(outline[static_cast<size_t>(ring[0])], outline[static_cast<size_t>(ring[1])],
               outline[static_cast<size_t>(ring[2])]) > 0)
    out.insert(out.end(), {ring[0], ring[1], ring[2]});
  return out;
}

}  // namespace MaskTerrain
