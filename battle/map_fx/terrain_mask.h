#pragma once
// Land areas drawn from polygon outlines: a terrain plane takes the outline of a polygon shape,
// triangulates it and draws it with the land material, the texture repeating once per local unit.
// A plane carries its own polygon, or a holder with several polygons hands one to each child
// plane. Every plane keeps a mesh of its own, so no plane ever shows another plane's outline.
#include <string>

#include "engine/handle.h"
#include "engine/object.h"

namespace engine {
class MeshRenderer;
class PolygonCollider2D;
}  // namespace engine

namespace MaskTerrain {

/// The land planes' shared values: the mesh number handed out last and the land material.
class DataMask {
 public:
  /// Number of the mesh handed out last, 1 to kMeshCount; runs on from battle to battle.
  static inline int indexMesh = 1;
  static constexpr int kMeshCount = 46;

  /// Advances the count (2, 3, …, 46, 1, 2, …) and names the mesh "Mesh/2DMest <n>". The name
  /// labels the plane's own mesh: planes no longer share a pooled mesh.
  static std::string GetMesh();
  /// The land material, the same for every plane.
  static std::string GetMaterial() { return "Material/MaterialsLand"; }
};

/// One terrain plane: a mesh renderer on its object, drawn from `polyThis`.
class MaskOnePlane : public engine::Component {
 public:
  /// The outline this plane follows.
  engine::Ref<engine::PolygonCollider2D> polyThis;
  /// The plane has been set up at least once.
  bool isSetUp = false;
  /// The name of the mesh the plane was last given (DataMask::GetMesh).
  std::string meshName;

  /// Takes a mesh and the land material and draws from `poly`, else from `polyThis`, else from the
  /// object's own polygon shape (added when it has none).
  void SetUpShowThis(engine::PolygonCollider2D* poly);
  /// Rebuilds the mesh from the outline of `polyThis`: its points become the vertices (z 0) and
  /// their texture coordinates; with 2 points or fewer the mesh is left as it was.
  void DrawFromPolygon();
  void Start() override;

 private:
  engine::MeshRenderer* Mesh();
};

/// A holder of one or more polygon shapes whose child planes take one shape each, in order.
class MaskMultiplePlane : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace MaskTerrain
