#pragma once
// The material a sprite or text renderer draws with, by asset name. The engine's sprite and text
// renderers carry no material or mask setting of their own, so this component, on the renderer's
// object, holds them for the components that swap materials (hit flashes, sprite masks).
#include <string>

#include "engine/object.h"
#include "engine/render.h"

class RendererMaterial : public engine::Component {
 public:
  std::string material;            // the sprite's material ("" = the default sprite material)
  std::string fontMaterial;        // a rich text's font material ("" = its font's own)
  bool visibleInsideMask = false;  // drawn only inside sprite masks

  /// The holder on the renderer's object, added when missing.
  static RendererMaterial& Of(engine::Renderer& renderer);
  /// The renderer's material name ("" when none was set).
  static std::string MaterialOf(const engine::Renderer& renderer);
};
