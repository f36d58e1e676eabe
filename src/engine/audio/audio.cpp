/*
 * Forwards sound calls to the one Mixer system, after checking names against the shipped sound
 * bank. Calls that act on playing sounds hand the mixer a filter that picks voices by group, bus
 * or id. Calls that start a sound all go through Start, which fills in a voice and adds it. Mutes,
 * volumes and the playlist's pause are plain state on the mixer, written and read directly.
 */
#include "engine/audio/audio.h"

#include "engine/audio/internal/mixer.h"
#include "engine/core/log.h"

namespace engine {
namespace {

Mixer& TheMixer() { return GetSystem<Mixer>(); }

// Points into the map itself, so looking up a name twice gives the same address, which InGroup
// relies on. An unknown name is reported and gives null.
template <class Map>
const Map::mapped_type* Lookup(const Map& map, std::string_view name, std::string_view kind) {
  if (const auto found = map.find(name); found != map.end()) return &found->second;
  ReportFault("Missing {}: {}", kind, name);
  return nullptr;
}

const SoundGroup* GroupNamed(std::string_view name) {
  return Lookup(SoundBank::Shipped().Groups, name, "sound");
}

bool CheckBus(std::string_view bus) {
  const bool isKnown = SoundBank::Shipped().Buses.contains(bus);
  if (!isKnown) ReportFault("Missing sound bus: {}", bus);
  return isKnown;
}

Mixer::VoiceFilter InGroup(std::string_view name) {
  // The name is looked up once, when the filter is made, and voices are then compared by address.
  // An unknown name gives null, which matches no voice from Start, as that adds none without a
  // group.
  return [group = GroupNamed(name)](const Voice& voice) { return voice.Group == group; };
}

Mixer::VoiceFilter OnBus(std::string_view bus) {
  CheckBus(bus);
  // The filter holds a view of the name, so it must not outlive the caller's string. It reads the
  // group unchecked, relying on Start to add only voices that have one.
  return [bus](const Voice& voice) { return voice.Group->Bus == bus; };
}

Mixer::VoiceFilter WithId(VoiceId id) {
  return [id](const Voice& voice) { return voice.Id == id; };
}

VoiceId Start(std::string_view name, PlayOptions options, Voice voice) {
  voice.Group = GroupNamed(name);
  voice.Volume = options.Volume;
  // Age counts from the end of the delay: a delay of 0.5 starts the voice at -0.5.
  voice.Age = -options.Delay;
  return voice.Group ? TheMixer().Add(voice) : VoiceId::None;
}

}  // namespace

bool Audio::OpenDevice() { return TheMixer().OpenDevice(); }
void Audio::CloseDevice() { TheMixer().CloseDevice(); }

VoiceId Audio::Play(std::string_view group, PlayOptions options) {
  return Start(group, options, {});
}

VoiceId Audio::PlayAt(std::string_view group, Vec2 position, PlayOptions options) {
  return Start(group, options, {.Position = position});
}

VoiceId Audio::PlayFollowing(std::string_view group, Object& target, PlayOptions options) {
  // The position is taken now as well, so the voice has a place of its own besides the handle.
  return Start(group, options, {.Position = target.Position(), .Target = Handle(target)});
}

void Audio::SetListener(Object& listener) { TheMixer().Listener = listener; }

bool Audio::HasGroup(std::string_view group) { return SoundBank::Shipped().Groups.contains(group); }
bool Audio::IsPlaying(std::string_view group) { return TheMixer().Any(InGroup(group)); }
bool Audio::IsPlaying(VoiceId voice) { return TheMixer().Any(WithId(voice)); }

// Stricter than IsPlaying, which also counts voices that are paused, silent or still waiting out
// their delay.
bool Audio::IsAudible(std::string_view group) {
  return TheMixer().Any([isInGroup = InGroup(group)](const Voice& voice) {
    return isInGroup(voice) && voice.HasStarted && !voice.IsPaused &&
           TheMixer().LevelOf(voice).Volume > 0;
  });
}

void Audio::Stop(std::string_view group) { TheMixer().Stop(InGroup(group)); }
void Audio::Stop(VoiceId voice) { TheMixer().Stop(WithId(voice)); }

void Audio::StopFollowing(std::string_view group, const Object& target) {
  // Compares lives, so the filter need not hold the object. The handle is tested first, because a
  // voice may have no target or one that is gone.
  TheMixer().Stop([isInGroup = InGroup(group), life = target.Life()](const Voice& voice) {
    return isInGroup(voice) && voice.Target && voice.Target->Life() == life;
  });
}

void Audio::PauseGroup(std::string_view group) { TheMixer().SetPaused(InGroup(group), true); }
void Audio::UnpauseGroup(std::string_view group) { TheMixer().SetPaused(InGroup(group), false); }

void Audio::MuteGroup(std::string_view group) {
  // Names are kept as a set, so a group muted twice is heard again after one unmute.
  if (GroupNamed(group)) TheMixer().MutedGroups.emplace(group);
}

void Audio::UnmuteGroup(std::string_view group) {
  // Erasing by key needs a real string here, since the standard sets accept a view for that only
  // from C++23 on.
  if (GroupNamed(group)) TheMixer().MutedGroups.erase(std::string(group));
}

void Audio::StopBus(std::string_view bus) { TheMixer().Stop(OnBus(bus)); }
void Audio::PauseBus(std::string_view bus) { TheMixer().SetPaused(OnBus(bus), true); }
void Audio::UnpauseBus(std::string_view bus) { TheMixer().SetPaused(OnBus(bus), false); }

void Audio::MuteBus(std::string_view bus) {
  if (CheckBus(bus)) TheMixer().MutedBuses.emplace(bus);
}

void Audio::UnmuteBus(std::string_view bus) {
  if (CheckBus(bus)) TheMixer().MutedBuses.erase(std::string(bus));
}

void Audio::MuteEverything() { TheMixer().IsEverythingMuted = true; }
void Audio::UnmuteEverything() { TheMixer().IsEverythingMuted = false; }
float Audio::MasterVolume() { return TheMixer().MasterVolume; }
void Audio::SetMasterVolume(float volume) { TheMixer().MasterVolume = volume; }

void Audio::PlaySong(std::string_view song) {
  // An unknown song is reported and leaves the current one as it is.
  if (Lookup(SoundBank::Shipped().SongFiles, song, "song")) TheMixer().SetSong(std::string(song));
}

void Audio::StopPlaylist() { TheMixer().SetSong(""); }
void Audio::PausePlaylist() { TheMixer().IsPlaylistPaused = true; }
void Audio::ResumePlaylist() { TheMixer().IsPlaylistPaused = false; }
const std::string& Audio::CurrentSong() { return TheMixer().Song(); }
bool Audio::IsPlaylistPaused() { return TheMixer().IsPlaylistPaused; }
float Audio::PlaylistVolume() { return TheMixer().PlaylistVolume; }
void Audio::SetPlaylistVolume(float volume) { TheMixer().PlaylistVolume = volume; }

// Refers to the mixer's own list, so a caller that keeps the reference sees later changes, and
// ClearHistory empties it there too.
const std::vector<std::string_view>& Audio::History() { return TheMixer().History; }
void Audio::ClearHistory() { TheMixer().History.clear(); }

std::map<std::string, std::size_t> Audio::HeldClips() { return TheMixer().HeldClips(); }

}  // namespace engine
