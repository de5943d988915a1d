#include "battle/roads/lane_curve.h"

#include <cmath>

#include "app/geometry/geometry.h"

using engine::Vector3;

namespace {

constexpr float kMatchDistanceSq = 0.1f * 0.1f;
constexpr float kSamePointSq = 1e-10f;

float PlanarSq(float ax, float ay, float bx, float by) {
  const float dx = ax - bx, dy = ay - by;
  return dx * dx + dy * dy;
}

// The path-point writer: appends points and headings and matches the special positions, one
// cursor per kind. Only kinds with positions left are looked at, so a lane without special points
// pays nothing per point for them.
class LaneWriter {
 public:
  LaneWriter(const LaneSpecialPositions& specials, LanePoints& points, std::vector<float>& angles,
             LaneSpecialIndices& indices)
      : specials(specials), points(points), angles(angles), indices(indices) {
    for (int k = 0; k < kLaneSpecialKindCount; ++k)
      if (!specials[static_cast<size_t>(k)].empty()) active[activeCount++] = k;
  }

  void Emit(float x, float y, float z, float heading) {
    points.Push({x, y, z});
    angles.push_back(heading);
    if (activeCount > 0) Match(x, y);
  }

 private:
  void Match(float x, float y) {
    const int index = points.Count() - 1;
    for (int a = 0; a < activeCount;) {
      const size_t k = static_cast<size_t>(active[a]);
      const Vector3& target = specials[k][cursor[k]];
      if (PlanarSq(x, y, target.x, target.y) < kMatchDistanceSq) {
        indices[k].push_back(index);
        if (++cursor[k] >= specials[k].size()) {
          active[a] = active[--activeCount];  // this kind is done
          continue;
        }
      }
      ++a;
    }
  }

  const LaneSpecialPositions& specials;
  LanePoints& points;
  std::vector<float>& angles;
  LaneSpecialIndices& indices;
  std::array<size_t, kLaneSpecialKindCount> cursor{};
  std::array<int, kLaneSpecialKindCount> active{};
  int activeCount = 0;
};

float StepOf(const Vector3& a, const Vector3& b, float step, bool isMoveRacing) {
  return isMoveRacing ? std::sqrt(PlanarSq(a.x, a.y, b.x, b.y)) / (1.f / step) : step;
}

// Path points the resampling makes at most, so the lists are allocated once.
size_t EstimateCount(const std::vector<Vector3>& s, float step, bool isMoveRacing) {
  double n = 1;
  for (size_t k = 0; k + 1 < s.size(); ++k) {
    const float d = StepOf(s[k], s[k + 1], step, isMoveRacing);
    const float len = std::sqrt(PlanarSq(s[k].x, s[k].y, s[k + 1].x, s[k + 1].y));
    n += (d > 0 ? std::ceil(static_cast<double>(len) / d) : 0) + 1;
  }
  return static_cast<size_t>(n);
}

}  // namespace

float LaneCurve::Heading(float dx, float dy) {
  return static_cast<float>(std::atan2(static_cast<double>(dy), static_cast<double>(dx))) * 180.f / 3.1415927f;
}

std::vector<Vector3> LaneCurve::Samples(const std::vector<Vector3>& controlPoints) {
  const int n = static_cast<int>(controlPoints.size());
  if (n < 2) return controlPoints;
  const std::vector<Vector3> q = GetPosPlugin::PathControlPointGenerator(controlPoints);
  const int count = 20 * n;
  std::vector<Vector3> out;
  out.reserve(static_cast<size_t>(count) + 1);
  out.push_back(GetPosPlugin::Interp(q, 0));
  for (int i = 1; i <= count; ++i) out.push_back(GetPosPlugin::Interp(q, static_cast<float>(i) / static_cast<float>(count)));
  return out;
}

void LaneCurve::Resample(std::vector<Vector3> s, float step, bool isMoveRacing, const LaneSpecialPositions& specials,
                         LanePoints& points, std::vector<float>& angles, LaneSpecialIndices& indices) {
  points = LanePoints();
  angles.clear();
  for (auto& list : indices) list.clear();
  if (s.empty()) return;
  points.Reserve(EstimateCount(s, step, isMoveRacing));
  angles.reserve(EstimateCount(s, step, isMoveRacing));
  LaneWriter out(specials, points, angles, indices);
  float previous = s.size() > 1 ? Heading(s[1].x - s[0].x, s[1].y - s[0].y) : 0.f;
  out.Emit(s[0].x, s[0].y, s[0].z, previous);
  Vector3 c = s[0];
  for (size_t k = 0; k + 1 < s.size(); ++k) {
    const size_t g = k + 1;
    const Vector3 target = s[g];
    const Vector3 gap = c - target;
    if (gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < kSamePointSq) continue;
    const float d = StepOf(s[k], target, step, isMoveRacing);
    const float dx = target.x - c.x, dy = target.y - c.y;
    const float distSq = dx * dx + dy * dy;
    if (distSq == 0 || distSq <= d * d) {
      // Within one step: the point lands on the sample. The way still to go has no length, so the
      // heading is that of the step just taken (the previous one when there was no planar step).
      if (distSq > 0) previous = Heading(dx, dy);
      out.Emit(target.x, target.y, target.z, previous);
      c = target;
      continue;
    }
    // Every point of this segment lies on the straight way to the sample, so they share its
    // heading, computed here (also when it lies exactly on an axis).
    const float dist = std::sqrt(distSq);
    const float ux = dx / dist, uy = dy / dist;
    previous = Heading(dx, dy);
    for (int j = 1;; ++j) {
      if (dist - d * static_cast<float>(j - 1) <= d) {
        out.Emit(target.x, target.y, target.z, previous);
        c = target;
        break;
      }
      const float along = d * static_cast<float>(j);
      const float px = c.x + ux * along, py = c.y + uy * along;
      out.Emit(px, py, target.z, previous);
      if (dist - along < d) {
        // The rest of the segment is shorter than a step: the next segment starts here.
        c = Vector3(px, py, target.z);
        s[g] = c;
        break;
      }
    }
  }
}

int LaneCurve::AlarmIndex(const LanePoints& points, float displayAlarm) {
  const int last = points.Count() - 1;
  int index = points.Count() - 2;
  if (last < 0) return index;
  const float lx = points.X(last), ly = points.Y(last);
  const float limitSq = displayAlarm * displayAlarm;
  while (index >= 1 && PlanarSq(points.X(index), points.Y(index), lx, ly) < limitSq) --index;
  return index;
}
