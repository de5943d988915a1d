/*
 * Flashes a wall's picture by enabling its sprite and scheduling the hide by registered name, and
 * lets a scene action reveal a whole wall object.
 */
#include "battle/map_fx/walls.h"

#include "engine/render.h"

void WallNotGunOver::Awake() {
  if (!srWall) srWall = GetComponent<engine::SpriteRenderer>();
  RegisterMethod("OffWallIE", [this] { OffWallIE(); });
}

void WallNotGunOver::Start() { OffWallIE(); }

void WallNotGunOver::OnWall() {
  engine::SpriteRenderer* sr = srWall.Get();
  // The sprite's enabled state doubles as the mark of a running flash.
  if (!sr || sr->enabled()) return;
  sr->SetEnabled(true);
  Invoke("OffWallIE", 0.5f);
}

void WallNotGunOver::OffWallIE() {
  if (engine::SpriteRenderer* sr = srWall.Get()) sr->SetEnabled(false);
}

void WallLockCannon::Awake() {
  RegisterMethod("OnThis", [this] { OnThis(); });
}

void WallLockCannon::OnThis() { gameObject->SetActive(true); }
