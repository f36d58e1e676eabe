// Moves a racer that is not simulated here along the snapshots of its motion.
#pragma once

#include <optional>
#include <vector>

#include "foundation/prelude.h"
#include "models/lobby/player_snapshot.h"

namespace engine {
class Rigidbody;
}

namespace zubo {

// Each physics step works out where the racer should be by now, and each frame eases it there.
class NetworkSync final : public Component {
 public:
  static constexpr size_t BufferSize = 10;

  // The present on the clock of real-time mode: the UTC date's ticks, with its kind in the top
  // bits.
  static int64_t RealTimeNow();

  // A ghost's body takes no part in the physics.
  void Initialize(bool isGhost);
  // Refuses a state with no timestamp, with a known one, or older than all the others.
  bool AddState(const PlayerSnapshot& state);
  // Takes the newest out.
  std::optional<PlayerSnapshot> PopState();
  // Newest first.
  const std::vector<PlayerSnapshot>& StateBuffer() const { return _stateBuffer; }
  int StateCount() const { return static_cast<int>(_stateBuffer.size()); }
  void ClearBuffer() { _stateBuffer.clear(); }
  // Also forgets the targets, and how the owner's clock stands to ours.
  void Dispose();

  // Lets the racer coast, and then raises `ResumeSync`. False while it is coasting already.
  bool FreezeStateSyncForFrames(int frameCount, Vec2 velocity);
  void Teleport(Vec2 position);
  void SetPosition(Vec2 position);

  Event<Vec2> PositionChanged;
  Event<> ResumeSync;

  // How far sideways a target may lie from the newest state, or farther, for as long as the
  // newest state's speed takes it.
  float ExtrapolationDistanceLimit = 0.3f;
  float ExtrapolationSeconds = 0;
  // Milliseconds by which the targets run ahead of the owner's clock.
  int64_t TimeDelta = DefaultTimeDelta;
  // Puts the racer, after each frame, where the states say it is at `RealTimeNow`.
  bool IsRealTime = false;

 private:
  static constexpr int64_t DefaultTimeDelta = 20;

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnAfterFrame() override;

  Routine Coast(int frameCount, Vec2 velocity);

  Handle<Rigidbody> _rigidbody;
  std::vector<PlayerSnapshot> _stateBuffer;
  // Our clock less the owner's, as the first state showed it. It takes in the delay of the link.
  std::optional<int64_t> _ownerTimeDifference;
  std::optional<Vec2> _targetPreviousPosition;
  std::optional<Vec2> _targetPosition;
  Vec2 _targetVelocity{};
  bool _freezeStates = false;
};

}  // namespace zubo
