// Plays the sound groups and songs of content/sounds by name. It keeps the same books with no
// sound device, so the game and its tests behave alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Object;

struct PlayOptions {
  float Volume = 1;
  // Real seconds.
  float Delay = 0;
};

// One playing of a sound group.
enum class VoiceId : std::uint64_t { None };

// An unknown group, bus or song is reported as a fault.
class Audio {
 public:
  // Without this call, or when it fails, the game goes on in silence.
  static bool OpenDevice();
  static void CloseDevice();

  // A group with all its voices busy gives up the quietest, and of those the oldest. Muted sounds
  // play unheard.
  static VoiceId Play(std::string_view group, PlayOptions options = {});
  // Placed sounds fade and pan with their distance from the listener.
  static VoiceId PlayAt(std::string_view group, Vec2 position, PlayOptions options = {});
  // When the object is destroyed or deactivated, a looping sound ends and any other plays out.
  static VoiceId PlayFollowing(std::string_view group, Object& target, PlayOptions options = {});
  // Where placed sounds are heard from: the player's camera.
  static void SetListener(Object& listener);

  static bool HasGroup(std::string_view group);
  static bool IsPlaying(std::string_view group);
  static bool IsPlaying(VoiceId voice);
  // Whether a voice of the group can be heard now: started, not paused, not muted and in range.
  static bool IsAudible(std::string_view group);
  static void Stop(std::string_view group);
  static void Stop(VoiceId voice);
  static void StopFollowing(std::string_view group, const Object& target);

  // Pausing holds the voices that play now; later ones play as usual.
  static void PauseGroup(std::string_view group);
  static void UnpauseGroup(std::string_view group);
  static void MuteGroup(std::string_view group);
  static void UnmuteGroup(std::string_view group);

  static void StopBus(std::string_view bus);
  static void PauseBus(std::string_view bus);
  static void UnpauseBus(std::string_view bus);
  static void MuteBus(std::string_view bus);
  static void UnmuteBus(std::string_view bus);

  // Sounds and music, apart from the mutes of groups and buses.
  static void MuteEverything();
  static void UnmuteEverything();
  // Of the sounds. Volumes are kept as given and limited to 0..1 only on output.
  static float MasterVolume();
  static void SetMasterVolume(float volume);

  // Starts the song from its beginning, in place of the current one.
  static void PlaySong(std::string_view song);
  static void StopPlaylist();
  static void PausePlaylist();
  static void ResumePlaylist();
  // Empty when there is none.
  static const std::string& CurrentSong();
  static bool IsPlaylistPaused();
  static float PlaylistVolume();
  static void SetPlaylistVolume(float volume);

  // The latest groups and songs that were played, oldest first.
  static const std::vector<std::string_view>& History();
  static void ClearHistory();

  // A clip is decoded when it first plays, and kept for the next time while the clips held come
  // to no more than this. Beyond it, those started longest ago that nothing plays are let go, to
  // be decoded again when they next play. The clips of a whole online race come to about 2.8 MiB,
  // so that a race decodes each of them once.
  static constexpr std::size_t KeptClipBytes = 3 << 20;
  // For tests: the bytes of each clip the device holds decoded, by file; none without a device.
  static std::map<std::string, std::size_t> HeldClips();
};

}  // namespace engine
