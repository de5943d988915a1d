/*
 * Looks up the material holder on the renderer's own object: the mutable lookup adds a missing
 * one, the read-only lookup leaves the object unchanged.
 */
#include "app/ui/render_material.h"

RendererMaterial& RendererMaterial::Of(engine::Renderer& renderer) {
  auto* holder = renderer.gameObject->GetComponent<RendererMaterial>();
  return holder ? *holder : *renderer.gameObject->AddComponent<RendererMaterial>();
}

std::string RendererMaterial::MaterialOf(const engine::Renderer& renderer) {
  auto* holder = renderer.gameObject->GetComponent<RendererMaterial>();
  return holder ? holder->material : std::string();
}
