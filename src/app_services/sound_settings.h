// The player's stored volumes, and the values to go back to after a mute, which the sound director,
// the pause popup and the settings popup share.
#pragma once

#include <string_view>

#include "foundation/prelude.h"

namespace zubo {

struct SoundSettings {
  // The keys of the stored volumes, each 1 when nothing is stored.
  static constexpr std::string_view SoundValueKey = "SoundValue";
  static constexpr std::string_view MusicValueKey = "MusicValue";

  // The volumes to go back to after a mute.
  static inline float PreMuteSoundValue = 1;
  static inline float PreMuteMusicValue = 1;

  // Sets the volumes from the stored ones; also for the entrance scene, which has no sound
  // director.
  static void Apply();

 private:
  static inline const StaticReset _reset{[] { PreMuteSoundValue = PreMuteMusicValue = 1; }};
};

}  // namespace zubo
