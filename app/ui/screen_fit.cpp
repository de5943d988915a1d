/*
 * Measures how far the screen's shape departs from the layout's and applies the result to
 * transforms or a camera. The anchor components all go through FitRatio and then change the
 * current scale or world position in place, so a fit repeated on one object compounds. That is why
 * the run-once flags and the shared dicSavePos map matter. ObjectRenderer and DelayOnBox stand
 * apart and use none of the ratios.
 */
#include "app/ui/screen_fit.h"

#include <cmath>

#include "engine/world.h"

namespace screen_fit {

float Aspect() {
  int h = engine::Screen::height;
  return h > 0 ? static_cast<float>(engine::Screen::width) / static_cast<float>(h) : kAspect169;
}

float FitRatio(float widthDefault, float heightDefault) {
  float w = static_cast<float>(engine::Screen::width);
  float h = static_cast<float>(engine::Screen::height);
  // A screen with no height yet (no window) is treated as the layout's own shape.
  if (h <= 0 || widthDefault * h == 0) return 1;
  return (heightDefault * w) / (widthDefault * h);
}

}  // namespace screen_fit

namespace {

void ScaleBoth(engine::Transform& t, float s) {
  t.localScale = {t.localScale.x * s, t.localScale.y * s, t.localScale.z};
}
void ScaleX(engine::Transform& t, float s) { t.localScale.x *= s; }

// Moves v by the distance the reference point travels, so the gap between them is kept: with
// disCameraView = 8 and s = 0.75, v = 7 becomes 7 + (6 - 8) = 5, still 1 away from the point.
// Without a reference point the same v becomes 5.25.
float Shifted(float v, float disCameraView, float s) {
  return std::fabs(disCameraView) < 0.01f ? v * s : v + (disCameraView * s - disCameraView);
}

void ShiftX(engine::Transform& t, float disCameraView, float s) {
  engine::Vector3 p = t.Position();
  p.x = Shifted(p.x, disCameraView, s);
  t.SetPosition(p);
}

void ShiftXY(engine::Transform& t, float disCameraView, float s) {
  engine::Vector3 p = t.Position();
  p.x = Shifted(p.x, disCameraView, s);
  p.y = Shifted(p.y, disCameraView, s);
  t.SetPosition(p);
}

bool Narrow(float aspect) { return aspect < screen_fit::kAspect169; }

}  // namespace

// ---- AnchorPoints -----------------------------------------------------------------------------

void AnchorPoints::Awake() {
  float s = screen_fit::FitRatio(widthDefault, heightDefault);
  scale = s;
  bool narrow = Narrow(screen_fit::Aspect());
  // The two automatic kinds are resolved to plain ones first, because the switch below has no case
  // for them.
  if (typeAnchor == TypeAnchor::AutoFixScale21Or43) typeAnchor = narrow ? TypeAnchor::Scale : TypeAnchor::ScaleX;
  if (typeAnchor == TypeAnchor::OnlyScaleWhenSmall169) typeAnchor = narrow ? TypeAnchor::Scale : TypeAnchor::None;
  engine::Transform& t = transform();
  switch (typeAnchor) {
    case TypeAnchor::ScaleX:
      ScaleX(t, s);
      break;
    case TypeAnchor::Scale:
      ScaleBoth(t, s);
      break;
    case TypeAnchor::PointAnchor:
      ShiftX(t, disCameraView, s);
      break;
    case TypeAnchor::PointAnchorReverse:
      // The inverse ratio pushes the other way: at s = 0.75 and disCameraView = 8 the shift is 8 /
      // 0.75 - 8, about +2.67, where PointAnchor gives -2.
      ShiftX(t, disCameraView, 1.f / s);
      break;
    case TypeAnchor::ScaleAndPointAnchor:
      ScaleBoth(t, s);
      ShiftX(t, disCameraView, s);
      break;
    default:
      break;
  }
}

// ---- AnchorPointsNew --------------------------------------------------------------------------

std::map<std::shared_ptr<engine::LifeToken>, int> AnchorPointsNew::dicSavePos;

void AnchorPointsNew::Awake() {
  if (isRunAwakeStart) Anchor();
}

// Tests the stored rateScreen, not the live screen, so callers must set that field first. An
// aspect equal to kAspect169 counts as bigger169.
bool AnchorPointsNew::Holds(CondisionAnchor c) const {
  switch (c) {
    case CondisionAnchor::allRateScreen:
      return true;
    case CondisionAnchor::small169:
      return rateScreen < screen_fit::kAspect169;
    case CondisionAnchor::bigger169:
      return rateScreen >= screen_fit::kAspect169;
    default:
      return false;
  }
}

