#include "tests/audit/screen_audit.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "app/motion/move_obj_to_pos.h"
#include "app/ui/event_button.h"
#include "app/ui/slider.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/render_mask.h"
#include "engine/rich_text.h"
#include "engine/text_measure.h"
#include "engine/world.h"
#include "text/tex.h"
#include "text/text_in_obj.h"

namespace audit {

using engine::GameObject;

Box Box::Meet(const Box& o) const {
  return {std::max(minX, o.minX), std::max(minY, o.minY), std::min(maxX, o.maxX), std::min(maxY, o.maxY)};
}

bool Box::Holds(const Box& o, float slack) const {
  return o.minX >= minX - slack && o.maxX <= maxX + slack && o.minY >= minY - slack && o.maxY <= maxY + slack;
}

bool Box::Overlaps(const Box& o, float slack) const {
  const Box m = Meet(o);
  return m.Width() > slack && m.Height() > slack;
}

std::string PathOf(const GameObject& o) {
  std::string path = o.name;
  for (const GameObject* p = o.transform.Parent(); p; p = p->transform.Parent()) path = p->name + "/" + path;
  return path;
}

namespace {

// Pixels of slack: rounding of sizes and positions never counts as a fault.
constexpr float kSlack = 1.5f;

bool Under(const GameObject* o, const GameObject* root) {
  for (; o; o = o->transform.Parent())
    if (o == root) return true;
  return false;
}

bool Related(const GameObject* a, const GameObject* b) { return Under(a, b) || Under(b, a); }

}  // namespace

bool TopBoard::Holds(const GameObject* o) const {
  if (!root) return false;
  if (Under(o, root)) return true;
  for (const GameObject* m : members)
    if (Under(o, m)) return true;
  return false;
}

namespace {

std::string Line(const Place& p, const GameObject& o, const std::string& what) {
  return p.scene + " / " + (p.board.empty() ? "-" : p.board) + " / " + p.language + " / " + PathOf(o) + " / " + what;
}

std::string Px(float v) {
  std::ostringstream s;
  s << std::lround(v);
  return s.str();
}

// ---- what is drawn, and where ----

// A renderer as the window draws it: its camera, its place in the drawing order and its screen box.
struct Drawn {
  engine::Renderer* r = nullptr;
  GameObject* o = nullptr;
  int camera = 0, layer = 0, order = 0;
  size_t seq = 0;  // creation order of objects, then components
  Box box;
  bool text = false;
  // Draws after `other`: the later camera, layer, order, then creation.
  bool Above(const Drawn& other) const {
    if (camera != other.camera) return camera > other.camera;
    if (layer != other.layer) return layer > other.layer;
    if (order != other.order) return order > other.order;
    return seq > other.seq;
  }
};

Box ToScreen(const engine::Camera& cam, const std::vector<engine::Vector3>& corners) {
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const engine::Vector3& c : corners) {
    const engine::Vector3 s = cam.WorldToScreenPoint(c);
    b.minX = std::min(b.minX, s.x);
    b.maxX = std::max(b.maxX, s.x);
    b.minY = std::min(b.minY, s.y);
    b.maxY = std::max(b.maxY, s.y);
  }
  return b;
}

// The world corners of a rectangle of `size` around the object's point, turned and scaled with it;
// `left`..`right` is the drawn share of its width (a fill drawn from its left edge).
std::vector<engine::Vector3> Corners(const GameObject& o, engine::Vector2 size, engine::Vector2 pivot01,
                                     float right01 = 1) {
  const engine::Vector3 s = o.transform.LossyScale();
  const engine::Vector3 at = o.transform.Position();
  const float rad = o.transform.RotationZ() * 3.14159265f / 180.f;
  const float c = std::cos(rad), n = std::sin(rad);
  const float w = size.x * s.x, h = size.y * s.y;
  std::vector<engine::Vector3> out;
  for (const auto& [u, v] : {std::pair{0.f, 0.f}, {right01, 0.f}, {0.f, 1.f}, {right01, 1.f}}) {
    const float lx = (u - pivot01.x) * w, ly = (v - pivot01.y) * h;
    out.push_back({at.x + lx * c - ly * n, at.y + lx * n + ly * c, at.z});
  }
  return out;
}

Box TextBox(const engine::Camera& cam, const engine::TextRenderer& t) {
  const GameObject& o = *t.gameObject;
  // Every kind draws the markup it holds as runs (tags take no room).
  const float em =
      engine::RichText::WidthEm(t.font, t.bold, t.text, t.fontSize, static_cast<int>(t.inlineSprites.size()));
  const float unit = static_cast<float>(t.fontSize) * t.characterSize / 10.f;
  const int lines = 1 + static_cast<int>(std::count(t.text.begin(), t.text.end(), '\n'));
  const engine::Vector2 size{em * unit, unit * static_cast<float>(lines)};
  const int col = static_cast<int>(t.anchor) % 3, row = static_cast<int>(t.anchor) / 3;
  // Rows run from the upper anchor down; the pivot is read from the lower left.
  const engine::Vector2 pivot{static_cast<float>(col) / 2.f, 1.f - static_cast<float>(row) / 2.f};
  return ToScreen(cam, Corners(o, size, pivot));
}

float Fill(const engine::Renderer& r) {
  if (!r.shader.empty()) return 1;
  return std::clamp(r.GetFloat("_Progress", 1), 0.f, 1.f);
}

bool Shows(const engine::Renderer& r) {
  if (auto* s = dynamic_cast<const engine::SpriteRenderer*>(&r))
    return !s->sprite.empty() && s->color.a > 0.01f && !(s->sprite == "UI/Dim" && s->size.x >= 50) && Fill(r) > 0;
  if (auto* t = dynamic_cast<const engine::TextRenderer*>(&r)) return !t->text.empty() && t->color.a > 0.01f;
  return false;
}

// Clips a box by the sprite mask that holds its renderer; false when the mask hides it.
bool Clip(const engine::Camera& cam, const engine::Renderer& r, Box& box) {
  SDL_Rect clip;
  const float h = static_cast<float>(engine::Screen::height);
  const auto toPixels = [&](const engine::Vector3& w) {
    const engine::Vector3 s = cam.WorldToScreenPoint(w);
    return SDL_FPoint{s.x, h - s.y};
  };
  switch (engine::draw::MaskClip(r, toPixels, clip)) {
    case engine::draw::MaskResult::Unmasked:
      return true;
    case engine::draw::MaskResult::Hidden:
      return false;
    case engine::draw::MaskResult::Clipped:
      box = box.Meet({static_cast<float>(clip.x), h - static_cast<float>(clip.y + clip.h),
                      static_cast<float>(clip.x + clip.w), h - static_cast<float>(clip.y)});
      return !box.Empty();
  }
  return true;
}

std::vector<Drawn> DrawnNow() {
  std::vector<Drawn> out;
  const std::vector<engine::Camera*> cams = engine::Camera::InDrawOrder();
  size_t seq = 0;
  for (const auto& holder : engine::World::Get().Objects()) {
    GameObject* o = holder.get();
    if (o->IsDestroyPending() || !o->ActiveInHierarchy()) continue;
    engine::Camera* cam = engine::Camera::ForLayer(o->layer);
    if (!cam) continue;
    const int camIndex = static_cast<int>(std::find(cams.begin(), cams.end(), cam) - cams.begin());
    for (engine::Renderer* r : o->GetComponents<engine::Renderer>()) {
      ++seq;
      if (!r->enabled() || !Shows(*r)) continue;
      Drawn d{r, o, camIndex, engine::SortingLayerIndex(r->sortingLayerName), r->sortingOrder, seq, {}, false};
      if (auto* s = dynamic_cast<engine::SpriteRenderer*>(r)) {
        d.box = ToScreen(*cam, Corners(*o, s->size, {0.5f, 0.5f}, Fill(*s)));
      } else {
        d.box = TextBox(*cam, *static_cast<engine::TextRenderer*>(r));
        d.text = true;
      }
      if (d.box.Empty() || !Clip(*cam, *r, d.box)) continue;
      out.push_back(d);
    }
  }
  return out;
}

Box ScreenBox() { return {0, 0, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)}; }

