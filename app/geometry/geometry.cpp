/*
 * Answers plane questions by turning point pairs into line coefficients, walks unit grids
 * breadth-first, and measures headings. The overloads taking points or a LineAB funnel into the
 * ones taking a, b and c, so tolerances and special answers are decided there. Both searches share
 * Explore, which records a parent for each discovered cell; the path version then follows those
 * parents back from the goal. Nothing is kept between calls.
 */
#include "app/geometry/geometry.h"

#include <cmath>
#include <deque>

#include "engine/log.h"

using engine::Vector2;
using engine::Vector3;

// Scales the vector AB by (L + g) / L. With A (0, 0), B (3, 4) and g 5, L is 5 and k is 2, giving
// (6, 8). A g below -L lands behind A.
Vector2 GetPosPlugin::GetPosOutAB(const Vector2& A, const Vector2& B, float g) {
  float L = std::sqrt((A.x - B.x) * (A.x - B.x) + (A.y - B.y) * (A.y - B.y));
  if (L == 0) return {0, 0};
  float k = (L + g) / L;
  return {A.x + (B.x - A.x) * k, A.y + (B.y - A.y) * k};
}

Vector2 GetPosPlugin::GetPosInLineAB(TypeXY typeXY, float f, const Vector2& A, const Vector2& B) {
  // A vertical line has no slope, so it is answered before the division: every y occurs at the
  // shared x, while an x question has no single answer.
  if (A.x - B.x == 0) return typeXY == TypeXY::Y ? Vector2{A.x, f} : Vector2{0, 0};
  float k = (A.y - B.y) / (A.x - B.x);
  float m = A.y - A.x * k;
  if (typeXY == TypeXY::X) return {f, k * f + m};
  // A horizontal line would divide by zero below. Otherwise y = k * x + m is inverted: through (0,
  // 1) and (2, 5), k is 2 and m is 1, so y 7 gives x 3.
  if (k == 0) return {0, 0};
  return {(f - m) / k, f};
}

