#pragma once
// Memory for large pictures whose pages are touched ahead of time on another thread. A fresh
// picture of several megabytes costs the main thread one page fault per 4 KB page on its first
// write (about 7 ms for a full-screen texture on a loaded machine); a block made ready here takes
// those faults on a background thread, and SDL's next allocation of about that size on the main
// thread is served from it. The drawer's own part; used by render_sprites.cpp and its neighbours.
#include <cstddef>

struct SDL_Surface;

namespace engine::draw {

/// Serves SDL's large allocations on the main thread from ready blocks from now on (once; the
/// calling thread is the main thread). Allocations that no ready block fits, and those on other
/// threads, go to SDL's previous allocator as before.
void UsePictureMemory();
/// Asks for a block that will hold a picture of `bytes` pixel bytes (an SDL surface of that size);
/// its pages are touched on a background thread. Any thread.
void PreparePictureMemory(std::size_t bytes);
/// As PreparePictureMemory, touching the pages on the calling thread (a worker's own).
void PreparePictureMemoryHere(std::size_t bytes);
/// Whether a ready block would serve a picture of `bytes` pixel bytes now.
bool PictureMemoryReady(std::size_t bytes);
/// Frees a large surface on the background thread (giving its pages back costs about a
/// millisecond for a full-screen picture), a small one at once. Any thread; nothing may use the
/// surface any more.
void FreeSurfaceLater(SDL_Surface* surface);
/// Drops the ready blocks nothing has taken (their memory goes back to the system).
void DropPictureMemory();
/// Bytes held in ready blocks (for tests and benchmarks).
std::size_t ReadyPictureBytes();

}  // namespace engine::draw
