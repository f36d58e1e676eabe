/*
 * Plays requests through the real client against a backend and checks that the client's cached
 * account ends up equal to what a new login delivers. Screens applies the parts of a reply that
 * the client leaves to its listeners, and the fixture prepares two other accounts, performs
 * actions and settles them. The comparison takes a snapshot of the cache, logs in again and sets
 * the two side by side. Random series cover combinations of actions, while the fixed scenarios
 * show that actions really succeed and that progress survives account changes and backend
 * restarts.
 */
#include "backend/local_backend.h"
#include "backend/servers/realm.h"
#include "engine/device/device.h"
#include "engine/storage/crypto.h"
// The client never fetches its account again, so it must repeat exactly what the backend does.
#include <gmock/gmock.h>

#include <map>
#include <thread>

#include "backend/operations/grants.h"
#include "backend/servers/turn.h"
#include "engine/scene/frame_loop.h"
#include "engine/storage/data_folder.h"
#include "models/economy/prizes.h"
#include "models/economy/purchases.h"
#include "models/messages/account_messages.h"
#include "models/messages/message_types.h"
#include "models/messages/reward_messages.h"
#include "progression/quests/achievement_controller.h"
#include "progression/quests/quest_controller.h"
#include "server_client/lobby/party_lobby_client.h"
#include "support/backend_process.h"
#include "support/cached_account.h"
#include "support/client_test.h"
#include "support/event_trace.h"
#include "support/signed_receipt.h"

namespace zubo {
namespace {

using G = GameClient;
using Bytes = std::vector<uint8_t>;

// The part of the mirroring that the game leaves to its screens and controllers. The quest and
// achievement controllers are the game's own, with the task handlers that count for them.
class Screens : public Trackable {
 public:
  // The constructor subscribes to the client's events and sets up the controllers, so it has to
  // run after the login whose account they follow. Restart keeps that order.
  Screens() {
    Object& progress = Object::Create("Progress");
    progress.Add<QuestController>().Initialize();
    progress.Add<AchievementController>().Initialize();
    // What the quest popup mirrors of the daily set's own reward.
    G::QuestRewardClaimed.Subscribe(this, [](OpResult result, const QuestRewardClaimResponse* r) {
      // Quests are numbered from zero, so an index equal to their count stands for the reward of
      // the whole set. With three quests, 0 to 2 are single quests and 3 is the set. Only the set
      // is marked here.
      const size_t count = Client::AccountInfo.DailyQuest.Quests.size();
      if (result == OpResult::Success && r->QuestKey.Index() == count) {
        Client::Game()->MarkQuestClaimed(r->QuestKey);
      }
    });
    // The result is ignored on purpose of the rule, not by outcome: a failed finish still reports
    // bananas earned, and they are booked as well.
    G::BananaCollected.Subscribe(this, [](OpResult, uint8_t earned, uint8_t) {
      Client::Game()->EarnResource(Currency{.Soft = earned}, true);
    });
    G::InAppProductBought.Subscribe(this, [](OpResult result, const InAppProduct* product) {
      // An auto-renewable subscription returns before the claim, so its product reward is not
      // booked here even when the purchase succeeded.
      if (result != OpResult::Success || product->IsAutoRenewableSubscription()) return;
      Client::Game()->ClaimReward(product->Reward);
    });
    G::StoreProductBought.Subscribe(this, [](OpResult result, const StoreProduct* product) {
      if (result == OpResult::Success) Client::Game()->ClaimReward(product->Reward);
    });
    // A refused exchange reports zero for both amounts, so the two calls then move nothing and the
    // result needs no check.
    G::ExchangedBananaForCrystal.Subscribe(this, [](OpResult, uint32_t crystals, uint32_t bananas) {
      Client::Game()->SpendResource(Currency{.Hard = crystals});
      Client::Game()->EarnResource(Currency{.Soft = bananas}, false);
    });
    // The reply empties the client's list of unclaimed rewards without adding them to the
    // resources. The rewards therefore come from ListedRewards, which must have been filled before
    // the request went out.
    G::AllUnclaimedRewardsClaimed.Subscribe(this, [this](OpResult result, const Reward*) {
      if (result != OpResult::Success) return;
      for (const Reward& reward : ListedRewards) Client::Game()->ClaimReward(reward);
    });
    G::AccountConvertedWithFacebook.Subscribe(this, [](OpResult result, const std::string&) {
      if (result == OpResult::Success) Client::Game()->ClaimFacebookReward();
    });
  }

