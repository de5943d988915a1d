#include "engine/render_blit.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/render_bands.h"
#include "engine/render_paths.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::draw {

namespace {

// Where a 32-bit format keeps its 8-bit channels: bit shifts, alpha -1 when it has none.
struct Layout {
  int r = -1, g = -1, b = -1, a = -1;
  bool ok = false;
};

Layout LayoutOf(Uint32 format) {
  int bpp = 0;
  Uint32 rm = 0, gm = 0, bm = 0, am = 0;
  Layout l;
  if (!SDL_PixelFormatEnumToMasks(format, &bpp, &rm, &gm, &bm, &am) || bpp != 32 || SDL_ISPIXELFORMAT_FOURCC(format))
    return l;
  auto shift = [](Uint32 mask) {
    for (int s = 0; s < 32; s += 8)
      if (mask == (0xFFu << s)) return s;
    return -2;
  };
  l.r = shift(rm);
  l.g = shift(gm);
  l.b = shift(bm);
  l.a = am ? shift(am) : -1;
  l.ok = l.r >= 0 && l.g >= 0 && l.b >= 0 && l.a != -2;
  return l;
}

// A row's pixels that are not fully transparent, as runs of opaque or translucent ones.
struct Run {
  std::uint16_t x = 0, n = 0;
  bool opaque = false;
  std::uint32_t at = 0;  // first pixel in Kept::pixels
};

struct Kept {
  int w = 0, h = 0;
  Uint32 format = 0;
  Layout layout;
  std::vector<Uint32> pixels;
  std::vector<Run> runs;
  std::vector<std::uint32_t> rows;  // runs of row y: rows[y] up to rows[y + 1]
};

struct BlitState {
  std::unordered_map<const SDL_Texture*, Kept> kept;
  std::int64_t bytes = 0;
  long copies = 0;
};

BlitState& B() {
  static BlitState s;
  return s;
}

std::int64_t BytesOf(const Kept& k) {
  return static_cast<std::int64_t>(k.pixels.size() * sizeof(Uint32) + k.runs.size() * sizeof(Run) +
                                   k.rows.size() * sizeof(std::uint32_t));
}

bool Encode(const Uint8* pixels, int pitch, int w, int h, Uint32 format, Kept& k) {
  const Layout layout = LayoutOf(format);
  if (!layout.ok || layout.a < 0 || w <= 0 || h <= 0 || w > 65535) return false;
  k.w = w;
  k.h = h;
  k.format = format;
  k.layout = layout;
  k.rows.reserve(static_cast<size_t>(h) + 1);
  const Uint32 amask = 0xFFu << layout.a;
  for (int y = 0; y < h; ++y) {
    k.rows.push_back(static_cast<std::uint32_t>(k.runs.size()));
    const auto* row = reinterpret_cast<const Uint32*>(pixels + static_cast<ptrdiff_t>(y) * pitch);
    for (int x = 0; x < w;) {
      const Uint32 a = row[x] & amask;
      if (a == 0) {
        ++x;
        continue;
      }
      Run run;
      run.x = static_cast<std::uint16_t>(x);
      run.opaque = a == amask;
      run.at = static_cast<std::uint32_t>(k.pixels.size());
      while (x < w && (row[x] & amask) != 0 && ((row[x] & amask) == amask) == run.opaque) k.pixels.push_back(row[x++]);
      run.n = static_cast<std::uint16_t>(x - run.x);
      k.runs.push_back(run);
    }
  }
  k.rows.push_back(static_cast<std::uint32_t>(k.runs.size()));
  k.pixels.shrink_to_fit();
  k.runs.shrink_to_fit();
  return true;
}

void Store(const SDL_Texture* texture, const Uint8* pixels, int pitch, int w, int h, Uint32 format) {
  ForgetPixels(texture);
  Kept k;
  if (!Encode(pixels, pitch, w, h, format, k)) return;
  B().bytes += BytesOf(k);
  B().kept[texture] = std::move(k);
}

// ---- the kernels: each blends `n` pixels exactly as the SDL blitter for that case does ----

inline Uint32 Ch(Uint32 p, int shift) { return (p >> shift) & 0xFF; }

// SDL's blitter for a picture with per-pixel alpha onto a picture of the same colour layout
// (BlitRGBtoRGBPixelAlphaMMX): an opaque pixel is copied whole, a transparent one skipped, and
// every byte of the others becomes (s * a >> 8) + (d * (255 - a) >> 8), the alpha byte with 255
// for a on the picture's side.
#if defined(__SSE2__)
// Four translucent pixels at a time, the same arithmetic in 16-bit lanes as SDL's MMX code.
template <int kAlphaByte>
int BlendSameLayout4(const Uint32* s, Uint32* d, int n) {
  const __m128i zero = _mm_setzero_si128(), k255 = _mm_set1_epi16(255);
  const __m128i alphaWords = _mm_set_epi16(kAlphaByte == 3 ? -1 : 0, kAlphaByte == 2 ? -1 : 0, kAlphaByte == 1 ? -1 : 0,
                                           kAlphaByte == 0 ? -1 : 0, kAlphaByte == 3 ? -1 : 0,
                                           kAlphaByte == 2 ? -1 : 0, kAlphaByte == 1 ? -1 : 0, kAlphaByte == 0 ? -1 : 0);
  constexpr int kSpread = kAlphaByte * 0x55;  // the alpha word into each of a pixel's four words
  const auto half = [&](__m128i sp, __m128i dp) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sp, kSpread), kSpread);
    const __m128i onPicture = _mm_or_si128(_mm_andnot_si128(alphaWords, a), _mm_and_si128(alphaWords, k255));
    const __m128i onOutput = _mm_sub_epi16(k255, a);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sp, onPicture), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(dp, onOutput), 8));
  };
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const __m128i lo = half(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
  }
  for (; i < n; ++i) {
    const __m128i sp = _mm_cvtsi32_si128(static_cast<int>(s[i]));
    const __m128i dp = _mm_cvtsi32_si128(static_cast<int>(d[i]));
    const __m128i one = half(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero));
    d[i] = static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(one, zero)));
  }
  return i;
}

