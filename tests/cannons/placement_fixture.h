#pragma once
// Battles with a filled battle bar: the slot keys the pre-battle board would write, and drags of
// the pointer from a bar button to a point of the map, frame by frame.
#include <string>
#include <vector>

#include "cannons/choose_obj_on_to_play_put_map.h"
#include "cannons/data_cannon.h"
#include "cannons/land_put_cannon.h"
#include "engine/input.h"
#include "engine/storage.h"
#include "tests/battle/end_fixture.h"

class PlacementFixture : public EndFixture {
 protected:
  /// The bar's cannon slots (kinds, -1 empty) and item slots, as after Play on the pre-battle
  /// board; the kinds are owned at shop level 0.
  static void FillBar(const std::vector<int>& kinds, const std::vector<int>& items = {}) {
    engine::Storage::SetInt("FirstInstallApp", 1);
    engine::Storage::SetInt("BtnIsPlayGame", 1);
    for (int n = 0; n < 5; ++n) {
      const int k = n < static_cast<int>(kinds.size()) ? kinds[static_cast<size_t>(n)] : -1;
      engine::Storage::SetInt("idCannonBtnOnToPlay" + std::to_string(n), k);
      if (k > 1 && Sub_DataCannon::GetLevelCannon(k) < 0) Sub_DataCannon::SetLevelCannon(k, 0);
    }
    for (int n = 0; n < 6; ++n)
      engine::Storage::SetInt("idItemBtnOnToPlay" + std::to_string(n),
                              n < static_cast<int>(items.size()) ? items[static_cast<size_t>(n)] : -1);
  }

  /// The cannon slot button holding the kind (nullptr when none does).
  static engine::GameObject* CannonButton(int kind);
  static engine::GameObject* ItemButton(int item);
  /// The active slot set's slot n.
  static engine::GameObject* Slot(int n) {
    auto* c = Control_LandPutCannon::instan.Get();
    return c && c->landUse ? c->landUse->GetObjLandCanPut(n) : nullptr;
  }
  static engine::Vector2 ScreenOfWorld(const engine::Vector3& w) {
    return engine::Vector2(engine::Camera::main()->WorldToScreenPoint(w));
  }

  /// Presses on `from`, moves to the world point in `steps` frames, holds `hold` frames, releases.
  void DragTo(engine::GameObject* from, const engine::Vector3& to, int steps = 8, int hold = 2) {
    const engine::Vector2 a = ScreenOf(from);
    engine::Input::QueuePointerDown(a);
    RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
      const engine::Vector2 b = ScreenOfWorld(to);
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      engine::Input::QueuePointerMove(a + (b - a) * t);
      RunFrames(1);
    }
    RunFrames(hold);
    engine::Input::QueuePointerUp(ScreenOfWorld(to));
    RunFrames(1);
  }
  /// A drag that ends where it started: the same frames, with the release back on the button.
  void DragAndBack(engine::GameObject* from, const engine::Vector3& via) {
    const engine::Vector2 a = ScreenOf(from);
    engine::Input::QueuePointerDown(a);
    RunFrames(1);
    engine::Input::QueuePointerMove(ScreenOfWorld(via));
    RunFrames(3);
    engine::Input::QueuePointerMove(a);
    RunFrames(2);
    engine::Input::QueuePointerUp(a);
    RunFrames(1);
  }
  /// Cannons standing on the map.
  static std::vector<engine::GameObject*> CannonsOnMap();
};
