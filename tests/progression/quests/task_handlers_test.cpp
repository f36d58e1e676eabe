// Each kind of task, with its parameters, counted by the client's handler from the game client's
// event and by the account rules that the backend applies to the same deed: both must agree.
#include <gmock/gmock.h>

#include "models/campaign/campaign_progress.h"
#include "models/common/date_time_extensions.h"
#include "models/lobby/lobby_events.h"
#include "models/messages/campaign_messages.h"
#include "models/messages/friend_messages.h"
#include "models/quests/account_tasks.h"
#include "progression/quests/task_handler_registry.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "support/cached_account.h"
#include "support/engine_test.h"

namespace zubo {
namespace {

using G = GameClient;
using Party = PartyLobbyClient;

// The fixture makes this the cached profile's user, so events and rankings with this id are the
// player's own deeds. Other must differ from it, or the cases about someone else's deeds would
// count.
constexpr int64_t Self = 41;
constexpr int64_t Other = 7;

// Builds a task with its target and then lets the setter adjust the remaining parameters. Without
// a setter the kind's defaults stand; the check is needed because calling an empty std::function
// throws.
template <class Kind>
std::shared_ptr<Kind> Make(uint32_t target, const std::function<void(Kind&)>& set = {}) {
  auto task = std::make_shared<Kind>();
  task->TargetValue = target;
  if (set) set(*task);
  return task;
}

// One row of the table: a task, where its quest stands at the start, and one deed told in two
// ways. Raise reaches the client's handler and Deeds reach the account rules; both have to move
// the quest by Expected.
struct Case {
  std::string Name;
  TaskPtr Task;
  uint32_t Progress = 0;
  // What the game client tells of the deed.
  std::function<void()> Raise;
  // The same deed as the backend hears of it; none when it hears of nothing.
  std::vector<TaskDeed> Deeds;
  // The growth over Progress, not the final value: a quest that goes from 100 to 150 has 50 here.
  uint32_t Expected = 0;
};

// Wraps a single record as the list that a case holds. The caller has to pair the type with the
// matching record, since the two are passed separately.
template <class Record>
std::vector<TaskDeed> Deed(TaskType type, Record record) {
  return {{type, std::make_shared<const Record>(std::move(record))}};
}

// Raises the event with the new state inside the response and the earlier state beside it. The
// response is a local passed by address, so it is valid only while Raise runs.
void FinishStage(OpResult result, CampaignProgress after, CampaignProgress before) {
  FinishCampaignLevelResponse finish{.CampaignProgress = after};
  G::CampaignLevelUpdated.Raise(result, &finish, before);
}

// Takes the same two states as FinishStage, so both sides judge the same change. The rules work
// out the deeds themselves, which lets star, finish and death cases share this helper.
std::vector<TaskDeed> StageDeeds(CampaignProgress after, CampaignProgress before) {
  return TaskEvents::OfStageFinish(after, before);
}

// Builds a result whose lists run in parallel: index i of each belongs to the player at
// Rankings[i], and the ranking is in order of finish. All players get the same values, so
// Result({Self}, 0, 9, 4) means no deaths, a duration of 9 and 4 spells.
MatchResultLobbyEvent Result(std::vector<int64_t> ranking, int16_t deaths = 0,
                             int64_t duration = 50'000, int16_t spells = 0) {
  MatchResultLobbyEvent result(1);
  result.Rankings = std::move(ranking);
  for (size_t i = 0; i < result.Rankings.size(); ++i) {
    result.Durations.push_back(duration);
    result.DeathCounts.push_back(deaths);
    result.SpellUseCounts.push_back(spells);
    result.SpellTargetCounts.push_back(0);
  }
  return result;
}

// The server's parallel lists, one entry short of the player's place.
MatchResultLobbyEvent Cut(MatchResultLobbyEvent result) {
  // For Result({Other, Self}) this leaves one target count for two players: the player's index 1
  // is still valid in the other lists but past the end of this one. Such a result must count
  // nothing on either side.
  result.SpellTargetCounts.pop_back();
  return result;
}

// An empty optional means that the rules draw no deed from the result, for instance when the
// player is not in the ranking. The case then has no deeds, and the backend's quest stays where it
// was.
template <class Record>
std::vector<TaskDeed> Optional(TaskType type, const std::optional<Record>& record) {
  return record ? Deed(type, *record) : std::vector<TaskDeed>{};
}

Spell SpellOf(Rarity rarity) { return Spell{.Id = SpellId{}, .Rarity = rarity}; }

// Crystals are the Hard part of a currency; the banana cases below use Soft.
Resource Crystals(uint32_t count) { return Resource{Currency{.Hard = count}}; }

// Builds the whole table anew: first the setters that give tasks their parameters, then the stage
// states, then the backend's records, and last the rows that join them. A new row needs its event
// and its deeds to describe the same act.
std::vector<Case> Cases() {
  const auto river = [](CollectStarsTask& t) { t.Episode = EpisodeType::River; };
  const auto swamp = [](CollectStarsTask& t) { t.Episode = EpisodeType::Swamp; };
  // Against an empty earlier state this brings two new stars, which count for a River task and not
  // for a Swamp one.
  const CampaignProgress firstTwoStars{.LevelId = 1, .Stars = 2};
  const CampaignProgress oneStar{.LevelId = 1, .Stars = 1};
  // Three deaths are one more than the repeated setter allows, and one more than the best of 2
  // from which the single-stage death case starts.
  const CampaignProgress threeDeaths{.LevelId = 2, .DeathCount = 3, .Stars = 1};
  // As the server answers a run that it refuses: the stage as it was, never finished.
  const CampaignProgress notYetFinished{.LevelId = 3, .DeathCount = 4};
  // Places in a race count from zero, so MaxRank 1 together with SpecificRank means exactly the
  // second place: {Other, Self} counts and {Self, Other} does not.
  const auto second = [](CompletePvPMatchesTask& t) {
    t.SpecificRank = true;
    t.MaxRank = 1;
  };
  // Zero is a real limit here, not the absence of one: a race of 50'000 is over it, so the win
  // does not count.
  const auto noTime = [](CompletePvPMatchesTask& t) {
    t.MaxRank = 3;
    t.MaxDuration = 0;
  };
  // Zero deaths is likewise a limit that a single death breaks. MaxRank 3 lets the short rankings
  // of these cases through, so the place is not what decides.
  const auto flawless = [](CompletePvPMatchesTask& t) {
    t.MaxRank = 3;
    t.MaxDeathCount = 0;
  };
  const auto declined = [](JoinPvPWithFriendsTask& t) { t.DeclinedInvitations = true; };
  // An absolute task takes the number of friends as its progress instead of adding one per answer:
  // starting from 3 with five friends, it grows by 2.
  const auto absolute = [](InviteFriendsTask& t) {
    t.InvitationType = InvitationTaskType::Absolute;
  };
  const auto selfDecline = [](InviteFriendsTask& t) {
    t.InvitationType = InvitationTaskType::SelfDecline;
  };
  // Leaves the defaults, under which only a first finish counts: going from no stars to one counts
  // 1, and going from one star to two counts 0.
  const auto once = [](CompleteCampaignLevelTask&) {};
  // Replays count here, but only with at most two deaths, so a replay with three is turned away by
  // its deaths and not for being a replay.
  const auto repeated = [](CompleteCampaignLevelTask& t) {
    t.CountRepetition = true;
    t.MaxDeathCount = 2;
  };
  const auto rare = [](UseSpellTask& t) { t.SpellRarity = Rarity::Rare; };
  // Keeps the best single match instead of a sum: from 2, a race with 4 spells gives 4, a growth
  // of 2.
  const auto single = [](UseSpellTask& t) { t.InSingleMatch = true; };
  // The rarity is set on purpose to one that the event does not carry: a power-up has to count
  // whatever rarity the task names.
  const auto powerUp = [](UseSpellTask& t) {
    t.PowerUp = true;
    t.SpellRarity = Rarity::Epic;
  };
  const auto inRaces = [](DieTask& t) { t.InPvP = true; };
  // Keeps the most deaths of one stage: from 2, a stage with 3 gives 3, a growth of 1. A plain
  // death task adds all 3.
  const auto inOneStage = [](DieTask& t) { t.InSingleLevel = true; };
  const auto rareBox = [](LevelEventsTask& t) {
    t.LevelEvent = LevelEvents::CollectSpells;
    t.SpellRarity = Rarity::Rare;
  };
  const auto cheers = [](LobbyEventsTask& t) { t.EmotionType = EmotionType::Bored; };
  const auto topOne = [](UserEventsTask& t) {
    t.UserEvent = UserEventTypes::LeaderboardRanking;
    t.MaxRank = 1;
  };
  const auto packs = [](UserEventsTask& t) { t.UserEvent = UserEventTypes::OpenCardPack; };
  // Keeps the largest single spending: from 100, spending 150 grows it by 50, while from 150,
  // spending 40 changes nothing.
  const auto crystalsOnce = [](SpendResourceTask& t) {
    t.Type = ResourceType::Crystal;
    t.SingleTransaction = true;
  };
  // Without SingleTransaction the amounts add up: from 10, spending 90 grows the quest by the full
  // 90.
  const auto bananas = [](SpendResourceTask& t) { t.Type = ResourceType::Banana; };

  // From here on come the backend's records, each the counterpart of an event raised in the table.
  // A field that is not set keeps its default, so a record names just what its deed needs.
  UseSpellTaskEvent rareCast;
  rareCast.Spell = SpellOf(Rarity::Rare);
  UseSpellTaskEvent powerUsed;
  powerUsed.PowerUp = true;
  const DieTaskEvent raceDeath = TaskEvents::OfRaceDeath();
  JoinPvPWithFriendsTaskEvent refused;
  refused.IsInviter = true;
  refused.OtherUser = Other;
  InviteFriendsTaskEvent accepted;
  accepted.UserIsInviter = true;
  accepted.OtherUser = Other;
  accepted.Response = true;
  // Has to equal the number of friends that the fixture puts in the cache. The event raised for
  // the client carries no count, so the two sides agree only while both numbers are five.
  accepted.FriendCount = 5;
  // Neither the inviter flag nor the response is set: someone else invited the player, and the
  // answer was no.
  InviteFriendsTaskEvent ownRefusal;
  ownRefusal.OtherUser = Other;
  LevelEventsTaskEvent rareBoxOpened;
  rareBoxOpened.EventType = LevelEvents::CollectSpells;
  rareBoxOpened.SpellRarity = Rarity::Rare;
  LobbyEventsTaskEvent bored;
  bored.SentEmotion = EmotionType::Bored;
  LobbyEventsTaskEvent crying;
  crying.SentEmotion = EmotionType::Crying;
  UserEventsTaskEvent firstPlace;
  firstPlace.EventType = UserEventTypes::LeaderboardRanking;
  firstPlace.Leaderboard = LeaderboardId::Amateur;
  firstPlace.Rank = 1;
  SpendResourceTaskEvent spent150;
  spent150.Delta = Crystals(150);
  SpendResourceTaskEvent spent40;
  spent40.Delta = Crystals(40);
  SpendResourceTaskEvent spentBananas;
  spentBananas.Delta = Resource{Currency{.Soft = 90}};

  // The returned function runs later, when the test calls Raise, so it captures its arguments by
  // value; references to them would dangle by then.
  const auto stage = [](OpResult result, CampaignProgress after, CampaignProgress before) {
    return [=] { FinishStage(result, after, before); };
  };
  const auto race = [](MatchResultLobbyEvent result) {
    return [=] { Party::MatchResultReceived.Raise(result); };
  };
  // The result alone does not decide whether a stage counts: replays are raised with Fail and
  // still add their 3 deaths, while a run answered with NotEnoughResource adds nothing although
  // its state shows 4. Of the two numbers in the banana event, 14 and 7, the second is what was
  // picked up. A race death counts for a plain death task too, but a stage's deaths never count
  // for a task limited to races.
  return {
      {"new stars in the episode", Make<CollectStarsTask>(8, river), 0,
       stage(OpResult::Success, firstTwoStars, {}), StageDeeds(firstTwoStars, {}), 2},
      {"stars of another episode", Make<CollectStarsTask>(8, swamp), 0,
       stage(OpResult::Success, firstTwoStars, {}), StageDeeds(firstTwoStars, {}), 0},
      {"fewer stars than before", Make<CollectStarsTask>(8), 0,
       stage(OpResult::Fail, oneStar, firstTwoStars), StageDeeds(oneStar, firstTwoStars), 0},
      {"a refused finish",
       Make<CollectStarsTask>(8),
       0,
       [] { G::CampaignLevelUpdated.Raise(OpResult::Fail, nullptr, {}); },
       {},
       0},
      {"second place", Make<CompletePvPMatchesTask>(2, second), 0, race(Result({Other, Self})),
       Optional(TaskType::CompletePvPMatches,
                TaskEvents::OfMatchResult(Result({Other, Self}), Self)),
       1},
      {"first is not second", Make<CompletePvPMatchesTask>(2, second), 0,
       race(Result({Self, Other})),
       Optional(TaskType::CompletePvPMatches,
                TaskEvents::OfMatchResult(Result({Self, Other}), Self)),
       0},
      {"no race is quick enough", Make<CompletePvPMatchesTask>(2, noTime), 0, race(Result({Self})),
       Optional(TaskType::CompletePvPMatches, TaskEvents::OfMatchResult(Result({Self}), Self)), 0},
      {"a death spoils it", Make<CompletePvPMatchesTask>(2, flawless), 0, race(Result({Self}, 1)),
       Optional(TaskType::CompletePvPMatches, TaskEvents::OfMatchResult(Result({Self}, 1), Self)),
       0},
      {"a result whose lists fall short", Make<CompletePvPMatchesTask>(2, flawless), 0,
       race(Cut(Result({Other, Self}))),
       Optional(TaskType::CompletePvPMatches,
                TaskEvents::OfMatchResult(Cut(Result({Other, Self})), Self)),
       0},
      {"a result without the player", Make<CompletePvPMatchesTask>(2, flawless), 0,
       race(Result({Other})),
       Optional(TaskType::CompletePvPMatches, TaskEvents::OfMatchResult(Result({Other}), Self)), 0},
      {"a declined party invitation", Make<JoinPvPWithFriendsTask>(5, declined), 0,
       [] {
         // The friend's answer is no, which is what a task with DeclinedInvitations counts.
         G::PartyInvitationRespondedByInvitedUser.Raise(PlayerProfile{.UserId = Other}, false);
       },
       Deed(TaskType::JoinPvPWithFriends, refused), 1},
      {"friends counted whole", Make<InviteFriendsTask>(20, absolute), 3,
       [] {
         // The friend list itself is not touched by this event, so the five friends in the cache
         // are the total that the task takes over.
         G::FriendInvitationRespondedByInvitedUser.Raise({PlayerProfile{.UserId = Other}, true});
       },
       Deed(TaskType::InviteFriends, accepted), 2},
      {"an invitation the player turned down", Make<InviteFriendsTask>(3, selfDecline), 0,
       [] {
         // This is the event for the player's own answer, unlike the one above for an answer by
         // the invited friend; only the player's own refusal serves this task.
         G::FriendInvitationRespond.Raise(PlayerProfile{.UserId = Other},
                                          {PlayerProfile{.UserId = Other}, false});
       },
       Deed(TaskType::InviteFriends, ownRefusal), 1},
      {"a first finish", Make<CompleteCampaignLevelTask>(5, once), 0,
       stage(OpResult::Success, oneStar, {.LevelId = 1}), StageDeeds(oneStar, {.LevelId = 1}), 1},
      {"a run refused for want of energy",
       Make<CompleteCampaignLevelTask>(5, once),
       0,
       stage(OpResult::NotEnoughResource, notYetFinished, notYetFinished),
       {},
       0},
      {"a replay that does not count", Make<CompleteCampaignLevelTask>(5, once), 0,
       stage(OpResult::Fail, firstTwoStars, oneStar), StageDeeds(firstTwoStars, oneStar), 0},
      {"a replay with too many deaths", Make<CompleteCampaignLevelTask>(5, repeated), 0,
       stage(OpResult::Fail, threeDeaths, oneStar), StageDeeds(threeDeaths, oneStar), 0},
      {"two levels", Make<LevelUpTask>(3), 0, [] { G::ExperienceGained.Raise(uint8_t{2}); },
       Deed(TaskType::LevelUp, BasicTaskEvent(2)), 2},
      {"a rare spell", Make<UseSpellTask>(9, rare), 0,
       [] { Party::SpellUsed.Raise(Self, SpellOf(Rarity::Rare), {}); },
       Deed(TaskType::UseSpell, rareCast), 1},
      {"someone else's spell",
       Make<UseSpellTask>(9, rare),
       0,
       [] { Party::SpellUsed.Raise(Other, SpellOf(Rarity::Rare), {}); },
       {},
       0},
      {"spells in one race", Make<UseSpellTask>(6, single), 2, race(Result({Self}, 0, 9, 4)),
       Optional(TaskType::UseSpell, TaskEvents::OfSpellsInMatch(Result({Self}, 0, 9, 4), Self)), 2},
      {"a power-up of any rarity", Make<UseSpellTask>(2, powerUp), 0,
       [] { G::PowerUpUsed.Raise(OpResult::Success, PowerUpType{}); },
       Deed(TaskType::UseSpell, powerUsed), 1},
      {"deaths of a stage", Make<DieTask>(8), 0, stage(OpResult::Fail, threeDeaths, oneStar),
       StageDeeds(threeDeaths, oneStar), 3},
      {"a stage's deaths are no race's", Make<DieTask>(8, inRaces), 0,
       stage(OpResult::Fail, threeDeaths, oneStar), StageDeeds(threeDeaths, oneStar), 0},
      {"the deaths of a refused run",
       Make<DieTask>(8),
       0,
       stage(OpResult::NotEnoughResource, notYetFinished, notYetFinished),
       {},
       0},
      {"a death in a race", Make<DieTask>(8, inRaces), 0,
       [] { Party::DeathReported.Raise(Self, DeathReason{}); }, Deed(TaskType::Die, raceDeath), 1},
      {"a race death counts for any death task", Make<DieTask>(8), 2,
       [] { Party::DeathReported.Raise(Self, DeathReason{}); }, Deed(TaskType::Die, raceDeath), 1},
      {"a bot's death that the host reports",
       Make<DieTask>(8, inRaces),
       0,
       [] { Party::DeathReported.Raise(Other, DeathReason{}); },
       {},
       0},
      {"the most deaths in one stage", Make<DieTask>(8, inOneStage), 2,
       stage(OpResult::Fail, threeDeaths, oneStar), StageDeeds(threeDeaths, oneStar), 1},
      {"bananas picked up", Make<CollectBananasTask>(50), 0,
       [] { G::BananaCollected.Raise(OpResult::Success, uint8_t{14}, uint8_t{7}); },
       Deed(TaskType::CollectBananas, BasicTaskEvent(7)), 7},
      {"bananas of a refused run",
       Make<CollectBananasTask>(50),
       0,
       [] { G::BananaCollected.Raise(OpResult::NotEnoughResource, uint8_t{0}, uint8_t{7}); },
       {},
       0},
      {"an item bought", Make<BuyEquipmentTask>(2), 0,
       [] { G::EquipmentBought.Raise(OpResult::Success, EquipmentId{3}); },
       Deed(TaskType::BuyEquipment, BasicTaskEvent(1)), 1},
      {"an item not bought",
       Make<BuyEquipmentTask>(2),
       0,
       [] { G::EquipmentBought.Raise(OpResult::NotEnoughResource, EquipmentId{3}); },
       {},
       0},
      {"earnings doubled", Make<WatchAdsTask>(2), 0, [] { G::DoubledLastEarnings.Raise(); },
       Deed(TaskType::WatchAds, BasicTaskEvent(1)), 1},
      {"a rare spell from a box", Make<LevelEventsTask>(3, rareBox), 0,
       [] { Party::SpellCollected.Raise(Self, uint8_t{0}, SpellOf(Rarity::Rare)); },
       Deed(TaskType::LevelEvents, rareBoxOpened), 1},
      {"the emotion asked for", Make<LobbyEventsTask>(3, cheers), 0,
       [] { Party::EmotionReceived.Raise(Self, EmotionType::Bored); },
       Deed(TaskType::LobbyEvents, bored), 1},
      {"another emotion", Make<LobbyEventsTask>(3, cheers), 0,
       [] { Party::EmotionReceived.Raise(Self, EmotionType::Crying); },
       Deed(TaskType::LobbyEvents, crying), 0},
      {"first on a leaderboard", Make<UserEventsTask>(3, topOne), 0,
       [] { G::LeaderboardRewardGiven.Raise(Reward(), uint8_t{10}, uint8_t{1}); },
       Deed(TaskType::UserEvents, firstPlace), 1},
      {"a pack not opened",
       Make<UserEventsTask>(3, packs),
       0,
       [] { G::CardPackOpened.Raise(OpResult::NoCardPackFound, CardPackId::None, {}); },
       {},
       0},
      {"a larger single spending", Make<SpendResourceTask>(500, crystalsOnce), 100,
       [] { G::ResourceSpent.Raise(Crystals(150)); }, Deed(TaskType::SpendResource, spent150), 50},
      {"a smaller single spending", Make<SpendResourceTask>(500, crystalsOnce), 150,
       [] { G::ResourceSpent.Raise(Crystals(40)); }, Deed(TaskType::SpendResource, spent40), 0},
      {"bananas spent", Make<SpendResourceTask>(500, bananas), 10,
       [] { G::ResourceSpent.Raise(Resource{Currency{.Soft = 90}}); },
       Deed(TaskType::SpendResource, spentBananas), 90},
  };
}

// Called once for each side: the two quests share the task, which is only read, but each has its
// own progress, so what the client counts cannot show up in the backend's result.
std::shared_ptr<QuestProgress> QuestOf(const Case& c) {
  auto quest =
      std::make_shared<QuestProgress>(QuestDefinition{c.Task, Reward(), {}, QuestId::None});
  quest->Progress = c.Progress;
  return quest;
}

// Sets up the cached data that the handlers consult, without a scene: who the player is and how
// many friends there are.
class TaskHandlersTest : public engine::EngineTest {
 protected:
  TaskHandlersTest() {
    CachedProfile().UserId = Self;
    // Ids 100 to 104 make five friends, the number that the accepted record in Cases states.
    for (int64_t id = 100; id < 105; ++id) CachedSocial().Friends.Add(id, {.UserId = id});
  }
};

TEST_F(TaskHandlersTest, BothSidesCountEachKindOfTaskAlike) {
  const auto& handlers = TaskUtilities::TaskHandlers();
  // A handler added or dropped changes this number and stops the test before a single case runs.
  ASSERT_EQ(handlers.size(), 15);
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.Name);
    const auto client = QuestOf(c);
    BaseTaskHandler& handler = *handlers.at(c.Task->TaskType());
    // The handler moves only quests it has been given, so this comes before the event. The
    // handlers are shared by all cases of a kind, so the quest is taken out again afterwards, or
    // later events would go on moving it.
    ASSERT_TRUE(handler.AddTask(client));
    c.Raise();
    // No case reaches its target (the bought item stands at 1 of 2), so the quest must still be
    // with the handler at this point.
    EXPECT_TRUE(handler.RemoveTask(*client));
    EXPECT_EQ(client->Progress - c.Progress, c.Expected) << "client";

    AccountInfo account;
    // A set that never runs out, so the rules cannot pass over the quest as expired at the current
    // time.
    account.DailyQuest.ExpiresOn = DateTimeExtensions::Max();
    account.DailyQuest.Quests.push_back(QuestOf(c));
    // With no deeds the loop does nothing and the progress stays put, which is why those cases all
    // expect 0.
    for (const TaskDeed& deed : c.Deeds) AccountTasks::Count(account, deed, Clock::UtcNow());
    EXPECT_EQ(account.DailyQuest.Quests[0]->Progress - c.Progress, c.Expected) << "backend";
  }
}

}  // namespace
}  // namespace zubo
