#include "engine/app_runner.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/cloud_db.h"
#include "engine/http.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/render_sdl.h"
#include "engine/world.h"

namespace engine {

namespace {

constexpr int kFramesPerSecond = 50;
// After a stall (a slow load, a dragged window) at most this many frames run back to back to
// catch up; beyond that the clock restarts from now, so the game never races.
constexpr int kMaxCatchUpFrames = 3;

// A phone's back key reads as Escape, the desktop's back key.
int GameKey(SDL_Keycode key) { return key == SDLK_AC_BACK ? SDLK_ESCAPE : key; }

int FramesFor(float seconds) { return seconds < 0 ? -1 : static_cast<int>(std::lround(seconds * kFramesPerSecond)); }

void PrintScene(const RunOptions& options) {
  if (!options.printScene) return;
  std::printf("%s\n", SceneManager::ActiveSceneName().c_str());
  std::fflush(stdout);
}

// ---- window events ----

struct WindowLoop {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool running = true;
  bool minimised = false;
  std::map<SDL_FingerID, int> fingers;  // SDL's finger ids to small, reusable ones

  // Mouse events already come in the 16:9 picture's pixels (the renderer's logical size); only
  // the y axis turns round.
  static Vector2 FromLogical(float x, float y) { return {x, static_cast<float>(Screen::height) - y}; }

  Vector2 FromTouch(float nx, float ny) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    float lx = nx * static_cast<float>(Screen::width), ly = ny * static_cast<float>(Screen::height);
    if (renderer)
      SDL_RenderWindowToLogical(renderer, static_cast<int>(nx * static_cast<float>(w)),
                                static_cast<int>(ny * static_cast<float>(h)), &lx, &ly);
    return FromLogical(lx, ly);
  }

  int FingerId(SDL_FingerID sdlId, bool create) {
    if (auto it = fingers.find(sdlId); it != fingers.end()) return it->second;
    if (!create) return -1;
    int id = 0;
    while (std::any_of(fingers.begin(), fingers.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers[sdlId] = id;
    return id;
  }

  void OnWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        Application::FocusChanged().Invoke(true);
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        Application::FocusChanged().Invoke(false);
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        if (!minimised) Application::PauseChanged().Invoke(true);
        minimised = true;
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        if (minimised) Application::PauseChanged().Invoke(false);
        minimised = false;
        break;
      default:
        break;
    }
  }

  void OnFinger(const SDL_TouchFingerEvent& e) {
    const Vector2 p = FromTouch(e.x, e.y);
    if (e.type == SDL_FINGERDOWN) {
      Input::QueueFingerDown(FingerId(e.fingerId, true), p);
    } else if (e.type == SDL_FINGERMOTION) {
      int id = FingerId(e.fingerId, false);
      if (id >= 0) Input::QueueFingerMove(id, p);
    } else {
      int id = FingerId(e.fingerId, false);
      if (id >= 0) Input::QueueFingerUp(id, p);
      fingers.erase(e.fingerId);
    }
  }

  void Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          running = false;
          break;
        case SDL_WINDOWEVENT:
          OnWindowEvent(e.window);
          break;
        // Touches arrive as finger events too; their copies as mouse events are skipped.
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
            Input::QueuePointerDown(FromLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
            Input::QueuePointerUp(FromLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which != SDL_TOUCH_MOUSEID)
            Input::QueuePointerMove(FromLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
          break;
        case SDL_MOUSEWHEEL:
          if (e.wheel.which != SDL_TOUCH_MOUSEID) {
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            Input::QueueWheel({flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)});
          }
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
          OnFinger(e.tfinger);
          break;
        case SDL_KEYDOWN:
          if (!e.key.repeat) Input::QueueKeyDown(GameKey(e.key.keysym.sym));
          break;
        case SDL_KEYUP:
          Input::QueueKeyUp(GameKey(e.key.keysym.sym));
          break;
        case SDL_TEXTINPUT:
          Input::QueueText(e.text.text);
          break;
        default:
          break;
      }
    }
  }

  void Run(int frameLimit) {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 period = freq / kFramesPerSecond;
    Uint64 next = SDL_GetPerformanceCounter();
    for (int frame = 0; frameLimit < 0 || frame < frameLimit; ++frame) {
      Pump();
      if (!running || Application::QuitRequested()) break;
      World::Get().Frame();
      Renderer2D::Present();
      next += period;
      const Uint64 now = SDL_GetPerformanceCounter();
      if (now < next) {
        const Uint64 ms = (next - now) * 1000 / freq;
        if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
      } else if (now - next > period * kMaxCatchUpFrames) {
        next = now;
      }
    }
  }
};

// The game's picture (sprites/Icon) in the window's title bar and the task list; none when missing.
void SetWindowIcon(SDL_Window* window) {
  const std::string path = Assets::SpriteFile("Icon");
  if (path.empty()) return;
  if (SDL_Surface* icon = IMG_Load(path.c_str())) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
}

int RunWindow(const RunOptions& options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    LogError(std::string("window: ") + SDL_GetError());
    return 1;
  }
  WindowLoop loop;
  loop.window = SDL_CreateWindow("Brakmoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::width,
                                 Screen::height, SDL_WINDOW_RESIZABLE);
  if (!loop.window) {
    LogError(std::string("window: ") + SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SetWindowIcon(loop.window);
  // SDL starts with text entry on; the game turns it on only for its text fields.
  if (!Input::IsTextInputActive()) SDL_StopTextInput();
  Audio::Init();
  Input::Install();
  Renderer2D::Init(loop.window);
  loop.renderer = Renderer2D::Raw();
  loop.Run(FramesFor(options.seconds));
  int rc = 0;
  if (!options.screenshot.empty() && !Renderer2D::SavePng(options.screenshot)) rc = 1;
  PrintScene(options);
  Renderer2D::Shutdown();
  Audio::Shutdown();
  SDL_DestroyWindow(loop.window);
  SDL_Quit();
  return rc;
}

int RunHeadless(const RunOptions& options) {
  Input::Install();
  const int frames = FramesFor(options.seconds);
  const bool shot = !options.screenshot.empty();
  bool drewLast = false;
  for (int i = 0; frames < 0 || i < frames; ++i) {
    if (Application::QuitRequested()) break;
    // Only the frame that ends the run is painted, in its own draw phase.
    if (shot && i == frames - 1) drewLast = Renderer2D::Init(nullptr);
    World::Get().Frame();
  }
  int rc = 0;
  if (shot) {
    if (!drewLast && Renderer2D::Init(nullptr)) Renderer2D::DrawScene();  // stopped early, or no frames
    if (!Renderer2D::SavePng(options.screenshot)) rc = 1;
    Renderer2D::Shutdown();
  }
  PrintScene(options);
  return rc;
}

}  // namespace

int RunApp(const RunOptions& options) {
  const int rc = options.headless ? RunHeadless(options) : RunWindow(options);
  // Work still in flight is dropped, not waited for, and the workers are joined while every
  // static they use still exists.
  CloudDatabase::ShutdownDefault();
  Http::Shutdown();
  return rc;
}

}  // namespace engine
