// The sound device: numbered channels for clips, and one song.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class SoundOutput {
 public:
  struct Level {
    float Volume = 0;
    // From -1 (left) to 1.
    float Pan = 0;
  };

  // Null when there is no device.
  static std::unique_ptr<SoundOutput> Open();
  ~SoundOutput();

  // The channel; none when all are busy. A channel is free again as soon as its clip ends.
  std::optional<int> Start(const std::string& file, bool loops, Level level);
  void SetLevel(int channel, Level level);
  void SetPaused(int channel, bool isPaused);
  void Stop(int channel);

  // Songs loop.
  void StartSong(const std::string& file);
  void StopSong();
  void SetSong(float volume, bool isPaused);

  // For tests: the bytes of each clip held decoded, by file.
  std::map<std::string, std::size_t> HeldClips() const;

 private:
  struct HeldChunk {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> Chunk{nullptr, Mix_FreeChunk};
    // The count of starts at its latest, so that the one heard longest ago goes first.
    std::uint64_t LastStart = 0;
  };

  SoundOutput() = default;
  Mix_Chunk* ChunkOf(const std::string& file);
  // Frees the clips started longest ago that no channel plays or holds paused, until those held
  // fit the budget again. The one starting is spared, though no channel has it yet.
  void MakeRoom(const Mix_Chunk* starting);

  // A clip that cannot be read stays here as null, so that it is reported once.
  std::map<std::string, HeldChunk> _chunks;
  std::uint64_t _starts = 0;
  // The song is decoded from here while it plays.
  std::string _songBytes;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _song{nullptr, Mix_FreeMusic};
};

}  // namespace engine
