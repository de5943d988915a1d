#pragma once
// The drawer's own drawings onto the output picture (copies of kept pictures, blended fills),
// drawn by a few worker threads, each over one horizontal band of the picture: every worker
// takes every drawing in the order it was queued and paints only the rows of its band, so each
// pixel gets the same operations in the same order as when one thread paints them all, and the
// picture is the same to the bit. The main thread queues drawings and goes on with the next
// renderers meanwhile.
//
// Whatever else touches the output picture (SDL's renderer, a read of its pixels, the present)
// must come after Finish(): the drawer calls it before each drawing it leaves to SDL, before a
// kept picture is forgotten and at the end of each painted frame. Main thread only.
#include <SDL.h>

#include <cstdint>

namespace engine::draw {

/// One queued drawing: `run` paints it onto `out`, rows [y0, y1) only.
struct BandDrawing {
  void (*run)(const BandDrawing& d, int y0, int y1) = nullptr;
  SDL_Surface* out = nullptr;
  const void* what = nullptr;  // the kept picture, or nothing
  SDL_Rect src{}, dst{};
  SDL_Color colour{};
  int layout[4] = {};  // the output's channel shifts (red, green, blue, alpha or -1)
};

/// Paints `d` on the band workers, or at once when there is one band.
void DrawInBands(const BandDrawing& d);
/// Waits until every queued drawing is painted.
void FinishBands();
/// How many bands (workers) paint the output; 1 paints each drawing at once on the main thread.
/// The default is one per processor beyond the first, at most 4. Waits for queued drawings.
void SetBandCount(int bands);
int BandCount();
/// For tests: while held, queued drawings are painted only at FinishBands (or when the queue is
/// full), so that a drawing left to SDL without FinishBands before it surely comes out of order.
void HoldBandsForTest(bool hold);

}  // namespace engine::draw
