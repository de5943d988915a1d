#pragma once
// Cannons and items that a map carries ready-made, each made by a placer object of the map:
// - SetCannonDisplayFlowWave: a cannon that appears 1 s after the wave waveAppear (1-based) starts,
//   unless a cannon already stands on its spot;
// - SetCannonInMap: a cannon that appears 1 s after the battle starts, locked (no shape, no fire)
//   behind a countdown of lit pips until the wave waveAppear starts; on map 1 it stands with 10000
//   health;
// - SetItemInMap: an item that appears 1 s after the battle starts.
// Their cannons and items are not paid for and are not kept by the mid-battle save. Main thread.
#include <string>
#include <vector>

#include "engine/events.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

class Sub_Cannon;

/// What the three placers share.
class MapPlacer : public engine::Component {
 public:
  /// Makes the object appear at the position. With a parent its anchor is tied to the parent at
  /// the parent's position; without one, to the place found under the object, if any.
  static void WhenObjAppear(engine::GameObject* obj, const engine::Vector3& pos, engine::GameObject* parent);

 protected:
  /// A copy of the cannon template here, appeared, at the level and with the automatic special;
  /// nullptr (logged) for a template that does not exist.
  Sub_Cannon* MakeCannon(const std::string& prefab, int level, bool isAutoHellfire);
  /// A cannon stands within 0.68 of the placer.
  bool IsSpotTaken() const;
};

class SetCannonDisplayFlowWave : public MapPlacer {
 public:
  int waveAppear = 1;
  int lvSetup = 1;
  bool isAutoHellfire = false;
  std::string cannonPrefab;
  /// The 0-based wave index that brings the cannon.
  int waveShowCannon = 0;
  engine::Ref<Sub_Cannon> subCannonScript;

  void Awake() override;
  void Start() override;
  void WhenNewWave(int wave);
  void DelayStart();

 private:
  engine::SubscriptionId listening = 0;
};

class SetCannonInMap : public MapPlacer {
 public:
  int waveAppear = 1;
  int lvSetup = 1;
  bool isAutoHellfire = false;
  std::string cannonPrefab;
  /// The countdown pips, all under one parent.
  std::vector<engine::Ref<engine::GameObject>> lisObjSpr;
  /// The 0-based wave index that unlocks the cannon.
  int waveShowCannon = 0;
  /// Index of the last pip that can be lit: min(waveAppear, pips) - 1.
  int maxToShowSprLoad = 0;
  engine::Ref<Sub_Cannon> subCannonScript;

  void Awake() override;
  void Start() override;
  void WhenNewWave(int wave);
  void DelayStart();
  /// Hides the whole countdown (the pips' parent); nothing without pips.
  void DelayOffSprite();

  /// A locked cannon stands without its shape, where the place service's shape queries do not see
  /// it: it answers here whether one holds the point (within its shape, grown by `radius`), so no
  /// cannon is put down on top of it.
  static bool IsLockedCannonAt(const engine::Vector2& point, float radius);
  /// A placer of this kind stands within 0.68 of the point (the reach of its own spot test): the
  /// spot is the map's, whether its cannon stands there yet or not, so a restored wave puts no
  /// cannon of the player's there.
  static bool IsMapSpotAt(const engine::Vector2& point);
  static void ResetRunState() { lisLocked.clear(); }

 private:
  engine::GameObject* CountdownParent() const;
  void Unlock();
  /// The map's cannons locked now.
  static inline std::vector<engine::Ref<Sub_Cannon>> lisLocked;
};

class SetItemInMap : public MapPlacer {
 public:
  std::string objItemPrefab;

  void Awake() override;
  void Start() override;
  void DelayStart();
};
