#pragma once
// Pictures drawn other than as one stretched quad: repeated by texture offset and scale, nine-slice
// sprites, and textured meshes (the drawer's own part; main thread only).
#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/math.h"

namespace engine {
class SpriteRenderer;
class MeshRenderer;
}  // namespace engine

namespace engine::draw {

/// A local point of the renderer's object to picture pixels.
using ToPixels = std::function<SDL_FPoint(const Vector3& local)>;

/// Draws the sprite when it needs more than its plain quad `v` (corners with colour and texture
/// coordinates 0..1, flips applied): nine-slice when sliced with borders that fit, else repeated
/// when its texture scale or offset moves the coordinates. False (nothing drawn) otherwise, or
/// without a texture.
bool DrawSpriteSpecially(SDL_Renderer* renderer, SDL_Texture* texture, const SpriteRenderer& sr, const SDL_Vertex v[4],
                         const ToPixels& toPixels);

/// Draws the mesh textured with its material's picture, `verts` being its vertices on the
/// picture (with colour) and `idx` its checked triangles; `pixelsPerUnit` is the size of one
/// local unit on the picture. False (nothing drawn) when the material has no picture.
bool DrawTexturedMesh(SDL_Renderer* renderer, const MeshRenderer& mr, const std::vector<SDL_Vertex>& verts,
                      const std::vector<int>& idx, float pixelsPerUnit);
/// A textured mesh's triangles are each drawn alone, cut into the repetitions of the picture they
/// cover, until the mesh has used up its pieces (TexturedMeshPieces); the rest show the picture
/// once, stretched. Drawn a run of its triangles at a time, a mesh draws the same as at once when
/// each run starts from the pieces the runs before it left: while `pieces` is set (null: no
/// longer), textured meshes start from *pieces and leave what they have not used there.
int TexturedMeshPieces();
void DrawTexturedMeshesFrom(int* pieces);

}  // namespace engine::draw
