/*
 * Turns deeds in the game into event records and works out how far a record moves one quest or
 * achievement entry. The `TaskEvents` functions build records from a finished stage, a match
 * result or a death in a race. `DecideProgressIncrement` takes a record and an entry, uses the
 * kind of the entry's task to pick the record type it expects, and hands both to the `Decide`
 * overload for that pair. The rules here return an amount and change nothing. The caller has to
 * apply it before weighing the next record, because the completion check and the best-so-far rules
 * read the entry's current `Progress`.
 */
#include "models/quests/task_events.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/log/qen_log.h"
#include "models/campaign/campaign_helpers.h"
#include "models/campaign/campaign_progress.h"
#include "models/lobby/lobby_events.h"
#include "models/quests/achievement.h"

namespace zubo {
namespace {

const QenLog Log("TaskEvents", DebugLevels::Debug);

// The place of the player in a match result, when every list has an entry for it.
std::optional<std::size_t> PlaceOf(const MatchResultLobbyEvent& result, std::int64_t player) {
  const auto found = std::ranges::find(result.Rankings, player);
  if (found == result.Rankings.end()) return std::nullopt;
  // The index in `Rankings` is the place, counted from 0, and the same index selects the player's
  // entry in the other lists.
  const auto place = static_cast<std::size_t>(found - result.Rankings.begin());
  // Each list has its own length, so each is checked; callers index all four with the returned
  // place and check nothing themselves.
  const bool isComplete = place < result.Durations.size() && place < result.DeathCounts.size() &&
                          place < result.SpellUseCounts.size() &&
                          place < result.SpellTargetCounts.size();
  if (!isComplete) {
    Log.Error(fmt::format("The match result has no entry for place {} in every list.", place));
    return std::nullopt;
  }
  return place;
}

// Lifts progress to a target instead of adding to it: progress 12 with target 17 gives 5, with
// target 9 it gives 0. The comparison runs in 64 bits, so a negative target also gives 0 and does
// not wrap.
std::uint32_t Difference(std::int64_t target, std::uint32_t progress) {
  return target > progress ? static_cast<std::uint32_t>(target - progress) : 0;
}

std::uint32_t Decide(const CollectStarsTask& task, const CollectStarsTaskEvent& e,
                     const TaskProgress&) {
  const auto episode = CampaignHelpers::GetEpisodeFromLevelId(e.LevelID);
  // `EpisodeType::None` on the task admits stages of every episode.
  if (task.Episode != EpisodeType::None && static_cast<std::uint8_t>(task.Episode) != episode) {
    return 0;
  }
  // Only an improvement on the stage's earlier stars counts: going from 1 to 3 adds 2, a replay
  // with 2 adds 0. Without the comparison, a worse replay would turn a negative difference into a
  // huge unsigned amount.
  return e.CurrentStarCount > e.OldStarCount ? e.CurrentStarCount - e.OldStarCount : 0;
}

// All conditions must hold in the same match, which then counts as 1. A negative limit switches
// its condition off, while a limit of 0 is a real one: `MaxDeathCount` 0 asks for a match without
// a death.
std::uint32_t Decide(const CompletePvPMatchesTask& task, const CompletePvPMatchesTaskEvent& e,
                     const TaskProgress&) {
  // Ranks start at 0, so `MaxRank` 2 admits the first three places, or just the third when
  // `SpecificRank` is set.
  const bool rank = task.SpecificRank ? e.Rank == task.MaxRank : e.Rank <= task.MaxRank;
  // With a limit set, a duration of 0 or less does not count as a fast finish.
  const bool duration = task.MaxDuration < 0 || (e.Duration >= 1 && e.Duration <= task.MaxDuration);
  const bool deaths = task.MaxDeathCount < 0 || e.DeathCount <= task.MaxDeathCount;
  const bool spells = task.MaxSpellUsage < 0 || e.SpellUseCount <= task.MaxSpellUsage;
  const bool targets = task.MaxSpellTarget < 0 || e.SpellTargetCount <= task.MaxSpellTarget;
  return rank && duration && deaths && spells && targets ? 1 : 0;
}

// `DeclinedInvitations` selects which answer counts: accepted ones when it is false, declined ones
// when it is true.
std::uint32_t Decide(const JoinPvPWithFriendsTask& task, const JoinPvPWithFriendsTaskEvent& e,
                     const TaskProgress&) {
  return e.Response != task.DeclinedInvitations ? 1 : 0;
}

std::uint32_t Decide(const InviteFriendsTask& task, const InviteFriendsTaskEvent& e,
                     const TaskProgress& entry) {
  switch (task.InvitationType) {
    case InvitationTaskType::All: return e.UserIsInviter ? 1 : 0;
    case InvitationTaskType::Absolute:
      // Follows the size of the friend list, not the number of acceptances: 8 friends at progress
      // 5 add 3, and a list that has shrunk adds nothing.
      return e.Response ? Difference(e.FriendCount, entry.Progress) : 0;
    case InvitationTaskType::Incremental: return e.Response ? 1 : 0;
    // The two declined kinds differ by who sent the invitation: here the player's own was turned
    // down, in the next the player turned one down.
    case InvitationTaskType::Declined: return !e.Response && e.UserIsInviter ? 1 : 0;
    case InvitationTaskType::SelfDecline: return !e.Response && !e.UserIsInviter ? 1 : 0;
  }
  return 0;
}

std::uint32_t Decide(const CompleteCampaignLevelTask& task, const CompleteCampaignLevelTaskEvent& e,
                     const TaskProgress&) {
  const bool level = !task.SpecificLevel || e.LevelID == task.LevelId;
  // Unless repetitions count, only the first completion does; an earlier attempt that did not
  // complete the stage leaves `OldProgress` false.
  const bool repetition = task.CountRepetition || !e.OldProgress;
  const bool deaths = task.MaxDeathCount < 0 || e.DeathCount <= task.MaxDeathCount;
  return level && repetition && deaths ? 1 : 0;
}

std::uint32_t Decide(const UseSpellTask& task, const UseSpellTaskEvent& e,
                     const TaskProgress& entry) {
  if (task.InSingleMatch) {
    // Progress follows the best single race.
    const std::int64_t target = std::int64_t{e.Amount} + TaskRules::PreviousTargetOf(entry);
    return target >= entry.Progress ? static_cast<std::uint32_t>(target - entry.Progress) : 0;
  }
  // A match result record has no `Spell` and leaves `PowerUp` false, so without this return it
  // would pass the checks below and add 1 to a task that does not ask for a power-up.
  if (e.Result) return 0;
  // Rarity is compared only when the record names a spell.
  if (e.Spell && e.Spell->Rarity != task.SpellRarity) return 0;
  return e.PowerUp == task.PowerUp ? 1 : 0;
}

std::uint32_t Decide(const DieTask& task, const DieTaskEvent& e, const TaskProgress& entry) {
  // A PvP task counts one per record, whatever its `DeathCount`, and ignores deaths in stages.
  if (task.InPvP) return e.InPvP ? 1 : 0;
  if (!task.InSingleLevel) return e.DeathCount > 0 ? static_cast<std::uint32_t>(e.DeathCount) : 0;
  // The best single level counts, measured from the last tier reached: with a previous target of
  // 10 and progress 12, 7 deaths give target 17 and add 5, while 2 deaths add nothing.
  const std::int64_t target = std::int64_t{e.DeathCount} + TaskRules::PreviousTargetOf(entry);
  return Difference(target, entry.Progress);
}

std::uint32_t Decide(const LevelEventsTask& task, const LevelEventsTaskEvent& e,
                     const TaskProgress&) {
  // `CollectSpells` is the one level event that advances a task; a task set to another event stays
  // where it is, even when the record matches it.
  const bool matches = task.LevelEvent == e.EventType && e.EventType == LevelEvents::CollectSpells;
  return matches && task.SpellRarity == e.SpellRarity ? 1 : 0;
}

std::uint32_t Decide(const LobbyEventsTask& task, const LobbyEventsTaskEvent& e,
                     const TaskProgress&) {
  // Likewise, only `EmotionSent` counts among lobby events, and `EmotionType::None` on the task
  // accepts whichever emotion was sent.
  const bool matches = e.EventType == LobbyEventType::EmotionSent && e.EventType == task.LobbyEvent;
  const bool emotion = task.EmotionType == EmotionType::None || task.EmotionType == e.SentEmotion;
  return matches && emotion ? 1 : 0;
}

std::uint32_t Decide(const UserEventsTask& task, const UserEventsTaskEvent& e,
                     const TaskProgress&) {
  if (e.EventType != task.UserEvent) return 0;
  switch (e.EventType) {
    case UserEventTypes::DoubleEarnings: return 1;
    case UserEventTypes::LeaderboardRanking: {
      const bool board =
          task.LeaderboardId == LeaderboardId::None || task.LeaderboardId == e.Leaderboard;
      // Ranks at or below `MaxRank` count, and `LeaderboardId::None` stands for every board.
      return board && e.Rank <= task.MaxRank ? 1 : 0;
    }
    case UserEventTypes::OpenCardPack:
      return task.CardPackId == CardPackId::None || task.CardPackId == e.CardPack ? 1 : 0;
  }
  return 0;
}

std::uint32_t Decide(const SpendResourceTask& task, const SpendResourceTaskEvent& e,
                     const TaskProgress& entry) {
  // Stays 0 for a task whose resource is neither bananas nor crystals.
  std::uint32_t amount = 0;
  if (task.Type == ResourceType::Banana) amount = e.Delta.Currency.Soft;
  if (task.Type == ResourceType::Crystal) amount = e.Delta.Currency.Hard;
  if (!task.SingleTransaction) return amount;
  // Progress is the largest single spending so far; a smaller one adds nothing.
  return Difference(amount, entry.Progress);
}

// Pairs a task type with its record type. A record of another type fails the cast and gives 0,
// before the task is viewed as `Task`; the switch in `DecideProgressIncrement` must name the pair
// that fits the task's kind.
template <class Task, class Record>
std::uint32_t DecideAs(const TaskEvent& event, const TaskProgress& entry) {
  const auto* record = dynamic_cast<const Record*>(&event);
  return record ? Decide(entry.Task().As<Task>(), *record, entry) : 0;
}

std::uint32_t DecideBasic(const TaskEvent& event) {
  const auto* record = dynamic_cast<const BasicTaskEvent*>(&event);
  return record ? record->ProgressIncrement : 0;
}

}  // namespace

// Each record is paired with the task type whose rule casts to it; a mismatched pair would
// silently count as 0.
std::vector<TaskDeed> TaskEvents::OfStageFinish(const CampaignProgress& after,
                                                const std::optional<CampaignProgress>& before) {
  auto stars = std::make_shared<CollectStarsTaskEvent>();
  stars->LevelID = after.LevelId;
  stars->CurrentStarCount = after.Stars;
  // A stage without an earlier record starts from 0 stars, so all its stars count as new.
  stars->OldStarCount = before ? before->Stars : 0;
  auto stage = std::make_shared<CompleteCampaignLevelTaskEvent>();
  stage->LevelID = after.LevelId;
  stage->DeathCount = after.DeathCount;
  stage->OldProgress = before && before->IsCompleted();
  // `InPvP` stays false, which keeps these deaths out of PvP tasks.
  auto deaths = std::make_shared<DieTaskEvent>();
  deaths->DeathCount = after.DeathCount;
  return {{TaskType::CollectStars, std::move(stars)},
          {TaskType::CompleteCampaignLevel, std::move(stage)},
          {TaskType::Die, std::move(deaths)}};
}

std::optional<CompletePvPMatchesTaskEvent> TaskEvents::OfMatchResult(
    const MatchResultLobbyEvent& result, std::int64_t player) {
  const auto place = PlaceOf(result, player);
  if (!place) return std::nullopt;
  CompletePvPMatchesTaskEvent event;
  // Places beyond 255 are held at 255. A bare cast would wrap, turning place 300 into rank 44 and
  // perhaps meeting a `MaxRank`.
  event.Rank = static_cast<std::uint8_t>(std::min<std::size_t>(*place, UINT8_MAX));
  event.Duration = result.Durations[*place];
  event.DeathCount = result.DeathCounts[*place];
  event.SpellUseCount = result.SpellUseCounts[*place];
  event.SpellTargetCount = result.SpellTargetCounts[*place];
  return event;
}

std::optional<UseSpellTaskEvent> TaskEvents::OfSpellsInMatch(const MatchResultLobbyEvent& result,
                                                             std::int64_t player) {
  const auto place = PlaceOf(result, player);
  if (!place) return std::nullopt;
  UseSpellTaskEvent event;
  // Marks the record as a match total, so that tasks counting single casts skip it.
  event.Result = true;
  const std::int16_t used = result.SpellUseCounts[*place];
  // A negative count becomes 0 instead of a huge unsigned amount.
  event.Amount = used > 0 ? static_cast<std::uint32_t>(used) : 0;
  return event;
}

// Sets both fields because `DieTask` reads either: PvP tasks look at `InPvP`, the others add
// `DeathCount`.
DieTaskEvent TaskEvents::OfRaceDeath() {
  DieTaskEvent event;
  event.InPvP = true;
  event.DeathCount = 1;
  return event;
}

// Rules for a single match or level add this to their count, so that each tier of an achievement
// starts afresh: after a tier ending at 10, a best of 4 stands for progress 14.
std::uint32_t TaskRules::PreviousTargetOf(const TaskProgress& entry) {
  const auto* achievement = dynamic_cast<const AchievementProgress*>(&entry);
  return achievement ? achievement->PreviousTarget() : 0;
}

std::uint32_t TaskRules::DecideProgressIncrement(const TaskEvent& event,
                                                 const TaskProgress& entry) {
  // The backend counts no entry past its target, and the client must not either, or a login would
  // find its cached progress ahead of the account's.
  if (entry.IsCompleted()) return 0;
  switch (entry.Task().TaskType()) {
    case TaskType::CollectStars:
      return DecideAs<CollectStarsTask, CollectStarsTaskEvent>(event, entry);
    case TaskType::CompletePvPMatches:
      return DecideAs<CompletePvPMatchesTask, CompletePvPMatchesTaskEvent>(event, entry);
    case TaskType::JoinPvPWithFriends:
      return DecideAs<JoinPvPWithFriendsTask, JoinPvPWithFriendsTaskEvent>(event, entry);
    case TaskType::InviteFriends:
      return DecideAs<InviteFriendsTask, InviteFriendsTaskEvent>(event, entry);
    case TaskType::CompleteCampaignLevel:
      return DecideAs<CompleteCampaignLevelTask, CompleteCampaignLevelTaskEvent>(event, entry);
    case TaskType::UseSpell: return DecideAs<UseSpellTask, UseSpellTaskEvent>(event, entry);
    case TaskType::Die: return DecideAs<DieTask, DieTaskEvent>(event, entry);
    case TaskType::LevelEvents:
      return DecideAs<LevelEventsTask, LevelEventsTaskEvent>(event, entry);
    case TaskType::LobbyEvents:
      return DecideAs<LobbyEventsTask, LobbyEventsTaskEvent>(event, entry);
    case TaskType::UserEvents: return DecideAs<UserEventsTask, UserEventsTaskEvent>(event, entry);
    case TaskType::SpendResource:
      return DecideAs<SpendResourceTask, SpendResourceTaskEvent>(event, entry);
    case TaskType::LevelUp:
    case TaskType::CollectBananas:
    case TaskType::BuyEquipment:
    // These kinds have no conditions to check, so the record's own increment is taken as it is.
    case TaskType::WatchAds: return DecideBasic(event);
  }
  return 0;
}

}  // namespace zubo