// Cross product of the arms from p3, twice the triangle's signed area: positive when p1, p2, p3
// run counter-clockwise. For (0, 0), (1, 0), (0, 1) it is 1.
float GetPosPlugin::sign(const Vector2& p1, const Vector2& p2, const Vector2& p3) {
  return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

bool GetPosPlugin::IsPointInTriangle(const Vector2& pt, const Vector2& K1, const Vector2& K2, const Vector2& K3) {
  bool n1 = sign(pt, K1, K2) < 0;
  bool n2 = sign(pt, K2, K3) < 0;
  bool n3 = sign(pt, K3, K1) < 0;
  return n1 == n2 && n2 == n3;
}

LineAB GetPosPlugin::Line(const Vector2& pA, const Vector2& pB) {
  float a = 0, b = 0, c = 0;
  Line(pA, pB, a, b, c);
  return LineAB(pA, pB, a, b, c);
}

// The normal (a, b) is as long as AB and is not normalised, so putting a point into the equation
// gives its signed distance times that length, positive on the left of A to B. For A (0, 0) and B
// (4, 0), the point (1, 2) gives 8.
void GetPosPlugin::Line(const Vector2& pA, const Vector2& pB, float& a, float& b, float& c) {
  a = pA.y - pB.y;
  b = pB.x - pA.x;
  c = -(a * pA.x + b * pA.y);
}

bool GetPosPlugin::IsIntersect(const Vector2& A1, const Vector2& B1, float a1, float b1, float c1, const Vector2& A2,
                               const Vector2& B2, float a2, float b2, float c2) {
  // Each segment's ends must lie on opposite sides of (or near) the other segment's line. The
  // product test is absolute, so ends within about 0.1 of the other line already count.
  if ((a2 * A1.x + b2 * A1.y + c2) * (a2 * B1.x + b2 * B1.y + c2) >= epsilon) return false;
  return (a1 * A2.x + b1 * A2.y + c1) * (a1 * B2.x + b1 * B2.y + c1) < epsilon;
}

bool GetPosPlugin::IsIntersect(const Vector2& A1, const Vector2& B1, const Vector2& A2, const Vector2& B2) {
  LineAB l1 = Line(A1, B1);
  LineAB l2 = Line(A2, B2);
  return IsIntersect(l1, l2);
}

bool GetPosPlugin::IsIntersect(const LineAB& l1, const LineAB& l2) {
  return IsIntersect(l1.pA, l1.pB, l1.a, l1.b, l1.c, l2.pA, l2.pB, l2.a, l2.b, l2.c);
}

// Cramer's rule on the two line equations. For lines made by Line, det is the product of both
// point distances and the sine of the angle between them, so the parallel test depends on length
// as well as direction. The meeting point may lie outside both segments.
Vector2 GetPosPlugin::GetPosIntersect(float a1, float b1, float c1, float a2, float b2, float c2) {
  float det = a1 * b2 - a2 * b1;
  if (std::fabs(det) <= epsilon) return pNull;
  return {(b1 * c2 - b2 * c1) / det, (c1 * a2 - a1 * c2) / det};
}

Vector2 GetPosPlugin::GetPosIntersect(const Vector2& A1, const Vector2& B1, const Vector2& A2, const Vector2& B2) {
  return GetPosIntersect(Line(A1, B1), Line(A2, B2));
}

Vector2 GetPosPlugin::GetPosIntersect(const LineAB& l1, const LineAB& l2) {
  return GetPosIntersect(l1.a, l1.b, l1.c, l2.a, l2.b, l2.c);
}

float GetPosPlugin::DisWithLine(const Vector2& posM, float a, float b, float c) {
  // Dividing by the normal's length cancels the scale that Line leaves in the coefficients.
  float n = std::sqrt(a * a + b * b);
  if (n < epsilon) return 100000.f;
  return std::fabs(a * posM.x + b * posM.y + c) / n;
}

float GetPosPlugin::DisWithLine(const Vector2& posM, const Vector2& pA, const Vector2& pB) {
  return DisWithLine(posM, Line(pA, pB));
}

float GetPosPlugin::DisWithLine(const Vector2& posM, const LineAB& line) {
  return DisWithLine(posM, line.a, line.b, line.c);
}

int GetPosPlugin::DirectLeftRight(const Vector2& p1, const Vector2& p2, const Vector2& p3) {
  // Cross product of the step p1 to p2 with the step p2 to p3. For (0, 0), (1, 0), (1, 1) it is 1,
  // a left turn.
  float z = (p2.x - p1.x) * (p3.y - p2.y) - (p2.y - p1.y) * (p3.x - p2.x);
  if (std::fabs(z) < epsilon) return 0;
  return z > 0 ? 1 : -1;
}

// ---- Grid search ----------------------------------------------------------------------------

namespace {

bool IsNeighbour(const Vector3& a, const Vector3& b) {
  // Only the four straight neighbours count, never diagonals. The comparison is exact, so cells
  // must differ by precisely 1 on one axis.
  return (a.x == b.x && std::fabs(a.y - b.y) == 1.f) || (a.y == b.y && std::fabs(a.x - b.x) == 1.f);
}

bool SameXY(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y; }

bool Contains(const std::vector<Vector3>& list, const Vector3& p) {
  for (const Vector3& q : list)
    if (q == p) return true;
  return false;
}

// Breadth-first over the cells in list order. Fills visited and parent; gives the index of the
// goal cell the moment it is discovered, or -1.
int Explore(const std::vector<Vector3>& cells, const Vector3& posA, const Vector3* posB, std::vector<Vector3>& visited,
            std::vector<Vector3>& parent) {
  // posA need not be in the list. It is queued without being marked visited, so a listed posA can
  // still be discovered from a neighbour and appear in the result.
  std::deque<Vector3> queue{posA};
  // Entries run parallel to cells, unlike visited, which is in discovery order. The filler stays
  // for cells never reached.
  parent.assign(cells.size(), Vector3(-10, -10, 0));
  while (!queue.empty()) {
    Vector3 v = queue.front();
    queue.pop_front();
    for (size_t i = 0; i < cells.size(); ++i) {
      if (!IsNeighbour(cells[i], v) || Contains(visited, cells[i])) continue;
      queue.push_back(cells[i]);
      visited.push_back(cells[i]);
      parent[i] = v;
      // Stopping at discovery still gives a shortest path, because cells are found in order of
      // step count. The parent must already be stored, since the caller starts from it.
      if (posB && SameXY(cells[i], *posB)) return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace

std::vector<Vector3> GetPosPlugin::BFS(const std::vector<Vector3>& cells, const Vector3& posA, const Vector3& posB) {
  std::vector<Vector3> visited, parent;
  int goal = Explore(cells, posA, &posB, visited, parent);
  if (goal < 0) {
    engine::Log("Khong tim thay duong di");
    return {};
  }
  // Collected from goal to start and reversed at the end. From (0, 0) to (3, 0) along a row, it
  // gathers x 3, 2, 1 and returns 1, 2, 3.
  std::vector<Vector3> path{posB};
  Vector3 p = parent[goal];
  // Bounded: a list with repeated cells could otherwise walk the parents in a circle.
  for (size_t guard = 0; !SameXY(p, posA) && guard < cells.size() + 1; ++guard) {
    path.push_back(p);
    size_t j = 0;
    while (j < cells.size() && !SameXY(cells[j], p)) ++j;
    if (j == cells.size()) break;
    p = parent[j];
  }
  return std::vector<Vector3>(path.rbegin(), path.rend());
}

std::vector<Vector3> GetPosPlugin::BFS(const std::vector<Vector3>& cells, const Vector3& posA) {
  std::vector<Vector3> visited, parent;
  Explore(cells, posA, nullptr, visited, parent);
  return visited;
}

// ---- Headings -------------------------------------------------------------------------------

float GetAnglePlugin::AngleFromPosToPos(const Vector2& from, const Vector2& to) {
  float rad = static_cast<float>(std::atan2(static_cast<double>(to.y - from.y), static_cast<double>(to.x - from.x)));
  // atan2 counts from the +x axis; taking off 90 moves zero to straight up.
  return rad * 180.f / 3.1415927f - 90.f;
}

float GetAnglePlugin::AngleFromObjToObj(const engine::GameObject* obj, const engine::GameObject* objTarget) {
  return AngleFromPosToPos(obj->transform.Position(), objTarget->transform.Position());
}

float GetAnglePlugin::AngleFromObjToPos(const engine::GameObject* obj, const Vector3& posTarget) {
  return AngleFromPosToPos(obj->transform.Position(), posTarget);
}

float GetAnglePlugin::AngleFromThreePos(const Vector2& p1, const Vector2& p2, const Vector2& p3) {
  Vector2 u = p2 - p1;
  Vector2 v = p3 - p1;
  float q = u.SqrMagnitude() * v.SqrMagnitude();
  if (q < 1e-30f) return 0;
  // Rounding can push the cosine slightly past 1, where acos would give NaN.
  float cosA = engine::Mathf::Clamp(Vector2::Dot(u, v) / std::sqrt(q), -1.f, 1.f);
  return std::acos(cosA) * 57.29578f;
}