// A board's frame on screen and the lowest-drawn part of its backing: the frame object's picture,
// or, for a board of several panels, what all its pictures cover and the first of them drawn.
struct Frame {
  Box box;
  const Drawn* back = nullptr;
};

Frame FrameOf(const std::vector<Drawn>& drawn, const TopBoard& top) {
  Frame f;
  for (const Drawn& d : drawn)
    if (top.frame && d.o == top.frame && !d.text) return {d.box, &d};
  if (top.frame && top.frame->GetComponent<engine::SpriteRenderer>()) return f;
  for (const Drawn& d : drawn) {
    if (!top.Holds(d.o) || d.text) continue;
    if (!f.back) {
      f = {d.box, &d};
      continue;
    }
    f.box = {std::min(f.box.minX, d.box.minX), std::min(f.box.minY, d.box.minY), std::max(f.box.maxX, d.box.maxX),
             std::max(f.box.maxY, d.box.maxY)};
    if (f.back->Above(d)) f.back = &d;
  }
  return f;
}

// Which open board holds an object: its index among `boards`, or -1 for the screen beneath.
int BoardOf(const GameObject* o, const std::vector<TopBoard>& boards) {
  for (size_t i = 0; i < boards.size(); ++i)
    if (boards[i].Holds(o)) return static_cast<int>(i);
  return -1;
}

