#pragma once
// Clipping by sprite masks (the drawer's own part; main thread only).
#include <SDL.h>

#include <functional>

#include "engine/math.h"

namespace engine {
class Renderer;
}

namespace engine::draw {

using WorldToPixels = std::function<SDL_FPoint(const Vector3& world)>;

enum class MaskResult { Unmasked, Clipped, Hidden };

/// How a renderer is clipped: Unmasked (draw as usual), Clipped (draw inside `clip`, picture
/// pixels: the bounding rectangle of the nearest enabled SpriteMask on its object or above it),
/// or Hidden (it shows only inside a mask, and there is none, or the mask is empty).
MaskResult MaskClip(const Renderer& r, const WorldToPixels& toPixels, SDL_Rect& clip);

}  // namespace engine::draw