  // Set by the "claim all" step just before it sends its request, and read when the reply arrives.
  // A stale list would book rewards that the server did not grant this time.
  std::vector<Reward> ListedRewards;
};

// Serialises the fields one after another, in argument order. Values of unrelated types become
// byte vectors that can be compared and joined, but two results are comparable only when the same
// fields were passed in the same order.
template <class... T>
Bytes BytesOf(T... fields) {
  MessageWriter writer;
  Wire{writer}(fields...);
  return writer.TakeBytes();
}

// The cached account in named parts, so that a difference says where it is. It leaves out what only
// the server keeps track of: playing time, the purchase history and the running ad.
std::map<std::string, Bytes> CachedParts() {
  const AccountInfo& a = Client::AccountInfo;
  // This is a copy, unlike the account reference above, because some of its fields are reset
  // before encoding and the client's own profile must stay as it is.
  PlayerProfile profile = Client::PlayerProfile;
  profile.LastSeenAt = {};
  // The rank moves as the bots of the leaderboard race on, and the score starts again with each of
  // the leaderboard's periods, which the server's clock ends.
  profile.PvPRank = 0;
  profile.PvPScore = 0;
  const auto append = [](Bytes& to, const Bytes& more) {
    to.insert(to.end(), more.begin(), more.end());
  };
  // Quests are held through pointers, so their fields are written out one by one behind those of
  // the set. The achievements below are handled in the same way.
  Bytes quests = BytesOf(a.DailyQuest.ExpiresOn, a.DailyQuest.IsClaimed);
  for (const auto& quest : a.DailyQuest.Quests) {
    append(quests, BytesOf(quest->Id, quest->Progress, quest->IsClaimed));
  }
  Bytes achievements = BytesOf(a.CompletedAchievements);
  for (const auto& [id, achievement] : a.AchievementProgressses) {
    append(achievements, BytesOf(id, achievement->Progress, achievement->RewardClaims));
  }
  // Friends and invitations are compared by their keys alone. A difference in a friend's stored
  // profile, such as a new level, does not show up here.
  const SocialInfo& social = Client::SocialInfo;
  return {
      {"profile", Encode(profile)},
      {"settings", BytesOf(a.AccountType, a.IsLeftHanded, a.PushUserId, a.PushToken, a.LobbyId)},
      {"resource", Encode(a.Resource)},
      {"last earned", Encode(a.LastEarnedResource)},
      {"experience", BytesOf(a.Experience, a.ExperienceRequirement)},
      {"stages", BytesOf(a.CampaignProgresses)},
      {"energy time", BytesOf(a.EnergyLastIncreasedOn)},
      {"claims", BytesOf(a.DailyRewardDay, a.ClaimedFacebookReward, a.UnclaimedRewards)},
      {"subscription", Encode(a.SubscriptionData)},
      {"in-app offers", BytesOf(a.ActiveInAppOffers)},
      {"store offers", BytesOf(a.ActiveStoreOffers)},
      {"trials", BytesOf(a.UsedTrialPowerUps)},
      {"equipment", BytesOf(a.Equipments)},
      {"cards", BytesOf(a.SpellCards, a.SpellDeck, a.CardPacks, a.Tickets)},
      {"quests", quests},
      {"achievements", achievements},
      {"tutorials", BytesOf(a.CompletedTutorials)},
      {"friends", BytesOf(social.Friends.Keys(), social.SentInvitations.Keys(),
                          social.ReceivedInvitations.Keys())},
  };
}

// Each side stamps these by its own clock, and the server's travels in whole seconds.
std::vector<DateTime> CachedStamps() {
  // The order of this list matters: the comparison pairs stamps by index and names a mismatch only
  // by its number, so stamp 2 is DoubleXpExpire.
  const AccountInfo a = Clone(Client::AccountInfo);
  return {a.DailyRewardLastClaimedOn, a.HourlyRewardLastClaimedOn, a.DoubleXpExpire,
          a.DoubleSoftCurrencyExpire, a.DoubleEnergyExpire,        a.RemoveAdsExpire};
}

class MirroringTest : public ClientTest {
 protected:
  struct Step {
    std::string Name;
    Action Run;
  };

  // Each device path gets a login of its own, and thus a separate account linked to a social id
  // built from its user id. The tests spell out "social1000" and "social1001", so they depend on
  // these two accounts being created first and receiving the ids 1000 and 1001. The player under
  // test logs in last, from the fixture's own data folder.
  MirroringTest() {
    // Players on other devices, to be friends with.
    for (const TempFolder& device : _otherDevices) {
      DataFolder::SetPath(device.Path());
      LogInAfresh();
      _others.push_back(Client::PlayerProfile.UserId);
      const std::string socialId = fmt::format("social{}", _others.back());
      SignIn(AccountType::Facebook, socialId);
      Game().ConvertAccountWithFacebook(socialId);
      Settle();
      RestartClient();
    }
    DataFolder::SetPath(_dataFolder.Path());
    Restart();
  }

