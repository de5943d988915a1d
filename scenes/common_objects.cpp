/*
 * Builds the small building blocks scenes share and fits their texts to the room they have. A
 * scene first creates its objects and gives the labels their texts, then runs FitLabelsToBoxes
 * once as the last step. Labels fitted by hand through FitToWidth are remembered in OwnWidths, so
 * that last pass skips them and then empties the set. Both routes end in FitWidget, which turns
 * world units into the widget's own.
 */
#include "scenes/common_objects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

#include "app/flow/load_scene_start.h"
#include "app/ui/event_button.h"
#include "engine/event_system.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/text_measure.h"
#include "engine/world.h"
#include "rewards/ui_show_item_card.h"
#include "text/text_in_obj.h"

namespace scenes {

// At z -10 the camera stands in front of boards placed at negative depths such as -5, with the
// background at z 5 behind them.
engine::GameObject* AddMainCamera(float orthographicSize) {
  auto* cam = engine::World::Get().CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform.localPosition = {0, 0, -10};
  cam->AddComponent<engine::Camera>()->orthographicSize = orthographicSize;
  return cam;
}

engine::GameObject* AddEventSystem() {
  auto* es = engine::World::Get().CreateObject("EventSystem");
  es->AddComponent<engine::EventSystem>();
  es->AddComponent<KillDuplicateEventSystem>();
  return es;
}

// With the default camera size 5 the view is 10 high and 10 * 16 / 9 = 17.8 wide, so the picture
// overlaps each edge a little. A camera with a larger size would show past it.
engine::GameObject* AddBackground(const std::string& sprite) {
  auto* bg = engine::World::Get().CreateObject("Background");
  bg->transform.localPosition = {0, 0, 5};
  auto* sr = bg->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = {18, 10.2f};
  sr->sortingOrder = -10;
  return bg;
}

engine::GameObject* AddLabel(const std::string& name, const std::string& text, engine::Vector3 pos, int fontSize) {
  auto* o = engine::World::Get().CreateObject(name);
  o->transform.localPosition = pos;
  auto* t = o->AddComponent<engine::TextRenderer>();
  t->text = text;
  t->fontSize = fontSize;
  t->sortingOrder = 10;
  return o;
}

TextInObj* AddMenuText(const std::string& name, engine::GameObject* parent, engine::Vector3 pos, int fontSize,
                       int order) {
  auto* o = engine::World::Get().CreateObject(name, parent);
  o->transform.localPosition = pos;
  auto* t = o->AddComponent<engine::TextRenderer>();
  t->fontSize = fontSize;
  t->sortingOrder = order;
  return o->AddComponent<TextInObj>();
}

engine::GameObject* AddMenuButton(const std::string& name, engine::GameObject* parent, engine::Vector3 pos,
                                  engine::Vector2 size, int order, std::vector<TypePobup> allowed) {
  auto* b = engine::World::Get().CreateObject(name, parent);
  b->transform.localPosition = pos;
  auto* sr = b->AddComponent<engine::SpriteRenderer>();
  sr->sprite = name;
  sr->size = size;
  sr->sortingOrder = order;
  b->AddComponent<engine::BoxCollider2D>()->size = size;
  b->AddComponent<DataStateTouchInObj>();
  auto* button = b->AddComponent<Event_Button>();
  button->typeClick = TypeClick::ClickUp;
  button->lisEfxWhenChoosed = {{TypeDisplayEfxWhenChoosed::ChangeSizeScale, TypeHoldEfxWhenChoosed::AutoOff}};
  button->arrCanTypeClick = std::move(allowed);
  button->srThis = sr;
  return b;
}

SoundInGame::Clips NamedClips(const std::string& name) {
  SoundInGame::Clips clips;
  if (auto clip = engine::AudioClips::Get(name)) clips.push_back(clip);
  return clips;
}

engine::GameObject* AddDimBehind(engine::GameObject* board, int boardOrder, const std::string& layer) {
  auto* dim = engine::World::Get().CreateObject("Dim", board);
  // Depth and sorting order both put the veil behind its board. A board at order 44 gets its veil
  // at 43, so whatever it should darken on that layer must sort below 43.
  dim->transform.localPosition = {0, 0, 0.01f};
  auto* sr = dim->AddComponent<engine::SpriteRenderer>();
  sr->sprite = "UI/Dim";
  // Far larger than any view, wherever the board's holder stands on its camera.
  sr->size = {100, 60};
  sr->sortingLayerName = layer;
  sr->sortingOrder = boardOrder - 1;
  return dim;
}

engine::GameObject* AddBarFill(const std::string& name, engine::GameObject* parent, engine::Vector3 trackCentre,
                               engine::Vector2 trackSize, const std::string& sprite, int order,
                               const std::string& layer) {
  // The track's ends are half its height round; the fill keeps to the part between them, a little
  // inside its edge line.
  const float end = std::min(trackSize.x, trackSize.y) / 2;
  // A track of 3 x 0.4 has ends of 0.2, so the fill is 2.6 x 0.28 and its holder stands 1.3 left
  // of the track's centre. A track no wider than it is high leaves a fill of width 0.
  const engine::Vector2 fill{trackSize.x - 2 * end, trackSize.y * 0.7f};
  auto* holder = engine::World::Get().CreateObject(name, parent);
  holder->layer = parent ? parent->layer : 0;
  holder->transform.localPosition = {trackCentre.x - trackSize.x / 2 + end, trackCentre.y, trackCentre.z};
  auto* picture = engine::World::Get().CreateObject("Fill", holder);
  picture->layer = holder->layer;
  // The picture is shifted by half its width so that its left edge lies on the holder's origin.
  // Scaling the holder's x then moves only the right edge: a 2.6 wide fill at scale 0.5 runs from
  // 0 to 1.3.
  picture->transform.localPosition = {fill.x / 2, 0, 0};
  auto* sr = picture->AddComponent<engine::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = fill;
  sr->sortingLayerName = layer;
  sr->sortingOrder = order;
  return holder;
}

namespace {

// The picture a text sits on: the nearest parent with a sprite, when the text stands within its
// height (a caption under a marker is not written on it).
const engine::SpriteRenderer* BoxOf(const engine::GameObject& o) {
  // The search starts at the parent and passes over renderers without a sprite. The first real
  // picture decides: when the text lies outside its height the answer is null, and no picture
  // further up is tried. A box 0.8 high at scale 1 takes texts up to 0.4 above or below its
  // centre.
  for (const engine::GameObject* p = o.transform.Parent(); p; p = p->transform.Parent()) {
    auto* sr = p->GetComponent<engine::SpriteRenderer>();
    if (!sr || sr->sprite.empty()) continue;
    const float half = sr->size.y * std::fabs(p->transform.LossyScale().y) * 0.5f;
    const bool on = std::fabs(o.transform.Position().y - p->transform.Position().y) <= half;
    return on ? sr : nullptr;
  }
  return nullptr;
}

}  // namespace

namespace {

// Widgets given their own width while the current scene is built; FitLabelsToBoxes, at the end of
// the build, leaves them alone and forgets them (only compared, never read).
std::unordered_set<const TextInObj*>& OwnWidths() {
  static std::unordered_set<const TextInObj*> widgets;
  return widgets;
}

// Sets the widget to a fixed width in its own units and fits it at once, so texts it gets later
// obey the same limit. A zero scale or room leaves it as it was, which also keeps the division
// below from a zero.
void FitWidget(TextInObj* widget, engine::TextRenderer* text, float room) {
  const float scale = std::fabs(widget->transform().LossyScale().x);
  if (scale <= 0 || room <= 0) return;
  // Wakes the widget, which settles its font and style. The text is read from the renderer: an
  // unwoken widget does not know its renderer yet and would answer an empty text.
  widget->SetTexGizmos(text->text);
  // The widget's width unit per world unit of drawn width (see text/text_in_obj.h).
  const float unitsPerWorld = widget->sizeTexWithFontChoosed * 1.25f / scale;
  widget->typeFixSizeTex = TextInObj::TypeFixSize::fixAnchor;
  // The current font size becomes the cap, so this must run while the text still has its authored
  // size; a second run after a shrink would make the smaller size the new cap.
  widget->maxSizeFont = std::max(1, text->fontSize);
  // The scale divides because a label drawn at half size may be twice as long in its own units.
  // With a font factor of 8, a room of 2.5 gives 25 at scale 1 and 50 at scale 0.5.
  widget->sizeTex = room * unitsPerWorld;
  widget->FixSize(text);
}

}  // namespace

void FitToWidth(TextInObj* label, float width) {
  auto* text = label ? label->gameObject->GetComponent<engine::TextRenderer>() : nullptr;
  if (!text) return;
  FitWidget(label, text, width);
  // Remembered even when FitWidget returned early for a width of zero, so FitLabelsToBoxes will
  // not fit such a label either.
  OwnWidths().insert(label);
}

void FitToWidthOrWrap(TextInObj* label, float width) {
  auto* text = label ? label->gameObject->GetComponent<engine::TextRenderer>() : nullptr;
  if (!text) return;
  // Read before FitToWidth, which may shrink the renderer's font size; the two-thirds test and the
  // new cap both need the authored one.
  const int authored = text->fontSize;
  FitToWidth(label, width);
  const std::string line = text->text;
  // Whole-number form of the two-thirds test: from an authored 30, a fitted 20 stays on one line
  // (60 >= 60) and 19 goes on to be broken (57 < 60). A text that already has a line break is left
  // as fitted.
  if (text->fontSize * 3 >= authored * 2 || line.find('\n') != std::string::npos) return;
  // The space nearest the middle; spaces are single bytes in UTF-8, so any byte index serves.
  size_t best = std::string::npos;
  // On a tie the earlier space wins. "Play the game" has 13 bytes, so its middle is 6; the spaces
  // at 4 and 8 are equally near, and it breaks after "Play".
  for (size_t i = line.find(' '); i != std::string::npos; i = line.find(' ', i + 1))
    if (best == std::string::npos || std::abs(static_cast<long>(i) - static_cast<long>(line.size() / 2)) <
                                         std::abs(static_cast<long>(best) - static_cast<long>(line.size() / 2)))
      best = i;
  // A single long word cannot be broken, so it keeps its one-line fit.
  if (best == std::string::npos) return;
  std::string wrapped = line;
  wrapped[best] = '\n';
  // An authored 30 gives a cap of 22. Cap and font size are both reset before SetTex, or the two
  // lines would start from the size the single line was shrunk to; the width from FitToWidth still
  // holds.
  label->maxSizeFont = std::max(1, authored * 3 / 4);
  text->fontSize = label->maxSizeFont;
  label->SetTex(wrapped);
}

void FitLabelsToBoxes() {
  for (const auto& o : engine::World::Get().Objects()) {
    if (o->IsDestroyPending()) continue;
    auto* text = o->GetComponent<engine::TextRenderer>();
    const engine::SpriteRenderer* box = BoxOf(*o);
    if (!text || text->kind == engine::TextKind::Rich || !box) continue;
    const float scale = std::fabs(o->transform.LossyScale().x);
    // A button 2.4 wide at scale 1 leaves 2.4 * 0.86 = 2.06 for its label.
    const float room = box->size.x * std::fabs(box->transform().LossyScale().x) * kLabelRoom;
    if (scale <= 0 || room <= 0) continue;
    if (auto* widget = o->GetComponent<TextInObj>()) {
      if (!OwnWidths().count(widget)) FitWidget(widget, text, room);
    } else {
      // A plain text has no widget to refit it, so its drawn width per unit of font size is worked
      // out here. With 10 em and character size 0.1 at scale 1 that is 0.1, so size 30 runs 3.0
      // wide; in a room of 2.06 it drops to 20, rounded down to stay inside. An empty text
      // measures 0 and is skipped before the division.
      const float em = engine::TextMeasure::WidthEm(text->font, text->bold, text->text);
      const float perFontSize = em * text->characterSize / 10.f * scale;
      if (perFontSize > 0 && perFontSize * static_cast<float>(text->fontSize) > room)
        text->fontSize = std::max(1, static_cast<int>(room / perFontSize));
    }
  }
  // The set outlives the scene, so a stale entry could match a later widget created at the same
  // address and keep it from being fitted.
  OwnWidths().clear();
}

// Each call creates two new markers, so call it once per row.
void SetItemRowEnds(UIShowItemCard& row, float halfWidth, float maxHalfSpacing) {
  engine::GameObject* left = engine::World::Get().CreateObject("PosLeft", row.gameObject);
  engine::GameObject* right = engine::World::Get().CreateObject("PosRight", row.gameObject);
  left->transform.localPosition = {-halfWidth, 0, -0.01f};
  right->transform.localPosition = {halfWidth, 0, -0.01f};
  row.traPosLeft = left;
  row.traPosRight = right;
  row.sizeObjGift = maxHalfSpacing;
}

}  // namespace scenes