std::vector<TopBoard> OpenBoards(const TopBoard& top, const std::vector<TopBoard>& others) {
  std::vector<TopBoard> boards;
  if (top.root) boards.push_back(top);
  boards.insert(boards.end(), others.begin(), others.end());
  return boards;
}

// The drawn things of the layer on top: the top board's, or the screen's when no board is open,
// and on the screen.
std::vector<const Drawn*> TopLayer(const std::vector<Drawn>& drawn, const TopBoard& top,
                                   const std::vector<TopBoard>& others) {
  const std::vector<TopBoard> boards = OpenBoards(top, others);
  const int want = top.root ? 0 : -1;
  std::vector<const Drawn*> out;
  for (const Drawn& d : drawn)
    if (BoardOf(d.o, boards) == want && d.box.Overlaps(ScreenBox(), 0)) out.push_back(&d);
  return out;
}

// ---- tappables ----

struct Tappable {
  GameObject* o;
  Box box;
};

std::vector<Tappable> TappablesOf(const std::vector<TopBoard>& boards, int want) {
  std::vector<Tappable> out;
  for (const auto& holder : engine::World::Get().Objects()) {
    GameObject* o = holder.get();
    if (o->IsDestroyPending() || !o->ActiveInHierarchy() || BoardOf(o, boards) != want) continue;
    auto* button = o->GetComponent<Event_Button>();
    auto* slider = o->GetComponent<Slider>();
    if (!(button && button->enabled()) && !(slider && slider->enabled())) continue;
    engine::Camera* cam = engine::Camera::ForLayer(o->layer);
    if (!cam) continue;
    for (engine::Collider2D* c : o->GetComponents<engine::Collider2D>()) {
      if (!c->enabled()) continue;
      const engine::Bounds2D b = c->Bounds();
      Box box = ToScreen(*cam, {{b.min.x, b.min.y, 0}, {b.max.x, b.max.y, 0}});
      // Where its picture is clipped away it shows nothing to tap.
      if (auto* sr = o->GetComponent<engine::SpriteRenderer>(); sr && !Clip(*cam, *sr, box)) continue;
      // A tap area over the whole 16:9 layout (the title's "tap to play") holds everything on it.
      const Box view = ScreenBox();
      const float layoutWidth = std::min(view.Width(), view.Height() * 16.f / 9.f);
      if (box.Meet(view).Width() >= layoutWidth * 0.9f && box.Meet(view).Height() >= view.Height() * 0.9f) continue;
      if (box.Overlaps(view, 0)) out.push_back({o, box});
    }
  }
  return out;
}

// The panels drawn inside a board's picture: its outlined rectangles, as fractions of the picture
// (u right, v up), leaving out the outer frame and thin strokes of decoration.
struct ArtPanel {
  float u0, v0, u1, v1;
};

const std::vector<ArtPanel>& ArtPanels(const std::string& sprite) {
  static std::map<std::string, std::vector<ArtPanel>> known;
  auto it = known.find(sprite);
  if (it != known.end()) return it->second;
  std::vector<ArtPanel>& panels = known[sprite];
  std::ifstream in(std::string(GAME_SOURCE_ASSETS) + "/sprites/" + sprite + ".svg");
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto number = [](const std::string& tag, const std::string& name) {
    const size_t at = tag.find(" " + name + "=\"");
    return at == std::string::npos ? -1.f : static_cast<float>(std::atof(tag.c_str() + at + name.size() + 3));
  };
  const size_t head = svg.find("<svg");
  if (head == std::string::npos) return panels;
  const std::string top = svg.substr(head, svg.find('>', head) - head);
  const float w = number(top, "width"), h = number(top, "height");
  if (w <= 0 || h <= 0) return panels;
  for (size_t at = svg.find("<rect"); at != std::string::npos; at = svg.find("<rect", at + 5)) {
    const std::string tag = svg.substr(at, svg.find('>', at) - at);
    if (tag.find("stroke=") == std::string::npos) continue;
    const float x = number(tag, "x"), y = number(tag, "y"), rw = number(tag, "width"), rh = number(tag, "height");
    if (rw < w * 0.1f || rh < h * 0.1f || rw * rh > w * h * 0.8f) continue;
    panels.push_back({x / w, 1 - (y + rh) / h, (x + rw) / w, 1 - y / h});
  }
  return panels;
}

