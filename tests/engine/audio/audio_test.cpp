#include "engine/audio/audio.h"

#include <cstdlib>
#include <fstream>
#include <numeric>
#include <set>
#include <thread>

#include "engine/audio/sound_bank.h"
#include "engine/scene/object.h"
#include "engine/storage/assets.h"
#include "engine/storage/temp_folder.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using AudioTest = EngineTest;

// On a real device, which plays on its own thread in real time.
class AudioDeviceTest : public AudioTest {
 protected:
  struct Played {
    std::string File;
    std::size_t Bytes = 0;
  };

  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::OpenDevice());
    // The mixer marks a pause with the milliseconds since SDL started, which may be when the
    // device opened: one marked in the first of them would not hold.
    std::this_thread::sleep_for(2ms);
  }

  static const std::string& FileOf(std::string_view group) {
    return SoundBank::Shipped().Groups.find(group)->second.Clips.front().File;
  }

  static std::size_t HeldBytes() {
    const auto clips = Audio::HeldClips();
    return std::accumulate(clips.begin(), clips.end(), std::size_t{0},
                           [](std::size_t sum, const auto& clip) { return sum + clip.second; });
  }

  // The device halts a paused clip at once, where it would fade out one that plays.
  void PlayAndHalt(std::string_view group) {
    Audio::Play(group);
    RunFrames();
    Audio::PauseGroup(group);
    RunFrames();
    Audio::Stop(group);
  }

  // Every clip of the other groups in turn, each halted before the next starts, in the order
  // played. Whatever else plays, the clips held stay within the budget.
  std::vector<Played> PlayEveryClip(const std::set<std::string_view>& except = {}) {
    std::vector<Played> played;
    for (const auto& [name, group] : SoundBank::Shipped().Groups) {
      if (except.contains(name)) continue;
      for (const SoundClip& clip : group.Clips) {
        PlayAndHalt(name);
        played.push_back({clip.File, Audio::HeldClips().at(clip.File)});
        EXPECT_LE(HeldBytes(), Audio::KeptClipBytes) << clip.File;
      }
    }
    return played;
  }
};

TEST_F(AudioTest, ASoundWaitsForItsDelayAndEndsWithItsClip) {
  const VoiceId voice = Audio::Play("StoneImpact", {.Delay = 0.3f});
  RunSeconds(0.2);
  EXPECT_FALSE(Audio::IsAudible("StoneImpact"));
  RunSeconds(0.2);
  EXPECT_TRUE(Audio::IsAudible("StoneImpact"));
  RunSeconds(SoundBank::Shipped().Groups.at("StoneImpact").Clips[0].Seconds);
  EXPECT_FALSE(Audio::IsPlaying(voice));
}

TEST_F(AudioTest, AFullGroupGivesUpItsOldestVoiceButNeverForAFainterOne) {
  Audio::SetListener(Object::Create("Camera"));
  const VoiceId first = Audio::Play("Menu_X2Shake");
  const VoiceId second = Audio::Play("Menu_X2Shake");
  EXPECT_EQ(Audio::PlayAt("Menu_X2Shake", {100, 0}), VoiceId::None);
  EXPECT_TRUE(Audio::IsPlaying(first));

  const VoiceId third = Audio::Play("Menu_X2Shake");
  EXPECT_FALSE(Audio::IsPlaying(first));
  EXPECT_TRUE(Audio::IsPlaying(second));
  EXPECT_TRUE(Audio::IsPlaying(third));
}

TEST_F(AudioTest, ABusIsPausedAndStoppedApartFromTheOthers) {
  Audio::Play("ArmReach");
  Audio::Play("PvP_Fire");
  Audio::PauseBus("CharacterEffects");
  RunSeconds(5);
  EXPECT_TRUE(Audio::IsPlaying("ArmReach"));
  EXPECT_FALSE(Audio::IsAudible("ArmReach"));

  Audio::UnpauseBus("CharacterEffects");
  EXPECT_TRUE(Audio::IsAudible("ArmReach"));
  Audio::StopBus("CharacterEffects");
  EXPECT_FALSE(Audio::IsPlaying("ArmReach"));
  EXPECT_TRUE(Audio::IsAudible("PvP_Fire"));
}

TEST_F(AudioTest, MutesAreIndependent) {
  Audio::MuteBus("GUI Sounds");
  Audio::MuteGroup("PvP_Fire");
  Audio::MuteEverything();
  Audio::Play("PvP_Fire");
  Audio::UnmuteEverything();
  Audio::UnmuteGroup("PvP_Fire");
  EXPECT_FALSE(Audio::IsAudible("PvP_Fire"));
  Audio::UnmuteBus("GUI Sounds");
  EXPECT_TRUE(Audio::IsAudible("PvP_Fire"));
}

TEST_F(AudioTest, AFollowingLoopFadesWithDistanceAndEndsWithItsObject) {
  Audio::SetListener(Object::Create("Camera"));
  Object& flock = Object::Create("Flock");
  Audio::PlayFollowing("BatsSpell", flock);
  EXPECT_TRUE(Audio::IsAudible("BatsSpell"));

  flock.SetPosition({40, 0});
  RunSeconds(5);
  EXPECT_TRUE(Audio::IsPlaying("BatsSpell"));
  EXPECT_FALSE(Audio::IsAudible("BatsSpell"));

  const VoiceId hit = Audio::PlayFollowing("IceSpellHit", flock);
  flock.Destroy();
  RunFrames();
  EXPECT_FALSE(Audio::IsPlaying("BatsSpell"));
  EXPECT_TRUE(Audio::IsPlaying(hit));
}

