#pragma once
// The geometry of one lane: the smooth curve through its control points and its resampling into
// evenly spaced path points with a heading at each, matched against the lane's special points.
// Pure functions over values; the lane component (DrawPath) feeds them and keeps the results.
#include <array>
#include <vector>

#include "battle/roads/intity_path.h"
#include "engine/math.h"

/// The special-point kinds a lane records, in matching order.
enum class LaneSpecialKind : int { tunnel = 0, minusHeart = 1, moveFast = 2, moveSlow = 3, dropEnemy = 4, appearEnemy = 5 };
inline constexpr int kLaneSpecialKindCount = 6;

using LaneSpecialPositions = std::array<std::vector<engine::Vector3>, kLaneSpecialKindCount>;
using LaneSpecialIndices = std::array<std::vector<int>, kLaneSpecialKindCount>;

class LaneCurve {
 public:
  /// Samples of the uniform Catmull-Rom spline through the control points: t = 0 and
  /// t = i / (20 n) for i = 1 ... 20 n (20 n + 1 samples for n points). A lane whose last point
  /// equals its first is a loop. With fewer than two points the samples are the points themselves.
  static std::vector<engine::Vector3> Samples(const std::vector<engine::Vector3>& controlPoints);

  /// Resamples the curve samples into path points one step apart in the plane (`step` world
  /// units; with isMoveRacing each segment's planar length x step, so every segment gets about
  /// 1 / step points), each with its heading in degrees from +x. A segment's last point within
  /// one step of its end becomes the next segment's start. A special position is recorded at the
  /// first path point within 0.1 of it (planar), positions of a kind in order; a position never
  /// reached stops its kind. `step` must be above 0.
  static void Resample(std::vector<engine::Vector3> samples, float step, bool isMoveRacing,
                       const LaneSpecialPositions& specials, LanePoints& points, std::vector<float>& angles,
                       LaneSpecialIndices& indices);

  /// The last path point at least `displayAlarm` (planar) before the end, 0 when there is none;
  /// count − 2 when that is below 1.
  static int AlarmIndex(const LanePoints& points, float displayAlarm);

  /// The heading of the way from `from` to `to` in degrees from +x (atan2 of dy, dx).
  static float Heading(float dx, float dy);
};
