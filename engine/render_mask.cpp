// Sprite masks as clipping rectangles: a scrolled list's rows are cut at the list's window.
#include "engine/render_mask.h"

#include <algorithm>
#include <cmath>

#include "engine/render.h"

namespace engine::draw {

namespace {

// Climbs from the object itself through its parents and returns the first enabled mask on an
// active object, so an inner mask wins over an outer one. A null object gives null.
const SpriteMask* NearestMask(const GameObject* o) {
  for (; o; o = o->transform.Parent()) {
    if (!o->ActiveInHierarchy()) continue;
    for (const SpriteMask* m : o->GetComponents<SpriteMask>())
      if (m->enabled()) return m;
  }
  return nullptr;
}

}  // namespace

MaskResult MaskClip(const Renderer& r, const WorldToPixels& toPixels, SDL_Rect& clip) {
  if (r.maskInteraction != SpriteMaskInteraction::VisibleInsideMask) return MaskResult::Unmasked;
  const SpriteMask* mask = NearestMask(r.gameObject);
  if (!mask) return MaskResult::Hidden;
  const Transform& t = mask->transform();
  const float hx = mask->size.x / 2, hy = mask->size.y / 2;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& c : {Vector3(-hx, -hy), Vector3(hx, -hy), Vector3(hx, hy), Vector3(-hx, hy)}) {
    const SDL_FPoint p = toPixels(t.TransformPoint(c));
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  // Both edges are rounded and the size is their difference, so masks that share an edge meet
  // without gap or overlap: 10.4 to 20.6 gives x 10 and w 11. A mask thinner than a pixel can
  // round to size 0 and then counts as Hidden.
  clip.x = static_cast<int>(std::lround(x0));
  clip.y = static_cast<int>(std::lround(y0));
  clip.w = static_cast<int>(std::lround(x1)) - clip.x;
  clip.h = static_cast<int>(std::lround(y1)) - clip.y;
  return clip.w > 0 && clip.h > 0 ? MaskResult::Clipped : MaskResult::Hidden;
}

}  // namespace engine::draw