  // As the social network's and the game services' sign-in on this device do.
  void SignIn(AccountType service, const std::string& id) {
    // Records the sign-in in the realm itself, under the hash of this device's id. It has to
    // happen before a request that is expected to link or take over the account with that service
    // id.
    Backend().Realm().SocialSignIns.Record(service, engine::HashOf(engine::Device::UniqueId()), id);
  }

  void Restart() {
    LogInAfresh();
    // Replaces the previous Screens, destroying it first, so that one set of listeners books the
    // rewards. Two sets would grant everything twice.
    _screens.emplace();
  }

  // Settles after the action, so that the next one starts from the account that the reply has left
  // behind.
  void Do(const Action& action) {
    action();
    Settle();
  }

  void ExpectFreshLoginToAgree() {
    // What the countdowns on screen ask for when they run out.
    Game().IncreaseEnergy(false);
    Game().NotifyExpiredOffer();
    if (Client::AccountInfo.DailyQuest.IsExpired(Clock::UtcNow())) Game().RequestNewDailyQuest();
    Settle();
    // Both snapshots must be taken before Restart, because the login overwrites the cached account
    // they are read from.
    const auto parts = CachedParts();
    const auto stamps = CachedStamps();
    Restart();
    // CachedParts returns the same names on every call, so the lookup by name finds its
    // counterpart.
    for (const auto& [name, fresh] : CachedParts()) EXPECT_EQ(parts.at(name), fresh) << name;
    // Two seconds of tolerance cover the lost fraction and the delay between the clocks. A client
    // stamp of 10.9 s against a server stamp cut to 10 s differs by 0.9 and passes.
    for (size_t i = 0; const DateTime fresh : CachedStamps()) {
      EXPECT_NEAR((stamps[i] - fresh).TotalSeconds(), 0, 2) << "stamp " << i;
      ++i;
    }
  }

  template <class T>
  T AnyOf(const std::vector<T>& items) {
    // With nothing to choose from, the caller gets a zero value or null pointer and no random
    // number is drawn. Steps that pass the result straight on thereby also send requests for
    // something the player does not have.
    return items.empty() ? T{} : _random.Pick(items);
  }
  template <class E>
  E Any() {
    const auto values = ValuesOf<E>();
    return AnyOf(std::vector<E>(values.begin(), values.end()));
  }
  // The bound is included: UpTo(1) asks for Range(0, 2) and yields 0 or 1, which Toss relies on.
  // The result is a byte, so the bound must not exceed 255.
  uint8_t UpTo(int most) { return static_cast<uint8_t>(_random.Range(0, most + 1)); }
  bool Toss() { return UpTo(1) == 1; }

  void PutRewardAside() {
    // With three possible keys, repeated calls soon hit one that is still waiting, and the rewards
    // then merge under it. The amount lies between 1 and 100, so the reward is never empty.
    const UnclaimedRewardKey key{RewardSource::Leaderboard, 10, UpTo(2)};
    const Reward reward(Currency{.Soft = 1u + UpTo(99)});
    // Puts the reward aside inside a turn on the backend's realm, since the player has no request
    // that would create one.
    backend::Turn::Run(Backend().Realm(), [&](backend::Turn& turn) {
      backend::PutAside(turn, turn.Get(Client::PlayerProfile.UserId), key, reward);
    });
  }

  // There may be no lobby yet, so the pointer is tested before the state is read.
  bool Reaches(PartyLobbyState state) {
    return RunUntil([=] {
      return Client::PartyLobby && Client::PartyLobby->LobbySummary->PartyLobbyState == state;
    });
  }

