#pragma once
// The command ship of the protect-ship mode: its health and bar (Data_Ship), its entrance glide
// (Ship_Movement) and the battle adapter (Sub_Ship) through which every attacker and healer
// reaches it. The object carries the tag "Ship": target tests count it alive while its heart is
// above 0, and enemy turrets measure their range to the nearest of its hull points. Four seconds
// of game time after it starts the ship joins the controller's count of ships; its sinking takes
// it out again, and a count back at 0 loses the battle. Main thread only.
#include <functional>
#include <vector>

#include "app/geometry/battle_interfaces.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/routine.h"

class Data_Ship : public engine::Component {
 public:
  /// Full health (template value).
  float hpMax = 1000000;
  /// Current health, within 0..hpMax after every AddHeart.
  float hp = 0;
  /// The bar: drawn (sizeMax.x × hp / hpMax, sizeMax.y).
  engine::Ref<engine::SpriteRenderer> hpBar;
  engine::Vector2 sizeMax{1, 0.1f};
  /// Switched on at death.
  engine::Ref<engine::GameObject> fxDead;
  /// Switched off at death.
  engine::Ref<engine::GameObject> shipImage;
  bool isDead = false;
  /// Raised after every AddHeart and SetHeart.
  std::function<void()> WhenHearChange;

  /// hp + delta clamped to 0..hpMax, bar redrawn; the first fall to 0 of this enabling shows the
  /// wreck, hides the picture and the bar and lowers the controller's count of ships by 1.
  void AddHeart(float delta);
  float GetHeart() const { return hp; }
  float GetHeartDefault() const { return hpMax; }
  /// hp = value (no clamp, no death), bar redrawn.
  void SetHeart(float value);
  /// Keeps the action, full health and bar.
  void SetHeartStart(std::function<void()> action);

  /// Full health, full bar, not dead.
  void OnEnable() override;

 private:
  void DrawBar();
};

class Ship_Movement : public engine::Component {
 public:
  engine::Vector3 startPos;
  engine::Vector3 endPos;
  /// Units per second of game time at the start of the glide.
  float speedIn = 1.5f;

  /// At startPos; after 4 s the count of ships rises by 1 and the glide begins.
  void Start() override;

 private:
  engine::Routine MoveIE();
};

class Sub_Ship : public engine::Component, public IHeart, public ICanAttacked {
 public:
  engine::Ref<Data_Ship> dataShip;
  /// Hull points (world positions) that attackers measure to and aim at.
  std::vector<engine::Ref<engine::GameObject>> allPoints;

  /// The mask is ignored. A heal first shows the healing effect at the ship at half size.
  void AddHeart(const TypeTerrain& mask, float value) override;
  float GetHeart() override;
  /// Always true; a sunk ship is dropped by the alive test (its heart is 0).
  bool IsCanAttacked() override { return true; }
  /// The hull point nearest `from` in the plane, or the ship's centre when none is nearer.
  engine::Vector3 NearestPoint(const engine::Vector3& from) const;
  void Awake() override;
};
