/*
 * Announces the start points of a wave and keeps a marker on screen for each one it can serve.
 * SetDirectionEnemy filters out points already in lisPosAppearEnemy, takes the next marker of the
 * ring and aims it through SetPosTarget. From then on the marker's LateUpdate places, turns and
 * scales it from the camera each frame. OffAllDirec is the call of the wave, reached by hand or by
 * the timer of map 55. The announced points are static, so they must be cleared between waves and
 * when the controller goes away.
 */
#include "battle/roads/direction_enemy_control.h"

#include <cmath>

#include "app/flow/time_scale_in_game.h"
#include "app/geometry/geometry.h"
#include "battle/intro/load_sceen_when_first_play.h"
#include "battle/intro/tutorial_play_game.h"
#include "battle/roads/sub_direction_enemy_move.h"
#include "battle/roads/time_to_off_this.h"
#include "battle/sub_data_map_play.h"
#include "battle/sub_game_play.h"
#include "data/data_map_exp_star.h"
#include "engine/render.h"
#include "engine/storage.h"
#include "engine/world.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kSamePointDistance = 0.3f;
constexpr int kMapTimedCall = 55;
constexpr float kTimedCallDelay = 80;

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a. For (0,0), (1,0), (0,1) it is 1.
float TurnCross(const Vector2& o, const Vector2& a, const Vector2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Inside or on an edge, whatever the winding of the corners.
bool InCornerTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
  const float d1 = TurnCross(a, b, p), d2 = TurnCross(b, c, p), d3 = TurnCross(c, a, p);
  const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
  const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
  // A point outside sees edges on both of its sides, which gives mixed signs. A cross product of 0
  // counts as neither sign, so points on an edge pass.
  return !(neg && pos);
}

// `from` moved toward `to` by `d`, onto `to` when it is nearer.
Vector2 MovedToward(const Vector2& from, const Vector2& to, float d) {
  const Vector2 delta = to - from;
  const float len = delta.Magnitude();
  // Returning here also keeps the division below away from a zero length.
  if (len <= d || len == 0) return to;
  return from + delta * (d / len);
}

}  // namespace

// ---- DirectionEnemy ----

float DirectionEnemy::disWithP1() { return engine::Storage::GetFloat("DisWithP1", 1.f); }

// The controller's camera and reference object replace the marker's own. The reference may still
// be empty here if the marker wakes before its controller has looked it up; LateUpdate then
// fetches it again.
void DirectionEnemy::Awake() {
  directionEnemyControlScript = GetComponentInParent<DirectionEnemyControl>();
  if (auto* control = directionEnemyControlScript.Get()) {
    cameZoomMove = control->cameZoomMove;
    posBoudaryDirection = control->posBoudaryDirection;
  }
  if (auto* text = texTabToCallEnemy.Get()) text->SetTex(Tex::TapToCallEnemy());
  isPlayInEdictor = true;
  mapCurrent = Data_MapExpStar::GetMapCurrent();
}

// Also serves a marker that is already in use: the new target, icon and countdown replace the
// earlier ones. The position is not set here but in the next LateUpdate.
void DirectionEnemy::SetPosTarget(const Vector3& pos, float timeSetOff, const std::string& sprite) {
  posTarget = pos;
  gameObject->SetActive(true);
  if (auto* icon = srTerrain.Get()) {
    icon->sprite = sprite;
    icon->gameObject->SetActive(true);
  }
  if (auto* text = texTabToCallEnemy.Get()) text->gameObject->SetActive(true);
  if (auto* ring = timeOffScript.Get())
    ring->RunTime(timeSetOff, true, [this] {
      // Only at about normal speed or faster are the moving direction signs switched: with a
      // default scale of 1, 0.95 passes and a pause at 0 does not. The sound plays in both cases.
      if (engine::Time::timeScale > TimeScaleInGame::timeScaleDefault() - 0.1f)
        if (auto* d = Sub_DirectionEnemyMove::instan.Get()) d->OnOffDirecMoveWhenPause(false);
      Sub_Sound::PlaySoundSingleStatic(clipAppearEnemy);
    });
}

