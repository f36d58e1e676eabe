// Sets when the window's loop runs its next frame and whether that frame draws, so that a game
// that waits or that nobody watches leaves the processor alone.
#pragma once

#include <array>
#include <chrono>

namespace engine {

// The loop keeps ticking in every case, since timers, routines, connections and tweens go by the
// clock and need frames to run; only how often it ticks and draws changes.
//
// The player is present while they touch, while a finger or button is held down (which sends
// nothing), and while the game shows live play, which is watched though nobody touches it.
//
// - A picture that has not changed for a while is still: the loop ticks slowly, and the player's
//   first touch wakes it at once.
// - A picture that changes without the player for longer, as a menu's idle animation does, is
//   drawn at half the rate, which such a loop needs; the ticks keep their pace. A menu's idle
//   animations never rest, so once the player has long been away they are drawn only a few times
//   a second, which still shows what news comes in.
// - Without focus the game ticks slowly and draws a few times a second, and hidden or minimised
//   it draws nothing.
class FramePace {
 public:
  using Clock = std::chrono::steady_clock;

  struct Sight {
    bool IsShown = true;
    bool HasFocus = true;
  };

  // What tells, after a frame, that somebody is there.
  struct Attention {
    bool HasInput = false;
    bool IsHeld = false;
    bool IsLive = false;

    bool IsPresent() const { return HasInput || IsHeld || IsLive; }
  };

  static constexpr auto StillAfter = std::chrono::milliseconds(500);
  static constexpr auto AmbientAfter = std::chrono::seconds(3);
  static constexpr auto AwayAfter = std::chrono::seconds(10);
  static constexpr int SlowTickRate = 20;
  static constexpr int HiddenTickRate = 10;
  static constexpr int AwayDrawRate = 10;
  static constexpr int UnfocusedDrawRate = 5;

  explicit FramePace(Clock::time_point start) : _lastChange(start), _lastInput(start) {}

  // Whether the frame that begins now may draw.
  bool MayDraw(Sight sight, int targetRate, Clock::time_point now) const;
  // After the frame: whether it showed a new picture, and what it saw of the player.
  void EndFrame(Clock::time_point now, bool hasShownChange, Attention attention);
  // What the frame that has just run saw of the player, besides the input that the window read:
  // a held finger or button, and the game's word that it shows live play.
  static Attention Observe(bool hasInput);
  // From the start of one frame to the next.
  Clock::duration Period(Sight sight, int targetRate, Clock::time_point now) const;
  // Whether the wait for the next frame ends as soon as the player does something.
  bool WakesForInput(Sight sight, int targetRate, Clock::time_point now) const;

 private:
  bool IsStill(Clock::time_point now) const;
  bool HasDrawnSince(Clock::time_point now, int rate, Clock::duration tick) const;

  Clock::time_point _lastChange;
  Clock::time_point _lastInput;
  Clock::time_point _lastDraw;
};

// Where in its period a frame's picture goes to the screen. A software driver draws the picture
// while the buffers are swapped, so a picture shown as soon as it is done reaches the screen
// earlier or later with what the frame shows and with what else the machine does, and the
// intervals between pictures are as uneven as the drawing. Each picture is therefore drawn to the
// end first and then held to a point of the period that nearly every recent picture was ready by,
// so that pictures come at even intervals; one that is not ready by then goes out at once. The
// point follows the drawing in small steps, which leave the intervals even while it moves, and
// never comes so late in the period that the next frame would start late.
class PictureHold {
 public:
  using Clock = FramePace::Clock;

  // The recent pictures that set the point: two seconds at 60 frames a second.
  static constexpr int Kept = 120;
  // The share of them that must have been ready by the point.
  static constexpr double ReadyShare = 0.995;
  // Beyond the latest of that share, for a picture that is a little slower.
  static constexpr auto Margin = std::chrono::microseconds(300);
  // The most that the point moves from one picture to the next.
  static constexpr auto Step = std::chrono::microseconds(250);
  // Of a period, what the point leaves for copying the picture to the screen, for a wake-up that
  // comes late and for the rest of the frame, so that the next frame is not late for it.
  static constexpr auto Reserve = std::chrono::milliseconds(3);

  // After its due time, when the next picture goes out if it is ready by then.
  Clock::duration Offset() const { return _offset; }
  // How long after its frame's due time a picture was ready, in a loop of frames `period` apart.
  void NoteReady(Clock::duration ready, Clock::duration period);

 private:
  std::array<Clock::duration, Kept> _ready{};
  int _count = 0;
  int _next = 0;
  Clock::duration _offset{};
};

}  // namespace engine
