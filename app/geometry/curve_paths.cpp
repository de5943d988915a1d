// The curved paths of GetPosPlugin: Bezier and Catmull-Rom sampling, and the resamplers that turn
// samples into points a fixed step apart, as the movers walk them by index.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/geometry/geometry.h"
#include "engine/log.h"

using engine::Vector2;
using engine::Vector3;

namespace {

float Distance2D(const Vector3& a, const Vector3& b) {
  float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// The bounded step of the resamplers, in x and y only.
Vector2 StepToward(const Vector2& from, const Vector2& to, float d) {
  Vector2 delta = to - from;
  float sq = delta.SqrMagnitude();
  if (sq == 0 || (d >= 0 && sq <= d * d)) return to;
  return from + delta / std::sqrt(sq) * d;
}

float StepLength(const Vector3& from, const Vector3& to, float smooth, bool isMoveRacing) {
  float d = isMoveRacing ? Distance2D(from, to) / (1.f / smooth) : smooth;
  // A step of 0 would never end the walk, and a negative one would walk away from the end for
  // ever; both are taken as the smallest step in use.
  return d > 0 ? d : 0.01f;
}

bool Finite(const Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Whether the walk over the samples would hold more points than any map can: each segment takes
// at most its length over its step, plus two (it starts up to one step before its sample). Summed
// in double, so a coordinate near the float's largest does not overflow into a small count.
bool RefusePath(const std::vector<Vector3>& P, float smooth, bool isMoveRacing) {
  double points = 1;
  for (size_t i = 0; i < P.size(); ++i) {
    if (!Finite(P[i])) {
      engine::Log("path refused: point " + std::to_string(i) + " of its curve is not a finite number");
      return true;
    }
    if (i == 0) continue;
    const double dx = static_cast<double>(P[i].x) - P[i - 1].x, dy = static_cast<double>(P[i].y) - P[i - 1].y;
    points += std::sqrt(dx * dx + dy * dy) / StepLength(P[i - 1], P[i], smooth, isMoveRacing) + 2;
  }
  if (points <= GetPosPlugin::kMostPathPoints) return false;
  engine::Log("path refused: it would hold about " + std::to_string(static_cast<long long>(std::min(points, 1e18))) +
              " points, more than the " + std::to_string(static_cast<long>(GetPosPlugin::kMostPathPoints)) +
              " any map holds");
  return true;
}

float PowF(float x, int n) { return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(n))); }

float HeadingDegrees(const Vector2& from, const Vector2& to) {
  double rad = std::atan2(static_cast<double>(to.y - from.y), static_cast<double>(to.x - from.x));
  return static_cast<float>(rad) * 180.f / 3.1415927f;
}

}  // namespace

int GetPosPlugin::Factorial(int n) {
  // 32-bit wrap-around like the original integer maths; exact up to 12.
  std::uint32_t f = 1;
  for (int i = 2; i <= n; ++i) f *= static_cast<std::uint32_t>(i);
  return static_cast<int>(f);
}

int GetPosPlugin::C(int n, int i) { return Factorial(n) / (Factorial(i) * Factorial(n - i)); }

Vector3 GetPosPlugin::B(float t, const std::vector<Vector3>& points) {
  // Degree n over P[0], P[0], P[1], ..., P[n-1]: the first point enters twice, so the curve leaves
  // it with zero speed. Flights and walks are tuned on this shape.
  int n = static_cast<int>(points.size());
  Vector3 sum;
  for (int i = 0; i <= n; ++i) {
    float w = PowF(t, i) * (PowF(1 - t, n - i) * static_cast<float>(C(n, i)));
    sum += points[i > 0 ? i - 1 : 0] * w;
  }
  return sum;
}

std::vector<Vector3> GetPosPlugin::GetLisPosBezier(const std::vector<Vector3>& points) {
  std::vector<Vector3> out;
  out.reserve(126);
  out.push_back(B(0, points));
  // The running float sum passes 1 just after 0.992, giving 124 inner samples.
  for (float t = 0.008f; t <= 1.f; t += 0.008f) out.push_back(B(t, points));
  out.push_back(B(1, points));
  return out;
}

std::vector<Vector3> GetPosPlugin::PathControlPointGenerator(const std::vector<Vector3>& path) {
  size_t n = path.size();
  std::vector<Vector3> pts;
  pts.reserve(n + 2);
  pts.push_back(path[0] + (path[0] - path[1]));
  pts.insert(pts.end(), path.begin(), path.end());
  pts.push_back(path[n - 1] + (path[n - 1] - path[n - 2]));
  Vector3 gap = path[0] - path[n - 1];
  if (gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < 1e-10f) {
    pts[0] = path[n - 2];
    pts[n + 1] = path[1];
  }
  return pts;
}

Vector3 GetPosPlugin::Interp(const std::vector<Vector3>& pts, float t) {
  int m = static_cast<int>(pts.size()) - 3;
  int k = std::min(static_cast<int>(std::floor(t * static_cast<float>(m))), m - 1);
  float u = t * static_cast<float>(m) - static_cast<float>(k);
  const Vector3& a = pts[k];
  const Vector3& b = pts[k + 1];
  const Vector3& c = pts[k + 2];
  const Vector3& d = pts[k + 3];
  return (((-a + b * 3.f - c * 3.f + d) * (u * u * u)) + ((a * 2.f - b * 5.f + c * 4.f - d) * (u * u)) + ((c - a) * u) +
          (b * 2.f)) *
         0.5f;
}

