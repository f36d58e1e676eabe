/*
 * Plays animations on numbered tracks and mixes them into one pose. Set, Queue and FadeOut change
 * what a track holds; Advance moves time on, starts waiting entries and raises events; Evaluate
 * lays the tracks over the setup pose from the lowest number up. Each change of a track's current
 * entry goes through Switch, which also arms the blend that Advance carries forward and Apply
 * draws.
 */
#include "engine/animation/animation_tracks.h"

#include "engine/core/log.h"

namespace engine {

std::optional<float> AnimationTracks::Entry::EndBetween(float from, float to) const {
  const float duration = Plays->Duration;
  if (!Repeats()) return to >= duration ? std::optional(duration) : std::nullopt;
  // Comparing counts of cycles, not times, finds each end once whatever the rounding.
  const float cycles = std::floor(to / duration);
  // With a duration of 2, going from 3.5 to 4.5 raises the count from 1 to 2 and gives 4. A step
  // over several ends gives just the last.
  if (cycles <= std::floor(from / duration)) return std::nullopt;
  return std::min(cycles * duration, to);
}

void AnimationTracks::Set(int track, std::string_view animation, bool loops) {
  const Animation* plays = AnimationNamed(animation);
  if (!plays) return;
  _tracks[track].Waiting.clear();
  Switch(_tracks[track], Entry{plays, loops});
  Started.Raise({track, plays->Name});
}

void AnimationTracks::Queue(int track, std::string_view animation, bool loops, float delay) {
  const Animation* plays = AnimationNamed(animation);
  if (!plays) return;
  Track& state = _tracks[track];
  if (!state.Current && state.Waiting.empty()) {
    if (delay <= 0) return Set(track, animation, loops);
    // A faded-out track keeps counting time, so it must restart at 0 for the delay to count from
    // now.
    state.Time = 0;
  }
  state.Waiting.push_back({plays, loops, delay});
}

void AnimationTracks::FadeOut(int track) {
  const auto found = _tracks.find(track);
  if (found == _tracks.end()) return;
  found->second.Waiting.clear();
  if (found->second.Current) Switch(found->second, std::nullopt);
}

void AnimationTracks::Reset(SkeletonDataPtr data) {
  // Tracks point into the old data's animations, so they go before it does.
  ClearAll();
  _data = std::move(data);
}

std::string_view AnimationTracks::CurrentName(int track) const {
  const auto found = _tracks.find(track);
  if (found == _tracks.end() || !found->second.Current) return {};
  return found->second.Current->Plays->Name;
}

float AnimationTracks::TimeOf(int track) const {
  return CurrentName(track).empty() ? 0 : _tracks.at(track).Time;
}

void AnimationTracks::Advance(float seconds) {
  // Events wait until every track has moved on, since their handlers may add and remove tracks.
  std::vector<Notice> notices;
  for (auto& [index, track] : _tracks) Advance(index, track, seconds * TimeScale, notices);
  for (const Notice& notice : notices) notice.Of->Raise(notice.Details);
}

const Pose& AnimationTracks::Evaluate() {
  _pose = _data->Setup;
  for (auto& [index, track] : _tracks) Apply(track);
  return _pose;
}

const Animation* AnimationTracks::AnimationNamed(std::string_view name) const {
  const Animation* animation = _data->FindAnimation(name);
  if (!animation) ReportFault("Skeleton {} has no animation \"{}\"", _data->Name, name);
  return animation;
}

void AnimationTracks::Switch(Track& track, std::optional<Entry> entry) const {
  track.Current = entry;
  track.Time = 0;
  track.HasCompleted = false;
  track.BlendOrigin = track.LastPose;
  // The lowest track has only the setup pose below it, so its first animation appears at once
  // rather than blending out of that.
  const bool isFirstToShow = !track.LastPose && &track == &_tracks.begin()->second;
  const bool isCut = isFirstToShow || BlendSeconds <= 0 || (entry && entry->Plays->IsCut);
  track.BlendProgress = isCut ? 1 : 0;
}

void AnimationTracks::Advance(int index, Track& track, float seconds,
                              std::vector<Notice>& notices) const {
  const float before = track.Time;
  track.Time += seconds;
  if (BlendSeconds > 0) track.BlendProgress = Clamp01(track.BlendProgress + seconds / BlendSeconds);

  const bool hadEnded = !track.Current || (track.HasCompleted && !track.Current->Repeats());
  const std::optional<float> end =
      hadEnded ? before : track.Current->EndBetween(before, track.Time);
  if (end && !hadEnded) {
    track.HasCompleted = true;
    notices.push_back({&Completed, {index, track.Current->Plays->Name}});
  }
  if (track.Waiting.empty()) return;

  const Entry next = track.Waiting.front();
  const float due = next.Delay > 0 ? next.Delay : end.value_or(Infinity);
  if (track.Time < due) return;
  // A duration of 1, passed by a step from 0.9 to 1.2, leaves the next animation 0.2 in. If that
  // one was due before this step, it gets the whole step.
  const float overshoot = track.Time - std::max(due, before);
  track.Waiting.pop_front();
  Switch(track, next);
  track.Time = overshoot;
  notices.push_back({&Started, {index, next.Plays->Name}});
}

void AnimationTracks::Apply(Track& track) {
  const bool isBlending = track.BlendProgress < 1;
  // A track with no pose of its own yet blends out of what the tracks below have just put in
  // `_pose`.
  if (isBlending && !track.BlendOrigin) track.BlendOrigin = _pose;
  if (track.Current) {
    const Animation& plays = *track.Current->Plays;
    const float time = track.Current->Repeats() ? Repeat(track.Time, plays.Duration)
                                                : std::min(track.Time, plays.Duration);
    for (const Timeline& timeline : plays.Timelines) timeline.Apply(time, _data->Setup, _pose);
  }
  if (isBlending) _pose.BlendFrom(*track.BlendOrigin, track.BlendProgress);
  // Stored after blending, so that a switch in mid-blend goes on from what was last given.
  track.LastPose = _pose;
}

}  // namespace engine