// The panels drawn in the pictures of the layer, on screen.
std::vector<Box> ArtPanelBoxes(const std::vector<const Drawn*>& layer) {
  std::vector<Box> out;
  for (const Drawn* d : layer) {
    const auto* sr = dynamic_cast<const engine::SpriteRenderer*>(d->r);
    if (!sr || d->o->transform.RotationZ() != 0) continue;
    for (const ArtPanel& p : ArtPanels(sr->sprite))
      out.push_back({d->box.minX + p.u0 * d->box.Width(), d->box.minY + p.v0 * d->box.Height(),
                     d->box.minX + p.u1 * d->box.Width(), d->box.minY + p.v1 * d->box.Height()});
  }
  return out;
}

}  // namespace

// ---- Stacking ----

std::vector<std::string> CheckStacking(const Place& place, const TopBoard& top) {
  std::vector<std::string> out;
  if (!top.root) return out;
  const std::vector<Drawn> drawn = DrawnNow();
  const Frame f = FrameOf(drawn, top);
  if (!f.back) {
    out.push_back(Line(place, *top.root, "the board on top shows no backing picture"));
    return out;
  }
  const Drawn* back = f.back;
  const Box frame = f.box;
  for (const Drawn& d : drawn) {
    if (top.Holds(d.o) || !d.box.Overlaps(frame, kSlack) || !d.Above(*back)) continue;
    out.push_back(Line(place, *d.o, "draws over the board on top (" + PathOf(*top.root) + ")"));
  }
  // Taps inside the frame, dispatched as the game does: the first camera that finds a shape decides.
  // Tried where a shape of the screen beneath meets the frame: the middle and the corners of the
  // common part.
  std::set<const GameObject*> reported;
  std::vector<CheckClickPobup*> dispatchers;
  for (auto* d : engine::World::Get().FindObjectsOfType<CheckClickPobup>(false))
    if (d->enabled()) dispatchers.push_back(d);
  const auto pick = [&](float x, float y) -> const GameObject* {
    for (CheckClickPobup* dispatcher : dispatchers)
      for (const auto& ref : dispatcher->arrCameraCheck) {
        const engine::Camera* cam = ref.Get();
        if (!cam) continue;
        const engine::Vector3 w = cam->ScreenToWorldPoint({x, y, 0});
        if (engine::Collider2D* c = engine::Physics2D::PickAtPoint({w.x, w.y})) return c->gameObject;
      }
    return nullptr;
  };
  for (const auto& holder : engine::World::Get().Objects()) {
    GameObject* o = holder.get();
    if (o->IsDestroyPending() || !o->ActiveInHierarchy() || top.Holds(o) || reported.count(o)) continue;
    engine::Camera* cam = engine::Camera::ForLayer(o->layer);
    if (!cam) continue;
    for (engine::Collider2D* c : o->GetComponents<engine::Collider2D>()) {
      if (!c->enabled() || reported.count(o)) continue;
      const engine::Bounds2D b = c->Bounds();
      const Box m = ToScreen(*cam, {{b.min.x, b.min.y, 0}, {b.max.x, b.max.y, 0}}).Meet(frame);
      if (m.Width() < 1 || m.Height() < 1) continue;
      const float cx = (m.minX + m.maxX) / 2, cy = (m.minY + m.maxY) / 2;
      const float ix = std::min(2.f, m.Width() / 4), iy = std::min(2.f, m.Height() / 4);
      for (const auto& [x, y] : {std::pair{cx, cy}, {m.minX + ix, m.minY + iy}, {m.maxX - ix, m.minY + iy},
                                 {m.minX + ix, m.maxY - iy}, {m.maxX - ix, m.maxY - iy}}) {
        const GameObject* hit = pick(x, y);
        if (hit == o) {
          reported.insert(o);
          out.push_back(Line(place, *o,
                             "takes the tap at (" + Px(x) + ", " + Px(y) + ") inside the board on top (" +
                                 PathOf(*top.root) + ")"));
          break;
        }
      }
    }
  }
  return out;
}

// ---- Overlap ----

