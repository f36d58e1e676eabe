#include "race/sync/network_sync.h"

#include "engine/physics/rigidbody.h"
#include "foundation/coroutine_controller.h"
#include "race/race_context.h"

namespace zubo {
namespace {

constexpr float RaceExtrapolationLimit = 2;
// States come every 0.12 s, and one of them may be lost: at full speed a racer flies farther than
// the limit in far less time, and would stop to wait for the next state and then rush after it.
constexpr float RaceExtrapolationSeconds = 0.3f;
// How much faster than its states say a racer may be drawn while it makes up for lost ones.
constexpr float CatchUpSpeedShare = 1.5f;
constexpr float LeastCatchUpSpeed = 10;
// The time of one frame, in time constants of the smoothing.
constexpr float SmoothingStep = 0.24f;

// Solves x' = y - x over a time d, for a target y that moves evenly from y0 to yt.
Vec2 SuperSmoothLerp(Vec2 x0, Vec2 y0, Vec2 yt, float d) {
  const Vec2 targetSpeed = (yt - y0) / d;
  return yt - targetSpeed + std::exp(-d) * (x0 - y0 + targetSpeed);
}

PlayerSnapshot Interpolate(const PlayerSnapshot& start, const PlayerSnapshot& end, int64_t time) {
  const float share = static_cast<float>(time - start.OwnerTimestamp) /
                      static_cast<float>(end.OwnerTimestamp - start.OwnerTimestamp);
  return PlayerSnapshot::Lerp(start, end, share);
}

PlayerSnapshot Extrapolate(PlayerSnapshot state, int64_t time) {
  const float seconds = static_cast<float>(time - state.OwnerTimestamp) / 1000;
  state.CharacterPosition += state.Velocity * seconds;
  return state;
}

}  // namespace

int64_t NetworkSync::RealTimeNow() {
  constexpr int64_t UtcKind = int64_t{1} << 62;
  return Clock::UtcNow().Ticks() | UtcKind;
}

void NetworkSync::OnCreate() {
  _rigidbody = Host().Find<Rigidbody>();
  _stateBuffer.reserve(BufferSize + 1);
}

void NetworkSync::Initialize(bool isGhost) {
  SetEnabled(true);
  if (auto* body = Host().Find<Rigidbody>()) body->SetSimulated(!isGhost);
  ExtrapolationDistanceLimit = RaceExtrapolationLimit;
  ExtrapolationSeconds = RaceExtrapolationSeconds;
  TimeDelta = DefaultTimeDelta;
}

bool NetworkSync::AddState(const PlayerSnapshot& state) {
  const int64_t time = state.OwnerTimestamp;
  if (time == 0) return false;
  const auto place = std::ranges::find_if(
      _stateBuffer, [time](const PlayerSnapshot& other) { return other.OwnerTimestamp <= time; });
  const bool isRefused =
      place == _stateBuffer.end() ? !_stateBuffer.empty() : place->OwnerTimestamp == time;
  if (isRefused) return false;

  if (!_ownerTimeDifference && time > 0)
    _ownerTimeDifference = RaceSession::Current().SyncedTimestamp() - time;
  _stateBuffer.insert(place, state);
  if (_stateBuffer.size() > BufferSize) _stateBuffer.pop_back();
  return true;
}

std::optional<PlayerSnapshot> NetworkSync::PopState() {
  if (_stateBuffer.empty()) return std::nullopt;
  PlayerSnapshot newest = std::move(_stateBuffer.front());
  _stateBuffer.erase(_stateBuffer.begin());
  return newest;
}

void NetworkSync::Dispose() {
  ClearBuffer();
  _ownerTimeDifference.reset();
  _targetPreviousPosition.reset();
  _targetPosition.reset();
}

void NetworkSync::OnPhysicsStep() {
  if (IsRealTime) return;
  _targetPreviousPosition = _targetPosition;
  if (StateCount() < 2 || !_ownerTimeDifference) return;

  const int64_t time = RaceSession::Current().SyncedTimestamp() - *_ownerTimeDifference + TimeDelta;
  const PlayerSnapshot& newest = _stateBuffer[0];
  const PlayerSnapshot target = time < newest.OwnerTimestamp
                                    ? Interpolate(_stateBuffer[1], newest, time)
                                    : Extrapolate(newest, time);
  const float reach = std::abs(newest.CharacterPosition.x - target.CharacterPosition.x);
  const float limit =
      std::max(ExtrapolationDistanceLimit, std::abs(newest.Velocity.x) * ExtrapolationSeconds);
  if (reach > limit) {
    _targetVelocity = {};
  } else {
    _targetPosition = target.CharacterPosition;
    _targetVelocity = target.Velocity;
  }
}

void NetworkSync::OnFrame() {
  if (IsRealTime || _freezeStates || StateCount() < 2) return;
  if (!_targetPreviousPosition || !_targetPosition) return;
  const Vec2 from = Host().Position();
  Vec2 position = SuperSmoothLerp(from, *_targetPreviousPosition, *_targetPosition, SmoothingStep);
  // After a gap in the states the target leaps ahead; the racer catches up no faster than it
  // moves, or it would be seen to jump.
  const float mostStep =
      std::max(Length(_targetVelocity) * CatchUpSpeedShare, LeastCatchUpSpeed) * Time::Delta();
  if (Distance(from, position) > mostStep) position = from + Normalized(position - from) * mostStep;
  if (_rigidbody) {
    // Most of the motion is the body's own, and would judder if it were not drawn between steps.
    _rigidbody->Nudge(position);
    _rigidbody->Velocity = _targetVelocity;
  } else {
    Host().SetPosition(position);
  }
  PositionChanged.Raise(position);
}

void NetworkSync::OnAfterFrame() {
  if (!IsRealTime || StateCount() < 2) return;
  const int64_t now = RealTimeNow();
  size_t start = 1;
  while (start + 1 < _stateBuffer.size() && _stateBuffer[start].OwnerTimestamp >= now) ++start;
  SetPosition(Interpolate(_stateBuffer[start], _stateBuffer[start - 1], now).CharacterPosition);
}

bool NetworkSync::FreezeStateSyncForFrames(int frameCount, Vec2 velocity) {
  if (_freezeStates) return false;
  CoroutineController::Instance().StartChildCoroutine(Coast(frameCount, velocity));
  return true;
}

Routine NetworkSync::Coast(int frameCount, Vec2 velocity) {
  _freezeStates = true;
  for (; frameCount > 0; --frameCount) {
    SetPosition(Host().Position() + velocity * Time::Delta());
    co_await NextFrame();
  }
  ResumeSync.Raise();
  _freezeStates = false;
}

void NetworkSync::Teleport(Vec2 position) {
  SetPosition(position);
  ClearBuffer();
}

void NetworkSync::SetPosition(Vec2 position) {
  Host().SetPosition(position);
  PositionChanged.Raise(position);
}

}  // namespace zubo
