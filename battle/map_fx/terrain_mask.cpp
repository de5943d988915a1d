#include "battle/map_fx/terrain_mask.h"

#include <vector>

#include "battle/map_fx/triangulate.h"
#include "engine/physics.h"
#include "engine/render.h"

namespace MaskTerrain {

std::string DataMask::GetMesh() {
  if (++indexMesh > kMeshCount) indexMesh = 1;
  return "Mesh/2DMest " + std::to_string(indexMesh);
}

engine::MeshRenderer* MaskOnePlane::Mesh() {
  auto* mesh = GetComponent<engine::MeshRenderer>();
  return mesh ? mesh : gameObject->AddComponent<engine::MeshRenderer>();
}

void MaskOnePlane::SetUpShowThis(engine::PolygonCollider2D* poly) {
  // The count still advances as it did when planes shared pooled meshes, but every plane writes
  // its own vertex lists: a pooled mesh rewritten in place made an earlier plane show a later
  // plane's outline once more planes than pooled meshes had been set up.
  meshName = DataMask::GetMesh();
  Mesh()->material = DataMask::GetMaterial();
  if (poly) polyThis = poly;
  if (!polyThis) {
    auto* own = GetComponent<engine::PolygonCollider2D>();
    polyThis = own ? own : gameObject->AddComponent<engine::PolygonCollider2D>();
  }
  DrawFromPolygon();
  isSetUp = true;
}

void MaskOnePlane::DrawFromPolygon() {
  const engine::PolygonCollider2D* poly = polyThis.Get();
  if (!poly || poly->points.size() <= 2) return;
  engine::MeshRenderer* mesh = Mesh();
  // Texture coordinates are the local points themselves: the renderer reads the picture at the
  // local position, so the land texture repeats once per unit.
  mesh->vertices = poly->points;
  mesh->triangles = Triangulate(poly->points);
}

void MaskOnePlane::Start() {
  if (!gameObject->activeSelf()) gameObject->SetActive(true);
  SetUpShowThis(nullptr);
  if (polyThis) DrawFromPolygon();
}

void MaskMultiplePlane::Awake() {
  const std::vector<engine::PolygonCollider2D*> shapes = gameObject->GetComponents<engine::PolygonCollider2D>();
  size_t next = 0;
  for (engine::GameObject* child : transform().Children()) {
    if (next >= shapes.size()) break;
    if (auto* plane = child->GetComponent<MaskOnePlane>()) plane->SetUpShowThis(shapes[next++]);
  }
}

}  // namespace MaskTerrain
