/*
 * Drives four sprite effects by writing a material float, an alpha, an enabled flag or a material
 * name. Three of them run as routines whose stored handle is stopped before a restart, so two runs
 * never write against each other. OnMaterialHit has no routine: it sets the material at once and
 * queues a named call to put the default back.
 */
#include "app/motion/fades.h"

#include "app/ui/render_material.h"
#include "engine/world.h"

// ---- EfxSprite --------------------------------------------------------------------------------

void EfxSprite::ShowSprite(std::optional<std::string> _spr) {
  gameObject->SetActive(true);
  std::string spr = _spr ? *_spr : (sr2 ? sr2->sprite : std::string());
  corShowSprIE.Stop();
  corShowSprIE = StartCoroutine(ShowSprIE(std::move(spr)));
}

void EfxSprite::ShowSpriteOffWhenFinish(std::optional<std::string> _spr) {
  // Only a finished run clears this flag, so a plain ShowSprite that restarts the flash midway
  // still ends by hiding the object.
  isOff = true;
  ShowSprite(std::move(_spr));
}

void EfxSprite::WriteStrength(float v) {
  if (myRenderer) myRenderer->SetFloat("_Strength", v);
}

engine::Routine EfxSprite::ShowSprIE(std::string spr) {
  const float low = -1.f, high = 50.f;
  float v = high;
  while (v > low) {
    WriteStrength(v);
    // Aims 0.1 below `low` so that the shrinking steps really pass it instead of creeping toward
    // it. With speedLight 0.8 the values are 50, 9.12, 0.94, -0.69 and then about -1.02, which
    // ends the loop. The way out is linear and takes about 64 frames. speedLight must be above 0
    // for either loop to end.
    v += (low - 0.1f - v) * engine::Mathf::Clamp01(speedLight);
    co_await engine::NextFrame();
  }
  if (sr1) sr1->sprite = spr;
  if (sr2) sr2->sprite = spr;
  while (v < high) {
    v = engine::Mathf::MoveTowards(v, high, speedLight);
    WriteStrength(v);
    co_await engine::NextFrame();
  }
  WriteStrength(high);
  if (isOff) {
    isOff = false;
    gameObject->SetActive(false);
  }
}

// ---- FadingSpr --------------------------------------------------------------------------------

void FadingSpr::ResetColor() {
  if (!srThis) return;
  colorThis = srThis->color;
  colorThis.a = anfaMax;
  srThis->color = colorThis;
}

void FadingSpr::Start() {
  ResetColor();
  // Must be set before StartFading, which calls Start while it is false; the two would otherwise
  // call each other without end.
  isRunStart = true;
  if (isFadingWhenStart) StartFading();
}

void FadingSpr::OnEnable() { ResetColor(); }

void FadingSpr::StartFading() {
  if (!isRunStart) Start();
  corFade.Stop();
  corFade = StartCoroutine(Fade());
}

void FadingSpr::Write(float alpha) {
  colorFade.a = alpha;
  if (srThis) srThis->color = colorFade;
}

engine::Routine FadingSpr::Fade() {
  // Starts from the stored colour, not from the alpha on screen, so a restarted fade begins at
  // full strength again.
  float alpha = colorThis.a;
  colorFade = colorThis;
  if (!isFadingRepeat) {
    // The first value written is already one step down, and the last is exactly anfaMin: from 1 to
    // 0 by 0.3 gives 0.7, 0.4, 0.1, 0.
    alpha -= speedFading;
    while (alpha > anfaMin) {
      Write(alpha);
      alpha -= speedFading;
      co_await engine::WaitForSeconds(0.001f);
    }
    Write(anfaMin);
    co_return;
  }
  // Starting at anfaMax, the first step is clamped there and turns the direction: 1, 0.75, 0.5,
  // 0.25, 0, 0.25 for a speed of 0.25.
  float dir = 1;
  for (;;) {
    alpha += speedFading * dir;
    if (alpha >= anfaMax) {
      alpha = anfaMax;
      dir = -1;
    } else if (alpha <= anfaMin) {
      alpha = anfaMin;
      dir = 1;
    }
    Write(alpha);
    co_await engine::WaitForSeconds(0.001f);
  }
}

// ---- FlickSprite ------------------------------------------------------------------------------

void FlickSprite::Flick() {
  corFlick.Stop();
  corFlick = StartCoroutine(FlickIE());
}

engine::Routine FlickSprite::FlickIE() {
  for (int i = 0; i < 8; ++i) {
    if (srThis) srThis->SetEnabled(false);
    co_await engine::WaitForSeconds(0.05f);
    if (srThis) srThis->SetEnabled(true);
    co_await engine::WaitForSeconds(0.1f);
  }
  if (srThis) srThis->SetEnabled(false);
}

// ---- OnMaterialHit ----------------------------------------------------------------------------

OnMaterialHit::OnMaterialHit() {
  RegisterMethod("SetMateDefault", [this] { SetMateDefault(); });
}

void OnMaterialHit::OnMaterial() {
  // The first entry speaks for the whole list: when it is missing, none of the others flash
  // either.
  if (lisSrChangeMaterial.empty() || !lisSrChangeMaterial[0]) return;
  // Every hit of every frame asks this, so the holder is kept rather than searched for (one with
  // no material reads as the default, as no holder does).
  const RendererMaterial* first = Holder(0);
  if (first && first->material == materialHit) return;
  SetMaterial(materialHit);
  Invoke("SetMateDefault", engine::Time::deltaTime * 2);
}

void OnMaterialHit::SetMaterial(const std::string& _material) {
  // The hit material is the sprite's shape in white: the drawer shows it through the flash value
  // (engine/material_fx.h), fully white while the hit material is on.
  const bool hit = _material == materialHit;
  for (size_t i = 0; i < lisSrChangeMaterial.size(); ++i) {
    RendererMaterial* h = Holder(i);
    if (!h) continue;
    h->material = _material;
    engine::SpriteRenderer* sr = lisSrChangeMaterial[i].Get();
    if (hit)
      sr->SetFloat("_Strength", kStrengthHit);
    else
      sr->materialFloats.erase("_Strength");
  }
}

RendererMaterial* OnMaterialHit::Holder(size_t i) {
  // A changed list length drops the whole cache; an entry replaced at the same length is caught
  // below by comparing the objects.
  if (holders.size() != lisSrChangeMaterial.size()) holders.assign(lisSrChangeMaterial.size(), {});
  engine::SpriteRenderer* sr = lisSrChangeMaterial[i].Get();
  if (!sr) return nullptr;
  RendererMaterial* h = holders[i].Get();
  if (!h || h->gameObject != sr->gameObject) {
    h = &RendererMaterial::Of(*sr);
    holders[i] = h;
  }
  return h;
}

void OnMaterialHit::SetMateDefault() { SetMaterial(materialDefault); }
