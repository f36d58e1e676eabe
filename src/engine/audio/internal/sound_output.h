// The sound device: numbered channels for clips, and one song.
#pragma once

#include <SDL_mixer.h>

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

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  SoundOutput() = default;
  Mix_Chunk* ChunkOf(const std::string& file);

  std::map<std::string, Chunk> _chunks;
  // The song is decoded from here while it plays.
  std::string _songBytes;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _song{nullptr, Mix_FreeMusic};
};

}  // namespace engine
