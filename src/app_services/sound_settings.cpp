/*
 * Puts the stored volumes into the audio engine, then reads them back as the values a later unmute
 * returns to.
 */
#include "app_services/sound_settings.h"

#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"

namespace zubo {

void SoundSettings::Apply() {
  Audio::SetPlaylistVolume(Preferences::GetFloat(MusicValueKey, 1));
  Audio::SetMasterVolume(Preferences::GetFloat(SoundValueKey, 1));
  PreMuteSoundValue = Audio::MasterVolume();
  PreMuteMusicValue = Audio::PlaylistVolume();
}

}  // namespace zubo