// x / 255 rounded down, exact for every 16-bit x.
inline __m128i Div255(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7); }

// The tinted blend below, two pixels in 16-bit lanes (alpha in each pixel's fourth word, the
// colours already in the output's order). Multiplying by 255 and dividing by 255 gives the value
// back exactly, so the steps SDL takes only for some tints or alphas can be taken always.
inline __m128i TintedHalf(__m128i s, __m128i d, __m128i tint, __m128i alphaWords, __m128i keepFourth) {
  const __m128i k255 = _mm_set1_epi16(255);
  s = Div255(_mm_mullo_epi16(s, tint));
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  const __m128i c = _mm_or_si128(_mm_andnot_si128(alphaWords, Div255(_mm_mullo_epi16(s, a))), _mm_and_si128(alphaWords, s));
  const __m128i out = _mm_add_epi16(c, Div255(_mm_mullo_epi16(_mm_sub_epi16(k255, a), d)));
  return _mm_and_si128(out, keepFourth);
}
#endif

void BlendSameLayout(const Uint32* s, Uint32* d, int n, bool opaque, int ashift) {
  if (opaque) {
    std::memcpy(d, s, static_cast<size_t>(n) * sizeof(Uint32));
    return;
  }
  int i = 0;
#if defined(__SSE2__)
  // A translucent run has no opaque or transparent pixel, which SDL copies or skips.
  switch (ashift) {
    case 0:
      i = BlendSameLayout4<0>(s, d, n);
      break;
    case 8:
      i = BlendSameLayout4<1>(s, d, n);
      break;
    case 16:
      i = BlendSameLayout4<2>(s, d, n);
      break;
    default:
      i = BlendSameLayout4<3>(s, d, n);
      break;
  }
#endif
  for (; i < n; ++i) {
    const Uint32 sp = s[i], dp = d[i];
    const Uint32 a = Ch(sp, ashift), inv = 255 - a;
    Uint32 out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const Uint32 m = shift == ashift ? 255 : a;
      const Uint32 v = ((Ch(sp, shift) * m) >> 8) + ((Ch(dp, shift) * inv) >> 8);
      out |= std::min<Uint32>(v, 255) << shift;
    }
    d[i] = out;
  }
}