// Sounds start in physics steps. The history keeps the latest, and even a long name costs it
// nothing once it is full.
TEST_F(AudioTest, TheHistoryKeepsTheLatestSoundsWithoutAllocating) {
  Audio::PlaySong("PvPMusic");
  Audio::Play("PvP_SpellCollect");
  for (int sound = 0; sound < 300; ++sound) {
    Audio::Play("StoneImpact");
    RunFrames();
  }
  RunSeconds(3);
  const size_t before = AllocationCount();
  Audio::Play("PvP_SpellCollect");
  EXPECT_EQ(AllocationCount(), before);
  ASSERT_EQ(Audio::History().size(), 256);
  EXPECT_EQ(Audio::History().front(), "StoneImpact");
  EXPECT_EQ(Audio::History().back(), "PvP_SpellCollect");
}

TEST_F(AudioTest, UnknownNamesAreFaults) {
  Audio::PlaySong("PvPMusic");
  Audio::Play("Moo");
  Audio::MuteBus("Cows");
  Audio::PlaySong("Lowing");
  EXPECT_THAT(TakeFaults(),
              ElementsAre("Missing sound: Moo", "Missing sound bus: Cows", "Missing song: Lowing"));
  EXPECT_EQ(Audio::CurrentSong(), "PvPMusic");
  EXPECT_THAT(Audio::History(), ElementsAre("PvPMusic"));
}

TEST_F(AudioTest, ADevicePlaysEverySoundAndSong) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(Audio::OpenDevice());
  for (const auto& [name, group] : SoundBank::Shipped().Groups) {
    Audio::Play(name);
    RunFrames();
    Audio::PauseGroup(name);
    RunFrames();
    Audio::Stop(name);
  }
  for (const auto& [name, file] : SoundBank::Shipped().SongFiles) Audio::PlaySong(name);
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

TEST_F(AudioDeviceTest, ClipsHeardLongestAgoAreLetGoBeyondTheBudgetAndDecodedAgainWhenPlayed) {
  const std::vector<Played> played = PlayEveryClip();

  // The latest clips, as many as fit, and no others.
  std::size_t keptBytes = 0;
  auto clip = played.rbegin();
  for (; clip != played.rend() && keptBytes + clip->Bytes <= Audio::KeptClipBytes; ++clip) {
    EXPECT_TRUE(Audio::HeldClips().contains(clip->File)) << clip->File;
    keptBytes += clip->Bytes;
  }
  EXPECT_EQ(HeldBytes(), keptBytes);

  const auto& [firstGroup, first] = *SoundBank::Shipped().Groups.begin();
  ASSERT_FALSE(Audio::HeldClips().contains(first.Clips.front().File));
  Audio::Play(firstGroup);
  EXPECT_TRUE(Audio::HeldClips().contains(first.Clips.front().File));
  EXPECT_LE(HeldBytes(), Audio::KeptClipBytes);
}

TEST_F(AudioDeviceTest, AClipPlayedAgainIsKeptOverOnesStartedBeforeIt) {
  // The largest clip, so that letting it go alone makes room for any other.
  const std::string_view again = "TimeFinish";
  PlayAndHalt(again);
  PlayAndHalt("StoneImpact");
  PlayAndHalt(again);
  const auto& groups = SoundBank::Shipped().Groups;
  for (auto other = groups.begin(); Audio::HeldClips().contains(FileOf(again)); ++other) {
    ASSERT_NE(other, groups.end());
    if (other->first != again && other->first != "StoneImpact") PlayAndHalt(other->first);
  }
  EXPECT_FALSE(Audio::HeldClips().contains(FileOf("StoneImpact")));
}

TEST_F(AudioDeviceTest, ClipsThatPlayOrArePausedAreKept) {
  Audio::Play("BatsSpell");
  Audio::Play("TimeFinish");
  Audio::PauseGroup("TimeFinish");
  RunFrames();
  PlayEveryClip({"BatsSpell", "TimeFinish"});
  EXPECT_TRUE(Audio::HeldClips().contains(FileOf("BatsSpell")));
  EXPECT_TRUE(Audio::HeldClips().contains(FileOf("TimeFinish")));
}

// Were it let go like the others, it would be read and reported again at each playing.
TEST_F(AudioDeviceTest, AClipThatCannotBeReadIsReportedOnce) {
  const TempFolder folder;
  const std::filesystem::path broken = folder.Path() / FileOf("StoneImpact");
  std::filesystem::create_directories(broken.parent_path());
  std::ofstream(broken) << "Not a sound";
  Assets::Mount(std::make_shared<FolderSource>(folder.Path()));

  Audio::Play("StoneImpact");
  PlayEveryClip({"StoneImpact"});
  Audio::Play("StoneImpact");
  EXPECT_THAT(TakeFaults(), ElementsAre(testing::StartsWith("The clip sounds/StoneImpact_0.wav")));
  EXPECT_FALSE(Audio::HeldClips().contains(FileOf("StoneImpact")));
}

}  // namespace
}  // namespace engine
