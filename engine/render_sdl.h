#pragma once
// The drawer: paints the enabled renderers of the active scene objects through every enabled
// camera in depth order (Camera::InDrawOrder), each camera showing the object layers of its
// culling mask back to front by sorting layer, then sorting order, then creation order. A camera
// with CameraClearFlags::SolidColor first fills the picture with its background colour.
//
// - SpriteRenderer: a picture made from bytes under the sprite's name (AddSpriteFromPng), else
//   the file <asset root>/sprites/<sprite>.svg (rasterised at the size it is drawn) or .png, else
//   a rectangle of the sprite's size in a colour made from its name (PlaceholderColor, logged
//   once per name); tinted by `color`.
// - LineRenderer: thick segments, width and colour running from start to end along the line.
// - MeshRenderer: filled triangles in `color`.
// - TextRenderer: the font of the setting "font.path", else DejaVu Sans (Latin, Vietnamese and
//   Cyrillic letters); without a usable font texts are not drawn (logged once). Markup is drawn
//   as rich_text.h says: coloured, sized and bold runs and inline pictures.
// - ParticleSystem: each live particle a square of its size and colour (its sprite, else a soft
//   dot); TrailRenderer: a ribbon from its oldest point to its object (render_fx.h).
// - Material values change every kind's look as material_fx.h says (flash, fill, tint).
// Sprite masks draw nothing, and texture offsets and scales are not applied.
//
// The picture is Screen::width x Screen::height pixels: letterboxed into the window (painted by
// SDL's software renderer unless the SDL_RENDER_DRIVER environment variable names another), or an
// off-screen image when there is no window (headless runs, screenshots). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.h"

struct SDL_Window;
struct SDL_Renderer;
struct _TTF_Font;

namespace engine {

class Renderer2D {
 public:
  Renderer2D() = delete;

  /// Draws into `window`, or with nullptr into an off-screen image. Hooks DrawScene into the
  /// frame's draw phase (once). Calling it again replaces the earlier target. False (logged) when
  /// no renderer could be made; the game then runs without drawing.
  static bool Init(SDL_Window* window);
  /// Frees the renderer, its cached images and texts; the draw phase then draws nothing.
  static void Shutdown();
  static bool Ready();

  /// Paints the current scene (the draw phase does this every frame while Ready()).
  static void DrawScene();
  /// Shows the painted frame in the window; nothing off-screen.
  static void Present();
  /// Writes the picture as PNG: the off-screen image as last painted, or the window's picture
  /// painted afresh. False (logged) on failure or before Init.
  static bool SavePng(const std::string& path);

  /// Decodes PNG bytes (a downloaded picture) into the sprite `name`: sprite renderers naming it
  /// draw it from then on, before any file of that name. False, logged and nothing kept when the
  /// bytes are not a PNG, are over 8 MiB or the picture is over 2048 pixels a side, or before
  /// Init. Pictures made so are dropped by Shutdown.
  static bool AddSpriteFromPng(const std::string& name, const std::vector<std::uint8_t>& bytes);
  /// Forgets a picture made by AddSpriteFromPng.
  static void RemoveSpriteFromPng(const std::string& name);

  /// The untinted colour of a sprite drawn without an image (alpha 1).
  static Color PlaceholderColor(const std::string& sprite);

  /// The SDL renderer in use, or nullptr.
  static SDL_Renderer* Raw();
  /// The drawer's text font at a pixel size, bold or not; nullptr when no font can be opened.
  static _TTF_Font* Font(bool bold, int pixels);
};

}  // namespace engine