  // A race against the backend's bots, in which the player casts, picks up, cheers and finishes in
  // some place, and then claims the prize as the victory screen does.
  void Race() {
    const League& league = Client::GameConfig.Leagues.At(LeagueId::Amateur);
    const AccountInfo& a = Client::AccountInfo;
    // The player pays for the race in the client's cache further down, so level, energy and either
    // a ticket or the fee are checked before registering.
    const bool canEnter =
        Client::PlayerProfile.Level >= league.MinLevelRequirement && a.Resource.Energy > 0 &&
        (Game().CouldUseTicket(league.LeagueId) || a.Resource.IsEnoughFor(league.EntranceFee));
    if (!canEnter) return;
    Game().RegisterToMatchMaking(league.LeagueId);
    if (!Reaches(PartyLobbyState::ReadyForChoosingSpells)) return;
    // Payment waits until the lobby is ready, so giving up on a lobby that never forms costs
    // nothing. A ticket is used first, and the entrance fee is spent only when there is none.
    Game().DecreaseEnergy(1);
    if (!Game().UseTicket(league.LeagueId)) Game().SpendResource(league.EntranceFee);
    PartyLobbyClient& lobby = *Client::PartyLobby;
    lobby.ReadyForSpellChoosing();
    if (!Reaches(PartyLobbyState::Playing)) return;
    const int64_t self = Client::PlayerProfile.UserId;
    std::vector<int64_t> ranking;
    // Declared after ranking and therefore destroyed before it, since the callback registered
    // under this listener writes to that vector.
    const Trackable listener;
    PartyLobbyClient::MatchResultReceived.Subscribe(
        &listener, [&](const MatchResultLobbyEvent& it) { ranking = it.Rankings; });
    if (Toss()) lobby.SendEmotion(Any<EmotionType>(), self);
    // The lobby client takes the card when the cast comes back.
    if (Toss() && !a.SpellDeck.empty()) lobby.UseSpell(AnyOf(a.SpellDeck), self);
    if (Toss()) lobby.CollectSpellBox(lobby.LobbySummary->BoxIndexes.at(0), self);
    RunSeconds(0.5);
    const auto& bots = lobby.LobbySummary->LobbyBots;
    const size_t place = UpTo(static_cast<int>(bots.size()));
    for (size_t i = 0; i <= bots.size(); ++i) {
      // Finishes everyone in order with the player at the drawn place. With three bots and place
      // 1, the order is bots[0], the player, bots[1], bots[2]: behind the player the bot index
      // lags by one.
      lobby.FinishMatch(i == place ? self : bots[i - (i > place ? 1 : 0)].PlayerProfile.UserId);
      RunSeconds(0.1);
    }
    if (!RunUntil([&] { return !ranking.empty(); })) return;
    // The position in the ranking is also the index into the league's rewards, and a place beyond
    // that list wins nothing. The prize is claimed in two parts, score first.
    const auto won = std::ranges::find(ranking, self) - ranking.begin();
    if (std::cmp_less(won, league.Rewards.size())) {
      Game().ClaimReward(ScorePartOfRaceReward(league.Rewards[won]));
      Game().ClaimReward(PodiumPartOfRaceReward(league.Rewards[won]));
    }
    // The race ends when the client has dropped its lobby. The lobby reference taken above must
    // not be used after this wait.
    Client::PartyLobby->LeaveLobby();
    EXPECT_TRUE(RunUntil([] { return !Client::PartyLobby; }));
    // The server forgets the lobby of a finished race, and the lobby client does not follow it.
    CachedAccount().LobbyId = 0;
  }