// SDL's blitter for per-pixel alpha between different layouts (SDL 2.26's BlitNtoNPixelAlpha for
// 32-bit pixels): an opaque pixel is copied, its fourth byte (alpha, or the unused byte of a
// format without it) 255; otherwise a colour byte becomes d + ((s - d) * a >> 8) and the fourth
// byte a + (d * (255 - a) >> 8).
void BlendOtherLayout(const Uint32* s, Uint32* d, int n, const Layout& sl, const Layout& dl) {
  const int fourth = dl.a >= 0 ? dl.a : 48 - dl.r - dl.g - dl.b;
  for (int i = 0; i < n; ++i) {
    const Uint32 sp = s[i], dp = d[i];
    const int sA = static_cast<int>(Ch(sp, sl.a));
    if (sA == 0) continue;
    if (sA == 255) {
      d[i] = (Ch(sp, sl.r) << dl.r) | (Ch(sp, sl.g) << dl.g) | (Ch(sp, sl.b) << dl.b) | (0xFFu << fourth);
      continue;
    }
    const auto mix = [&](int sc, int dc) { return static_cast<Uint32>(static_cast<Uint8>(dc + (((sc - dc) * sA) >> 8))); };
    const Uint32 dA = Ch(dp, fourth);
    d[i] = (mix(static_cast<int>(Ch(sp, sl.r)), static_cast<int>(Ch(dp, dl.r))) << dl.r) |
           (mix(static_cast<int>(Ch(sp, sl.g)), static_cast<int>(Ch(dp, dl.g))) << dl.g) |
           (mix(static_cast<int>(Ch(sp, sl.b)), static_cast<int>(Ch(dp, dl.b))) << dl.b) |
           (static_cast<Uint32>(static_cast<Uint8>(static_cast<Uint32>(sA) + ((dA * (255 - static_cast<Uint32>(sA))) >> 8)))
            << fourth);
  }
}

// SDL's generated blitters for a tinted copy with blending (SDL_Blit_<src>_<dst>_Modulate_Blend).
void BlendTinted(const Uint32* s, Uint32* d, int n, const Layout& sl, const Layout& dl, SDL_Color tint) {
  const bool colour = tint.r != 255 || tint.g != 255 || tint.b != 255, alpha = tint.a != 255;
  int i = 0;
#if defined(__SSE2__)
  // Layouts with alpha (or the unused byte) on top and green second: red and blue may swap.
  const bool simple = sl.a == 24 && sl.g == 8 && dl.g == 8 && (dl.a == 24 || dl.a < 0) && sl.r + sl.b == 16 &&
                      dl.r + dl.b == 16;
  if (simple) {
    const bool swap = sl.r != dl.r;
    const __m128i zero = _mm_setzero_si128();
    auto word = [&](int shift) -> short {
      return static_cast<short>(shift == dl.r ? tint.r : shift == dl.g ? tint.g : shift == dl.b ? tint.b : tint.a);
    };
    const __m128i tintWords = _mm_set_epi16(word(24), word(16), word(8), word(0), word(24), word(16), word(8), word(0));
    const __m128i alphaWords = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i keepFourth = dl.a >= 0 ? _mm_set1_epi16(-1) : _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i rb = _mm_set1_epi32(0x00FF00FF), ag = _mm_set1_epi32(static_cast<int>(0xFF00FF00u));
    auto order = [&](__m128i p) {
      if (!swap) return p;
      const __m128i low = _mm_and_si128(p, rb);
      return _mm_or_si128(_mm_and_si128(p, ag), _mm_or_si128(_mm_srli_epi32(low, 16), _mm_slli_epi32(low, 16)));
    };
    for (; i + 4 <= n; i += 4) {
      const __m128i sp = order(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
      const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
      const __m128i lo =
          TintedHalf(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), tintWords, alphaWords, keepFourth);
      const __m128i hi =
          TintedHalf(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), tintWords, alphaWords, keepFourth);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
    for (; i < n; ++i) {
      const __m128i sp = order(_mm_cvtsi32_si128(static_cast<int>(s[i])));
      const __m128i dp = _mm_cvtsi32_si128(static_cast<int>(d[i]));
      const __m128i one =
          TintedHalf(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), tintWords, alphaWords, keepFourth);
      d[i] = static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(one, zero)));
    }
    return;
  }
