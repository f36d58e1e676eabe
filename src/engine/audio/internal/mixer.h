// The state behind `Audio`: the voices that play, and how loud each is.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/internal/sound_output.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/system.h"
#include "engine/scene/object.h"

namespace engine {

struct Voice {
  const SoundGroup* Group = nullptr;
  float Volume = 1;
  // Since its start; negative while it waits for its delay.
  float Age = 0;
  std::optional<Vec2> Position;
  // Set for a voice that follows an object, also once the object is gone.
  std::optional<Handle<Object>> Target;

  VoiceId Id = VoiceId::None;
  const SoundClip* Clip = nullptr;
  bool HasStarted = false;
  bool IsPaused = false;
  std::optional<int> Channel;
};

class Mixer : public System {
 public:
  using VoiceFilter = std::function<bool(const Voice&)>;

  // The device hears of changes to these at the end of the frame.
  std::set<std::string, std::less<>> MutedGroups;
  std::set<std::string, std::less<>> MutedBuses;
  bool IsEverythingMuted = false;
  float MasterVolume = 1;
  float PlaylistVolume = 1;
  bool IsPlaylistPaused = false;
  Handle<Object> Listener;
  // Views of the groups' names and of `_songNames`, since sounds start in physics steps, which
  // should allocate nothing.
  std::vector<std::string_view> History;

  bool OpenDevice();
  void CloseDevice();

  VoiceId Add(Voice voice);
  bool Any(const VoiceFilter& filter) const;
  void Stop(const VoiceFilter& filter);
  void SetPaused(const VoiceFilter& filter, bool isPaused);
  SoundOutput::Level LevelOf(const Voice& voice) const;
  std::map<std::string, std::size_t> HeldClips() const;

  const std::string& Song() const { return _song; }
  // Empty for none.
  void SetSong(std::string_view song);

  void Run(Phase phase) override;

 private:
  void Remember(std::string_view name);
  void Feed(Voice& voice);
  void FeedSong();

  std::unique_ptr<SoundOutput> _output;
  std::vector<Voice> _voices;
  std::map<const SoundGroup*, std::size_t> _playCounts;
  std::uint64_t _lastId = 0;
  std::string _song;
  std::set<std::string, std::less<>> _songNames;
};

}  // namespace engine
