// The sound director.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

// TODO(SoundController): applying the stored volumes at start, the music, and the sounds of events.
// It must unmute the buses "LevelEndScreen" and "GUI Sounds", which the victory panel mutes.
class SoundController : public Component {
 public:
  // The keys of the stored volumes.
  static constexpr std::string_view SoundValueKey = "SoundValue";
  static constexpr std::string_view MusicValueKey = "MusicValue";

  // The volumes to go back to after a mute.
  static inline float PreMuteSoundValue = 1;
  static inline float PreMuteMusicValue = 1;

 private:
  static inline const StaticReset _reset{[] { PreMuteSoundValue = PreMuteMusicValue = 1; }};
};

}  // namespace zubo