#endif
  for (; i < n; ++i) {
    const Uint32 sp = s[i], dp = d[i];
    Uint32 sR = Ch(sp, sl.r), sG = Ch(sp, sl.g), sB = Ch(sp, sl.b), sA = Ch(sp, sl.a);
    Uint32 dR = Ch(dp, dl.r), dG = Ch(dp, dl.g), dB = Ch(dp, dl.b), dA = dl.a >= 0 ? Ch(dp, dl.a) : 0;
    if (colour) {
      sR = (sR * tint.r) / 255;
      sG = (sG * tint.g) / 255;
      sB = (sB * tint.b) / 255;
    }
    if (alpha) sA = (sA * tint.a) / 255;
    if (sA < 255) {
      sR = (sR * sA) / 255;
      sG = (sG * sA) / 255;
      sB = (sB * sA) / 255;
    }
    dR = sR + ((255 - sA) * dR) / 255;
    dG = sG + ((255 - sA) * dG) / 255;
    dB = sB + ((255 - sA) * dB) / 255;
    dA = sA + ((255 - sA) * dA) / 255;
    Uint32 out = (dR << dl.r) | (dG << dl.g) | (dB << dl.b);
    if (dl.a >= 0) out |= dA << dl.a;
    d[i] = out;
  }
}

enum class Kernel { Same, Other, Tinted };

Kernel KernelFor(const Layout& sl, const Layout& dl, SDL_Color tint) {
  if (tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255) return Kernel::Tinted;
  return sl.r == dl.r && sl.g == dl.g && sl.b == dl.b ? Kernel::Same : Kernel::Other;
}

void Blend(Kernel kernel, const Uint32* s, Uint32* d, int n, bool opaque, const Layout& sl, const Layout& dl,
           SDL_Color tint) {
  switch (kernel) {
    case Kernel::Same:
      return BlendSameLayout(s, d, n, opaque, sl.a);
    case Kernel::Other:
      return BlendOtherLayout(s, d, n, sl, dl);
    case Kernel::Tinted:
      return BlendTinted(s, d, n, sl, dl, tint);
  }
}

// Blends `s` of the kept picture onto `d` of the output (the same size), clipped to the output
// and to its rows [fromRow, toRow); the output is locked if it must be.
void BlitKept(const Kept& k, SDL_Surface* out, const Layout& dl, const SDL_Rect& s, const SDL_Rect& d, SDL_Color tint,
              int fromRow, int toRow) {
  const Kernel kernel = KernelFor(k.layout, dl, tint);
  // Clipped to the picture as SDL_BlitSurface clips.
  const int x0 = std::max(d.x, 0), y0 = std::max({d.y, 0, fromRow});
  const int x1 = std::min(d.x + d.w, out->w), y1 = std::min({d.y + d.h, out->h, toRow});
  if (x0 >= x1 || y0 >= y1) return;
  if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0) return;
  const int offX = s.x - d.x, offY = s.y - d.y;  // texture pixel = output pixel + offset
  const int from = x0 + offX, to = x1 + offX;    // texture columns drawn
  for (int y = y0; y < y1; ++y) {
    const size_t ty = static_cast<size_t>(y + offY);
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + static_cast<ptrdiff_t>(y) * out->pitch);
    for (std::uint32_t r = k.rows[ty]; r < k.rows[ty + 1]; ++r) {
      const Run& run = k.runs[r];
      const int a = std::max<int>(run.x, from), b = std::min<int>(run.x + run.n, to);
      if (a >= b) continue;
      Blend(kernel, k.pixels.data() + run.at + (a - run.x), row + (a - offX), b - a, run.opaque, k.layout, dl, tint);
    }
  }
  if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
}

void BlitKeptInBand(const BandDrawing& b, int y0, int y1) {
  const Layout dl{b.layout[0], b.layout[1], b.layout[2], b.layout[3], true};
  BlitKept(*static_cast<const Kept*>(b.what), b.out, dl, b.src, b.dst, b.colour, y0, y1);
}

}  // namespace

