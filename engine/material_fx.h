#pragma once
// What a renderer's material values do to its picture. Renderers store float and colour
// properties by name (Renderer::SetFloat / SetColor) as a shader would read them; the drawer asks
// LookOf for the few effects this game's materials have:
//
//   "_Strength"  flash towards white: 1 or more shows the picture as it is, -1 or less shows it
//                white, linear between (a flash at rest holds 50 and peaks near -1);
//   "_Progress"  fill: only the fraction 0..1 of the picture from its left edge is drawn (bars);
//   "_Color"     tint: the picture's colour is multiplied by it (route lines).
//
// A renderer's `shader` may name a material that reads its values otherwise:
//   ""                 the standard set above;
//   "FlashByProgress"  "_Progress" is a flash towards white, 0 none to 1 white (a castle's hit);
//                      "_Color" still tints.
// Any other property name, and any other shader name, changes nothing (an unknown shader is
// logged once).
#include "engine/math.h"
#include "engine/render.h"

namespace engine {

struct MaterialLook {
  Color tint{1, 1, 1, 1};  // multiplies the renderer's own colour
  float flash = 0;         // 0 the picture, 1 white; the alpha stays the picture's
  float fill = 1;          // the drawn fraction from the left, 0..1
  bool Plain() const { return flash <= 0 && fill >= 1 && tint == Color(1, 1, 1, 1); }
};

MaterialLook LookOf(const Renderer& r);

/// A colour after the look's tint and flash (for pictures drawn in one colour).
Color ApplyLook(const MaterialLook& look, const Color& c);

}  // namespace engine