// The marker turns toward its target, taking the text's holder round it: on a marker at the left or
// right edge of the view the holder ends up beside it, on the inner side. A text centred there would
// run off the screen, so it starts at the holder and runs inward instead.
void DirectionEnemy::AnchorTextInward(engine::GameObject& text, const engine::GameObject& holder) const {
  auto* renderer = text.GetComponent<engine::TextRenderer>();
  if (!renderer) return;
  const float dx = holder.transform.Position().x - transform().Position().x;
  const float dy = holder.transform.Position().y - transform().Position().y;
  engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;
  // The larger offset decides. A holder 1 to the right and 0.2 up gives MiddleLeft, so the text
  // starts at the holder and runs right; a holder mostly above or below, or an exact tie, keeps
  // the centred anchor.
  if (std::fabs(dx) > std::fabs(dy)) anchor = dx > 0 ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight;
  renderer->anchor = anchor;
}

// Shows either the tap hint or the text, not both, and touches the active state only when it has
// to change. Called every frame because the dialogue, the tutorial and the wave flag can change at
// any time.
void DirectionEnemy::UpdateHintAndText() {
  if (auto* icon = srTerrain.Get()) icon->gameObject->transform.SetRotationZ(0);
  engine::GameObject* text = texTabToCallEnemy ? texTabToCallEnemy->gameObject : nullptr;
  if (text)
    if (engine::GameObject* holder = text->transform.Parent(); holder && holder != gameObject) {
      holder->transform.SetRotationZ(0);
      AnchorTextInward(*text, *holder);
    }
  // On map 1 the text stands in for the tap hint while the dialogue or the tutorial runs.
  const bool textOnly =
      (mapCurrent == 1 && (LoadSceenWhenFirstPlay::IsTalkRunning() || Tutorial_PlayGame::IsTutorialPlayGame())) ||
      Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy;
  engine::GameObject* hint = objEfxClick.Get();
  if (textOnly) {
    if (hint && hint->activeSelf()) hint->SetActive(false);
    if (text && !text->activeSelf()) text->SetActive(true);
    return;
  }
  if (hint) {
    // The hint is moved under the icon once; later frames find the parent already right. The local
    // position and scale are reset so that it sits centred on the icon, keeping its own depth.
    if (auto* icon = srTerrain.Get(); icon && hint->transform.Parent() != icon->gameObject) {
      hint->transform.SetParent(icon->gameObject, false);
      hint->transform.localPosition = {0, 0, hint->transform.localPosition.z};
      hint->transform.localScale = {1, 1, 1};
    }
    if (!hint->activeSelf()) hint->SetActive(true);
  }
  if (text && text->activeSelf()) text->SetActive(false);
}

