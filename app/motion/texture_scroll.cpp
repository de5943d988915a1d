/*
 * Drives texture offsets, mask materials, sprites and sorting orders by writing fields of a
 * renderer. Several components take their renderer from scene data or look it up in Awake, and
 * skip the write when there is none. The scrollers differ in their clock: UpdateOffset uses game
 * time, TextureAutoSlide and LineRoad real time, and RunBg counts frames.
 */
#include "app/motion/texture_scroll.h"

#include <string>

#include "app/ui/render_material.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"

using engine::Time;

void UpdateOffset::Start() {
  if (!m_renderer) return;
  engine::Vector3 s = m_renderer->transform().localScale;
  // The texture repeats as often as the object is scaled, read once here, so later scale changes
  // do not alter the tiling.
  m_renderer->textureScale = {s.x, s.y};
}

void UpdateOffset::Update() {
  animateUVTime += Time::deltaTime;
  // The offset is recomputed from the total time, so changing UVTime from 1 to 2 after 10 s jumps
  // it from 10 to 20.
  if (m_renderer) m_renderer->textureOffset = {animateUVTime * UVTime, 0};
}

void TextureAutoSlide::Awake() {
  if (!ren) ren = GetComponent<engine::Renderer>();
}

void TextureAutoSlide::OnEnable() { StartCoroutine(Slide()); }

engine::Routine TextureAutoSlide::Slide() {
  if (ren) ren->textureOffset = {0, 0};
  co_await engine::WaitForSecondsRealtime(timeDelay);
  for (;;) {
    float v = ren ? ren->textureOffset.y : 0;
    // The upper bound is exclusive, so the draw is 0 or 1 and both directions are equally likely.
    float goal = engine::Random::EffectRange(0, 2) == 0 ? v - 0.5f : v + 0.5f;
    // The exact comparison relies on MoveTowards ending on the goal itself. At speed 5 the half
    // texture takes about 0.1 s.
    while (v != goal) {
      v = engine::Mathf::MoveTowards(v, goal, speed * Time::unscaledDeltaTime);
      if (ren) ren->textureOffset = {0, v};
      co_await engine::NextFrame();
    }
    co_await engine::WaitForSecondsRealtime(4);
  }
}

void RunBg::Update() {
  if (renderThis) renderThis->textureOffset += direcRun * speedRun;
}

void LineRoad::Awake() {
  if (!line) line = GetComponent<engine::LineRenderer>();
}

void LineRoad::Update() {
  if (line) line->textureOffset = {xOffset, 0};
  xOffset += speed * Time::unscaledDeltaTime;
}

void LineRoad::Setup(const std::vector<engine::Vector3>& points) {
  // An empty list leaves the line's former points in place.
  if (points.empty()) return;
  std::vector<engine::Vector3> taken{points[0]};
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    // The step onto a taken point is not measured. With points 0.5 apart, the length reaches 1 at
    // point 2, point 3 is taken, and the next one taken is point 6.
    if (length < 1) {
      length += engine::Vector3::Distance(points[i - 1], points[i]);
    } else {
      taken.push_back(points[i]);
      length = 0;
    }
  }
  if (line) line->SetPositions(std::move(taken));
}

void MaskObject::SetMask() { SetMask(gameObject); }

void MaskObject::SetMask(engine::GameObject* target) {
  if (!target) return;
  if (!materialSprite.empty())
    if (auto* sr = target->GetComponent<engine::SpriteRenderer>()) {
      RendererMaterial& m = RendererMaterial::Of(*sr);
      m.material = materialSprite;
      m.visibleInsideMask = true;
    }
  if (!materialMask.empty())
    if (auto* text = target->GetComponent<engine::TextRenderer>(); text && text->kind == engine::TextKind::Rich)
      RendererMaterial::Of(*text).fontMaterial = materialMask;
  // Reached even when the target itself has nothing to mask, so plain grouping objects do not cut
  // off their children.
  for (engine::GameObject* child : target->transform.Children()) SetMask(child);
}

void SpriteRendererBackground::Awake() {
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void SpriteRendererBackground::SetIndex(int index) {
  if (!spriteRenderer) return;
  // The size is cast to int because comparing a signed index with an unsigned size would convert
  // the index.
  if (index < 0 || index >= static_cast<int>(sprites.size())) {
    // Scene data asked for a picture its list does not have: the sprite stays as it is.
    engine::Log(gameObject->name + ": sprite index " + std::to_string(index) + " is outside its list of " +
                std::to_string(sprites.size()));
    return;
  }
  spriteRenderer->sprite = sprites[index];
}

void SortingOrderGroup::OrderLayer(int value) {
  orderLayer = value;
  SetLayer(gameObject, value);
}

void SortingOrderGroup::SetLayer(engine::GameObject* target, int order) {
  if (!target) return;
  if (auto* r = target->GetComponent<engine::Renderer>()) r->sortingOrder = order;
}

// Applies the stored order, whether it came from scene data or from an earlier OrderLayer call.
void SortingOrderGroup::Start() { SetLayer(gameObject, orderLayer); }

void LayerTextMesh::Start() {
  if (auto* r = GetComponent<engine::Renderer>()) r->sortingOrder = SortLayer;
}
