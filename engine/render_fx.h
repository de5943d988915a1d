#pragma once
// The drawer's effects: particle systems, trails, rich texts and the looks of material values
// (material_fx.h). Only the drawer (render_sdl.cpp) calls these, while it paints a frame with its
// SDL renderer; main thread only.
#include <SDL.h>

#include <string>

#include "engine/material_fx.h"
#include "engine/math.h"
#include "engine/render.h"

namespace engine::fx {

/// World to picture pixels (y down) for the camera being drawn.
struct PixelView {
  Vector3 eye;
  float ppu = 1;  // pixels per world unit
  float halfW = 0, halfH = 0;
  SDL_FPoint ToPixels(const Vector2& w) const { return {(w.x - eye.x) * ppu + halfW, halfH - (w.y - eye.y) * ppu}; }
};

/// Every live particle as a square of its size and colour: the system's sprite, else a soft dot.
void DrawParticles(SDL_Renderer* r, const PixelView& view, const ParticleSystem& ps);

/// The trail's points joined into a ribbon from its oldest point to its object, each point in its
/// colour and width by age.
void DrawTrail(SDL_Renderer* r, const PixelView& view, const TrailRenderer& trail);

/// Draws a text whose markup parses (rich_text.h) with its colours, sizes, bold runs and inline
/// pictures, and answers true; answers false, drawing nothing, for a text without markup.
/// `prepare`: only its picture is made ready (the text lies hidden under a cover).
bool DrawRichText(SDL_Renderer* r, const PixelView& view, const TextRenderer& text, bool prepare = false);

/// Draws the white of a flash over a picture just drawn with these vertices: the picture's shape
/// in white at `flash` (0..1) opacity. `sprite` names the picture (for the cache of white shapes).
void DrawFlash(SDL_Renderer* r, const std::string& sprite, SDL_Texture* tex, const SDL_Vertex* v, int count,
               const int* indices, int indexCount, float flash);

/// Cuts a quad (corners and texture points in the order upper-left, upper-right, lower-right,
/// lower-left) to the fraction `fill` from its left edge.
void CutToFill(float fill, Vector3 corners[4], SDL_FPoint uv[4]);

/// Frees every picture made here; called before the SDL renderer goes.
void ReleaseCaches();

// Between the effect files: the renderer whose pictures the caches hold (a different one makes
// them forget theirs), and the rich-text pictures freed, or only forgotten when their renderer is
// already gone.
void UseRenderer(SDL_Renderer* r);
void ReleaseRichTextCache(bool destroy);

}  // namespace engine::fx