std::vector<Vector3> GetPosPlugin::GetLisPosTypeRoadMapDefense(const std::vector<Vector3>& points) {
  std::vector<Vector3> pts = PathControlPointGenerator(points);
  int count = static_cast<int>(points.size()) * 18;
  std::vector<Vector3> out;
  out.reserve(count + 1);
  out.push_back(Interp(pts, 0));
  for (int i = 1; i <= count; ++i) out.push_back(Interp(pts, static_cast<float>(i) / static_cast<float>(count)));
  return out;
}

// Each segment is walked in steps of d; the walk of a segment stops at its first point within d of
// the segment's end, and the next segment starts from there (the end is moved onto that point), so
// consecutive points stay exactly d apart and the remainder of a segment is skipped.
void GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(const std::vector<Vector3>& samples,
                                                        std::vector<Vector3>& lisPos, float smooth, bool isMoveRacing) {
  std::vector<Vector3> P = samples;
  lisPos.clear();
  if (P.empty()) return;
  if (RefusePath(P, smooth, isMoveRacing)) {
    if (Finite(P[0])) lisPos.push_back(P[0]);
    return;
  }
  lisPos.push_back(P[0]);
  Vector3 W = P[0];
  for (size_t i = 0; i + 1 < P.size(); ++i) {
    float d = StepLength(P[i], P[i + 1], smooth, isMoveRacing);
    Vector3 E = P[i + 1];
    while (Distance2D(W, E) > d) {
      Vector2 w = StepToward(W, E, d);
      W = Vector3(w.x, w.y, 0);
      lisPos.push_back(W);
      if (Distance2D(W, E) < d) E = P[i + 1] = W;
    }
  }
}

// As above, with one heading per point. A step that starts within d of the end lands on the end
// and emits it, so here a short segment still gives its end point.
void GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(const std::vector<Vector3>& samples,
                                                        std::vector<Vector3>& lisPos, std::vector<float>& lisAngle,
                                                        float smooth, bool isMoveRacing) {
  std::vector<Vector3> P = samples;
  lisPos.clear();
  lisAngle.clear();
  if (P.empty()) return;
  if (RefusePath(P, smooth, isMoveRacing)) {
    if (!Finite(P[0])) return;
    lisPos.push_back(P[0]);
    lisAngle.push_back(P.size() > 1 && Finite(P[1]) ? HeadingDegrees(P[0], P[1]) : 0.f);
    return;
  }
  lisPos.push_back(P[0]);
  float prev = HeadingDegrees(P[0], P[1]);
  lisAngle.push_back(prev);
  Vector3 W = P[0];
  for (size_t i = 0; i + 1 < P.size(); ++i) {
    float d = StepLength(P[i], P[i + 1], smooth, isMoveRacing);
    Vector3 E = P[i + 1];
    for (;;) {
      Vector3 gap = W - E;
      if (gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < 1e-10f) break;
      Vector2 from = W;
      Vector2 w = StepToward(from, E, d);
      W = Vector3(w.x, w.y, 0);
      lisPos.push_back(W);
      // The heading is the way still to go; once the end is reached that way has no length, and
      // the direction of the step just taken is the heading (or the previous one for no step).
      Vector2 rest = Vector2(E) - w;
      if (rest.SqrMagnitude() > 0) {
        prev = HeadingDegrees(w, E);
      } else if ((w - from).SqrMagnitude() > 0) {
        prev = HeadingDegrees(from, w);
      }
      lisAngle.push_back(prev);
      if (Distance2D(W, E) < d) E = P[i + 1] = W;
    }
  }
}

void GetPosPlugin::GetLisPosBezier(const std::vector<Vector3>& points, std::vector<Vector3>& lisPos, float smooth,
                                   bool isMoveRacing) {
  GetLisPointSmootAndLisAngleEachPoint(GetLisPosBezier(points), lisPos, smooth, isMoveRacing);
}

void GetPosPlugin::GetLisPosBezier(const std::vector<Vector3>& points, std::vector<Vector3>& lisPos,
                                   std::vector<float>& lisAngle, float smooth, bool isMoveRacing) {
  GetLisPointSmootAndLisAngleEachPoint(GetLisPosBezier(points), lisPos, lisAngle, smooth, isMoveRacing);
}

void GetPosPlugin::GetLisPosTypeRoadMapDefense(const std::vector<Vector3>& points, std::vector<Vector3>& lisPos,
                                               float smooth, bool isMoveRacing) {
  GetLisPointSmootAndLisAngleEachPoint(GetLisPosTypeRoadMapDefense(points), lisPos, smooth, isMoveRacing);
}

void GetPosPlugin::GetLisPosTypeRoadMapDefense(const std::vector<Vector3>& points, std::vector<Vector3>& lisPos,
                                               std::vector<float>& lisAngle, float smooth, bool isMoveRacing) {
  GetLisPointSmootAndLisAngleEachPoint(GetLisPosTypeRoadMapDefense(points), lisPos, lisAngle, smooth, isMoveRacing);
}
