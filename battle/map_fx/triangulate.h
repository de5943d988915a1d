#pragma once
// Ear clipping of a simple polygon outline into triangles.
#include <vector>

#include "engine/math.h"

namespace MaskTerrain {

/// The triangles covering a simple polygon (no crossing edges), as indices into `outline`, three
/// per triangle, each triangle counter-clockwise. The outline may run either way round. Fewer than
/// three points, or an outline that encloses no area, gives no triangles. A self-crossing outline
/// gives as many triangles as the clipping finds before it stalls (never more than n − 2).
std::vector<int> Triangulate(const std::vector<engine::Vector2>& outline);

}  // namespace MaskTerrain
