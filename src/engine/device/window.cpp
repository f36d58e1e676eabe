#include "engine/device/window.h"

#include <SDL.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/core/system.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/net/network.h"
#include "engine/render/internal/gpu.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr PixelSize SmallestSize{480, 270};

class Presenter : public System {
 public:
  // Null in a frame that is not drawn.
  SDL_Window* Target = nullptr;
  // Whether the picture on screen must be drawn again even if nothing in it changed.
  bool IsStale = true;
  // Whether the last frame showed a new picture.
  bool HasShown = false;
  // Whether the driver draws the picture to the end before the swap: one whose swap does not wait
  // for the refresh was seen to copy the top of an unfinished picture to the screen.
  bool FinishesFirst = false;
  // Where the picture is held to an even interval, and the due time and period of its frame.
  PictureHold* Hold = nullptr;
  FramePace::Clock::time_point Due;
  FramePace::Clock::duration Period{};

  void Run(Phase phase) override {
    if (phase != Phase::Draw || Target == nullptr) return;
    // A picture that is kept keeps the window's buffer, so nothing is swapped.
    if (!Renderer::DrawFrame(!IsStale)) return;
    if (FinishesFirst) Gpu::Get().Finish();
    if (Hold != nullptr) HoldPicture();
    SDL_GL_SwapWindow(Target);
    IsStale = false;
    HasShown = true;
    // For timing the start from outside.
    if (!_hasShownFrame) Log::Info("First frame shown");
    _hasShownFrame = true;
    Screen::PictureShown.Raise();
  }

 private:
  // The picture, drawn to the end, waits for its point of the period.
  void HoldPicture() {
    const auto showAt = Due + Hold->Offset();
    Hold->NoteReady(FramePace::Clock::now() - Due, Period);
    std::this_thread::sleep_until(showAt);
  }

  bool _hasShownFrame = false;
};

std::optional<Key> KeyOf(SDL_Keycode code) {
  static constexpr std::pair<SDL_Keycode, Key> Keys[] = {
      {SDLK_ESCAPE, Key::Escape},       {SDLK_AC_BACK, Key::Escape},
      {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
      {SDLK_DELETE, Key::Delete},       {SDLK_LEFT, Key::Left},
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_RIGHT, Key::Right},
      {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
  };
  const auto* found = std::ranges::find(Keys, code, &std::pair<SDL_Keycode, Key>::first);
  return found != std::end(Keys) ? std::optional(found->second) : std::nullopt;
}

void OnKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyOf(event.keysym.sym);
  // A back key that is held down must not count as the two presses that quit.
  if (key && (event.repeat == 0 || key != Key::Escape)) Input::PressKey(*key);
}

void OnButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  if (event.state == SDL_PRESSED) {
    Input::Press(Screen::WindowToScreen({event.x, event.y}));
  } else {
    Input::Release();
  }
}

void OnFocus(bool hasFocus) {
  if (hasFocus == FrameLoop::HasFocus()) return;
  if (!hasFocus) Input::CancelTouches();
  FrameLoop::SetFocus(hasFocus);
}

void OnWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) OnFocus(true);
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) OnFocus(false);
  // What the system showed in the meantime may have spoilt the picture.
  if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_RESTORED ||
      event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    GetSystem<Presenter>().IsStale = true;
  }
}

bool IsInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return true;
    default: return false;
  }
}

// A touch screen's first finger arrives as the mouse.
void OnEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Device::Quit();
    case SDL_APP_WILLENTERBACKGROUND: return FrameLoop::SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return FrameLoop::SetPaused(false);
    case SDL_WINDOWEVENT: return OnWindow(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return OnButton(event.button);
    case SDL_MOUSEMOTION:
      return Input::Move(Screen::WindowToScreen({event.motion.x, event.motion.y}));
    case SDL_MOUSEWHEEL: return Input::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_KEYDOWN: return OnKey(event.key);
    case SDL_TEXTINPUT: return Input::Type(event.text.text);
    default: return;
  }
}

}  // namespace

bool Window::ShowError(const std::string& title, const std::string& message) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) ==
         0;
}

