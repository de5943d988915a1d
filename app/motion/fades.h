#pragma once
// Short changes of how a sprite looks: a flash through a material value with a picture swap
// (EfxSprite), alpha fades and pulses (FadingSpr), blinks (FlickSprite) and the two-frame hit
// material (OnMaterialHit). Each runs at most one routine of its kind; a new request restarts it.
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/routine.h"

class RendererMaterial;

/// Flashes a sprite through the material float "_Strength" (50 at rest, about -1 at the peak),
/// one step per frame whatever the game speed, swapping the picture at the peak.
class EfxSprite : public engine::Component {
 public:
  float speedLight = 0.8f;  // the per-frame fraction of the way in, and the step of the way out
  engine::Ref<engine::Renderer> myRenderer;
  engine::Ref<engine::SpriteRenderer> sr1;
  engine::Ref<engine::SpriteRenderer> sr2;
  engine::RoutineHandle corShowSprIE;
  bool isOff = false;  // deactivate the object when the running flash ends

  /// Activates the object and restarts the flash, ending with `_spr` on both renderers; no
  /// sprite means the one sr2 shows now.
  void ShowSprite(std::optional<std::string> _spr = std::nullopt);
  /// Sets isOff, then ShowSprite.
  void ShowSpriteOffWhenFinish(std::optional<std::string> _spr = std::nullopt);

 private:
  engine::Routine ShowSprIE(std::string spr);
  void WriteStrength(float v);
};

/// Fades a sprite's alpha once down to anfaMin, or pulses it between the bounds for ever, one step
/// per frame of running game time.
class FadingSpr final : public engine::Component {
 public:
  float speedFading = 0.01f;  // alpha per step
  float anfaMin = 0;
  float anfaMax = 1;  // the alpha set when the object starts and each time it is enabled
  bool isFadingWhenStart = false;
  bool isFadingRepeat = false;
  engine::Ref<engine::SpriteRenderer> srThis;
  engine::Color colorThis;
  engine::Color colorFade;
  bool isRunStart = false;
  engine::RoutineHandle corFade;

  void Start() override;
  void OnEnable() override;
  /// Runs the start step first when it has not run, then restarts the fade.
  void StartFading();

 private:
  void ResetColor();
  void Write(float alpha);
  engine::Routine Fade();
};

/// Blinks a sprite renderer: eight times off 0.05 s and on 0.1 s of game time, then off.
class FlickSprite : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> srThis;
  engine::RoutineHandle corFlick;

  void Flick();

 private:
  engine::Routine FlickIE();
};

/// Gives the listed renderers the hit material for two frames of game time when damage is taken.
class OnMaterialHit : public engine::Component {
 public:
  /// The flash value the hit material draws with (white).
  static constexpr float kStrengthHit = -1;
  std::vector<engine::Ref<engine::SpriteRenderer>> lisSrChangeMaterial;
  std::string materialDefault;
  std::string materialHit;

  OnMaterialHit();
  /// Ignored while the hit material shows, so damage every frame does not extend the flash.
  void OnMaterial();
  void SetMaterial(const std::string& _material);
  void SetMateDefault();

 private:
  /// The material holder of the i-th listed renderer (added when its object has none), looked up
  /// once and kept while it stays the holder of that renderer's object; null for a missing renderer.
  RendererMaterial* Holder(size_t i);
  std::vector<engine::Ref<RendererMaterial>> holders;  // one per entry of lisSrChangeMaterial
};