  std::vector<Step> Steps() {
    // The steps outlive this function. Their captures stay valid because a and config are
    // references to the client's static objects, and each step reads the current values when it
    // runs. A local object captured the same way would dangle.
    const AccountInfo& a = Client::AccountInfo;
    const GameConfig& config = Client::GameConfig;
    return {
        {"wait", [&] { _clock.SetUtc(Clock::UtcNow() + std::chrono::minutes(1 << UpTo(12))); }},
        // Each is paid for as it loads, as the game does, when there is energy.
        {"next stage",
         [&] {
           Game().DecreaseEnergy(1);
           Game().FinishCampaignLevel(a.MaxAchievedLevel(), 20, UpTo(9), 0);
         }},
        {"any stage",
         [&] {
           Game().DecreaseEnergy(1);
           Game().FinishCampaignLevel(UpTo(8), UpTo(90), UpTo(30), UpTo(3));
         }},
        {"hourly", [&] { Game().ClaimHourlyReward(); }},
        {"daily", [&] { Game().ClaimDailyReward(); }},
        {"new quest", [&] { Game().RequestNewDailyQuest(); }},
        {"quest", [&] { Game().ClaimQuestReward(QuestRewardKey(true, UpTo(3))); }},
        {"achievement", [&] { Game().ClaimAchievementReward({Any<AchievementId>(), 0}); }},
        {"next tier",
         [&] {
           // An account without achievement progress yields a null pointer here, hence the test
           // before the claim.
           const auto ready = a.AchievementProgressses.Values();
           const auto achievement = AnyOf(ready);
           if (achievement) Game().ClaimAchievementReward(achievement->NextClaimKey());
         }},
        {"race", [&] { Race(); }},
        {"prize", [&] { PutRewardAside(); }},
        {"claim all",
         [&] {
           // Copied before the request, because the reply clears the list.
           _screens->ListedRewards = a.UnclaimedRewards.Values();
           Game().ClaimAllUnclaimedRewards();
         }},
        {"start ad", [&] { Game().StartWatchingAd(Any<AdReason>()); }},
        {"finish ad", [&] { Game().FinishWatchingAd(); }},
        {"double", [&] { Game().DoubleEarnings(); }},
        {"count ad", [&] { Game().IncreaseWatchAds(); }},
        {"gain energy", [&] { Game().IncreaseEnergy(false); }},
        {"spend energy", [&] { Game().DecreaseEnergy(UpTo(12)); }},
        {"refill", [&] { Game().RefillEnergy(); }},
        {"power-up", [&] { Game().UsePowerUp(Any<PowerUpType>(), 1); }},
        {"buy item", [&] { Game().BuyEquipment(Any<EquipmentId>()); }},
        {"wear",
         [&] {
           const Equipment* item = config.Equipments.Find(AnyOf(a.Equipments));
           if (item) Game().EquipEquipment(item->Slot, item->Id);
         }},
        {"take off", [&] { Game().EquipEquipment(Any<EquipmentSlot>(), EquipmentId::None); }},
        {"buy pack", [&] { Game().BuyCardPack(Any<CardPackId>()); }},
        {"open pack", [&] { Game().OpenCardPack(AnyOf(a.CardPacks.Keys())); }},
        {"into deck", [&] { Game().InsertToSpellDeck(AnyOf(a.SpellCards.Keys())); }},
        {"out of deck", [&] { Game().RemoveFromSpellDeck(AnyOf(a.SpellDeck)); }},
        {"exchange", [&] { Game().ExchangeCrystalForBanana(UpTo(20)); }},
        {"store", [&] { Game().BuyStoreProduct(Any<StoreProductType>()); }},
        {"in-app",
         [&] {
           const InAppProductType type = AnyOf(a.ActiveInAppOffers.Keys());
           // A random number in the receipt's transaction keeps purchases of one series apart.
           const std::string transaction = fmt::format("receipt{}", _random.Next());
           Game().BuyInAppProduct(SignedReceipt(type, Client::PlayerProfile.UserId, transaction),
                                  type, 1.99, "EUR");
         }},
        {"offers expire", [&] { Game().NotifyExpiredOffer(); }},
        {"rename", [&] { Game().ChangeUserName(fmt::format("Swinger{}", UpTo(9))); }},
        {"picture", [&] { Game().ChangeUseProfilePic(Toss()); }},
        {"hand", [&] { Game().SetMainHand(Toss()); }},
        {"push", [&] { Game().SetPushInformation(fmt::format("push{}", UpTo(9)), "token"); }},
        {"tutorial", [&] { Game().CompleteTutorial(UpTo(34)); }},
        {"no lobby", [&] { Game().ClearLobbyId(); }},
        {"link", [&] { Game().ConvertAccountWithFacebook(Toss() ? "mine" : "social1000"); }},
        {"link service", [&] { Game().ConvertAccountWithGameServiceId("service"); }},
        {"keep account", [&] { Game().UseCurrentAccount(AccountType::GameService, "other"); }},
        {"social profile", [&] { Game().AddFacebookUserProfile({"mine"}); }},
        {"unlink", [&] { Game().LogoutFromPlatform(AccountType::Facebook); }},
        {"unlink service", [&] { Game().LogoutFromGameService(); }},
        {"invite", [&] { Game().InviteAsFriend(AnyOf(_others)); }},
        {"social friends",
         [&] { Game().AddPlatformFriends({fmt::format("social{}", AnyOf(_others))}); }},
        {"unfriend", [&] { Game().RemoveFriend(AnyOf(_others)); }},
        {"leaderboard",
         [&] { Game().GetLeaderboard(Client::PlayerProfile.CurrentLeaderboard, true); }},
        {"set stages", [&] { Game().UpdateCampaignProgresses(1 + UpTo(20)); }},
        {"set level", [&] { Game().UpdatePlayerLevel(1 + UpTo(20)); }},
        {"reset daily", [&] { Game().ResetDailyReward(); }},
        {"skip tutorials", [&] { Game().CompleteTutorial(); }},
        {"set resource",
         [&] {
           Game().DebugUpdateResource(200u * UpTo(200), 10u * UpTo(200), 9, UpTo(40), UpTo(3));
           // The new holdings arrive about a second after the reply, once the old ones are
           // cleared. A following step or comparison would otherwise meet an emptied account.
           RunSeconds(1.1);
         }},
    };
  }