void AnchorPointsNew::Anchor(const std::function<void()>& callBack) {
  if (isOneFixAnchorWhenClickIcon) {
    // The key holds the object's life token, so an id is never reused by a later object.
    auto [it, inserted] = dicSavePos.try_emplace(gameObject->Token(), 2);
    // The first call inserts 2 but leaves the index at its old value, 0 by default, and goes on; a
    // later call reads the 2 back and stops. The key is the object, so two such components on one
    // object share a single fit.
    if (!inserted) indexRunAnchorThis = it->second;
    if (indexRunAnchorThis > 1) return;
  }
  scale = screen_fit::FitRatio(widthDefault, heightDefault);
  rateScreen = screen_fit::Aspect();
  anchored = true;
  engine::Transform& t = transform();
  // The four conditions are independent and stack: if condiScale and condiScaleX both hold at
  // 0.75, x scale ends at 0.5625 of its old value and y at 0.75.
  if (Holds(condiScale)) ScaleBoth(t, scale);
  if (Holds(condiScaleX)) ScaleX(t, scale);
  if (Holds(condiChangePos)) ShiftX(t, disCameraView, scale);
  if (Holds(condiChangePosXY)) ShiftXY(t, disCameraView, scale);
  if (callBack) callBack();
}

// Ignores the once-per-run rule and multiplies on top of whatever Anchor already did to the
// object.
void AnchorPointsNew::SetAnchor(CondisionAnchor condiScaleArg, CondisionAnchor condiChangePosArg) {
  isRunAwakeStart = false;
  // Added at run time, the component may never have fitted: a ratio of 0 would shrink the object
  // to nothing, so the screen is read now instead.
  if (!anchored) {
    scale = screen_fit::FitRatio(widthDefault, heightDefault);
    rateScreen = screen_fit::Aspect();
  }
  engine::Transform& t = transform();
  if (Holds(condiScaleArg)) ScaleBoth(t, scale);
  if (Holds(condiChangePosArg)) ShiftX(t, disCameraView, scale);
}

AnchorPointsNew* FitToViewWidth(engine::GameObject* o) {
  auto* fit = o->AddComponent<AnchorPointsNew>();
  // Keeps an Awake that comes after this call from fitting the object a second time.
  fit->isRunAwakeStart = false;
  fit->condiScale = CondisionAnchor::small169;
  fit->condiChangePos = CondisionAnchor::allRateScreen;
  fit->disCameraView = 0;  // x itself scales with the view's width
  fit->Anchor();
  return fit;
}

// ---- AnchorOnlyPostion ------------------------------------------------------------------------

void AnchorOnlyPostion::Awake() { RunAnchorOnce(); }

void AnchorOnlyPostion::RunAnchorOnce() {
  if (isRunAwaked) return;
  // Set before the shape test, so a call on a screen of the other kind uses up the single run too.
  isRunAwaked = true;
  bool narrow = Narrow(screen_fit::Aspect());
  if ((typeScale == TypeScale::small169) != narrow) return;
  float r = screen_fit::FitRatio(widthDefault, heightDefault);
  float r0 = (heightDefault * widthScreenToPlus) / (widthDefault * heightScreenToPlus);
  // Linear between 16:9 and the reference shape. With the default 4:3 reference r0 is 0.75; a 3:2
  // screen has r = 0.84375, so the shift is plus x 0.15625 / 0.25 = 0.625 of plus. Shapes beyond
  // the reference get more than plus. The reference must not be 16:9 itself, which would make the
  // divisor zero.
  float shift = plus * (r - 1) / (r0 - 1);
  engine::Vector3 p = transform().Position();
  if (typePlus == TypePosPlus::x)
    p.x += shift;
  else
    p.y += shift;
  transform().SetPosition(p);
}

// ---- SizeCamFlowRateScreen, ObjectRenderer, DelayOnBox ----------------------------------------

void SizeCamFlowRateScreen::Start() {
  if (cam) cam->orthographicSize = sizeCamDefault * screen_fit::FitRatio(widthDefault, heightDefault);
}

void ObjectRenderer::RenderPrefab(const std::string& prefab) {
  // Checked before the old instance is destroyed, so a bad name leaves the current preview in
  // place.
  if (prefab.empty() || !engine::Prefabs::Has(prefab)) return;
  if (gameObjectRender) engine::Destroy(gameObjectRender.Get());
  engine::GameObject* obj = engine::Prefabs::Instantiate(prefab, gameObject);
  if (!obj) return;
  obj->transform.SetParent(gameObject, false);
  obj->transform.localPosition = {0, 0, 0};
  obj->transform.localScale = {1, 1, 1};
  obj->SetActive(true);
  gameObjectRender = obj;
}

void DelayOnBox::Start() {
  isRunStart = true;
  timeTarget = engine::Time::time + timeDelay;
}

void DelayOnBox::Update() {
  if (!box) return;
  double now = engine::Time::time;
  // The box is off although this component had turned it on, so something else disabled it. That
  // restarts the whole cycle: the next Update with the object active begins a new delay.
  bool switchedOffElsewhere = isBoxOn && !box->enabled();
  if (!box->gameObject->ActiveInHierarchy() || switchedOffElsewhere) {
    box->SetEnabled(false);
    isBoxOn = false;
    isPlusTime = false;
  } else if (!isPlusTime) {
    isPlusTime = true;
    // Counts from the first Update that sees the object active, replacing the target set in Start:
    // seen at 5.0 with a delay of 0.1, the box comes on at the first Update after 5.1.
    timeTarget = now + timeDelay;
  } else if (now > timeTarget) {
    box->SetEnabled(true);
    isBoxOn = true;
  }
}