std::vector<std::string> CheckOverlap(const Place& place, const TopBoard& top, const std::vector<TopBoard>& others) {
  std::vector<std::string> out;
  const std::vector<Drawn> drawn = DrawnNow();
  const std::vector<TopBoard> boards = OpenBoards(top, others);
  const int want = top.root ? 0 : -1;
  const std::vector<Tappable> taps = TappablesOf(boards, want);
  for (size_t i = 0; i < taps.size(); ++i)
    for (size_t j = i + 1; j < taps.size(); ++j)
      if (taps[i].o != taps[j].o && !Related(taps[i].o, taps[j].o) && taps[i].box.Overlaps(taps[j].box, kSlack))
        out.push_back(Line(place, *taps[j].o, "overlaps the tappable " + PathOf(*taps[i].o)));

  const std::vector<const Drawn*> layer = TopLayer(drawn, top, others);
  std::vector<const Drawn*> texts;
  for (const Drawn* d : layer)
    if (d->text) texts.push_back(d);
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size(); ++j)
      if (!Related(texts[i]->o, texts[j]->o) && texts[i]->box.Overlaps(texts[j]->box, kSlack))
        out.push_back(Line(place, *texts[j]->o, "lies on the text " + PathOf(*texts[i]->o)));
    for (const Tappable& t : taps)
      if (!Under(texts[i]->o, t.o) && !Under(t.o, texts[i]->o) && texts[i]->box.Overlaps(t.box, kSlack))
        out.push_back(Line(place, *texts[i]->o, "lies on the button " + PathOf(*t.o)));
  }

  if (!top.root) return out;
  const Frame f = FrameOf(drawn, top);
  if (!f.back) return out;
  const Box frame = f.box;
  // The texts of the screen beneath stay clear of the board's texts, unless a picture of the board
  // hides them there: under the veil they still show, and a board's text that touches one reads as
  // one line with it, so each keeps a third of its height clear above and below.
  for (const Drawn& d : drawn) {
    if (!d.text || BoardOf(d.o, boards) != -1) continue;
    for (const Drawn* t : texts) {
      const float clear = t->box.Height() / 3;
      const Box wide{t->box.minX, t->box.minY - clear, t->box.maxX, t->box.maxY + clear};
      if (!wide.Overlaps(d.box, kSlack)) continue;
      const Box m = wide.Meet(d.box);
      const bool hidden = std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& s) {
        return !s.text && top.Holds(s.o) && s.box.Holds(m, 0) && s.Above(d);
      });
      if (!hidden) out.push_back(Line(place, *t->o, "lies on the text " + PathOf(*d.o) + " of the screen beneath"));
    }
  }
  // A button stands on the panel under its middle, the smallest picture of the board there (a
  // tab on its list, a button on its card): it does not run past that panel's edge.
  for (const Tappable& t : taps) {
    const float cx = (t.box.minX + t.box.maxX) / 2, cy = (t.box.minY + t.box.maxY) / 2;
    const Drawn* panel = nullptr;
    const auto area = [](const Box& b) { return b.Width() * b.Height(); };
    for (const Drawn* d : layer) {
      if (d->text || Under(d->o, t.o) || d->o == top.frame || area(d->box) < 2 * area(t.box)) continue;
      if (cx < d->box.minX || cx > d->box.maxX || cy < d->box.minY || cy > d->box.maxY) continue;
      if (!panel || area(d->box) < area(panel->box)) panel = d;
    }
    if (panel && !panel->box.Holds(t.box, kSlack))
      out.push_back(Line(place, *t.o, "runs past the panel it stands on, " + PathOf(*panel->o)));
    // The panels drawn in the board's own pictures count too, where no picture of its own is nearer.
    if (panel) continue;
    for (const Box& p : ArtPanelBoxes(layer))
      if (cx >= p.minX && cx <= p.maxX && cy >= p.minY && cy <= p.maxY && area(p) >= 2 * area(t.box) &&
          !p.Holds(t.box, kSlack)) {
        out.push_back(Line(place, *t.o, "runs past the panel drawn under it in the board's picture"));
        break;
      }
  }
  for (const Drawn* d : layer)
    if (d->o != top.frame && !frame.Holds(d->box, kSlack))
      out.push_back(Line(place, *d->o, "lies outside its board's frame (" + PathOf(top.frame ? *top.frame : *top.root) + ")"));
  return out;
}

// ---- Fit ----

