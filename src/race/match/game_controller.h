// The base of the campaign's and the online race's match controllers.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

// TODO(GameController): the racers, the level clock, and pausing and resuming in SetStatus.
class GameController : public Component {
 public:
  enum class GameStatus : int32_t { None = 0, Running = 1, Paused = 2 };

  GameStatus Status() const { return _status; }
  void SetStatus(GameStatus status) {
    if (std::exchange(_status, status) != status) GameStatusChanged.Raise(status);
  }

  Event<GameStatus> GameStatusChanged;

 private:
  GameStatus _status = GameStatus::None;
};

}  // namespace zubo