// The inset rectangle is mirrored round the centre from its bottom-left corner. With centre (0,0),
// half-height 5, aspect 16:9 and an inset of 1, pos1 is about (-8.02, -4.51). A target at (20, 5)
// lies outside, so the marker goes where the line from the centre meets the right side: x 8.02, y
// 8.02 * 5 / 20 = 2.0.
Vector3 DirectionEnemy::PlaceFor(const Vector3& target, const Vector2& center, float halfHeight, float aspect) {
  const Vector2 corner{center.x - halfHeight * aspect, center.y - halfHeight};
  const Vector2 b = MovedToward(corner, center, disToSetPosWithCamera);
  pos1 = b;
  pos2 = {b.x, 2 * center.y - b.y};
  pos3 = {2 * center.x - b.x, 2 * center.y - b.y};
  pos4 = {2 * center.x - b.x, b.y};
  const Vector2 t = target;
  const float z = transform().Position().z;
  if (InCornerTriangle(t, pos1, pos2, pos3) || InCornerTriangle(t, pos1, pos4, pos3)) {
    // A target in view gets its marker 0.3 short of it on the centre's side, so that the marker
    // can still point at it.
    const Vector2 p = MovedToward(t, center, 0.3f);
    return {p.x, p.y, z};
  }
  // Only the direction matters now: a point 0.1 from the centre falls into one of the four
  // triangles between the centre and the sides, and that triangle names the side to use. On a
  // diagonal two triangles match, but both give the same corner.
  const Vector2 probe = MovedToward(center, t, 0.1f);
  const Vector2 d = t - center;
  auto onSide = [&](float x) { return Vector3(x, d.x != 0 ? center.y + (x - center.x) * d.y / d.x : center.y, z); };
  auto onTopOrBottom = [&](float y) {
    return Vector3(d.y != 0 && d.x != 0 ? center.x + (y - center.y) * d.x / d.y : center.x, y, z);
  };
  if (InCornerTriangle(probe, center, pos1, pos2)) return onSide(pos1.x);
  if (InCornerTriangle(probe, center, pos2, pos3)) return onTopOrBottom(pos2.y);
  if (InCornerTriangle(probe, center, pos3, pos4)) return onSide(pos3.x);
  if (InCornerTriangle(probe, center, pos4, pos1)) return onTopOrBottom(pos1.y);
  return pNull;
}

void DirectionEnemy::LateUpdate() {
  // Runs before the target test, so the hint and text are kept up to date even on a marker without
  // a target.
  UpdateHintAndText();
  if (posTarget == pNull) return;
  auto* control = directionEnemyControlScript.Get();
  engine::Camera* cam = cameZoomMove ? cameZoomMove.Get() : (control ? control->CameraInUse() : engine::Camera::main());
  if (!cam) return;
  if (!posBoudaryDirection && control) posBoudaryDirection = control->posBoudaryDirection;
  const float half = cam->orthographicSize;
  const Vector3 reference =
      posBoudaryDirection ? posBoudaryDirection->transform.Position() : cam->transform().Position();
  // The reference object of the map does not follow the zoom, so a zoom change counts as a move.
  if (!(reference == posWCameraOld) || half != orthographicSizeOld) {
    posWCameraOld = reference;
    orthographicSizeOld = half;
    // The inset grows with the zoom: 1 at a default half-height of 5 becomes 2 at 10.
    // orthographicSizeOld starts at 0, so the first frame with a target computes it too.
    disToSetPosWithCamera = disWithP1() * half / DirectionEnemyControl::orthorDefault;
  }
  const float aspect = engine::Screen::height > 0
                           ? static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height)
                           : 16.f / 9.f;
  posToSetPosition = PlaceFor(posTarget, cam->transform().Position(), half, aspect);
  transform().SetPosition(posToSetPosition);
  transform().SetRotationZ(GetAnglePlugin::AngleFromObjToPos(gameObject, posTarget));
  // Scaling with the half-height keeps the marker's share of the view the same at every zoom, for
  // example 2.5 at a half-height of 5.
  transform().localScale = {0.5f * half, 0.5f * half, transform().localScale.z};
}

// ---- DirectionEnemyControl ----

void DirectionEnemyControl::ResetRunState() {
  instan.Reset();
  timeOffDirectionEnemy = 10;
  lisPosAppearEnemy.clear();
  EnemyAppearForBoss54.Clear();
}

engine::Camera* DirectionEnemyControl::CameraInUse() const {
  return cameZoomMove ? cameZoomMove.Get() : engine::Camera::main();
}

void DirectionEnemyControl::Awake() {
  // The first controller keeps the place; a second one waking while it is set does not take over.
  if (!instan) instan = this;
  if (auto* cam = CameraInUse()) orthorDefault = cam->orthographicSize;
  if (!posBoudaryDirection) posBoudaryDirection = engine::World::Get().Find("PosBoudaryDirection", true);
  lisPosAppearEnemy.clear();
  // Invoke and CancelInvoke find the method by this name, so the three strings must stay the same.
  RegisterMethod("OffAllDirec", [this] { OffAllDirec(); });
}

