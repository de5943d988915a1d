#pragma once
// Geometry of the battle plane: x grows to the right, y upward, z is only a drawing depth and is
// ignored unless a function says otherwise. Every function is stateless, takes its inputs by value
// or const reference and gives new values; call them from the main thread.
//
// Two heading conventions meet here: GetAnglePlugin gives degrees with 0 pointing up (used directly
// as a z rotation), while the heading lists of the curved paths are degrees from the +x axis
// (-180..180); their users subtract 90.
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

/// Which coordinate GetPosInLineAB is given.
enum class TypeXY { X = 0, Y = 1 };

/// The line a*x + b*y + c = 0 through pA and pB. The constructor stores what it is given;
/// GetPosPlugin::Line computes the coefficients.
struct LineAB {
  engine::Vector2 pA;
  engine::Vector2 pB;
  float a = 0;
  float b = 0;
  float c = 0;

  LineAB() = default;
  LineAB(engine::Vector2 pA_, engine::Vector2 pB_, float a_, float b_, float c_)
      : pA(pA_), pB(pB_), a(a_), b(b_), c(c_) {}
};

class GetPosPlugin {
 public:
  using Vector2 = engine::Vector2;
  using Vector3 = engine::Vector3;

  /// The one absolute tolerance of the crossing, parallel, side and distance tests.
  static constexpr float epsilon = 0.01f;
  /// The answer for parallel lines ("no point").
  static constexpr Vector2 pNull{-10000.f, 10000.f};

  // ---- Points and lines ------------------------------------------------------------------

  /// The point g beyond B on the ray from A through B (a negative g lands between them);
  /// (0, 0) when A equals B.
  static Vector2 GetPosOutAB(const Vector2& A, const Vector2& B, float g);
  /// The point of line AB whose x (TypeXY::X) or y (TypeXY::Y) is f; (0, 0) when the line has no
  /// single such point (asking x of a vertical line, y of a horizontal one).
  static Vector2 GetPosInLineAB(TypeXY typeXY, float f, const Vector2& A, const Vector2& B);
  /// True when the three signs are all negative or all non-negative: a point on an edge is inside
  /// for counter-clockwise corners and outside for clockwise ones.
  static bool IsPointInTriangle(const Vector2& pt, const Vector2& K1, const Vector2& K2, const Vector2& K3);
  static float sign(const Vector2& p1, const Vector2& p2, const Vector2& p3);

  static LineAB Line(const Vector2& pA, const Vector2& pB);
  static void Line(const Vector2& pA, const Vector2& pB, float& a, float& b, float& c);

  /// True when the segments cross or touch. Two segments on one line always count as crossing,
  /// also when they do not overlap (paths are tuned on this).
  static bool IsIntersect(const Vector2& A1, const Vector2& B1, const Vector2& A2, const Vector2& B2);
  static bool IsIntersect(const LineAB& l1, const LineAB& l2);
  static bool IsIntersect(const Vector2& A1, const Vector2& B1, float a1, float b1, float c1, const Vector2& A2,
                          const Vector2& B2, float a2, float b2, float c2);

  /// Where the two lines meet, or pNull when they are parallel (|det| <= epsilon).
  static Vector2 GetPosIntersect(const Vector2& A1, const Vector2& B1, const Vector2& A2, const Vector2& B2);
  static Vector2 GetPosIntersect(const LineAB& l1, const LineAB& l2);
  static Vector2 GetPosIntersect(float a1, float b1, float c1, float a2, float b2, float c2);

  /// Distance from posM to the infinite line; 100000 for a line whose normal is shorter than
  /// epsilon (two points closer than 0.01).
  static float DisWithLine(const Vector2& posM, const Vector2& pA, const Vector2& pB);
  static float DisWithLine(const Vector2& posM, const LineAB& line);
  static float DisWithLine(const Vector2& posM, float a, float b, float c);

  /// 1 when p3 lies left of the way from p1 through p2, -1 right, 0 straight (within epsilon).
  static int DirectLeftRight(const Vector2& p1, const Vector2& p2, const Vector2& p3);

