/*
 * Holds the handlers that turn game events into named analytics events. A handler filters out what
 * should not be reported, gathers parameters from the event's arguments and from the client's
 * current account, and passes them to `LogAppEvent`. The helpers at the top add the player's state
 * in a chosen order and find the league. Matchmaking is the one part with memory: a registration
 * stores its time, and later handlers measure durations from it, so it has to come first.
 */
#include "app_services/analytics/analytics_categories.h"
#include "app_services/analytics/analytics_controller.h"
#include "app_services/tutorials/tutorial.h"
#include "models/campaign/campaign_helpers.h"
#include "models/messages/campaign_messages.h"
#include "models/messages/friend_messages.h"
#include "models/quests/achievement.h"
#include "models/quests/daily_quest.h"
#include "progression/party_lobby_controller.h"
#include "progression/purchases/in_app_controller.h"
#include "race/campaign/campaign_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "ui_framework/content_type.h"

namespace zubo {
namespace {

namespace Cat = AnalyticsCategories;
using Name = AnalyticsController::EventParameterName;
using Parameters = AnalyticsController::Parameters;

// The id after which the tutorial as a whole is reported as completed, besides the step itself.
constexpr uint8_t OnlineLobbyTutorial = 9;

// The parts of the player's state that the events carry, added in the order asked for.
enum class Part : uint8_t {
  Level,
  LevelCategory,
  MaxStage,
  MaxStageCategory,
  Banana,
  BananaCategory,
  Crystal,
  CrystalCategory,
  Energy,
  EnergyCategory,
};

// Appends to the list instead of replacing it, so a handler can call it several times and put its
// own parameters in between. The state is read at the moment of the call; a part named twice would
// be added twice.
void AddPlayerState(Parameters& parameters, std::initializer_list<Part> parts) {
  const AccountInfo& account = Client::AccountInfo;
  const int level = Client::PlayerProfile.Level;
  const int maxStage = account.MaxAchievedLevel();
  // In the account, bananas are the soft currency and crystals the hard one.
  const uint32_t bananas = account.Resource.Currency.Soft;
  const uint32_t crystals = account.Resource.Currency.Hard;
  const int energy = account.Resource.Energy;
  for (const Part part : parts) {
    switch (part) {
      // The braces widen the number to `int64_t`, the type in which the parameters here hold whole
      // numbers, and would refuse a narrowing conversion.
      case Part::Level: parameters.push_back({std::string(Name::Level), int64_t{level}}); break;
      case Part::LevelCategory:
        // The range names are views, so they are copied into a `std::string`, the text type that
        // `TextOf` looks for in a parameter's value.
        parameters.push_back({std::string(Name::LevelCategory), std::string(Cat::OfLevel(level))});
        break;
      case Part::MaxStage:
        parameters.push_back({std::string(Name::MaxAchievedStage), int64_t{maxStage}});
        break;
      case Part::MaxStageCategory:
        parameters.push_back(
            {std::string(Name::MaxAchievedStageCategory), std::string(Cat::OfMaxStage(maxStage))});
        break;
      case Part::Banana: parameters.push_back({std::string(Name::Banana), int64_t{bananas}}); break;
      case Part::BananaCategory:
        parameters.push_back(
            {std::string(Name::BananaCategory), std::string(Cat::OfBananas(bananas))});
        break;
      case Part::Crystal:
        parameters.push_back({std::string(Name::Crystal), int64_t{crystals}});
        break;
      case Part::CrystalCategory:
        parameters.push_back(
            {std::string(Name::CrystalCategory), std::string(Cat::OfCrystals(crystals))});
        break;
      case Part::Energy: parameters.push_back({std::string(Name::Energy), int64_t{energy}}); break;
      case Part::EnergyCategory:
        parameters.push_back(
            {std::string(Name::EnergyCategory), std::string(Cat::OfEnergy(energy))});
        break;
    }
  }
}

// For events that carry only the player's state, or begin with it.
Parameters With(std::initializer_list<Part> parts) {
  Parameters parameters;
  AddPlayerState(parameters, parts);
  return parameters;
}

platform::AnalyticsParameter Text(std::string_view name, std::string value) {
  return {std::string(name), std::move(value)};
}

// Taking `int64_t` lets callers pass smaller integers, such as a `uint8_t` amount, and still store
// them as one type.
platform::AnalyticsParameter Number(std::string_view name, int64_t value) {
  return {std::string(name), value};
}

// The lobby's spell and emotion events carry a user id; this check keeps the reports to the local
// player's own actions.
bool IsOwn(int64_t userId) { return userId == Client::PlayerProfile.UserId; }

// The league held by the lobby controller, used for registrations and changes of the lobby's
// state. Without a root or controller it is the enum's zero value, so the event is still sent.
LeagueId CurrentLeague() {
  const ZuBo* root = ZuBo::Instance();
  return root && root->PartyLobbyController ? root->PartyLobbyController->CurrentLeague
                                            : LeagueId{};
}

// The league of the lobby the client is in, read from its summary and used for spells and party
// invites. Both the lobby and its summary can be null, which again gives the zero value.
LeagueId SummaryLeague() {
  return Client::PartyLobby && Client::PartyLobby->LobbySummary
             ? Client::PartyLobby->LobbySummary->LeagueId
             : LeagueId{};
}

}  // namespace

// Panels and popups share one event name; the content type, "Panel" or "Popup", tells them apart.
void AnalyticsController::OnPanelOpening(ContentType contentType) {
  LogAppEvent(
      "fb_mobile_content_view", 1,
      Parameters{Text(Name::ContentId, NameOf(contentType)), Text(Name::ContentType, "Panel")});
}

void AnalyticsController::OnPopupOpening(ContentType contentType) {
  LogAppEvent(
      "fb_mobile_content_view", 1,
      Parameters{Text(Name::ContentId, NameOf(contentType)), Text(Name::ContentType, "Popup")});
  using enum Part;
  // Three popups send a second event besides the general view. The two about a shortage leave out
  // the currency that ran short and carry the other one: bananas when crystals are lacking,
  // crystals when bananas are.
  if (contentType == ContentType::StorePopup) {
    LogAppEvent("Store Screen", 1,
                With({Level, LevelCategory, MaxStage, MaxStageCategory, Banana, BananaCategory,
                      Crystal, CrystalCategory}));
  } else if (contentType == ContentType::NotEnoughCrystalsPopup) {
    LogAppEvent("Not Enough Crystal", 1,
                With({Level, LevelCategory, MaxStage, MaxStageCategory, Banana, BananaCategory}));
  } else if (contentType == ContentType::NotEnoughBananaPopup) {
    LogAppEvent("Not Enough Banana", 1,
                With({Level, LevelCategory, MaxStage, MaxStageCategory, Crystal, CrystalCategory}));
  }
}

void AnalyticsController::OnExperienceGained(uint8_t levelUpAmount) {
  // Experience can be gained without a new level, and then there is nothing to report.
  if (levelUpAmount == 0) return;
  using enum Part;
  Parameters parameters = With({Level});
  parameters.push_back(Number("LevelUpAmount", levelUpAmount));
  // Added in a second step so that the amount stands right after the level.
  AddPlayerState(parameters, {LevelCategory, MaxStage, MaxStageCategory, Banana, BananaCategory,
                              Crystal, CrystalCategory});
  // The amount is also the value to sum, so a gain of two levels at once counts as 2 and not as
  // one event.
  LogAppEvent("fb_mobile_level_achieved", levelUpAmount, parameters);
}

void AnalyticsController::OnEnergyDecreased(OpResult /*result*/) {
  // The event comes with a decrease, but only reaching zero is of interest. The energy is read
  // from the account, so the account must already hold the new value here.
  if (Client::AccountInfo.Resource.Energy != 0) return;
  using enum Part;
  LogAppEvent("Energy Is Empty", 1,
              With({Level, LevelCategory, MaxStage, MaxStageCategory, Crystal, CrystalCategory}));
}

void AnalyticsController::OnEnergyRefillUsed(OpResult /*result*/) {
  using enum Part;
  LogAppEvent("Energy Refill Used", 1,
              With({Level, LevelCategory, MaxStage, MaxStageCategory, Crystal, CrystalCategory,
                    Energy, EnergyCategory}));
}

// A configuration without daily rewards has no day to name.
void AnalyticsController::OnDailyRewardClaimed(OpResult /*result*/, const Reward* /*reward*/) {
  // Kept as a signed `int`, so that the subtraction below is not done in the unsigned type of
  // `size()`. Zero must be ruled out, as the remainder would divide by it.
  const int count = static_cast<int>(Client::GameConfig.DailyRewards.size());
  if (count == 0) {
    return _log.Warning("The configuration has no daily rewards; the claim is not reported.");
  }
  // Names the day before the account's current one, counted from 1 and wrapping around. With 7
  // rewards, day 3 gives (7 + 3 - 2) % 7 + 1 = 2, and day 1 gives 6 % 7 + 1 = 7. Adding `count`
  // first keeps the left side from going negative on day 1.
  const int day = (count + Client::AccountInfo.DailyRewardDay - 2) % count + 1;
  LogAppEvent("Daily Reward Claimed", 1, Parameters{Number("Day", day)});
}

void AnalyticsController::OnTutorialCompleted(uint8_t tutorialId) {
  const std::optional<std::string> name = Guidemark::Tutorial::GetTutorialName(tutorialId);
  // A tutorial without a name is not reported at all; this return also comes before the completion
  // event below.
  if (!name || name->empty()) return;
  LogAppEvent("Tutorial Step Completed", 1, Parameters{Text("Step", *name)});
  // The lobby's lesson is the last of the way to the first online race.
  if (tutorialId == OnlineLobbyTutorial) LogAppEvent("fb_mobile_tutorial_completion", 1);
}

void AnalyticsController::OnQuestCompleted(QuestProgress& quest) {
  LogAppEvent("Quest Completed", 1, Parameters{Text(Name::Description, NameOf(quest.Id))});
}

void AnalyticsController::OnAchievementCompleted(AchievementProgress& achievement) {
  LogAppEvent("fb_mobile_achievement_unlocked", 1,
              Parameters{Text(Name::Description, NameOf(achievement.Id))});
}

void AnalyticsController::OnCampaignLevelUpdated(OpResult /*result*/,
                                                 const FinishCampaignLevelResponse* response,
                                                 const CampaignProgress& oldProgress) {
  // All the figures of the stage come from the reply, so without it there is nothing to send.
  if (!response) return _log.Warning("A stage was finished without a reply; not reported.");
  const ZuBo* root = ZuBo::Instance();
  // The current stage comes from the campaign controller, apart from the level id in the reply; it
  // is 0 when there is no controller.
  const int stage = root && root->CampaignController ? root->CampaignController->CurrentStage : 0;
  const CampaignProgress& progress = response->CampaignProgress;
  // The finished stage is the one whose progress the reply carries.
  const int level = progress.LevelId;
  const auto episode = static_cast<EpisodeType>(CampaignHelpers::GetEpisodeFromLevelId(level));
  // The account already counts the reply, which unlocked the next stage, so the highest unlocked
  // stage is told by the stage's progress before it: only that one was never completed.
  const bool isMaxAchieved = !oldProgress.IsCompleted() && progress.IsCompleted();
  // Deaths are sent both exactly and as a range: 12 deaths add "10-15". Score and duration go only
  // as rounded texts: a score of 1260 by 100 is 12.6, rounded to 13, so "<1300"; a duration of 37
  // by 5 is 7.4, rounded to 7, so "<35".
  LogAppEvent("Stage Completed", 1,
              Parameters{
                  Number("Stage", stage),
                  Number(Name::Level, level),
                  Text(Name::Episode, NameOf(episode)),
                  Number("Death", progress.DeathCount),
                  Text("Cat Death", std::string(Cat::OfDeaths(progress.DeathCount))),
                  Text(Name::Score, Cat::Categorize(progress.Score, 100)),
                  Number("Stars", progress.Stars),
                  Number(Name::BananaReward, response->EarnedBanana),
                  Text(Name::Duration, Cat::Categorize(response->Duration, 5)),
                  {"IsMaxAchieved", isMaxAchieved},
              });
}

void AnalyticsController::OnPowerUpUsed(OpResult /*result*/, PowerUpType powerUpType) {
  const ZuBo* root = ZuBo::Instance();
  const int stage = root && root->CampaignController ? root->CampaignController->CurrentStage : 0;
  // No reply is at hand here, so the episode is worked out from the current stage, which is 0
  // without a campaign controller.
  const auto episode = static_cast<EpisodeType>(CampaignHelpers::GetEpisodeFromLevelId(stage));
  using enum Part;
  Parameters parameters{Number("Stage", stage), Text("PowerUp", NameOf(powerUpType))};
  // The state is added in two steps to place the episode between the level and the highest stage.
  AddPlayerState(parameters, {Level, LevelCategory});
  parameters.push_back(Text(Name::Episode, NameOf(episode)));
  AddPlayerState(parameters, {MaxStage, MaxStageCategory, Banana, BananaCategory});
  LogAppEvent("Powerup Used", 1, parameters);
}

void AnalyticsController::OnEnteredLeague(EnterPartyResult enterResult, LeagueId leagueId) {
  // An attempt that did not get the player into the league sends no event.
  if (enterResult != EnterPartyResult::Success) return;
  using enum Part;
  Parameters parameters{Text(Name::LeagueId, NameOf(leagueId))};
  // Level and highest stage are sent exactly and as ranges, but bananas, crystals and energy only
  // as ranges.
  AddPlayerState(parameters, {Level, LevelCategory, MaxStage, MaxStageCategory, BananaCategory,
                              CrystalCategory, EnergyCategory});
  LogAppEvent("League Entered", 1, parameters);
}

void AnalyticsController::SendMatchmakingRegistered(LeagueId league, int partySize) {
  LogAppEvent("Matchmaking Registered", 1,
              Parameters{Text(Name::LeagueId, NameOf(league)), Number("PartySize", partySize)});
  // A new registration overwrites the old time, so durations always count from the latest one.
  _registeredToMatchmakingOn = Clock::UtcNow();
}

double AnalyticsController::SecondsSinceRegistration() const {
  // Both times are in UTC, so a change of time zone between them does not shift the result.
  return (Clock::UtcNow() - _registeredToMatchmakingOn).TotalSeconds();
}

void AnalyticsController::OnRegisteredToMatchMaking(OpResult result, uint8_t /*estimatedTime*/) {
  // A failed registration must not touch the stored time or leave the two handlers below waiting.
  if (result != OpResult::Success) return;
  SendMatchmakingRegistered(CurrentLeague(), 1);
  // Subscribed only for as long as the player waits, so joining a party in another way does not
  // report a waiting time.
  GameClient::JoinedToParty.Subscribe(this, &AnalyticsController::OnJoinedToParty);
  GameClient::RemovedFromMatchMaking.Subscribe(this,
                                               &AnalyticsController::OnRemovedFromMatchMaking);
}

void AnalyticsController::OnRegisteredToMatchMakingAsParty() {
  const auto& lobby = Client::PartyLobby;
  // The party's size is the number of peers in the lobby's summary, or 0 without one. Unlike the
  // solo way, this one does not subscribe to `JoinedToParty`, so no waiting time is sent on
  // joining.
  const int size =
      lobby && lobby->LobbySummary ? static_cast<int>(lobby->LobbySummary->LobbyPeers.size()) : 0;
  SendMatchmakingRegistered(CurrentLeague(), size);
}

void AnalyticsController::OnRemovedFromMatchMaking(OpResult /*result*/) {
  // Ends the wait by dropping both handlers and sends no event. It runs as a handler of one of
  // these very events, so the event type has to allow unsubscribing while it is being raised.
  GameClient::JoinedToParty.Unsubscribe(this, &AnalyticsController::OnJoinedToParty);
  GameClient::RemovedFromMatchMaking.Unsubscribe(this,
                                                 &AnalyticsController::OnRemovedFromMatchMaking);
}

void AnalyticsController::OnJoinedToParty(std::shared_ptr<PartyLobbySummary> /*summary*/) {
  // Called directly to drop both handlers, so that a later join does not send a second duration.
  // The result passed is not looked at.
  OnRemovedFromMatchMaking(OpResult::Success);
  // The duration goes out as exact seconds in a floating-point value, not rounded to a step as for
  // a finished stage.
  LogAppEvent("Matchmaking Duration>Player", 1,
              Parameters{{std::string(Name::Duration), SecondsSinceRegistration()}});
}

void AnalyticsController::OnLobbyStatusChanged(PartyLobbyState state) {
  const char* name = state == PartyLobbyState::ReadyForChoosingSpells ? "Match Ready"
                     : state == PartyLobbyState::Finished             ? "Match Finished"
                                                                      : nullptr;
  // Only the two states named above are reported; for the others the name stays null.
  if (!name) return;
  LogAppEvent(name, 1,
              Parameters{Text(Name::LeagueId, NameOf(CurrentLeague())),
                         {"MatchFindDuration", SecondsSinceRegistration()}});
}

// The league is passed in by the caller, since a `Spell` is used here only for its id, effect type
// and rarity.
void AnalyticsController::LogSpellEvent(const std::string& eventName, LeagueId league,
                                        const Spell& spell) {
  LogAppEvent(
      eventName, 1,
      Parameters{Text(Name::LeagueId, NameOf(league)), Text(Name::SpellId, NameOf(spell.Id)),
                 Text(Name::EffectType, NameOf(spell.EffectType)),
                 Text(Name::Rarity, NameOf(spell.Rarity))});
}

void AnalyticsController::OnSpellCollected(int64_t userId, uint8_t /*oldIndex*/,
                                           const Spell& spell) {
  if (IsOwn(userId)) LogSpellEvent("Spell Collected", SummaryLeague(), spell);
}

void AnalyticsController::OnSpellUsed(int64_t senderId, const Spell& spell,
                                      const std::vector<int64_t>& /*affected*/) {
  if (IsOwn(senderId)) LogSpellEvent("Spell Used", SummaryLeague(), spell);
}

void AnalyticsController::OnEmotionReceived(int64_t senderId, EmotionType emotion) {
  // The event tells of received emotions, but only the one bearing the player's own id is
  // reported, hence the name "Emotion Sent".
  if (!IsOwn(senderId)) return;
  LogAppEvent("Emotion Sent", 1, Parameters{Text("Emotion", NameOf(emotion))});
}

void AnalyticsController::OnFriendInviteSent(OpResult /*result*/, const std::string& /*name*/) {
  using enum Part;
  LogAppEvent("Friend Invite Sent", 1, With({Level, LevelCategory}));
}

void AnalyticsController::OnFriendInvitationRespond(
    const PlayerProfile& /*profile*/, const FriendInvitationRespondEvent& respondEvent) {
  // The answer is held as a boolean; the attribution service gets it as "True" or "False" through
  // `TextOf`.
  LogAppEvent("Friend Invite Respond", 1, Parameters{{"IsAccepted", respondEvent.IsAccepted}});
}

void AnalyticsController::OnPartyInviteSent(OpResult /*result*/, const PlayerProfile& /*profile*/) {
  // A party invite belongs to the lobby the player is in, so the league comes from its summary.
  LogAppEvent("Party Invite Sent", 1, Parameters{Text(Name::LeagueId, NameOf(SummaryLeague()))});
}

void AnalyticsController::OnPartyInvitationRespond(OpResult /*result*/, bool isAccepted) {
  LogAppEvent("Party Invite Respond", 1, Parameters{{"IsAccepted", isAccepted}});
}

void AnalyticsController::OnPartyInviteCancelled(int32_t /*value*/) {
  LogAppEvent("Party Invite Cancelled", 1);
}

void AnalyticsController::OnRewardedVideoFinished(TollikAds::AdUserResult /*result*/) {
  // The end is reported alike for whatever result the video had. As the value is not read, the
  // header's bare declaration of the enum is enough here.
  LogAppEvent("AdRewardedEnded", 1);
}

}  // namespace zubo
