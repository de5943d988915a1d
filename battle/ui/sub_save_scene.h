#pragma once
// The saved-wave (continue) board. Its screen is not built yet: this stand-in only
// shows and hides the board and keeps its popup entry (app/flow/popup_board_stand_in.h), which is
// what the back key relies on.
#include <vector>

#include "app/flow/popup_board_stand_in.h"

class Sub_SaveScene : public PopupBoardStandIn {
 public:
  /// The board of the scene: the first that wakes.
  static inline engine::Ref<Sub_SaveScene> instan;
  /// Set by the map screen's Play: the battle was started there (the load-game board is offered
  /// only then).
  static inline bool isPlayFromBtnPlayChooseMap = false;

  /// Closes the board and removes its popup entry.
  void OffBoardSaveScene() { RemoveAndHide(TypePobup::BoardSaveScene); }

  Sub_SaveScene() {
    RegisterMethod("OffBoardSaveScene", [this] { OffBoardSaveScene(); });
  }
  void Awake() override {
    if (!instan) instan = this;
  }

  /// The cannons and items the per-wave autosave writes (those active at that moment). An object
  /// already listed is not added again; objects of an earlier battle read as missing and are
  /// dropped on the next addition.
  static inline std::vector<engine::Ref<engine::GameObject>> lisCannon, lisItem;
  static void AddCannon(engine::GameObject* o) { AddOnce(lisCannon, o); }
  static void AddItem(engine::GameObject* o) { AddOnce(lisItem, o); }

  static void ResetRunState() {
    instan.Reset();
    isPlayFromBtnPlayChooseMap = false;
    lisCannon.clear();
    lisItem.clear();
  }

 private:
  static void AddOnce(std::vector<engine::Ref<engine::GameObject>>& lis, engine::GameObject* o) {
    std::erase_if(lis, [](const engine::Ref<engine::GameObject>& r) { return !r; });
    if (!o) return;
    for (const auto& r : lis)
      if (r.Get() == o) return;
    lis.emplace_back(o);
  }
};