struct PendingPicture::Pixels {
  Kept kept;
  bool ok = false;  // something was made and kept
};

namespace {

void BlitPendingInBand(const BandDrawing& b, int y0, int y1) {
  // A band the copy does not reach need not wait for the picture.
  if (b.dst.y >= y1 || b.dst.y + b.dst.h <= y0) return;
  const auto& picture = *static_cast<const PendingPicture*>(b.what);
  picture.Wait();
  if (!picture.pixels().ok) return;
  const Layout dl{b.layout[0], b.layout[1], b.layout[2], b.layout[3], true};
  BlitKept(picture.pixels().kept, b.out, dl, b.src, b.dst, b.colour, y0, y1);
}

}  // namespace

PendingPicture::PendingPicture(void (*make)(void*), void* context)
    : make_(make), context_(context), pixels_(std::make_unique<Pixels>()) {}
PendingPicture::~PendingPicture() = default;

void PendingPicture::Make() const {
  if (!begun_.exchange(true, std::memory_order_acq_rel)) make_(context_);
}

void PendingPicture::Finish(const SDL_Surface* made) {
  if (made && made->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(made))
    pixels_->ok = Encode(static_cast<const Uint8*>(made->pixels), made->pitch, made->w, made->h, made->format->format,
                         pixels_->kept);
  ready_.store(true, std::memory_order_release);
  ready_.notify_all();
}

bool PendingPicture::Unpack(void* pixels, int pitch) const {
  const Pixels& p = *pixels_;
  if (!Ready() || !p.ok) return false;
  for (int y = 0; y < p.kept.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
    for (std::uint32_t r = p.kept.rows[static_cast<size_t>(y)]; r < p.kept.rows[static_cast<size_t>(y) + 1]; ++r) {
      const Run& run = p.kept.runs[r];
      std::memcpy(row + run.x, p.kept.pixels.data() + run.at, static_cast<size_t>(run.n) * sizeof(Uint32));
    }
  }
  return true;
}

void PendingPicture::Wait() const {
  if (Ready()) return;
  Make();
  // Begun elsewhere: most likely nearly made.
  for (int i = 0; i < 2000 && !Ready(); ++i) std::this_thread::yield();
  while (!Ready()) ready_.wait(false, std::memory_order_acquire);
}

void KeepPixels(const SDL_Texture* texture, SDL_Surface* surface) {
  if (!texture || !surface || surface->format->BytesPerPixel != 4) return ForgetPixels(texture);
  Uint32 format = 0;
  int w = 0, h = 0;
  if (SDL_QueryTexture(const_cast<SDL_Texture*>(texture), &format, nullptr, &w, &h) != 0 || w != surface->w ||
      h != surface->h || format != surface->format->format)
    return ForgetPixels(texture);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return ForgetPixels(texture);
  Store(texture, static_cast<const Uint8*>(surface->pixels), surface->pitch, w, h, format);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

void KeepTargetPixels(SDL_Renderer* renderer, const SDL_Texture* texture) {
  Uint32 format = 0;
  int w = 0, h = 0;
  if (!renderer || SDL_GetRenderTarget(renderer) != texture ||
      SDL_QueryTexture(const_cast<SDL_Texture*>(texture), &format, nullptr, &w, &h) != 0 || w <= 0 || h <= 0)
    return ForgetPixels(texture);
  std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  if (SDL_RenderReadPixels(renderer, nullptr, format, pixels.data(), w * 4) != 0) return ForgetPixels(texture);
  Store(texture, reinterpret_cast<const Uint8*>(pixels.data()), w * 4, w, h, format);
}

void KeepTexturePixels(SDL_Renderer* renderer, SDL_Texture* texture) {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, texture) != 0) return ForgetPixels(texture);
  KeepTargetPixels(renderer, texture);
  SDL_SetRenderTarget(renderer, previous);
}

void ForgetPixels(const SDL_Texture* texture) {
  BlitState& s = B();
  if (auto it = s.kept.find(texture); it != s.kept.end()) {
    FinishBands();  // a queued copy may still read its pixels
    s.bytes -= BytesOf(it->second);
    s.kept.erase(it);
  }
}