Window::Window(const WindowOptions& options)
    : _window(Gpu::OpenWindow(options.Title.c_str(), options.Size, options.IsFullscreen)),
      _pace(FramePace::Clock::now()),
      _nextFrame(FramePace::Clock::now()) {
  SDL_SetWindowMinimumSize(_window, SmallestSize.x, SmallestSize.y);
  float dpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), nullptr, nullptr, &dpi) == 0) {
    Screen::SetDpi(dpi);
  }
  ReportSize();
}

Window::~Window() { Gpu::CloseWindow(); }

void Window::RunFrame() {
  const bool hasInput = ReadEvents();
  const FramePace::Sight sight = Sight();
  const auto start = FramePace::Clock::now();
  Presenter& presenter = GetSystem<Presenter>();
  const int rate = Screen::TargetFrameRate();
  const bool mayDraw = !_isEarlyTick && _pace.MayDraw(sight, rate, start);
  presenter.Target = mayDraw ? _window : nullptr;
  presenter.HasShown = false;
  // A slow tick shows the player's first touch at once, and a swap that waits for the screen's
  // refresh keeps its pace anyway.
  const bool holds = !_waitsForRefresh && !_pace.WakesForInput(sight, rate, start);
  presenter.FinishesFirst = !_waitsForRefresh;
  presenter.Hold = holds ? &_hold : nullptr;
  presenter.Due = _nextFrame;
  presenter.Period = _pace.Period(sight, rate, start);
  FrameLoop::RunFrame();
  presenter.Target = nullptr;
  _pace.EndFrame(start, presenter.HasShown, FramePace::Observe(hasInput));
  ApplySettings();
  WaitForNextFrame(sight);
}

bool Window::ReadEvents() {
  SDL_PumpEvents();
  ReportSize();
  bool hasInput = false;
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    hasInput |= IsInput(event);
    OnEvent(event);
  }
  return hasInput;
}

void Window::ReportSize() {
  PixelSize size;
  PixelSize pixels;
  SDL_GetWindowSize(_window, &size.x, &size.y);
  SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
  if (size.y > 0 && pixels.y > 0) Screen::SetWindow(size, Vec2(pixels).y / Vec2(size).y);
}

void Window::ApplySettings() {
  if (_verticalSync != Screen::VerticalSync()) {
    _verticalSync = Screen::VerticalSync();
    // A driver that cannot wait for the refresh says so.
    const int interval = Screen::VerticalSync() ? 1 : 0;
    _waitsForRefresh = SDL_GL_SetSwapInterval(interval) == 0 && interval == 1;
  }
  (Screen::MaySleep() ? SDL_EnableScreenSaver : SDL_DisableScreenSaver)();
  if (Input::WantsText() != (SDL_IsTextInputActive() == SDL_TRUE)) {
    (Input::WantsText() ? SDL_StartTextInput : SDL_StopTextInput)();
  }
}

FramePace::Sight Window::Sight() const {
  const bool isHidden =
      (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  return {.IsShown = !isHidden, .HasFocus = FrameLoop::HasFocus()};
}

// A late frame moves the schedule instead of making later ones hurry. A slow tick ends early when
// the player does something, and the schedule starts again from there. A scene that is ready comes
// in at once: its frame is long, and a wait before it only adds to that. Live play reads the
// network in its own frames, which come at full pace.
void Window::WaitForNextFrame(FramePace::Sight sight) {
  const int rate = Screen::TargetFrameRate();
  auto now = FramePace::Clock::now();
  if (Scenes::IsActivationDue()) {
    _nextFrame = now;
    _isEarlyTick = false;
    return;
  }
  if (!std::exchange(_isEarlyTick, false)) {
    _nextFrame = std::max(_nextFrame + _pace.Period(sight, rate, now), now);
  }
  if (!_pace.WakesForInput(sight, rate, now)) {
    _isEarlyTick = Network::AwaitTraffic(_nextFrame, !Screen::ShowsLivePlay());
    return;
  }
  for (; now < _nextFrame; now = FramePace::Clock::now()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(_nextFrame - now);
    if (SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())) != 0) {
      _nextFrame = FramePace::Clock::now();
      return;
    }
  }
}

}  // namespace engine
