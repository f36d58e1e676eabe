// What a skeleton plays: numbered tracks, each with a current animation and a queue behind it.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_data.h"
#include "engine/core/event.h"

namespace engine {

struct TrackEvent {
  int Track = 0;
  std::string Name;
};

// Higher tracks override lower ones in what they key. An animation that does not loop stays
// current after its end, in its last pose. A missing one is reported as a fault and ignored.
// Handlers may change the tracks.
class AnimationTracks {
 public:
  explicit AnimationTracks(SkeletonDataPtr data) : _data(std::move(data)) {}

  // Raised inside `Set`, and when a queued animation's turn comes.
  Event<const TrackEvent&> Started;
  // Raised at an animation's end, and at the end of each cycle of a loop.
  Event<const TrackEvent&> Completed;

  float TimeScale = 1;
  // How long one animation takes to give way to the next.
  float BlendSeconds = 0.12f;

  // Replaces what the track plays and has queued.
  void Set(int track, std::string_view animation, bool loops);
  // With no delay it starts when the one before it ends, or ends a cycle. A delay counts from the
  // start of the one before it, or from now on an empty track.
  void Queue(int track, std::string_view animation, bool loops, float delay = 0);
  // Empties a track, and blends into what the tracks below it show.
  void FadeOut(int track);
  void Clear(int track) { _tracks.erase(track); }
  void ClearAll() { _tracks.clear(); }
  // Empties all tracks and takes animations from other data. Subscriptions stay.
  void Reset(SkeletonDataPtr data);

  // Empty when the track plays nothing.
  std::string_view CurrentName(int track) const;
  // The seconds since the current animation started.
  float TimeOf(int track) const;

  void Advance(float seconds);
  // The result is good until the next call.
  const Pose& Evaluate();

 private:
  struct Entry {
    const Animation* Plays = nullptr;
    bool Loops = false;
    float Delay = 0;

    bool Repeats() const { return Loops && Plays->Duration > 0; }
    // When it ends, or last ends a cycle, if playing from one time to the other gets there.
    std::optional<float> EndBetween(float from, float to) const;
  };

  struct Track {
    std::optional<Entry> Current;
    std::deque<Entry> Waiting;
    float Time = 0;
    bool HasCompleted = false;
    // The pose that this track last gave, and the one that it is blending away from.
    std::optional<Pose> LastPose;
    std::optional<Pose> BlendOrigin;
    float BlendProgress = 1;
  };

  struct Notice {
    const Event<const TrackEvent&>* Of;
    TrackEvent Details;
  };

  const Animation* AnimationNamed(std::string_view name) const;
  void Switch(Track& track, std::optional<Entry> entry) const;
  void Advance(int index, Track& track, float seconds, std::vector<Notice>& notices) const;
  void Apply(Track& track);

  SkeletonDataPtr _data;
  std::map<int, Track> _tracks;
  Pose _pose;
};

}  // namespace engine
