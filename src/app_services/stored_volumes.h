// The volumes that the player has chosen, from 0 to 1.
#pragma once

#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"

namespace zubo::StoredVolumes {

inline constexpr std::string_view SoundKey = "SoundValue";
inline constexpr std::string_view MusicKey = "MusicValue";

inline float Sound() { return engine::Preferences::GetFloat(SoundKey, 1); }
inline float Music() { return engine::Preferences::GetFloat(MusicKey, 1); }

inline void Apply() {
  engine::Audio::SetMasterVolume(Sound());
  engine::Audio::SetPlaylistVolume(Music());
}

}  // namespace zubo::StoredVolumes
