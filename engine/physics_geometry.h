#pragma once
// What the 2D query lists (physics.cpp) read of a collider's built world geometry
// (physics_bodies.cpp), which is private to those two files.
namespace engine {

struct ColliderGeometry;

namespace detail {
/// The cosine and sine of the world rotation the geometry was last built with.
void TurnOf(const ColliderGeometry& g, float& cosine, float& sine);
}  // namespace detail

}  // namespace engine