  Random _random{1};
  std::array<TempFolder, 2> _otherDevices;
  std::vector<int64_t> _others;
  // Optional because it can be built only after a login, and is rebuilt by every Restart.
  std::optional<Screens> _screens;
};

class RandomSeriesTest : public MirroringTest, public testing::WithParamInterface<int> {};

TEST_P(RandomSeriesTest, TheCachedAccountEqualsAFreshLogin) {
  constexpr int Rounds = 12;
  constexpr int StepsPerRound = 40;
  // The seed is set before the first step is picked. Picks and the arguments inside the steps draw
  // from this one generator, so adding, removing or reordering a step changes the series of every
  // seed.
  _random = Random(GetParam());
  const std::vector<Step> steps = Steps();
  // One seed runs up to 480 steps, compared after every 40. The loop stops after the first failing
  // round, since later rounds would start from an account that already differs.
  for (int round = 0; round < Rounds && !HasFailure(); ++round) {
    std::string series;
    for (int i = 0; i < StepsPerRound; ++i) {
      const Step& step = _random.Pick(steps);
      series += step.Name + ", ";
      Do(step.Run);
    }
    // Adds the names of the round's steps to a failure message, which is what makes a difference
    // traceable to an action.
    SCOPED_TRACE(series);
    ExpectFreshLoginToAgree();
  }
}

// The end of the range is excluded, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomSeriesTest, testing::Range(1, 5));

// A backend that refused everything would pass the random series.
TEST_F(MirroringTest, APlayerCanDoEverythingThatTheyCanAfford) {
  EventTrace trace;
  // Watches one event for the length of one request and compares the start of what it reported.
  // The watch has an empty name, so the text begins with the arguments: an outcome of ")" stands
  // for an event without any. Unsubscribing keeps later requests from leaving further entries for
  // it in the trace.
  const auto expect = [&](auto& event, std::string_view outcome, const Action& request) {
    trace.Watch("", event);
    Do(request);
    event.UnsubscribeAll(&trace);
    EXPECT_THAT(trace.Take(), testing::StartsWith(fmt::format("({}", outcome)));
  };
  const auto succeed = [&](auto& event, const Action& request) {
    expect(event, "Success", request);
  };
  const AccountInfo& a = Client::AccountInfo;

  succeed(G::CampaignLevelUpdated, [] { Game().FinishCampaignLevel(1, 20, 5, 0); });
  expect(G::CampaignLevelUpdated, "Fail, *", [] {
    Game().DecreaseEnergy(1);
    Game().FinishCampaignLevel(1, 20, 5, 0);
  });
  Do([] { Game().StartWatchingAd(AdReason::DoubleEarn); });
  // The ad has to run for its shortest rewarded time before it is finished, or the doubling could
  // not be expected.
  RunSeconds(ShortestRewardedAd.TotalSeconds());
  expect(G::DoubledLastEarnings, ")", [] { Game().FinishWatchingAd(); });
  expect(G::PlayerLevelChanged, "5", [] { Game().UpdatePlayerLevel(5); });
  EXPECT_TRUE(a.SpellDeck.empty()) << "a new player's first spells come from the free pack";
  const Currency beforeTrial = a.Resource.Currency;
  succeed(G::PowerUpUsed, [] { Game().UsePowerUp(PowerUpType::NoBats, 1); });
  // The first use of a power-up is a trial and costs no currency.
  EXPECT_EQ(a.Resource.Currency, beforeTrial);
  succeed(G::CardPackBought, [] { Game().BuyCardPack(CardPackId::Frog); });
  succeed(G::CardPackOpened, [] { Game().OpenCardPack(CardPackId::Frog); });
  ASSERT_FALSE(a.SpellDeck.empty());
  // Copied, because the next request removes this entry from the deck.
  const SpellId spell = a.SpellDeck.at(0);
  succeed(G::SpellRemovedFromDeck, [&] { Game().RemoveFromSpellDeck(spell); });
  succeed(G::SpellInsertedToDeck, [&] { Game().InsertToSpellDeck(spell); });
  for (const auto type : {InAppProductType::ChestOfCrystals, InAppProductType::Weekly}) {
    succeed(G::InAppProductBought, [&] {
      const std::string receipt = SignedReceipt(type, Client::PlayerProfile.UserId, "t");
      Game().BuyInAppProduct(receipt, type, 1, "EUR");
    });
  }
  EXPECT_TRUE(Client::PlayerProfile.IsVip);
  succeed(G::StoreProductBought, [] { Game().BuyStoreProduct(StoreProductType::ChestOfBananas); });
  succeed(G::ExchangedBananaForCrystal, [] { Game().ExchangeCrystalForBanana(10); });
  // Besides completing the tutorials, this raises the player to level 10, which the search for an
  // affordable item below counts on.
  expect(G::DebugTutorialCompleted, ")", [] { Game().CompleteTutorial(); });
  const auto items = Client::GameConfig.Equipments.Values();
  // The result is dereferenced directly, so the configuration must contain an available item that
  // the player can afford at level 10.
  const Equipment item = *std::ranges::find_if(items, [&](const Equipment& each) {
    return each.IsAvailable && each.LevelRequirement <= 10 && a.Resource.IsEnoughFor(each.Price);
  });
  succeed(G::EquipmentBought, [&] { Game().BuyEquipment(item.Id); });
  succeed(G::EquipmentEquipped, [&] { Game().EquipEquipment(item.Slot, item.Id); });
  succeed(G::EnergyDecreased, [] { Game().DecreaseEnergy(5); });
  succeed(G::EnergyRefillUsed, [] { Game().RefillEnergy(); });
  // Passes both waiting times at once, an hour for the hourly reward and 24 hours for the daily
  // one.
  _clock.SetUtc(Clock::UtcNow() + 25h);
  succeed(G::HourlyRewardClaimed, [] { Game().ClaimHourlyReward(); });
  succeed(G::DailyRewardClaimed, [] { Game().ClaimDailyReward(); });
  // The quest controller asked for a new set as soon as it saw the day pass.
  EXPECT_FALSE(a.DailyQuest.IsExpired(Clock::UtcNow()));
  succeed(G::UserNameChanged, [] { Game().ChangeUserName("Swinger"); });
  succeed(G::MainHandSet, [] { Game().SetMainHand(true); });
  // The tutorials skipped above count as completed, and completing one again raises no event. The
  // number 40 is not among them.
  expect(G::TutorialCompleted, "40", [] { Game().CompleteTutorial(40); });
  // This social id already belongs to the first of the other accounts, so linking is refused,
  // while the unused id "mine" goes through next.
  expect(G::AccountConvertedWithFacebook, "UserExists", [this] {
    SignIn(AccountType::Facebook, "social1000");
    Game().ConvertAccountWithFacebook("social1000");
  });
  succeed(G::AccountConvertedWithFacebook, [this] {
    SignIn(AccountType::Facebook, "mine");
    Game().ConvertAccountWithFacebook("mine");
  });
  succeed(G::AccountConvertedWithGameService, [this] {
    SignIn(AccountType::GameService, "id");
    Game().ConvertAccountWithGameServiceId("id");
  });
  succeed(G::FriendInviteSent, [&] { Game().InviteAsFriend(_others[0]); });
  // Platform friends are joined without an invitation, so the second account is a friend from here
  // until it is removed below.
  expect(G::PlatformFriendsAdded, "*", [] { Game().AddPlatformFriends({"social1001"}); });
  expect(G::FriendsReceived, "*", [] { Game().GetFriends(FriendFilter::All); });
  succeed(G::DetailedPlayerProfileReceived, [&] { Game().GetDetailedPlayerProfile(_others[1]); });
  expect(G::FriendRemoved, "*", [&] { Game().RemoveFriend(_others[1]); });
  expect(G::LeaderboardReceived, "Amateur",
         [] { Game().GetLeaderboard(LeaderboardId::Amateur, true); });
  succeed(G::RegisteredToMatchMaking, [] { Game().RegisterToMatchMaking(LeagueId::Amateur); });
  succeed(G::RemovedFromMatchMaking, [] { Game().RemoveFromMatchMaking(LeagueId::Amateur); });
  expect(G::PartyInviteCancelSent, "Fail, -1", [&] { Game().CancelPartyInvite(_others[0]); });
  ExpectFreshLoginToAgree();
}

TEST_F(MirroringTest, ADeviceCanTakeOverALinkedAccountAndThenDeleteIt) {
  const int64_t firstId = Client::PlayerProfile.UserId;
  Do([&] { Game().InviteAsFriend(_others[0]); });
  SignIn(AccountType::Facebook, "social1000");
  // The login after this request yields the first of the other accounts. The invitation sent under
  // the old account then waits there to be answered.
  Do([] { Game().UseExistingAccount(AccountType::Facebook, "social1000", ""); });
  Restart();
  ASSERT_EQ(Client::PlayerProfile.UserId, _others[0]);

  Do([&] { Game().RespondFriendInvite(firstId, true); });
  EXPECT_TRUE(Client::SocialInfo.IsFriendWith(firstId));
  Do([&] { PutRewardAside(); });
  const Currency before = Client::AccountInfo.Resource.Currency;
  // Taken by value, as it is needed again after the claim to remove the entry.
  const UnclaimedRewardKey key = Client::AccountInfo.UnclaimedRewards.Keys().at(0);
  Do([&] { Game().ClaimUnclaimedReward(key); });
  EXPECT_GT(Client::AccountInfo.Resource.Currency.Soft, before.Soft);
  // Whoever claims a single reward takes it off the list.
  CachedAccount().UnclaimedRewards.Remove(key);
  ExpectFreshLoginToAgree();

  Do([] { Game().DeleteAccount(); });
  Restart();
  // Deleting leaves the device without an account, and the login that follows creates one with a
  // higher id than the earlier ones.
  EXPECT_GT(Client::PlayerProfile.UserId, firstId);
}

TEST_F(MirroringTest, ARestartedBackendKeepsWhatItAcknowledgedAndGetsWhatWaited) {
  Do([] { Game().FinishCampaignLevel(1, 20, 5, 0); });
  StopBackend();
  // The stages below must be finished while the client knows it is cut off, so that their messages
  // wait for the backend to return.
  ASSERT_TRUE(RunUntil([] { return Game().HasConnectionError(); }));
  for (uint8_t stage = 2; stage <= 3; ++stage) {
    Game().DecreaseEnergy(1);
    Game().FinishCampaignLevel(stage, 20, 5, 0);
  }
  RunSeconds(8);
  StartBackend();
  ASSERT_TRUE(RunUntil([] { return !Game().HasUndeliveredMessages(); }));
  Settle();
  // Stage 1 was acknowledged before the stop, and stages 2 and 3 were delivered afterwards. Three
  // finished stages unlock the fourth.
  EXPECT_EQ(Client::AccountInfo.MaxAchievedLevel(), 4);
  ExpectFreshLoginToAgree();
}

TEST_F(MirroringTest, AKilledBackendHasLostNothingThatItAcknowledged) {
  // Copied before the stop, so that the separate process works on the same data.
  const std::filesystem::path folder = Backend().GetOptions().DataDir;
  StopBackend();
  int authentications = 0;
  G::Authenticated.Subscribe(Forever, [&](bool success) { authentications += success ? 1 : 0; });
  int finishes = 0;
  G::CampaignLevelUpdated.Subscribe(Forever, [&] { ++finishes; });
  {
    // The process lives until the end of this block, and only then does the fixture's backend
    // start on the folder again.
    const BackendProcess process(folder);
    // The program keeps real time, so the frames wait for it. Once the client is back, the clock
    // stands still, so that a slow machine trips no time-out.
    const auto runBeside = [this](bool movesClock, const std::function<bool()>& condition) {
      // Gives up after 20,000 tries of at least a millisecond, or about 20 seconds, and reports
      // whether the condition holds by then.
      for (int tries = 0; tries < 20'000 && !condition(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (movesClock) _clock.Advance(Time::Frame);
        FrameLoop::RunFrame();
      }
      return condition();
    };
    ASSERT_TRUE(runBeside(true, [&] { return authentications == 1; }));
    Game().ChangeUserName("Survivor");
    for (uint8_t stage = 1; stage <= 3; ++stage) {
      Game().DecreaseEnergy(1);
      Game().FinishCampaignLevel(stage, 20, 5, 0);
    }
    // The rename has no counter of its own. It is sent ahead of the three finishes whose replies
    // are awaited here.
    ASSERT_TRUE(runBeside(false, [&] { return finishes == 3; }));
  }
  // Taken before Restart replaces the cached account with the stored one.
  const auto stages = BytesOf(Client::AccountInfo.CampaignProgresses);
  StartBackend();
  Restart();
  EXPECT_EQ(Client::AccountInfo.MaxAchievedLevel(), 4);
  EXPECT_EQ(BytesOf(Client::AccountInfo.CampaignProgresses), stages);
  EXPECT_EQ(Client::PlayerProfile.UserName, "Survivor");
}

}  // namespace
}  // namespace zubo
