// The sound groups and songs that the asset build lists.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct SoundClip {
  std::string File;
  float Seconds = 0;
};

struct SoundGroup {
  std::string Name;
  std::string Bus;
  int Voices = 1;
  float Volume = 1;
  bool Loops = false;
  // Played in turn.
  std::vector<SoundClip> Clips;
};

struct SoundBank {
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  static const SoundBank& Shipped();

  ByName<SoundGroup> Groups;
  ByName<std::string> SongFiles;
  std::set<std::string, std::less<>> Buses;
};

}  // namespace engine
