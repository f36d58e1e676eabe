// Sets when the window's loop runs its next frame and whether that frame draws, so that a game
// that waits or that nobody watches leaves the processor alone.
#pragma once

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

}  // namespace engine
