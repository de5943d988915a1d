#pragma once
// Components that animate a texture or set how a renderer draws: texture scrollers (UpdateOffset,
// RunBg, TextureAutoSlide), the road line (LineRoad), sprite masking (MaskObject), a sprite picked
// by index (SpriteRendererBackground) and sorting orders (SortingOrderGroup, LayerTextMesh).
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/routine.h"

/// Scrolls a texture sideways by UVTime widths per second of game time (stops while paused).
class UpdateOffset : public engine::Component {
 public:
  engine::Ref<engine::Renderer> m_renderer;
  float UVTime = 1;
  float animateUVTime = 0;  // accumulated game time

  void Start() override;
  void Update() override;
};

/// Jumps a texture's vertical offset by half a texture, up or down at random, at `speed` heights
/// per second of real time, resting 4 s between jumps; starts over from (0, 0) on every enable.
class TextureAutoSlide : public engine::Component {
 public:
  engine::Ref<engine::Renderer> ren;  // found on the object at wake when unset
  float timeDelay = 0;                // real seconds before the first jump
  float speed = 5;

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine Slide();
};

/// Moves a texture's offset by direcRun x speedRun every frame, whatever the time.
class RunBg : public engine::Component {
 public:
  float speedRun = 0;
  engine::Vector2 direcRun;
  engine::Ref<engine::Renderer> renderThis;

  void Update() override;
};

/// Scrolls the texture of a line drawn along a road, `speed` widths per second of real time.
class LineRoad : public engine::Component {
 public:
  float speed = 1;
  engine::Ref<engine::LineRenderer> line;  // found on the object at wake when unset
  float xOffset = 0;

  void Awake() override;
  void Update() override;
  /// The line's points: the first point, then every point reached once the running length since
  /// the last taken point is 1 or more (at least one point).
  void Setup(const std::vector<engine::Vector3>& points);
};

/// Makes a tree of sprites and rich texts show only inside a sprite mask.
class MaskObject : public engine::Component {
 public:
  std::string materialMask;    // for rich texts inside the mask
  std::string materialSprite;  // for sprites inside the mask

  void SetMask();
  /// The target and, depth first, all its children.
  void SetMask(engine::GameObject* target);
};

/// Shows one sprite of a list by index (rank badges, victory stars, the castle's skin).
class SpriteRendererBackground : public engine::Component {
 public:
  std::vector<std::string> sprites;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;  // found on the object at wake when unset

  void Awake() override;
  /// Shows sprites[index] (from 0); the index must lie within the list (others change nothing).
  void SetIndex(int index);
};

class SortingOrderGroup : public engine::Component {
 public:
  int orderLayer = 0;

  int OrderLayer() const { return orderLayer; }
  /// Stores the order and applies it to the object's renderer at once.
  void OrderLayer(int value);
  /// The target's renderer (if any) gets the sorting order; children are not touched.
  static void SetLayer(engine::GameObject* target, int order);
  void Start() override;
};

class LayerTextMesh : public engine::Component {
 public:
  int SortLayer = 0;
  void Start() override;
};
