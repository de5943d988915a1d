/*
 * Turns the float and colour values stored on a renderer into a MaterialLook, and applies such a
 * look to one colour. LookOf starts from a look that changes nothing and overwrites only the parts
 * whose values are present. ApplyLook tints first and flashes second, so a full flash is white
 * whatever the tint.
 */
#include "engine/material_fx.h"

#include <cmath>
#include <set>
#include <string>

#include "engine/log.h"

namespace engine {

namespace {

Color Mul(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A value that is not a number (a broken tween) draws as if unset.
float Unit(float v, float unset) { return std::isnan(v) ? unset : Mathf::Clamp01(v); }

void ReportUnknownShader(const std::string& name) {
  static std::set<std::string> reported;
  if (reported.insert(name).second) Log("material: shader " + name + " is not known; its values are not drawn");
}

}  // namespace

MaterialLook LookOf(const Renderer& r) {
  MaterialLook look;
  // Most renderers set nothing: skip the lookups.
  if (r.materialFloats.empty() && r.materialColors.empty()) return look;
  const bool standard = r.shader.empty();
  if (!standard && r.shader != "FlashByProgress") {
    ReportUnknownShader(r.shader);
    return look;
  }
  if (auto it = r.materialColors.find("_Color"); it != r.materialColors.end()) look.tint = it->second;
  if (standard) {
    // A strength s becomes the flash (1 - s) / 2: 1 gives 0, 0 gives 0.5, -1 gives 1, and 50 gives
    // -24.5, which Unit clamps to 0.
    if (auto it = r.materialFloats.find("_Strength"); it != r.materialFloats.end())
      look.flash = Unit((1 - it->second) / 2, 0);
    if (auto it = r.materialFloats.find("_Progress"); it != r.materialFloats.end()) look.fill = Unit(it->second, 1);
  } else if (auto it = r.materialFloats.find("_Progress"); it != r.materialFloats.end()) {
    look.flash = Unit(it->second, 0);
  }
  return look;
}

Color ApplyLook(const MaterialLook& look, const Color& c) {
  Color t = Mul(c, look.tint);
  const float f = look.flash;
  return {t.r + (1 - t.r) * f, t.g + (1 - t.g) * f, t.b + (1 - t.b) * f, t.a};
}

}  // namespace engine
