#pragma once
// Putting the chosen map into the battle scene, and the component on the root of every map
// template. Templates are prefabs built from the map files (assets/Map/...); the lists hold their
// prefab names, map n at position n − 1.
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render.h"

class RoundController;

class CallMapToPlay : public engine::Component {
 public:
  struct MapBranch {
    int mapIndex = 0;    // the map number under which the branch map is played
    std::string objMap;  // its template
  };

  std::vector<std::string> lisObjMapNormal;         // campaign
  std::vector<std::string> lisObjMapCaimpain;       // protect ship
  std::vector<std::string> lisObjMapCastleDefense;  // castle defense
  std::vector<MapBranch> lisObjMapBranch;

  /// The map copy put into the scene (none when no template could be made).
  engine::Ref<engine::GameObject> objMapInScene;

  /// The template of the stored map in the current mode: a branch map's entry, else the mode's
  /// entry, else the campaign entry of that number. A number outside the list is logged and the
  /// campaign's first template is used. "" when there is no template at all.
  std::string GetNameMapToPlay() const;
  /// Puts a copy of the template into the scene, before the other battle objects start.
  void Awake() override;
};

class MapCheckScene : public engine::Component {
 public:
  /// The template's road controller (on the first child of the root's first child).
  engine::Ref<RoundController> roundControScript;
  /// Hidden on the map-choice screen (may be none).
  engine::Ref<engine::GameObject> objOffSceneChooseMap;
  /// Flattened on the map-choice screen.
  std::vector<engine::Ref<engine::SpriteRenderer>> arrSr;
  /// Land art: 0 for difficulties 1 and 2, 1 for difficulty 3.
  std::vector<engine::Ref<engine::GameObject>> arrObjLand;

  /// Shows the land art of the difficulty at local (0, 0, −0.5) and hides the other.
  void OnLandInSceneChooseMap();
  void Start() override;
};
