// Rich texts: every run is rasterised in its own size, weight and colour, and the runs of a text
// are laid out into one picture (lines aligned by the text's anchor, runs of a line on one
// baseline), cached by text like the drawer's plain texts. Inline pictures are drawn over it each
// frame, so a picture loaded later or changed in the sprite list shows at once.
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render_bands.h"
#include "engine/render_fx.h"
#include "engine/render_sdl.h"
#include "engine/render_sprites.h"
#include "engine/rich_text.h"
#include "engine/world.h"

namespace engine::fx {

namespace {

// As the drawer's plain texts: drop what has not been drawn for this many frames, and never keep
// more than this many pictures (a counter that changes every frame must not fill memory).
constexpr long kKeepFrames = 120;
constexpr size_t kMaxPictures = 512;
constexpr int kMaxFontPixels = 512;
constexpr float kIconAscent = 0.8f;  // share of an icon above the baseline

struct Icon {
  int sprite = -1;
  SDL_FRect rect{};  // in picture pixels
};

// The cache owns the texture; Sweep and ReleaseRichTextCache destroy it. The text's own colour is
// not baked in, so texts that differ only in that colour share one entry.
struct RichPicture {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  std::vector<Icon> icons;
  long lastUsed = 0;
};

struct RichCache {
  std::unordered_map<std::string, RichPicture> pictures;
  long lastSweep = 0;
};

RichCache& R() {
  static RichCache c;
  return c;
}

// The drawer's rasterising steps (a few sizes, scaled to fit), so rich and plain texts match.
int FontStep(float lineHeight) {
  const int px = static_cast<int>(std::lround(lineHeight));
  // Above 24 the size goes to a nearby multiple of 4: 37 gives 39 / 4 * 4 = 36, and drawing
  // stretches the picture by 37 / 36.
  const int step = px <= 24 ? px : (px + 2) / 4 * 4;
  return std::min(kMaxFontPixels, step);
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); }

struct Piece {
  SDL_Surface* surface = nullptr;  // letters, or none for an icon
  int sprite = -1;
  int w = 0, ascent = 0, descent = 0;
};

struct Line {
  std::vector<Piece> pieces;
  int w = 0, ascent = 0, descent = 0;
  void Fit(int a, int d) {
    ascent = std::max(ascent, a);
    descent = std::max(descent, d);
  }
};

void AddLetters(Line& line, TTF_Font* font, const std::string& text, const RichRun& run) {
  // Done before the empty check, so that a blank line keeps the height of its font. SDL_ttf gives
  // the descent as a negative number, hence the sign.
  line.Fit(TTF_FontAscent(font), -TTF_FontDescent(font));
  if (text.empty()) return;
  // Letters without a colour of their own are rasterised white, because the text's colour is
  // multiplied in when the picture is drawn.
  const SDL_Color fg = run.hasColor
                           ? SDL_Color{Byte(run.color.r), Byte(run.color.g), Byte(run.color.b), Byte(run.color.a)}
                           : SDL_Color{255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), fg);
  if (!s) return;
  line.pieces.push_back({s, -1, s->w, TTF_FontAscent(font), -TTF_FontDescent(font)});
  line.w += s->w;
}

std::vector<Line> LayOut(const TextRenderer& tr, const std::vector<RichRun>& runs, int pixels) {
  std::vector<Line> lines(1);
  for (const RichRun& run : runs) {
    int px = pixels;
    // A run's size counts relative to the text's fontSize: with 36 pixels for size 18, a run of
    // size 27 gets 54.
    if (run.size > 0 && tr.fontSize > 0)
      px = std::clamp(static_cast<int>(std::lround(static_cast<float>(pixels) * static_cast<float>(run.size) /
                                                   static_cast<float>(tr.fontSize))),
                      1, kMaxFontPixels);
    if (run.sprite >= 0) {
      const int up = static_cast<int>(std::lround(static_cast<float>(px) * kIconAscent));
      // The descent is what the rounded ascent leaves over, so the two add up to px: 20 pixels
      // give 16 above the baseline and 4 below.
      lines.back().pieces.push_back({nullptr, run.sprite, px, up, px - up});
      lines.back().w += px;
      lines.back().Fit(up, px - up);
      continue;
    }
    TTF_Font* font = Renderer2D::Font(tr.bold || run.bold, px);
    if (!font) continue;
    size_t start = 0;
    for (;;) {
      const size_t end = run.text.find('\n', start);
      AddLetters(lines.back(), font, run.text.substr(start, end == std::string::npos ? end : end - start), run);
      if (end == std::string::npos) break;
      lines.emplace_back();
      start = end + 1;
    }
  }
  return lines;
}