void DirectionEnemyControl::Start() {
  // Read again, since another component may have set the camera's size after this one woke.
  if (auto* cam = CameraInUse()) orthorDefault = cam->orthographicSize;
}

void DirectionEnemyControl::OnDestroy() {
  lisPosAppearEnemy.clear();
  EnemyAppearForBoss54.Clear();
}

bool DirectionEnemyControl::IsAnnounced(const Vector3& pos) {
  // Depth is ignored and the limit itself is excluded: (0,0) and (0.2,0.2) are 0.28 apart and
  // count as one point, while 0.4 apart makes two.
  for (const Vector3& p : lisPosAppearEnemy)
    if ((Vector2(p) - Vector2(pos)).Magnitude() < kSamePointDistance) return true;
  return false;
}

void DirectionEnemyControl::CheckDirectionEnemy111(const Vector3& pos, const std::string&,
                                                   const std::function<void(bool)>& callBack) const {
  if (callBack) callBack(!IsAnnounced(pos));
}

void DirectionEnemyControl::SetDirectionEnemy(const Vector3& pos, const std::string& typeRoad,
                                              const std::function<void(engine::GameObject*)>& callBack) {
  if (!IsAnnounced(pos)) {
    // Recorded before a marker is looked for, so the point counts as announced even when the ring
    // is empty or its entry is gone.
    lisPosAppearEnemy.push_back(pos);
    const size_t icon =
        typeRoad.find("land") != std::string::npos ? 0 : (typeRoad.find("sea") != std::string::npos ? 1 : 2);
    const std::string sprite = icon < arrSprTypeTerrain.size() ? arrSprTypeTerrain[icon] : "";
    if (!lisDirectionEnemy.empty()) {
      // Guards the public index against a list that has become shorter. The ring then wraps: with
      // 3 markers the fourth new point takes marker 0 again.
      if (indexObjDirec >= static_cast<int>(lisDirectionEnemy.size())) indexObjDirec = 0;
      if (auto* marker = lisDirectionEnemy[static_cast<size_t>(indexObjDirec)].Get()) {
        // Parks the marker far from the map until its LateUpdate places it, so it does not flash
        // at its old position.
        marker->transform().SetPosition({-100, 1000, 0});
        marker->SetPosTarget(pos, timeOffDirectionEnemy, sprite);
        if (callBack) callBack(marker->gameObject);
      }
      indexObjDirec = (indexObjDirec + 1) % static_cast<int>(lisDirectionEnemy.size());
    }
  }
  if (Sub_DataMapPlay::GetLevelMapPlay() == kMapTimedCall && !isMap55Boss1130Lock) {
    Invoke("OffAllDirec", kTimedCallDelay);
    // Holds back further timers while one is pending; OffAllDirec opens the lock again.
    isMap55Boss1130Lock = true;
  }
}

void DirectionEnemyControl::OffAllDirec() {
  Sub_GamePlay::AddMoneyControlStatic(Data_MapExpStar::typeLevelPlay() * 10, nullptr);
  Sub_GamePlay::NextWaveFromCannon();
  // Read after NextWaveFromCannon, so a release made by that call already counts here.
  if (Sub_DirectionEnemyMove::isOkNextWaveAppearEnemy) {
    Sub_Sound::PlaySoundSingleStatic(clipAppearEnemy);
    for (auto& marker : lisDirectionEnemy)
      if (auto* m = marker.Get()) m->gameObject->SetActive(false);
  }
  if (auto* d = Sub_DirectionEnemyMove::instan.Get()) d->OffDirectCallEnemyMove();
  if (!EnemyAppearForBoss54.Empty()) EnemyAppearForBoss54.Invoke(Sub_GamePlay::GetWaveCurrent() + 1);
  if (Sub_DataMapPlay::GetLevelMapPlay() == kMapTimedCall) {
    // A call made before the 80 s are over removes the pending one, which would otherwise pay and
    // call a second time.
    CancelInvoke("OffAllDirec");
    isMap55Boss1130Lock = false;
  }
}
