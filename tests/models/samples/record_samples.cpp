/*
 * Builds the samples for records that are not messages: one for each kind of task listed, the
 * detailed profile, and a set of smaller records and keys. A shared template gives the tasks their
 * common fields and the first part of their bytes, so an entry adds only what is particular to its
 * kind. The task samples come first in the result and the others are appended to them.
 */
#include "models/account/detailed_player_profile.h"
#include "models/quests/task_utilities.h"
#include "models/samples/nested_records.h"
#include "models/samples/wire_sample.h"
#include "support/equipment_named.h"

namespace zubo {

namespace {

// Gives a task pointer the form of a record, so that it can be encoded and decoded like the
// others. TaskField puts the type byte ahead of the task's own fields.
struct TaskRecord {
  TaskPtr Task;

  void Fields(Wire& wire) { wire(TaskField{Task}); }
};

// The caller names Kind explicitly, which lets its generic lambda convert to the plain function
// pointer. A kind without fields of its own passes an empty text and leaves out the lambda.
template <class Kind>
WireSample TaskSample(
    const std::string& type, const std::string& fields, void (*fill)(Kind&) = [](Kind&) {}) {
  auto task = std::make_shared<Kind>();
  // 258 is 0x102 and reads 02010000, so a wrong byte order or width shows. The values differ, so a
  // swap of the level limits shows too.
  task->TargetValue = 258;
  task->LevelId = 33;
  task->MinLevel = 4;
  task->MaxLevel = 5;
  fill(*task);
  return {NameOf(task->TaskType()) + "Task", TaskRecord{task},
          type + " 02010000 21 04 05 " + fields};
}

WireSamples TaskSamples() {
  return {
      TaskSample<CollectStarsTask>("01", "02",
                                   [](auto& task) { task.Episode = EpisodeType::Swamp; }),
      TaskSample<CompletePvPMatchesTask>("02", "01 03 60ea000000000000 ffff 0200 0400",
                                         [](auto& task) {
                                           task.SpecificRank = true;
                                           task.MaxRank = 3;
                                           // 60000 is 0xEA60 and fills eight bytes,
                                           // 60ea000000000000. The ffff after it belongs to a
                                           // field that is left at its default here.
                                           task.MaxDuration = 60000;
                                           task.MaxSpellUsage = 2;
                                           task.MaxSpellTarget = 4;
                                         }),
      TaskSample<JoinPvPWithFriendsTask>("03", "01",
                                         [](auto& task) { task.DeclinedInvitations = true; }),
      TaskSample<InviteFriendsTask>(
          "04", "03", [](auto& task) { task.InvitationType = InvitationTaskType::Declined; }),
      TaskSample<CompleteCampaignLevelTask>("05", "01 00 ffff",
                                            [](auto& task) { task.CountRepetition = true; }),
      TaskSample<LevelUpTask>("06", ""),
      TaskSample<UseSpellTask>("07", "00 02 01",
                               [](auto& task) {
                                 // The 00 before the rarity 02 is the default of a field not set
                                 // here.
                                 task.SpellRarity = Rarity::Epic;
                                 task.InSingleMatch = true;
                               }),
      TaskSample<DieTask>("08", "01 00", [](auto& task) { task.InPvP = true; }),
      TaskSample<CollectBananasTask>("09", ""),
      TaskSample<BuyEquipmentTask>("0a", ""),
      TaskSample<WatchAdsTask>("0b", ""),
      TaskSample<LevelEventsTask>("0c", "00 01 21",
                                  [](auto& task) { task.SpellRarity = Rarity::Rare; }),
      TaskSample<LobbyEventsTask>("0d", "00 0c",
                                  [](auto& task) { task.EmotionType = EmotionType::TongueOut; }),
      TaskSample<UserEventsTask>("0e", "01 14 1e 0a",
                                 [](auto& task) {
                                   task.UserEvent = UserEventTypes::LeaderboardRanking;
                                   task.LeaderboardId = LeaderboardId::Novice;
                                   task.CardPackId = CardPackId::Dragon;
                                   task.MaxRank = 10;
                                 }),
      TaskSample<SpendResourceTask>("0f", "01 00",
                                    [](auto& task) { task.Type = ResourceType::Crystal; }),
  };
}

WireSample DetailedProfileSample() {
  DetailedPlayerProfile detailed;
  detailed.PlayerProfile = SomeProfile().Value;
  // The level is written once here: a count of one byte, then the progress itself. AccountInfo
  // uses a four-byte count and repeats the level as a key before the progress.
  detailed.CampaignProgresses = {{13, SomeProgress().Value}};
  detailed.AchivementProgresses = {{AchievementId::Die, 5}};
  detailed.HoursPlayed = 1.5;
  detailed.PvpStats = SomeStats().Value;
  return {"DetailedPlayerProfile", detailed,
          SomeProfile().Text + " #01 " + SomeProgress().Text + " #01 16 05 000000000000f83f " +
              SomeStats().Text};
}

}  // namespace

WireSamples RecordSamples() {
  const auto [reward, rewardText] = SomeReward();
  WireSamples samples = TaskSamples();
  // In QuestRewardKey the flag sets the top bit of the number's byte: (true, 2) gives 128 + 2 =
  // 0x82, while (false, 1) among the messages gives 01. BareOutfit shows the six slots of a
  // default outfit, each followed by 00. In EquipmentSet the slot takes one byte and the equipment
  // two, so 273 is 1101.
  samples.insert(
      samples.end(),
      {
          {"Resource", SomeResource().Value, SomeResource().Text},
          {"Reward", reward, rewardText},
          {"PlayerProfile", SomeProfile().Value, SomeProfile().Text},
          {"BareOutfit", CharacterCustomization{}, "#06000000 3c00 3200 2800 2300 1400 0a00"},
          DetailedProfileSample(),
          {"UnclaimedRewardKey", UnclaimedRewardKey{RewardSource::Leaderboard, 20, 3}, "0a 14 03"},
          {"QuestRewardKey", QuestRewardKey(true, 2), "14 82 00"},
          {"AchievementRewardKey", AchievementRewardKey{AchievementId::Die, 2}, "16 02"},
          {"QuestDefinition",
           QuestDefinition{SomeTask().Value, reward, QuestCategory::PvP, QuestId::Daily},
           SomeTask().Text + rewardText + "02 33"},
          {"QuestRewardDefinition", QuestRewardDefinition{reward, 40}, rewardText + "28"},
          {"EquipmentSet",
           EquipmentSet{EquipmentSetId::Grapla,
                        {{EquipmentSlot::Glasses, EquipmentNamed("GraplaGlasses")}}},
           "1a #01000000 14 1101"},
      });
  return samples;
}

}  // namespace zubo