// Measures all lines first, since alignment needs the widest one, then places the pieces. It uses
// up the surfaces in lines: they are freed even when there is no canvas to copy them to. Icons are
// only noted with their place, for DrawIcon. The caller owns the returned texture.
RichPicture Compose(SDL_Renderer* r, std::vector<Line>& lines, int col) {
  RichPicture pic;
  for (const Line& l : lines) {
    pic.w = std::max(pic.w, l.w);
    pic.h += l.ascent + l.descent;
  }
  SDL_Surface* canvas =
      pic.w > 0 && pic.h > 0 ? SDL_CreateRGBSurfaceWithFormat(0, pic.w, pic.h, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
  if (canvas) SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
  int top = 0;
  for (Line& l : lines) {
    // Left, centred or right: in a picture 100 wide, a line of 40 starts at 0, 30 or 60.
    int x = col == 0 ? 0 : (col == 1 ? (pic.w - l.w) / 2 : pic.w - l.w);
    const int baseline = top + l.ascent;
    for (Piece& p : l.pieces) {
      const int y = baseline - p.ascent;
      if (p.surface) {
        // Runs do not overlap: copy each as it is, so glyph edges keep their own alpha.
        SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
        SDL_Rect at{x, y, p.surface->w, p.surface->h};
        if (canvas) SDL_BlitSurface(p.surface, nullptr, canvas, &at);
        SDL_FreeSurface(p.surface);
        p.surface = nullptr;
      } else {
        pic.icons.push_back({p.sprite, SDL_FRect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(p.w),
                                                 static_cast<float>(p.ascent + p.descent)}});
      }
      x += p.w;
    }
    top += l.ascent + l.descent;
  }
  if (canvas) {
    pic.texture = SDL_CreateTextureFromSurface(r, canvas);
    if (pic.texture) SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(canvas);
  }
  return pic;
}

// Does nothing until kKeepFrames have passed since the last sweep or the cache is full. A full
// cache is emptied completely, even of entries used in this frame, so Picture calls it before
// storing the new entry.
void Sweep() {
  RichCache& c = R();
  const long now = Time::frameCount;
  if (now - c.lastSweep < kKeepFrames && c.pictures.size() < kMaxPictures) return;
  c.lastSweep = now;
  const bool full = c.pictures.size() >= kMaxPictures;
  std::erase_if(c.pictures, [&](auto& entry) {
    if (!full && now - entry.second.lastUsed < kKeepFrames) return false;
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

const RichPicture* Picture(SDL_Renderer* r, const TextRenderer& tr, int pixels, int col) {
  // Besides the text, the key holds the size step, fontSize as the base for size tags, the weight,
  // the alignment column and the sprite names. Position, angle and colour stay out, as they are
  // applied when drawing.
  std::string key = tr.text;
  key +=
      '\x1f' + std::to_string(pixels) + '/' + std::to_string(tr.fontSize) + (tr.bold ? "b" : "r") + std::to_string(col);
  for (const std::string& s : tr.inlineSprites) key += '\x1f' + s;
  RichCache& c = R();
  if (auto it = c.pictures.find(key); it != c.pictures.end()) {
    it->second.lastUsed = Time::frameCount;
    return &it->second;
  }
  Sweep();
  std::vector<Line> lines = LayOut(tr, RichText::Parse(tr.text, static_cast<int>(tr.inlineSprites.size())), pixels);
  RichPicture pic = Compose(r, lines, col);
  pic.lastUsed = Time::frameCount;
  // unordered_map keeps its elements in place when it grows, so the pointer holds until a later
  // miss sweeps the entry away or the cache is released.
  return &(c.pictures[key] = std::move(pic));
}

// An inline picture: its corners turned with the text about the text's pivot.
void DrawIcon(SDL_Renderer* r, const TextRenderer& tr, const Icon& icon, const SDL_FRect& dst, float sx, float fit,
              const SDL_FPoint& pivot, float angle, SDL_Color col) {
  // The index fits the list: Parse was given its length, and the names are in the key, so another
  // list means another picture.
  const std::string& name = tr.inlineSprites[static_cast<size_t>(icon.sprite)];
  SDL_Texture* tex = draw::Sprites().Get(name, icon.rect.w * fit * sx, icon.rect.h * fit).texture;
  if (!tex) {
    // Without a texture SDL_RenderGeometry fills the quad with the vertex colour, here the
    // placeholder multiplied by the text's colour.
    const Color p = Renderer2D::PlaceholderColor(name);
    col = {static_cast<Uint8>(col.r * p.r), static_cast<Uint8>(col.g * p.g), static_cast<Uint8>(col.b * p.b), col.a};
  }
  const float x0 = icon.rect.x * fit * sx, y0 = icon.rect.y * fit;
  const float x1 = x0 + icon.rect.w * fit * sx, y1 = y0 + icon.rect.h * fit;
  const float c = std::cos(angle * Mathf::Deg2Rad), s = std::sin(angle * Mathf::Deg2Rad);
  const SDL_FPoint local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  static const SDL_FPoint kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const float dx = local[i].x - pivot.x, dy = local[i].y - pivot.y;
    // With y pointing down, a positive angle turns clockwise, as in SDL_RenderCopyExF, so icons
    // stay with their letters: at 90 degrees a point right of the pivot ends up below it.
    v[i] = {{dst.x + pivot.x + dx * c - dy * s, dst.y + pivot.y + dx * s + dy * c}, col, kUv[i]};
  }
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, tex, v, 4, kQuad, 6);
}

}  // namespace

