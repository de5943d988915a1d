#pragma once
// The rendering model: what scene objects show. Components hold plain data; the window renderer
// (render_sdl.cpp) draws every enabled renderer of active objects by sorting layer, then order.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

/// Sorting layers, back to front.
int SortingLayerIndex(const std::string& name);

enum class SpriteMaskInteraction { None, VisibleInsideMask };

struct RenderListAccess;

/// Base of everything drawn: sorting and visibility. Every renderer is on the drawer's list from
/// its making to its freeing (render_list.h).
class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  /// Material float properties set by name (a per-renderer copy, as a shader would read them).
  std::unordered_map<std::string, float> materialFloats;
  void SetFloat(const std::string& name, float v) { materialFloats[name] = v; }
  float GetFloat(const std::string& name, float def = 0) const {
    auto it = materialFloats.find(name);
    return it == materialFloats.end() ? def : it->second;
  }
  /// Material colour properties set by name ("_Color" tints, see material_fx.h).
  std::unordered_map<std::string, Color> materialColors;
  void SetColor(const std::string& name, const Color& c) { materialColors[name] = c; }
  Color GetColor(const std::string& name, const Color& def = Color()) const {
    auto it = materialColors.find(name);
    return it == materialColors.end() ? def : it->second;
  }
  /// How the material reads its values (material_fx.h); "" is the standard set.
  std::string shader;
  Vector2 textureOffset{0, 0};
  Vector2 textureScale{1, 1};
  /// A shape that stays as it is (land art, roads): when such shapes open a camera's picture they
  /// are drawn once into a cached picture, drawn again only when they or the zoom change.
  bool staticShape = false;
  /// VisibleInsideMask: clipped by the nearest enabled SpriteMask on this object or above it.
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

 private:
  friend struct RenderListAccess;
  std::size_t listSlot = 0;  // its place on the drawer's list
};

enum class SpriteDrawMode { Simple, Sliced };
/// Nine-slice borders in pixels of the picture at its own size (an SVG's user units).
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
};

/// A picture on a rectangle of `size`. The texture coordinates run 0..1 over the picture, then are
/// multiplied by textureScale and moved by textureOffset; outside 0..1 the picture repeats (a
/// scrolling background).
class SpriteRenderer : public Renderer {
 public:
  std::string sprite;  // image name under assets/sprites (without extension); empty draws nothing
  Vector2 size{1, 1};  // world units at scale 1
  Color color;         // tint, with alpha
  bool flipX = false, flipY = false;
  int pixelsWidth = 100, pixelsHeight = 100;  // the sprite's texture size in pixels
  float pixelsPerUnit = 100;
  /// Sliced: a nine-slice picture (bars, board frames). The corners keep their size, border
  /// pixels of the picture at pixelsPerUnit each; the edges stretch along and the centre both
  /// ways. A picture without borders, or smaller than its borders, is stretched whole.
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  SpriteBorder border;
};

/// A polyline through world (or local, when !useWorldSpace) points.
class LineRenderer : public Renderer {
 public:
  std::vector<Vector3> points;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor, endColor;
  bool useWorldSpace = true;
  bool loop = false;
  void SetPositions(std::vector<Vector3> p) { points = std::move(p); }
  int PositionCount() const { return static_cast<int>(points.size()); }
};

/// A filled mesh in the object's local space (land areas, route lines). With a material whose
/// picture exists (the sprite of the material's name, e.g. sprites/Material/MaterialsLand.svg) the
/// mesh is textured: a vertex at local point p reads the picture at p * textureScale +
/// textureOffset, one repetition per unit, tinted by `color`; without one it is filled with `color`.
class MeshRenderer : public Renderer {
 public:
  std::vector<Vector2> vertices;
  std::vector<int> triangles;  // three vertex indices per triangle
  Color color;
  std::string material;  // material asset name, e.g. "Material/MaterialsLand"
};

enum class TextKind { Mesh, Rich, Canvas };
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// Texts: plain mesh text, rich text or canvas text. Every kind shows the markup of rich_text.h
/// (colour, size, bold, inline sprites); markup that does not parse is shown as written.
class TextRenderer : public Renderer {
 public:
  TextKind kind = TextKind::Mesh;
  std::string text;
  std::string font;  // font name; empty = the default font
  int fontSize = 32;
  float characterSize = 0.1f;  // world units per font-size unit / 10
  TextAnchor anchor = TextAnchor::MiddleCenter;
  Color color;
  bool bold = false;
  /// The pictures `<sprite=N>` shows, by index.
  std::vector<std::string> inlineSprites;
  /// Rough width of the text in world units (the font service measures real widths when it can).
  float ApproxWidth() const;
};

/// A clipping rectangle: renderers on its object or below it whose maskInteraction is
/// VisibleInsideMask are drawn only inside the mask's rectangle of `size` (its bounding
/// rectangle on screen when turned). The mask itself draws nothing.
class SpriteMask : public Renderer {
 public:
  std::string sprite;
  Vector2 size{1, 1};
};

/// What a camera does to the picture before drawing: fill it with its background colour, or keep
/// what the cameras before it drew (an interface camera over the battle camera).
enum class CameraClearFlags { SolidColor, Depth };

/// Orthographic camera looking down -z at the battle plane. Screen points are pixels with y up.
/// Every enabled camera of an active object draws, in order of `depth` (then creation), the
/// renderers whose object layer is in its `cullingMask`.
class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the view height in world units
  float depth = 0;
  Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
  bool orthographic = true;
  int cullingMask = ~0;  // bit n: draws objects of layer n
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;

  bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1) != 0; }
  /// The enabled cameras of active objects in drawing order (depth, then creation).
  static std::vector<Camera*> InDrawOrder();
  /// The camera that shows objects of `layer` on top: the last in drawing order whose culling
  /// mask holds the layer; nullptr when none does.
  static Camera* ForLayer(int layer);

  static Camera* main();  // the first enabled camera tagged "MainCamera", else the first camera
  // Keep the list of enabled cameras that InDrawOrder reads (it is asked every frame).
  void OnEnable() override;
  void OnDisable() override;
  ~Camera() override;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Ray ScreenPointToRay(const Vector2& screen) const;
  /// Visible world rectangle.
  Rect ViewRect() const;

 private:
  /// The enabled cameras of active objects in creation order, sorted by depth when asked.
  static std::vector<Camera*> InDrawOrder(bool byDepth);
};

/// The screen in pixels (the letterboxed 16:9 view of the window, or the headless size).
struct Screen {
  static int width;
  static int height;
};

}  // namespace engine

// Particle systems and trails are renderers too; code that names them has long included this file.
#include "engine/particles.h"  // IWYU pragma: export