namespace {

// The picture a text is written on: the nearest parent with a sprite, when the text stands within
// its height (a caption under a marker is not written on it).
const GameObject* PanelOf(const GameObject& o) {
  for (const GameObject* p = o.transform.Parent(); p; p = p->transform.Parent()) {
    auto* sr = p->GetComponent<engine::SpriteRenderer>();
    if (!sr || sr->sprite.empty() || sr->sprite == "UI/Dim") continue;
    const float half = sr->size.y * std::fabs(p->transform.LossyScale().y) * 0.5f;
    return std::fabs(o.transform.Position().y - p->transform.Position().y) <= half ? p : nullptr;
  }
  return nullptr;
}

// The size a widget's text was laid out at: its cap, for a widget that fits its texts.
int DesignedSize(const TextInObj& w) {
  if (w.typeFixSizeTex == TextInObj::TypeFixSize::none || w.sizeTex < 0) return 0;
  const int lang = Tex::GetIndexLanguageStatic();
  if (lang >= 0 && static_cast<size_t>(lang) < w.lisMaxSizeFont.size() && w.lisMaxSizeFont[static_cast<size_t>(lang)] > 1)
    return w.lisMaxSizeFont[static_cast<size_t>(lang)];
  // The default cap stands for "no cap": nothing says what size the text was meant to have.
  return w.maxSizeFont >= 100 ? 0 : w.maxSizeFont;
}

}  // namespace

std::vector<std::string> CheckFit(const Place& place, const TopBoard& top, const std::vector<TopBoard>& others) {
  std::vector<std::string> out;
  const std::vector<Drawn> drawn = DrawnNow();
  std::unordered_map<const GameObject*, const Drawn*> sprites;
  for (const Drawn& d : drawn)
    if (!d.text) sprites.emplace(d.o, &d);
  for (const Drawn* d : TopLayer(drawn, top, others)) {
    if (!d->text) continue;
    const auto& t = *static_cast<const engine::TextRenderer*>(d->r);
    if (const auto* w = d->o->GetComponent<TextInObj>()) {
      const int designed = DesignedSize(*w);
      if (designed > 0 && t.fontSize * 10 < designed * 6)
        out.push_back(Line(place, *d->o,
                           "\"" + t.text + "\" shrinks to size " + std::to_string(t.fontSize) + " of its designed " +
                               std::to_string(designed) + " (below 60%)"));
    }
    if (const GameObject* panel = PanelOf(*d->o)) {
      auto it = sprites.find(panel);
      if (it != sprites.end() && (d->box.minX < it->second->box.minX - kSlack || d->box.maxX > it->second->box.maxX + kSlack))
        out.push_back(Line(place, *d->o,
                           "\"" + t.text + "\" (" + Px(d->box.Width()) + " px) runs past its panel " + PathOf(*panel) +
                               " (" + Px(it->second->box.Width()) + " px)"));
    }
  }
  return out;
}

// ---- Bars ----

namespace {

bool IsFill(const std::string& sprite) {
  static const std::set<std::string> fills{"UI/BarFill", "UI/BarExp",    "UI/HeroHeartFill", "Hero/BarFill",
                                           "UI/BarHp",   "Mode/BarShip", "Mode/BarCastle"};
  return fills.count(sprite) > 0;
}

bool IsTrack(const std::string& sprite) {
  static const std::set<std::string> tracks{"UI/BarBack", "UI/BarExpBack", "Hero/BarBack", "Mode/BarBack",
                                            "UI/BarHpBack"};
  return tracks.count(sprite) > 0;
}

// Whether the picture's bar has rounded ends (an SVG rectangle with a corner radius).
bool RoundEnds(const std::string& sprite) {
  static std::map<std::string, bool> known;
  auto it = known.find(sprite);
  if (it != known.end()) return it->second;
  std::ifstream in(std::string(GAME_SOURCE_ASSETS) + "/sprites/" + sprite + ".svg");
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t rx = svg.find("rx=\"");
  const bool round = rx != std::string::npos && std::atof(svg.c_str() + rx + 4) > 0;
  return known[sprite] = round;
}

int Depth(const GameObject* o) {
  int d = 0;
  for (; o; o = o->transform.Parent()) ++d;
  return d;
}

// The nearest common holder of two objects, by depth from the root.
int SharedDepth(const GameObject* a, const GameObject* b) {
  for (const GameObject* p = a; p; p = p->transform.Parent())
    if (Under(b, p)) return Depth(p);
  return 0;
}

}  // namespace

