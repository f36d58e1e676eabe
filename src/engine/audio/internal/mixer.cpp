/*
 * Keeps the list of voices and mirrors it to the sound device while one is open. Add puts a voice
 * in the list, and Feed starts it on a channel once its age reaches zero, then keeps that
 * channel's level and pause in step. At the end of each frame Run ends loops whose target is gone,
 * ages and moves the rest, feeds them and drops those that have played out. Ages come from the
 * frame time and not from the device, so the list changes in the same way in silence.
 */
#include "engine/audio/internal/mixer.h"

#include "engine/core/time.h"

namespace engine {
namespace {

// World units: what is on the screen is heard in full, and the next screen fades away.
constexpr float FullVolumeDistance = 10;
constexpr float SilentDistance = 22;
constexpr float WidestPan = 0.7f;
constexpr std::size_t HistoryLength = 256;

// Null when the voice follows nothing, and also when its object is gone or inactive; callers check
// voice.Target to tell these apart.
Object* TargetOf(const Voice& voice) {
  Object* target = voice.Target ? voice.Target->Get() : nullptr;
  return target && target->IsActive() ? target : nullptr;
}

}  // namespace

bool Mixer::OpenDevice() {
  if (_output) return true;
  _output = SoundOutput::Open();
  // The copy keeps the argument from being a view of the string that SetSong assigns.
  if (_output && !_song.empty()) SetSong(std::string(_song));
  return _output != nullptr;
}

void Mixer::CloseDevice() {
  // Channel numbers mean nothing without the output that gave them. The voices themselves stay and
  // go on ageing.
  for (Voice& voice : _voices) voice.Channel.reset();
  _output.reset();
}

VoiceId Mixer::Add(Voice voice) {
  const SoundGroup& group = *voice.Group;
  if (std::ranges::count(_voices, &group, &Voice::Group) >= group.Voices) {
    // A sound out of earshot must not take the place of one that is heard.
    const auto worth = [&](const Voice& other) {
      // Infinity keeps the voices of other groups from being picked. Of equals min_element takes
      // the first, which is the oldest, as voices are appended.
      return other.Group == &group ? LevelOf(other).Volume : Infinity;
    };
    const Voice& least = *std::ranges::min_element(_voices, {}, worth);
    // Equal levels still replace, so a muted group, where all are 0, keeps taking new voices.
    if (worth(least) > worth(voice)) return VoiceId::None;
    // The id is copied because `least` refers into the vector that Stop erases from.
    Stop([id = least.Id](const Voice& other) { return other.Id == id; });
  }
  Remember(group.Name);
  voice.Id = VoiceId{++_lastId};
  // With three clips the counts 0, 1, 2, 3 pick clips 0, 1, 2, 0.
  voice.Clip = &group.Clips[_playCounts[&group]++ % group.Clips.size()];
  Feed(_voices.emplace_back(voice));
  return voice.Id;
}

bool Mixer::Any(const VoiceFilter& filter) const { return std::ranges::any_of(_voices, filter); }

void Mixer::Stop(const VoiceFilter& filter) {
  for (const Voice& voice : _voices) {
    // A voice has a channel only while the device is open, so _output needs no check here.
    if (voice.Channel && filter(voice)) _output->Stop(*voice.Channel);
  }
  std::erase_if(_voices, filter);
}

void Mixer::SetPaused(const VoiceFilter& filter, bool isPaused) {
  for (Voice& voice : _voices) {
    if (filter(voice)) voice.IsPaused = isPaused;
  }
}

SoundOutput::Level Mixer::LevelOf(const Voice& voice) const {
  const SoundGroup& group = *voice.Group;
  if (IsEverythingMuted || MutedGroups.contains(group.Name) || MutedBuses.contains(group.Bus)) {
    return {};
  }
  const Vec2 offset = voice.Position && Listener ? *voice.Position - Listener->Position() : Vec2(0);
  // At 16 units the nearness is (22 - 16) / (22 - 10) = 0.5.
  const float nearness = InverseLerp(SilentDistance, FullVolumeDistance, Length(offset));
  return {Clamp01(MasterVolume) * group.Volume * voice.Volume * nearness,
          std::clamp(offset.x / SilentDistance, -WidestPan, WidestPan)};
}

std::map<std::string, std::size_t> Mixer::HeldClips() const {
  return _output ? _output->HeldClips() : std::map<std::string, std::size_t>();
}

void Mixer::SetSong(std::string_view song) {
  _song = song;
  IsPlaylistPaused = false;
  // History keeps a view of the name in the set, whose nodes never move; _song is overwritten by
  // the next song.
  if (!song.empty()) Remember(*_songNames.emplace(song).first);
  if (!_output) return;
  FeedSong();
  if (song.empty()) {
    _output->StopSong();
  } else {
    _output->StartSong(SoundBank::Shipped().SongFiles.at(_song));
  }
}

void Mixer::Run(Phase phase) {
  if (phase != Phase::FrameEnd) return;
  Stop([](const Voice& voice) { return voice.Group->Loops && voice.Target && !TargetOf(voice); });
  for (Voice& voice : _voices) {
    // A paused voice does not age, so a pause also holds back a delay that is still running.
    if (!voice.IsPaused) voice.Age += Time::RealDelta();
    if (const Object* target = TargetOf(voice)) voice.Position = target->Position();
    Feed(voice);
  }
  // The device runs a little behind, and is left to finish these by itself.
  std::erase_if(_voices, [](const Voice& voice) {
    return !voice.Group->Loops && voice.Age >= voice.Clip->Seconds;
  });
  if (_output) FeedSong();
}

void Mixer::Remember(std::string_view name) {
  if (History.capacity() < HistoryLength) History.reserve(HistoryLength);
  // Erasing the front shifts the rest within the reserved storage, so nothing is allocated.
  if (History.size() == HistoryLength) History.erase(History.begin());
  History.push_back(name);
}

void Mixer::Feed(Voice& voice) {
  const bool startsNow = !voice.HasStarted && voice.Age >= 0;
  voice.HasStarted |= startsNow;
  if (!_output) return;
  if (startsNow) {
    const auto channel = _output->Start(voice.Clip->File, voice.Group->Loops, LevelOf(voice));
    for (Voice& other : _voices) {
      // The device may reuse a channel whose clip has ended while an older voice still holds its
      // number. Without this reset both voices would set its level.
      if (other.Channel == channel) other.Channel.reset();
    }
    voice.Channel = channel;
  } else if (voice.Channel) {
    _output->SetLevel(*voice.Channel, LevelOf(voice));
    _output->SetPaused(*voice.Channel, voice.IsPaused);
  }
}

void Mixer::FeedSong() {
  // Muting sets the volume to 0 rather than pausing, so the song runs on unheard.
  _output->SetSong(IsEverythingMuted ? 0 : PlaylistVolume, IsPlaylistPaused);
}

}  // namespace engine
