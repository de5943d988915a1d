#pragma once
// The incoming-enemy markers. The first enemy at each start point of a wave announces the point;
// a marker (an arrow held inside the edge of the view, pointing at the point, with the road
// class's icon and a countdown ring) is shown for it. Tapping a marker calls the wave: it pays
// difficulty x 10 battle money, releases a held wave (counting as the battle's first cannon when
// none came yet), and on a released wave sends its waiting enemies at once and hides the markers.
// On map 55 a timer calls the wave 80 s of game time after its first marker. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "app/services/sound_service.h"
#include "engine/events.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"

class TextInObj;
class TimeToOffThis;
class DirectionEnemyControl;

/// One marker of the ring (a child of DirectionEnemyControl).
class DirectionEnemy : public engine::Component {
 public:
  /// The sentinel target: "no target".
  static constexpr engine::Vector3 pNull{-1000, 1000, 1000};

  engine::Ref<engine::Camera> cameZoomMove;
  engine::Ref<engine::GameObject> posBoudaryDirection;
  /// Tap hint shown while the wave waits to be called.
  engine::Ref<engine::GameObject> objEfxClick;
  engine::Ref<engine::SpriteRenderer> srTerrain;
  engine::Ref<TimeToOffThis> timeOffScript;
  Sub_Sound::Clips clipAppearEnemy;
  engine::Ref<TextInObj> texTabToCallEnemy;
  engine::Vector3 posTarget = pNull;
  engine::Vector2 pos1, pos2, pos3, pos4;  // inset view corners: bottom-left, top-left, top-right, bottom-right
  engine::Vector3 posWCameraOld;
  float orthographicSizeOld = 0;
  engine::Ref<DirectionEnemyControl> directionEnemyControlScript;
  bool isPlayInEdictor = false;
  int mapCurrent = 1;
  /// Inset of the rectangle from the view corner along the diagonal (world units).
  float disToSetPosWithCamera = 0;
  engine::Vector3 posToSetPosition;

  /// The local-storage float "DisWithP1" (default 1): the inset at the default zoom.
  static float disWithP1();

  /// Aims the marker at the spawn point: icon, marker and text shown, the ring counting down
  /// `timeSetOff` s once the battle's first cannon came and the wave is released.
  void SetPosTarget(const engine::Vector3& pos, float timeSetOff, const std::string& sprite);

  void Awake() override;
  /// Places the marker after the frame's updates.
  void LateUpdate() override;
  /// Where the marker goes for a spawn point, given the camera centre, half-height and aspect
  /// (width / height), with the current inset distance; sets the inset corners pos1 to pos4.
  /// pNull when it cannot be placed.
  engine::Vector3 PlaceFor(const engine::Vector3& target, const engine::Vector2& center, float halfHeight,
                           float aspect);

 private:
  void UpdateHintAndText();
  /// Anchors the "tap" text so that it runs from its holder away from the marker.
  void AnchorTextInward(engine::GameObject& text, const engine::GameObject& holder) const;
};

class DirectionEnemyControl : public engine::Component {
 public:
  engine::Ref<engine::Camera> cameZoomMove;
  engine::Ref<engine::GameObject> posBoudaryDirection;
  Sub_Sound::Clips clipAppearEnemy;
  /// Road-class icons: [0] land, [1] sea, [2] any other class.
  std::vector<std::string> arrSprTypeTerrain{"UI/IconRoadLand", "UI/IconRoadSea", "UI/IconRoadSky"};
  std::vector<engine::Ref<DirectionEnemy>> lisDirectionEnemy;
  int indexObjDirec = 0;
  bool isMap55Boss1130Lock = false;

  static inline engine::Ref<DirectionEnemyControl> instan;
  /// Seconds of game time a released wave still waits, and the markers' countdown.
  static inline float timeOffDirectionEnemy = 10;
  /// The camera's half-height at the default zoom.
  static inline float orthorDefault = 5;
  /// Spawn points announced in the current wave.
  static inline std::vector<engine::Vector3> lisPosAppearEnemy;
  static inline engine::Event<int> EnemyAppearForBoss54;

  /// Answers true at once when no spawn point of this wave lies within 0.3 (planar) of `pos`.
  void CheckDirectionEnemy111(const engine::Vector3& pos, const std::string& typeRoad,
                              const std::function<void(bool)>& callBack) const;
  /// Announces the spawn point: a point not yet announced takes the next marker of the ring and
  /// hands it to the callback; on map 55 the first announcement schedules the automatic call.
  void SetDirectionEnemy(const engine::Vector3& pos, const std::string& typeRoad,
                         const std::function<void(engine::GameObject*)>& callBack);
  /// Forgets the announced spawn points (each wave start).
  static void ResetLisPosAppearEnemy() { lisPosAppearEnemy.clear(); }
  /// The wave call of a marker tap or of the map-55 timer (see the file comment).
  void OffAllDirec();
  /// The camera the markers follow: cameZoomMove, else the main camera.
  engine::Camera* CameraInUse() const;

  static void ResetRunState();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static bool IsAnnounced(const engine::Vector3& pos);
};