std::vector<std::string> CheckBars(const Place& place, const TopBoard& top, const std::vector<TopBoard>& others) {
  std::vector<std::string> out;
  const std::vector<Drawn> drawn = DrawnNow();
  const std::vector<const Drawn*> layer = TopLayer(drawn, top, others);
  for (const Drawn* f : layer) {
    const auto* fs = dynamic_cast<const engine::SpriteRenderer*>(f->r);
    if (!fs || !IsFill(fs->sprite)) continue;
    // Its track: the bar behind it, nearest in the hierarchy.
    const Drawn* track = nullptr;
    int best = -1;
    const float midY = (f->box.minY + f->box.maxY) / 2;
    for (const Drawn* t : layer) {
      const auto* ts = dynamic_cast<const engine::SpriteRenderer*>(t->r);
      if (!ts || !IsTrack(ts->sprite) || midY < t->box.minY || midY > t->box.maxY) continue;
      if (t->box.maxX < f->box.minX || t->box.minX > f->box.maxX) continue;
      const int shared = SharedDepth(f->o, t->o);
      if (shared > best) {
        best = shared;
        track = t;
      }
    }
    if (!track) continue;
    const Box& fb = f->box;
    const Box& tb = track->box;
    const std::string on = " (track " + PathOf(*track->o) + ")";
    // The track's rounded ends: a fill may start past the left one.
    const float end = std::min(tb.Height(), tb.Width()) / 2;
    if (fb.minX > tb.minX + std::max({3.f, end + 2, tb.Width() * 0.06f}))
      out.push_back(Line(place, *f->o,
                         "fills from " + Px(fb.minX - tb.minX) + " px right of its track's left edge, not from it" + on));
    if (!tb.Holds(fb, kSlack)) out.push_back(Line(place, *f->o, "lies outside its track" + on));
    // A rounded fill squeezed along its length, rather than cut, loses its rounded ends: where it
    // reaches into the track's rounded ends, its corners stand out of them.
    const engine::Vector3 scale = f->o->transform.LossyScale();
    const engine::Vector3 trackScale = track->o->transform.LossyScale();
    const float squeeze = (std::fabs(scale.x) / std::fabs(scale.y)) / (std::fabs(trackScale.x) / std::fabs(trackScale.y));
    const bool inEnds = fb.minX < tb.minX + end - 1 || fb.maxX > tb.maxX - end + 1;
    if (RoundEnds(fs->sprite) && squeeze < 0.98f && inEnds && fb.Height() > tb.Height() * 0.6f)
      out.push_back(Line(place, *f->o, "is squeezed, not cut: its corners stand out of the track's rounded ends" + on));
  }
  return out;
}

// ---- In view ----

namespace {

// How far a box runs past the view's edges, as a finding's words ("" when it lies inside).
std::string PastTheView(const Box& b) {
  const Box view = ScreenBox();
  std::string past;
  const auto add = [&past](float by, const char* edge) {
    if (by <= kSlack) return;
    past += (past.empty() ? "" : ", ") + Px(by) + " px past the " + edge + " edge";
  };
  add(view.minX - b.minX, "left");
  add(b.maxX - view.maxX, "right");
  add(view.minY - b.minY, "bottom");
  add(b.maxY - view.maxY, "top");
  return past;
}

// Whether the object waits off the view on purpose: it belongs to a board that is not open (one
// whose veil does not show), or to a panel that slides in and stands away from its resting place.
bool WaitsOffTheView(const GameObject* o, const std::vector<TopBoard>& open) {
  for (const GameObject* p = o; p; p = p->transform.Parent()) {
    if (auto* slide = p->GetComponent<MoveObjToPos>()) {
      const engine::Vector3 at = p->transform.Position();
      if (std::fabs(at.x - slide->posTarget.x) > 0.05f || std::fabs(at.y - slide->posTarget.y) > 0.05f) return true;
    }
    if (std::any_of(open.begin(), open.end(), [p](const TopBoard& b) { return b.root == p; })) return false;
    for (const GameObject* c : p->transform.Children()) {
      auto* sr = c->GetComponent<engine::SpriteRenderer>();
      if (sr && sr->sprite == "UI/Dim") return true;
    }
  }
  return false;
}

}  // namespace