  // ---- Grid search (cells of a unit grid, compared by exact x and y) -----------------------

  /// The path from posA to posB over neighbouring cells, without posA; empty (and a log line)
  /// when posB cannot be reached.
  static std::vector<Vector3> BFS(const std::vector<Vector3>& cells, const Vector3& posA, const Vector3& posB);
  /// Every cell reachable from posA, in discovery order.
  static std::vector<Vector3> BFS(const std::vector<Vector3>& cells, const Vector3& posA);

  // ---- Curved paths ------------------------------------------------------------------------
  // `smooth` is the resampling step in world units, or with isMoveRacing the fraction of each
  // segment; a step of 0 or less counts as 0.01. Out lists are replaced.

  /// The Bezier curve over `points` (at least one, at most 12), resampled.
  static void GetLisPosBezier(const std::vector<Vector3>& points, std::vector<Vector3>& lisPos, float smooth,
                              bool isMoveRacing);
  /// The same with one heading per position (needs at least two control points).
  static void GetLisPosBezier(const std::vector<Vector3>& points, std::vector<Vector3>& lisPos,
                              std::vector<float>& lisAngle, float smooth, bool isMoveRacing);
  /// The Catmull-Rom spline through `points` (at least two), resampled.
  static void GetLisPosTypeRoadMapDefense(const std::vector<Vector3>& points, std::vector<Vector3>& lisPos,
                                          float smooth, bool isMoveRacing);
  static void GetLisPosTypeRoadMapDefense(const std::vector<Vector3>& points, std::vector<Vector3>& lisPos,
                                          std::vector<float>& lisAngle, float smooth, bool isMoveRacing);

  /// 126 samples of the Bezier curve: t = 0, then a running float sum of 0.008 while it stays
  /// within 1, then t = 1. The first control point counts twice (degree n over n + 1 points).
  static std::vector<Vector3> GetLisPosBezier(const std::vector<Vector3>& points);
  static Vector3 B(float t, const std::vector<Vector3>& points);
  static int C(int n, int i);
  static int Factorial(int n);

  /// 18 * n + 1 samples of the spline through the n points.
  static std::vector<Vector3> GetLisPosTypeRoadMapDefense(const std::vector<Vector3>& points);
  /// The path with one extra point at each end (closed paths borrow their neighbours).
  static std::vector<Vector3> PathControlPointGenerator(const std::vector<Vector3>& path);
  static Vector3 Interp(const std::vector<Vector3>& pts, float t);

  /// The most points one resampled path may hold. A walk across the largest map at the finest
  /// step in use (0.001) stays far below it; a path that would need more (a point far off the map,
  /// a step too fine, a sample that is not a finite number) is refused: it is then only its first
  /// point (none when that one is not finite either), with one log line.
  static constexpr double kMostPathPoints = 1000000;

  /// Points exactly `step` apart along the samples (see the .cpp for the stopping rule); a path
  /// longer than kMostPathPoints is refused.
  static void GetLisPointSmootAndLisAngleEachPoint(const std::vector<Vector3>& samples, std::vector<Vector3>& lisPos,
                                                   float smooth, bool isMoveRacing);
  static void GetLisPointSmootAndLisAngleEachPoint(const std::vector<Vector3>& samples, std::vector<Vector3>& lisPos,
                                                   std::vector<float>& lisAngle, float smooth, bool isMoveRacing);
};

/// Headings in degrees with 0 pointing up: straight above 0, right -90, left 90, below -180,
/// the same position -90. Range -270..90. Target z is ignored.
class GetAnglePlugin {
 public:
  static float AngleFromObjToObj(const engine::GameObject* obj, const engine::GameObject* objTarget);
  static float AngleFromObjToPos(const engine::GameObject* obj, const engine::Vector3& posTarget);
  static float AngleFromPosToPos(const engine::Vector2& from, const engine::Vector2& to);
  /// The unsigned angle at p1 between the arms to p2 and p3, 0..180; 0 for a zero-length arm.
  static float AngleFromThreePos(const engine::Vector2& p1, const engine::Vector2& p2, const engine::Vector2& p3);
};
