#pragma once
// The first-install restore: the battle scene's button "I SAVED THE DATA BEFORE" for a player with
// a cloud backup from an earlier install. A tap signs in, loads the backup stored under that
// player's id, applies it, counts the first install as done and loads the title "StartGame".
// The button disappears when the first-battle tutorial ends (OffThis). Main thread only.
#include <optional>
#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/routine.h"

class TextInObj;

class PlayerOld : public engine::Component {
 public:
  engine::Ref<TextInObj> texStatus;  // its parent object is the status panel
  engine::Ref<TextInObj> texNameBtn;
  engine::Ref<engine::SpriteRenderer> srBgBtn;
  engine::Color colorNormal = engine::Color::White();
  engine::Color colorClick = engine::Color::White();
  engine::RoutineHandle corEfxClick;

  /// The button of the current battle scene.
  static engine::Ref<PlayerOld> instan;
  /// The player id of the restore (empty at the start of the run).
  static std::string idUserFBase;

  /// Hides the button's parent object.
  void OffThis();
  /// Signs in when needed, as the profile board's restore does (silently, then asking the player
  /// when nobody is found), then OkRestore.
  void Restore();
  /// Loads and applies the backup (see the file comment); failures show their status.
  void OkRestore();
  /// Puts the text in the status widget and shows the status panel.
  void ShowTex(const std::string& text);

  PlayerOld();
  void Start() override;
  /// A pointer released over the button's collider taps it (the popup stack is not consulted).
  void Update() override;

  static void ResetRunState();

 private:
  engine::Routine EfxClick();
  void Apply(const std::optional<std::string>& text);
};