// Returns false only for a text without markup, which is then not drawn here; true also covers
// texts too small or too transparent to show. With prepare set, the picture is built and cached
// but not drawn.
bool DrawRichText(SDL_Renderer* r, const PixelView& view, const TextRenderer& tr, bool prepare) {
  const int spriteCount = static_cast<int>(tr.inlineSprites.size());
  if (!RichText::HasMarkup(tr.text, spriteCount)) return false;
  UseRenderer(r);
  const Color shown = ApplyLook(LookOf(tr), tr.color);
  if (shown.a <= 0) return true;
  const Transform& t = tr.transform();
  const Vector3 scale = t.LossyScale();
  const float sy = std::fabs(scale.y), sx = std::fabs(scale.x);
  const float lineHeight = static_cast<float>(tr.fontSize) * tr.characterSize / 10.f * sy * view.ppu;
  if (lineHeight < 2 || sy <= 0) return true;
  const int pixels = FontStep(lineHeight);
  // The anchor counts row by row through a grid three wide: 5 gives column 2 and row 1, the middle
  // of the right edge.
  const int col = static_cast<int>(tr.anchor) % 3, row = static_cast<int>(tr.anchor) / 3;
  const RichPicture* pic = Picture(r, tr, pixels, col);
  if (!pic || pic->w <= 0 || pic->h <= 0 || prepare) return true;
  // fit undoes the rounding of FontStep; aspect brings in the horizontal scale, as the picture was
  // rasterised for the vertical one alone.
  const float fit = lineHeight / static_cast<float>(pixels), aspect = sx / sy;
  const float w = static_cast<float>(pic->w) * fit * aspect, h = static_cast<float>(pic->h) * fit;
  const SDL_FPoint at = view.ToPixels(t.Position());
  const SDL_FPoint pivot{w * static_cast<float>(col) / 2.f, h * static_cast<float>(row) / 2.f};
  const SDL_FRect dst{at.x - pivot.x, at.y - pivot.y, w, h};
  const SDL_Color c{Byte(shown.r), Byte(shown.g), Byte(shown.b), Byte(shown.a)};
  const float angle = -t.RotationZ();
  draw::FinishBands();  // SDL draws the runs and icons onto the output
  if (pic->texture) {
    SDL_SetTextureColorMod(pic->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(pic->texture, c.a);
    SDL_RenderCopyExF(r, pic->texture, nullptr, &dst, angle, &pivot, SDL_FLIP_NONE);
  }
  for (const Icon& icon : pic->icons) DrawIcon(r, tr, icon, dst, aspect, fit, pivot, angle, c);
  return true;
}

// With destroy false the textures are only forgotten, which fits a renderer that is already gone,
// since SDL frees a renderer's textures with it.
void ReleaseRichTextCache(bool destroy) {
  RichCache& c = R();
  if (destroy)
    for (auto& [key, pic] : c.pictures)
      if (pic.texture) SDL_DestroyTexture(pic.texture);
  c.pictures.clear();
}

}  // namespace engine::fx
