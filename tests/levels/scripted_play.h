#pragma once
// The scripted plays of the level set: a battle played headless to its end at the doubled game
// speed a player can choose, each wave called when its markers show, and either every walking
// enemy struck down (won) or no defense at all (lost).
#include <filesystem>
#include <string>

#include "cannons/cannon_data_in_obj.h"
#include "tests/battle/end_fixture.h"

/// The number of templates in a mode's folder under assets/Map ("MapNormal", "MapProtectShip", ...).
inline int TemplateCount(const std::string& folder) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(GAME_SOURCE_ASSETS) / "Map" / folder))
    if (e.path().extension() == ".json") ++n;
  return n;
}

class ScriptedPlay : public EndFixture {
 protected:
  static constexpr float kSpeed = 2.5f;

  /// After StartBattle: plays until the battle ends or `mostFrames` pass; `defend` strikes every
  /// walking enemy down every tenth frame, else the map's own cannons are taken off as they come.
  void PlayToEnd(bool defend, int mostFrames) {
    WithoutHero();
    engine::Time::timeScale = kSpeed;
    for (int frames = 0; !End()->isRunVictory && !End()->isRunGameOfer && frames < mostFrames; frames += 10) {
      RunFrames(10);
      CallShownWaves();
      if (defend) {
        KillWalking();
        continue;
      }
      for (auto* cannon : engine::World::Get().FindObjectsOfType<Cannon_Data_InObj>())
        cannon->gameObject->SetActive(false);
    }
  }
};
