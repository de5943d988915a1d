// Geometry of the battle plane: points and lines, the grid search, headings and the curved paths,
// as tables of cases with the numbers the game's paths and aims are tuned on.
#include "app/geometry/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/world.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The tolerance is absolute and applies to each coordinate. A failure is reported at these lines,
// so table tests add SCOPED_TRACE to name the case.
void ExpectNear(const Vector2& a, const Vector2& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}

// The type of the first argument picks the overload, so the second can be a bare list. In a
// two-number list z keeps its default and is compared as well.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// Captures log lines for the duration of a test.
class LogCapture {
 public:
  // The sink holds a pointer to this object, so a capture must not be copied or moved. There is
  // one sink at a time: a second capture would take over from the first.
  LogCapture() {
    engine::SetLogSink([this](const std::string& s) { lines.push_back(s); });
  }
  // An empty function takes the sink out before the lines it writes to are gone.
  ~LogCapture() { engine::SetLogSink({}); }
  // Matches part of a line, so text logged around the message does not matter.
  bool Has(const std::string& s) const {
    for (const auto& l : lines)
      if (l.find(s) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

TEST(GeometryTest, PointsOnLinesAndRays) {
  struct Case {
    const char* what;
    Vector2 got;
    Vector2 want;
  };
  // GetPosOutAB measures past B along A to B: (3, 4) is 5 from the origin, and 5 more gives (6,
  // 8). In GetPosInLineAB the type names the coordinate that is given: on the slope y = 1 + 2x, X
  // with 3 and Y with 7 both give (3, 7). The results are computed while the table is built,
  // before the loop names a case.
  const Case cases[] = {
      {"5 beyond (3,4) from the origin", GetPosPlugin::GetPosOutAB({0, 0}, {3, 4}, 5), {6, 8}},
      {"A equal to B", GetPosPlugin::GetPosOutAB({2, 2}, {2, 2}, 5), {0, 0}},
      {"g = -L lands on A", GetPosPlugin::GetPosOutAB({1, 1}, {4, 5}, -5), {1, 1}},
      {"y of a vertical line", GetPosPlugin::GetPosInLineAB(TypeXY::Y, 5, {2, 0}, {2, 9}), {2, 5}},
      {"x of a vertical line", GetPosPlugin::GetPosInLineAB(TypeXY::X, 5, {2, 0}, {2, 9}), {0, 0}},
      {"y of a horizontal line", GetPosPlugin::GetPosInLineAB(TypeXY::Y, 5, {0, 1}, {4, 1}), {0, 0}},
      {"x on a slope", GetPosPlugin::GetPosInLineAB(TypeXY::X, 3, {0, 1}, {2, 5}), {3, 7}},
      {"y on a slope", GetPosPlugin::GetPosInLineAB(TypeXY::Y, 7, {0, 1}, {2, 5}), {3, 7}},
      {"crossing diagonals meet in the middle", GetPosPlugin::GetPosIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0}), {1, 1}},
      {"parallel lines give the null point", GetPosPlugin::GetPosIntersect({0, 0}, {2, 0}, {0, 1}, {2, 1}),
       GetPosPlugin::pNull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectNear(c.got, c.want);
  }
  // The undefined cases of the first two functions come back as (0, 0), but GetPosIntersect
  // answers with this far point, so a check for one does not catch the other.
  EXPECT_EQ(GetPosPlugin::pNull, Vector2(-10000, 10000));
}

TEST(GeometryTest, SegmentTestsKeepTheirTolerances) {
  struct Case {
    const char* what;
    Vector2 a1, b1, a2, b2;
    bool crosses;
  };
  // The last two rows bracket the tolerance. With a*x + b*y + c from Line, the first segment gives
  // 2y, so its values at the other segment's ends are 0.001 and 6, product 0.006, which still
  // counts as crossing; 0.002 and 6 give 0.012, which does not. Collinear ends give products of 0,
  // so they count even with a gap between the segments.
  const Case cases[] = {
      {"crossing diagonals of a square", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
      {"collinear segments that do not overlap still count", {0, 0}, {1, 0}, {5, 0}, {6, 0}, true},
      {"touching at an end", {0, 0}, {1, 1}, {1, 1}, {2, 0}, true},
      {"disjoint and not collinear", {0, 0}, {1, 0}, {0, 2}, {1, 3}, false},
      {"an end within the product tolerance of the other line", {0, 0}, {2, 0}, {1, 0.0005f}, {1, 3}, true},
      {"an end just outside it", {0, 0}, {2, 0}, {1, 0.001f}, {1, 3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(GetPosPlugin::IsIntersect(c.a1, c.b1, c.a2, c.b2), c.crosses);
    // Both overloads must agree. In the disjoint case the endless lines do meet, at (-2, 0), so a
    // LineAB has to carry the ends of its segment as well as the coefficients.
    EXPECT_EQ(GetPosPlugin::IsIntersect(GetPosPlugin::Line(c.a1, c.b1), GetPosPlugin::Line(c.a2, c.b2)), c.crosses);
  }
}

TEST(GeometryTest, LineCoefficientsDistancesAndSides) {
  // a = yA - yB = 2 - 6, b = xB - xA = 4 - 1, and c makes the sum zero at A: -4 * 1 + 3 * 2 - 2 =
  // 0.
  LineAB l = GetPosPlugin::Line({1, 2}, {4, 6});
  EXPECT_FLOAT_EQ(l.a, -4);
  EXPECT_FLOAT_EQ(l.b, 3);
  EXPECT_FLOAT_EQ(l.c, -2);
  EXPECT_FLOAT_EQ(GetPosPlugin::DisWithLine({0, 5}, {0, 0}, {10, 0}), 5);
  // Ends only 0.005 apart, or a and b both 0, define no usable line. The answer is a large
  // distance, so such a line loses a search for the nearest one.
  EXPECT_FLOAT_EQ(GetPosPlugin::DisWithLine({3, 3}, Vector2{0, 0}, Vector2{0.005f, 0}), 100000);
  EXPECT_FLOAT_EQ(GetPosPlugin::DisWithLine({3, 4}, 0, 0, 1), 100000);

  // Going from the first point through the second, a third point on the left gives 1 and one on
  // the right -1. The last check shows a dead zone: 0.001 to the side still counts as straight
  // ahead.
  EXPECT_EQ(GetPosPlugin::DirectLeftRight({0, 0}, {1, 0}, {2, 1}), 1);
  EXPECT_EQ(GetPosPlugin::DirectLeftRight({0, 0}, {1, 0}, {2, -1}), -1);
  EXPECT_EQ(GetPosPlugin::DirectLeftRight({0, 0}, {1, 0}, {2, 0.001f}), 0);
}

TEST(GeometryTest, TriangleEdgesDependOnCornerOrder) {
  Vector2 k1{0, 0}, k2{4, 0}, k3{0, 4};
  EXPECT_TRUE(GetPosPlugin::IsPointInTriangle({1, 1}, k1, k2, k3));
  EXPECT_TRUE(GetPosPlugin::IsPointInTriangle({1, 1}, k1, k3, k2));
  EXPECT_FALSE(GetPosPlugin::IsPointInTriangle({5, 5}, k1, k2, k3));
  // A point on an edge: inside for counter-clockwise corners, outside for clockwise ones.
  EXPECT_TRUE(GetPosPlugin::IsPointInTriangle({2, 0}, k1, k2, k3));
  EXPECT_FALSE(GetPosPlugin::IsPointInTriangle({2, 0}, k1, k3, k2));
  // With three equal corners no side has a direction that could put (9, 9) outside, so the answer
  // is true. Code that needs a real triangle has to pass distinct corners.
  EXPECT_TRUE(GetPosPlugin::IsPointInTriangle({9, 9}, k1, k1, k1));
}

TEST(GeometryTest, HeadingsPointUpAtZero) {
  // This test has no fixture, so it clears the shared world itself, before and after use.
  engine::World::Get().Reset();
  engine::GameObject* obj = engine::World::Get().CreateObject("obj");
  engine::GameObject* target = engine::World::Get().CreateObject("target");
  struct Case {
    Vector3 to;
    float heading;
  };
  // The headings equal atan2(dy, dx) in degrees minus 90. Straight down is therefore -90 - 90 =
  // -180, not 180, and two equal positions give 0 - 90 = -90. The z of 7 in the first case must
  // not matter.
  const Case cases[] = {{{0, 1, 7}, 0}, {{1, 0, 0}, -90}, {{-1, 0, 0}, 90}, {{0, -1, 0}, -180}, {{0, 0, 0}, -90}};
  for (const Case& c : cases) {
    target->transform.localPosition = c.to;
    EXPECT_NEAR(GetAnglePlugin::AngleFromObjToObj(obj, target), c.heading, 1e-4f);
    EXPECT_NEAR(GetAnglePlugin::AngleFromObjToPos(obj, c.to), c.heading, 1e-4f);
  }
  engine::World::Get().Reset();

  // The angle is the one at the first point, between the directions to the other two. An arm of
  // length zero gives 0.
  EXPECT_NEAR(GetAnglePlugin::AngleFromThreePos({0, 0}, {1, 0}, {0, 1}), 90, 1e-4f);
  EXPECT_NEAR(GetAnglePlugin::AngleFromThreePos({0, 0}, {1, 0}, {-3, 0}), 180, 1e-3f);
  EXPECT_EQ(GetAnglePlugin::AngleFromThreePos({0, 0}, {0, 0}, {0, 1}), 0);
}

TEST(GeometryTest, GridSearchFollowsCellOrder) {
  std::vector<Vector3> cells{{0, 0}, {1, 0}, {1, 1}};
  std::vector<Vector3> path = GetPosPlugin::BFS(cells, {0, 0}, {1, 1});
  // The path leaves out the start and includes the goal. Two steps to (1, 1) also show that a
  // diagonal is not one move.
  ASSERT_EQ(path.size(), 2u);
  ExpectNear(path[0], {1, 0});
  ExpectNear(path[1], {1, 1});

  // Two paths of equal length: the one found first by list order wins.
  std::vector<Vector3> square{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  path = GetPosPlugin::BFS(square, {0, 0}, {1, 1});
  ASSERT_EQ(path.size(), 2u);
  ExpectNear(path[0], {0, 1});

  // The flood gives every reachable cell in discovery order; posA comes back through a neighbour.
  std::vector<Vector3> reached = GetPosPlugin::BFS(cells, {0, 0});
  // The start is not marked as visited, so the scan from (1, 0) finds (0, 0) again, and before (1,
  // 1) because it stands earlier in the list.
  ASSERT_EQ(reached.size(), 3u);
  ExpectNear(reached[0], {1, 0});
  ExpectNear(reached[1], {0, 0});
  ExpectNear(reached[2], {1, 1});

  // Made only now, so that the message can come from no search but the failing one.
  LogCapture log;
  EXPECT_TRUE(GetPosPlugin::BFS(cells, {0, 0}, {5, 5}).empty());
  EXPECT_TRUE(log.Has("Khong tim thay duong di"));
}

TEST(GeometryTest, BezierCountsItsFirstPointTwice) {
  std::vector<Vector3> p{{0, 0}, {4, 8}, {8, 0}};
  Vector3 mid = GetPosPlugin::B(0.5f, p);
  // 0.5 P0 + 0.375 P1 + 0.125 P2, not the quadratic 0.25 P0 + 0.5 P1 + 0.25 P2.
  ExpectNear(mid, {0.375f * 4 + 0.125f * 8, 0.375f * 8, 0});

  std::vector<Vector3> samples = GetPosPlugin::GetLisPosBezier(p);
  ASSERT_EQ(samples.size(), 126u);
  ExpectNear(samples.front(), p.front());
  ExpectNear(samples.back(), p.back());
  // 12! is the largest factorial a 32-bit int can hold; 13! = 6227020800 is past its limit of
  // 2147483647.
  EXPECT_EQ(GetPosPlugin::Factorial(12), 479001600);
  EXPECT_EQ(GetPosPlugin::C(4, 2), 6);
}

TEST(GeometryTest, SplinePassesThroughItsPoints) {
  std::vector<Vector3> path{{0, 0}, {2, 1}, {4, 0}, {6, 2}};
  std::vector<Vector3> samples = GetPosPlugin::GetLisPosTypeRoadMapDefense(path);
  // 18 samples for each of the four points and one more for the closing end: 73.
  ASSERT_EQ(samples.size(), 18u * 4 + 1);
  ExpectNear(samples.front(), path.front());
  ExpectNear(samples.back(), path.back());
  // Four points make three spans of equal share in t, so 1/3 falls on the second point.
  ExpectNear(GetPosPlugin::Interp(GetPosPlugin::PathControlPointGenerator(path), 1.f / 3), path[1], 1e-3f);

  // A closed loop borrows its neighbours at the ends, so it joins smoothly.
  std::vector<Vector3> loop{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
  std::vector<Vector3> pts = GetPosPlugin::PathControlPointGenerator(loop);
  ASSERT_EQ(pts.size(), 7u);
  // The first and last loop points are the same place, so the neighbours are taken one further in:
  // loop[3] before the start and loop[1] after the end.
  ExpectNear(pts[0], loop[3]);
  ExpectNear(pts[6], loop[1]);
}

struct ResampleCase {
  const char* what;
  std::vector<Vector3> samples;
  float step;
  bool racing;
  std::vector<Vector3> want;
};

TEST(GeometryTest, ResamplerStopsEachSegmentWithinOneStepOfItsEnd) {
  // A segment's end is left out even when the step divides it evenly: racing with 0.25 over a
  // length of 2 steps by 0.5 and stops at 1.5. In the last case the second segment runs from (0.9,
  // 0), not from (1, 0), to (1, 1). Its length is about 1.005, so a step of 0.3 moves by (0.0299,
  // 0.2985).
  const ResampleCase cases[] = {
      {"a unit segment in steps of 0.3", {{0, 0}, {1, 0}}, 0.3f, false, {{0, 0}, {0.3f, 0}, {0.6f, 0}, {0.9f, 0}}},
      {"a segment shorter than the step", {{0, 0}, {0.2f, 0}}, 0.3f, false, {{0, 0}}},
      {"a step of 0 is taken as 0.01", {{0, 0}, {0.035f, 0}}, 0, false, {{0, 0}, {0.01f, 0}, {0.02f, 0}, {0.03f, 0}}},
      {"racing: the step is a fraction of the segment",
       {{0, 0}, {2, 0}},
       0.25f,
       true,
       {{0, 0}, {0.5f, 0}, {1, 0}, {1.5f, 0}}},
      {"the next segment starts from the last point",
       {{0, 0}, {1, 0}, {1, 1}},
       0.3f,
       false,
       {{0, 0}, {0.3f, 0}, {0.6f, 0}, {0.9f, 0}, {0.9299f, 0.2985f}, {0.9597f, 0.597f}, {0.9896f, 0.8955f}}},
  };
  for (const ResampleCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Vector3> got;
    GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(c.samples, got, c.step, c.racing);
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t i = 0; i < got.size(); ++i) ExpectNear(got[i], c.want[i], 1e-3f);
  }
}

TEST(GeometryTest, HeadingResamplerEmitsShortEndsAndRealHeadings) {
  std::vector<Vector3> pos;
  std::vector<float> heading;
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint({{0, 0}, {1, 0}}, pos, heading, 0.3f, false);
  ASSERT_EQ(pos.size(), 4u);
  // Here 0 means along +x and 90 means up, while the headings of GetAnglePlugin have 0 pointing
  // up.
  EXPECT_EQ(heading, (std::vector<float>{0, 0, 0, 0}));

  // A segment shorter than the step still gives its end point.
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint({{0, 0}, {0.2f, 0}}, pos, heading, 0.3f, false);
  ASSERT_EQ(pos.size(), 2u);
  ExpectNear(pos[1], {0.2f, 0, 0});

  // Straight runs after a turn are headed the way they go: up 90, left 180, down -90 (not the
  // heading of the first run repeated).
  std::vector<Vector3> turn{{0, 0}, {1, 0}, {1, 2}, {-1, 2}, {-1, 0}};
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(turn, pos, heading, 0.5f, false);
  ASSERT_EQ(pos.size(), heading.size());
  EXPECT_EQ(heading.front(), 0);
  // Gives the heading of the first sample near the place, or -999 if there is none. With samples
  // 0.5 apart on a straight run the nearest is at most 0.25 away, so a radius of 0.3 finds one.
  auto headingNear = [&](Vector2 at) {
    for (size_t i = 0; i < pos.size(); ++i)
      if (Vector2::Distance(pos[i], at) < 0.3f) return heading[i];
    return -999.f;
  };
  EXPECT_NEAR(headingNear({1, 1}), 90, 1e-3f);
  EXPECT_NEAR(headingNear({0, 2}), 180, 1e-3f);
  EXPECT_NEAR(headingNear({-1, 1}), -90, 1e-3f);
}

TEST(GeometryTest, ResamplersRefuseAPathLongerThanAnyMapWithOneLogLine) {
  std::vector<std::string> logs;
  engine::SetLogSink([&logs](const std::string& line) { logs.push_back(line); });
  struct Case {
    const char* what;
    std::vector<Vector3> samples;
    float step;
    bool racing;
  };
  const float huge = std::numeric_limits<float>::max();
  // The first case would need 100000 / 0.001 = 100 million points. Squaring the largest float
  // overflows to infinity, and a not-a-number length compares false with every limit, so a plain
  // "too long" check would let it by. The racing case is short but would take a billion steps, so
  // the step count has to be bounded as well as the length.
  const Case cases[] = {
      {"a point far beyond the map", {{0, 0}, {100000, 0}}, 0.001f, false},
      {"a float near its largest", {{0, 0}, {huge, huge}}, 0.001f, false},
      {"an infinite sample", {{0, 0}, {std::numeric_limits<float>::infinity(), 0}}, 0.001f, false},
      {"a not-a-number sample", {{0, 0}, {std::nanf(""), 0}}, 0.001f, false},
      {"racing with a tiny step", {{0, 0}, {1, 0}}, 1e-9f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    logs.clear();
    std::vector<Vector3> pos;
    std::vector<float> heading;
    GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(c.samples, pos, heading, c.step, c.racing);
    // A refused path keeps just its first point, with one heading to match. Each overload logs
    // once, which makes the two lines counted below.
    EXPECT_EQ(pos.size(), 1u);
    EXPECT_EQ(heading.size(), 1u);
    GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(c.samples, pos, c.step, c.racing);
    EXPECT_EQ(pos.size(), 1u);
    EXPECT_EQ(logs.size(), 2u);
  }
  // The longest walk a map holds is kept whole.
  logs.clear();
  std::vector<Vector3> pos;
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint({{-30, 0}, {30, 0}}, pos, 0.001f, false);
  // 60 units in steps of 0.001 are about 60000 points; the lower bound leaves room for rounding in
  // the running position.
  EXPECT_GT(pos.size(), 59000u);
  EXPECT_TRUE(logs.empty());
  // The sink refers to the local list, so it is taken out before the list goes.
  engine::SetLogSink({});
}

TEST(GeometryTest, CurvedFlightsGiveSteadySteps) {
  std::vector<Vector3> pos;
  std::vector<float> heading;
  GetPosPlugin::GetLisPosBezier({{0, 0}, {1, 2}, {2, 0}}, pos, heading, 0.001f, false);
  // The arch is longer than the straight 2 units between its ends, so steps of 0.001 must give
  // over 2000 points.
  ASSERT_GT(pos.size(), 2000u);
  ASSERT_EQ(pos.size(), heading.size());
  // Looks at every 97th step, allowing 2% of the step length, so the spacing is sampled along the
  // whole curve.
  for (size_t i = 1; i + 1 < pos.size(); i += 97) EXPECT_NEAR(Vector2::Distance(pos[i], pos[i + 1]), 0.001f, 2e-5f);
  ExpectNear(pos.back(), {2, 0, 0}, 0.01f);
}

}  // namespace
