#include "engine/audio/audio.h"

#include <cstdlib>

#include "engine/audio/sound_bank.h"
#include "engine/scene/object.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using AudioTest = EngineTest;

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

}  // namespace
}  // namespace engine
