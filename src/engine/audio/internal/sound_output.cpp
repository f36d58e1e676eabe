/*
 * Plays clips and one song through SDL_mixer. Start fetches the decoded clip from ChunkOf, which
 * reads it on first use and then lets MakeRoom free idle clips beyond the budget. The song is
 * streamed from bytes that this object holds. Open sets up the audio subsystem, the mixer and the
 * channels in that order, and the destructor takes them down in reverse.
 */
#include "engine/audio/internal/sound_output.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
// At 44100 frames a second, 1024 frames last about 23 ms.
constexpr int BufferFrames = 1024;
// Shared by all groups; when all are busy, Start returns no channel.
constexpr int ChannelCount = 64;
constexpr int AnyChannel = -1;
constexpr int LoopForever = -1;
constexpr int StopFadeMilliseconds = 60;
constexpr int SongFadeMilliseconds = 400;
constexpr float FullPan = 255;

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64 and 1.5 is limited to 128.
int MixerVolume(float volume) { return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME); }

// The stream reads the string in place, so the string must outlive it and stay unchanged.
SDL_RWops* StreamOf(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

// Where there is no sound card, ALSA says so at length on the terminal.
void QuietenAlsa() {
  // Loaded by name at run time, so a system without ALSA skips this. The static handle is never
  // unloaded, and reopening the device does not load it again.
  static void* const library = SDL_LoadObject("libasound.so.2");
  if (void* setter = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<int (*)(decltype(&IgnoreComplaint))>(setter)(IgnoreComplaint);
  }
}

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::Open() {
  QuietenAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, Stereo, BufferFrames) != 0) {
    // No object exists yet whose destructor would undo the initialisation.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(ChannelCount);
  return std::unique_ptr<SoundOutput>(new SoundOutput());
}

SoundOutput::~SoundOutput() {
  StopSong();
  // Chunks and song must be freed before the mixer closes. Left to the members' own destructors,
  // this would happen after this body has run.
  _chunks.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> SoundOutput::Start(const std::string& file, bool loops, Level level) {
  Mix_Chunk* chunk = ChunkOf(file);
  // Picks the first idle channel, or -1 when there is none. The clip is fetched before this, so
  // MakeRoom may run even if no channel is free.
  const int channel = Mix_GroupAvailable(AnyChannel);
  if (!chunk || channel < 0) return std::nullopt;
  // Set before the clip starts, so that none of it is heard at the level an earlier clip left on
  // the channel.
  SetLevel(channel, level);
  Mix_PlayChannel(channel, chunk, loops ? LoopForever : 0);
  return channel;
}

void SoundOutput::SetLevel(int channel, Level level) {
  // Panning only lowers the far side: a pan of 0.5 gives 127 on the left and, limited, 255 on the
  // right. In the middle both are 255.
  const auto side = [](float share) { return static_cast<Uint8>(Clamp01(share) * FullPan); };
  Mix_Volume(channel, MixerVolume(level.Volume));
  Mix_SetPanning(channel, side(1 - level.Pan), side(1 + level.Pan));
}

void SoundOutput::SetPaused(int channel, bool isPaused) {
  // The mixer feeds this every frame, but SDL_mixer is told only of a change.
  if ((Mix_Paused(channel) != 0) != isPaused) (isPaused ? Mix_Pause : Mix_Resume)(channel);
}

void SoundOutput::Stop(int channel) {
  // A short fade spares the click, but the mixer fades neither a paused nor a silent channel.
  if (Mix_Paused(channel) != 0 || Mix_FadeOutChannel(channel, StopFadeMilliseconds) == 0) {
    Mix_HaltChannel(channel);
  }
}

void SoundOutput::StartSong(const std::string& file) {
  StopSong();
  // The old song decodes from these bytes, so it must be stopped before they are replaced.
  _songBytes = Assets::Read(file).value_or("");
  _song.reset(Mix_LoadMUS_RW(StreamOf(_songBytes), SDL_TRUE));
  if (!_song || Mix_FadeInMusic(_song.get(), LoopForever, SongFadeMilliseconds) != 0) {
    ReportFault("The song {} cannot be played: {}", file, Mix_GetError());
  }
}

void SoundOutput::StopSong() {
  Mix_HaltMusic();
  _song.reset();
}

void SoundOutput::SetSong(float volume, bool isPaused) {
  // A volume of -1 only asks for the current one.
  if (Mix_VolumeMusic(-1) != MixerVolume(volume)) Mix_VolumeMusic(MixerVolume(volume));
  if ((Mix_PausedMusic() != 0) != isPaused) (isPaused ? Mix_PauseMusic : Mix_ResumeMusic)();
}

std::map<std::string, std::size_t> SoundOutput::HeldClips() const {
  std::map<std::string, std::size_t> clips;
  for (const auto& [file, held] : _chunks) {
    // The size is that of the decoded samples, not of the file. Clips that could not be read are
    // left out.
    if (held.Chunk) clips.emplace(file, held.Chunk->alen);
  }
  return clips;
}

Mix_Chunk* SoundOutput::ChunkOf(const std::string& file) {
  // The entry is made before reading, so after a failure later starts find the null chunk and
  // neither read nor report again.
  const auto [entry, isNew] = _chunks.try_emplace(file);
  HeldChunk& held = entry->second;
  held.LastStart = ++_starts;
  if (isNew) {
    const std::string bytes = Assets::Read(file).value_or("");
    // Closed here: the mixer leaves the stream open when a clip cannot be read, though asked to
    // close it.
    SDL_RWops* stream = StreamOf(bytes);
    held.Chunk.reset(Mix_LoadWAV_RW(stream, SDL_FALSE));
    SDL_RWclose(stream);
    if (!held.Chunk) ReportFault("The clip {} cannot be read: {}", file, Mix_GetError());
    // Called only after a new clip is loaded, the one moment when the held bytes grow.
    MakeRoom(held.Chunk.get());
  }
  return held.Chunk.get();
}

void SoundOutput::MakeRoom(const Mix_Chunk* starting) {
  // Freeing a clip would halt the channels that play it, paused or not.
  std::vector<const Mix_Chunk*> inUse{starting};
  for (int channel = 0; channel < ChannelCount; ++channel) {
    if (Mix_Playing(channel) != 0) inUse.push_back(Mix_GetChunk(channel));
  }
  std::size_t heldBytes = 0;
  // Erasing from a map leaves its other iterators valid, so the idle entries can be gathered first
  // and erased later.
  std::vector<decltype(_chunks)::iterator> idle;
  for (auto entry = _chunks.begin(); entry != _chunks.end(); ++entry) {
    const Mix_Chunk* chunk = entry->second.Chunk.get();
    if (!chunk) continue;
    heldBytes += chunk->alen;
    if (std::ranges::find(inUse, chunk) == inUse.end()) idle.push_back(entry);
  }
  std::ranges::sort(idle, {}, [](const auto& entry) { return entry->second.LastStart; });
  for (const auto& entry : idle) {
    // With 3.5 MiB held and idle clips of 0.4, 0.3 and 0.2 MiB, oldest first, the total falls to
    // 3.1 and then 2.8, and the third stays. Clips in use are never freed, so they alone may
    // exceed the budget.
    if (heldBytes <= Audio::KeptClipBytes) break;
    heldBytes -= entry->second.Chunk->alen;
    _chunks.erase(entry);
  }
}

}  // namespace engine