std::vector<std::string> CheckInView(const Place& place, const TopBoard& top, const std::vector<TopBoard>& others) {
  std::vector<std::string> out;
  const std::vector<TopBoard> boards = OpenBoards(top, others);
  for (const Drawn& d : DrawnNow()) {
    if (!d.text || WaitsOffTheView(d.o, boards)) continue;
    const auto& t = *static_cast<const engine::TextRenderer*>(d.r);
    if (const std::string past = PastTheView(d.box); !past.empty())
      out.push_back(Line(place, *d.o, "\"" + t.text + "\" lies outside the view: " + past));
  }
  for (const auto& holder : engine::World::Get().Objects()) {
    GameObject* o = holder.get();
    if (o->IsDestroyPending() || !o->ActiveInHierarchy()) continue;
    auto* button = o->GetComponent<Event_Button>();
    auto* slider = o->GetComponent<Slider>();
    if (!(button && button->enabled()) && !(slider && slider->enabled())) continue;
    if (WaitsOffTheView(o, boards)) continue;
    engine::Camera* cam = engine::Camera::ForLayer(o->layer);
    auto* sr = o->GetComponent<engine::SpriteRenderer>();
    // A button is seen by its picture; a bare tap box shows nothing to miss.
    if (!cam || !sr || !sr->enabled() || !Shows(*sr)) continue;
    Box box = ToScreen(*cam, Corners(*o, sr->size, {0.5f, 0.5f}));
    // Scrolled away behind the edge of its window: hidden on purpose.
    if (!Clip(*cam, *sr, box)) continue;
    if (const std::string past = PastTheView(box); !past.empty())
      out.push_back(Line(place, *o, "lies outside the view: " + past));
  }
  return out;
}

// ---- Labels ----

namespace {

// Whether the object is a button's picture that takes taps now: a tap box switched on, on a picture
// of a button's size (a board's backing, which also takes taps, is larger). A button that is
// switched off may stand empty (a reward not yet earned).
bool IsTappableButtonPicture(const Drawn& d) {
  if (d.text || d.box.Height() > ScreenBox().Height() * 0.2f) return false;
  for (engine::Collider2D* c : d.o->GetComponents<engine::Collider2D>())
    if (c->enabled()) return true;
  return false;
}

// Why a label shows nothing ("" when it shows its text).
std::string LabelFault(const GameObject& label, const engine::TextRenderer& t, const Drawn& button,
                       const std::vector<Drawn>& drawn) {
  if (!label.ActiveInHierarchy()) return "its label " + label.name + " is hidden";
  if (!t.enabled()) return "its label " + label.name + " is switched off";
  if (t.text.find_first_not_of(" \t\n") == std::string::npos) return "its label " + label.name + " is empty";
  if (t.color.a <= 0.01f) return "its label " + label.name + " is fully transparent";
  for (const Drawn& d : drawn)
    if (d.r == &t) return d.Above(button) ? "" : "its label " + label.name + " is drawn under the button's picture";
  return "its label " + label.name + " is not drawn";
}

}  // namespace

std::vector<std::string> CheckLabels(const Place& place, const TopBoard& top, const std::vector<TopBoard>& others) {
  std::vector<std::string> out;
  const std::vector<Drawn> drawn = DrawnNow();
  for (const Drawn* b : TopLayer(drawn, top, others)) {
    engine::Camera* cam = engine::Camera::ForLayer(b->o->layer);
    if (!cam || !IsTappableButtonPicture(*b)) continue;
    // The label is the text written across the button's middle (an input field's text or its
    // placeholder, whichever shows); captions and counts stand off the middle.
    const float cx = (b->box.minX + b->box.maxX) / 2, cy = (b->box.minY + b->box.maxY) / 2;
    std::string fault;
    bool shows = false;
    for (GameObject* c : b->o->transform.Children()) {
      auto* t = c->GetComponent<engine::TextRenderer>();
      if (!t) continue;
      const engine::Vector3 at = cam->WorldToScreenPoint(c->transform.Position());
      if (std::fabs(at.x - cx) > b->box.Width() / 4 || std::fabs(at.y - cy) > b->box.Height() / 4) continue;
      const std::string why = LabelFault(*c, *t, *b, drawn);
      shows = shows || why.empty();
      if (fault.empty()) fault = why;
    }
    if (!shows && !fault.empty()) out.push_back(Line(place, *b->o, "shows a button with no label: " + fault));
  }
  return out;
}

std::vector<std::string> AuditScreen(const Place& place, const TopBoard& top, const std::vector<TopBoard>& others) {
  std::vector<std::string> out = CheckStacking(place, top);
  std::vector<std::string> inView = CheckInView(place, top, others);
  out.insert(out.end(), inView.begin(), inView.end());
  for (auto* check : {&CheckOverlap, &CheckFit, &CheckBars, &CheckLabels}) {
    std::vector<std::string> more = check(place, top, others);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

}  // namespace audit