void ForgetAllPixels() {
  FinishBands();
  B().kept.clear();
  B().bytes = 0;
}

namespace {

// A copy of `what` onto the output, painted by `run` over each band.
BandDrawing CopyInBands(void (*run)(const BandDrawing&, int, int), SDL_Surface* out, const Layout& dl,
                        const void* what, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color tint) {
  BandDrawing b;
  b.run = run;
  b.out = out;
  b.what = what;
  b.src = src;
  b.dst = dst;
  b.colour = tint;
  b.layout[0] = dl.r;
  b.layout[1] = dl.g;
  b.layout[2] = dl.b;
  b.layout[3] = dl.a;
  return b;
}

}  // namespace

bool CopyOnOutput(SDL_Renderer* renderer, const SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst,
                  SDL_Color tint) {
  BlitState& state = B();
  if (state.kept.empty()) return false;
  const auto it = state.kept.find(texture);
  if (it == state.kept.end()) return false;
  const Kept& k = it->second;
  SDL_Surface* out = OutputSurface(renderer);
  if (!out) return false;
  const Layout dl = LayoutOf(out->format->format);
  if (!dl.ok) return false;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  if (SDL_GetTextureBlendMode(const_cast<SDL_Texture*>(texture), &mode) != 0 || mode != SDL_BLENDMODE_BLEND)
    return false;
  if (!(std::fabs(dst.x) < 1e6f && std::fabs(dst.y) < 1e6f && dst.w < 1e6f && dst.h < 1e6f)) return false;
  // The source rectangle inside the texture, and the destination as the software renderer takes a
  // float one: each number cut toward zero. Only a copy at the picture's own size is made here.
  SDL_Rect s = src ? *src : SDL_Rect{0, 0, k.w, k.h};
  const SDL_Rect whole{0, 0, k.w, k.h};
  if (!SDL_IntersectRect(&s, &whole, &s)) return true;
  SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
  if (d.w != s.w || d.h != s.h) return false;
  SDL_RenderFlush(renderer);  // what was queued before is painted first
  ++state.copies;
  // Locked pictures (none the drawer paints today) are painted at once.
  if (SDL_MUSTLOCK(out)) {
    FinishBands();
    BlitKept(k, out, dl, s, d, tint, 0, out->h);
    return true;
  }
  DrawInBands(CopyInBands(BlitKeptInBand, out, dl, &k, s, d, tint));
  return true;
}

bool CopyPendingOnOutput(SDL_Renderer* renderer, const PendingPicture& picture, int w, int h, const SDL_FRect& dst,
                         SDL_Color tint) {
  SDL_Surface* out = OutputSurface(renderer);
  if (!out) return false;
  const Layout dl = LayoutOf(out->format->format);
  if (!dl.ok) return false;
  if (!(std::fabs(dst.x) < 1e6f && std::fabs(dst.y) < 1e6f && dst.w < 1e6f && dst.h < 1e6f)) return false;
  // The destination as the software renderer takes a float one: each number cut toward zero.
  const SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
  if (d.w != w || d.h != h || w <= 0 || h <= 0) return false;
  SDL_RenderFlush(renderer);  // what was queued before is painted first
  ++B().copies;
  const BandDrawing b = CopyInBands(BlitPendingInBand, out, dl, &picture, {0, 0, w, h}, d, tint);
  if (SDL_MUSTLOCK(out)) {  // locked pictures (none the drawer paints today) are painted at once
    FinishBands();
    b.run(b, 0, out->h);
    return true;
  }
  DrawInBands(b);
  return true;
}

long OutputCopies() { return B().copies; }
std::int64_t KeptPixelBytes() { return B().bytes; }

bool CopySurfaceForTest(SDL_Surface* picture, SDL_Surface* out, int x, int y, SDL_Color tint) {
  Kept k;
  const Layout dl = LayoutOf(out->format->format);
  if (!dl.ok || !Encode(static_cast<const Uint8*>(picture->pixels), picture->pitch, picture->w, picture->h,
                        picture->format->format, k))
    return false;
  BlitKept(k, out, dl, {0, 0, picture->w, picture->h}, {x, y, picture->w, picture->h}, tint, 0, out->h);
  return true;
}

}  // namespace engine::draw
