// Turns what happens in the game into named analytics events, each sent to the social network's
// app events, the attribution service and the second analytics service. It only listens, and only
// in the Release environment.
#pragma once

#include <memory>

#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"
#include "models/enums/equipment_enums.h"
#include "models/enums/league_enums.h"
#include "models/enums/lobby_enums.h"
#include "models/enums/op_result.h"
#include "models/enums/spell_enums.h"
#include "models/enums/store_enums.h"
#include "platform/social_app_events.h"
#include "platform/store.h"

namespace TollikAds {
// Declared without its values, which is enough to pass it to a handler. The underlying type must
// agree with the full definition, or the two declarations clash when both are included.
enum class AdUserResult : int32_t;
}

namespace zubo {

enum class ContentType : uint8_t;
enum class EnterPartyResult : uint8_t;
// These types appear below only as references, pointers or a `shared_ptr` argument, so
// declarations suffice and the header stays light. A source file that reads their members must
// include the full definitions.
class AchievementProgress;
struct CampaignProgress;
struct FinishCampaignLevelResponse;
struct FriendInvitationRespondEvent;
struct InAppProduct;
struct PartyLobbySummary;
struct PlayerProfile;
class QuestProgress;
struct Reward;
struct Spell;
struct StoreProduct;

class AnalyticsController final : public Component {
 public:
  using Parameters = std::vector<platform::AnalyticsParameter>;

  // The keys under which parameters reach the services. A changed text starts a new parameter
  // there and splits it from the values already gathered. An exact value and its range have
  // separate keys, such as "Energy" and "Cat Energy", so one event can carry both.
  struct EventParameterName {
    static constexpr std::string_view ContentId = "fb_content_id";
    static constexpr std::string_view ContentType = "fb_content_type";
    static constexpr std::string_view Level = "fb_level";
    static constexpr std::string_view Currency = "fb_currency";
    static constexpr std::string_view Description = "fb_description";
    static constexpr std::string_view NumItems = "fb_num_items";
    static constexpr std::string_view RegistrationMethod = "fb_registration_method";
    static constexpr std::string_view Episode = "Episode";
    static constexpr std::string_view Score = "Score";
    static constexpr std::string_view Duration = "Duration";
    static constexpr std::string_view BananaReward = "Reward Banana";
    static constexpr std::string_view LeagueId = "LeagueId";
    static constexpr std::string_view SpellId = "SpellId";
    static constexpr std::string_view EffectType = "EffectType";
    static constexpr std::string_view Rarity = "Rarity";
    static constexpr std::string_view EquipmentId = "EquipmentId";
    static constexpr std::string_view EquipmentSlot = "EquipmentSlot";
    static constexpr std::string_view MaxAchievedStage = "Max Stage";
    static constexpr std::string_view Banana = "Banana";
    static constexpr std::string_view Crystal = "Crystal";
    static constexpr std::string_view Energy = "Energy";
    static constexpr std::string_view LevelCategory = "Cat Level";
    static constexpr std::string_view MaxAchievedStageCategory = "Cat Max Stage";
    static constexpr std::string_view BananaCategory = "Cat Banana";
    static constexpr std::string_view CrystalCategory = "Cat Crystal";
    static constexpr std::string_view EnergyCategory = "Cat Energy";
    static constexpr std::string_view FailureReason = "Failure Reason";
  };

  // Only a reference is kept, so `socialEvents` must outlive the controller. Construction
  // subscribes to nothing; that waits for `OnEnable`.
  explicit AnalyticsController(platform::SocialAppEvents& socialEvents)
      : _socialEvents(socialEvents) {}

  // Leaving out `parameters` gives an empty optional, not an empty list, and the two are sent to
  // the attribution service differently. `valueToSum` is 1 for a plain occurrence, or an amount,
  // such as the number of levels gained.
  void LogAppEvent(const std::string& eventName, float valueToSum,
                   const std::optional<Parameters>& parameters = {});
  // Turns true when the handlers are added and is not set back when the component is disabled.
  bool IsReporting() const { return _isReporting; }

 private:
  void OnEnable() override;
  // To be called only through `OnEnable`, whose flag guards against adding the handlers twice.
  void AddEventHandlers();
  void AddScreenHandlers();
  void AddProgressHandlers();
  void AddMatchHandlers();
  void AddSocialHandlers();
  void AddStoreHandlers();
  void AddAdHandlers();

  // The handlers are given to the events as member pointers, so their parameters follow the
  // events' arguments, including those a handler leaves unnamed because it has no use for them.
  void OnPanelOpening(ContentType contentType);
  void OnPopupOpening(ContentType contentType);
  void OnExperienceGained(uint8_t levelUpAmount);
  void OnEnergyDecreased(OpResult result);
  void OnEnergyRefillUsed(OpResult result);
  void OnDailyRewardClaimed(OpResult result, const Reward* reward);
  void OnTutorialCompleted(uint8_t tutorialId);
  // `response` may be null, and then the stage is only logged as unreported. `oldProgress` is the
  // stage's progress before the reply, needed to tell a first completion from a repeat.
  void OnCampaignLevelUpdated(OpResult result, const FinishCampaignLevelResponse* response,
                              const CampaignProgress& oldProgress);
  void OnPowerUpUsed(OpResult result, PowerUpType powerUpType);
  void OnQuestCompleted(QuestProgress& quest);
  void OnAchievementCompleted(AchievementProgress& achievement);
  void OnEnteredLeague(EnterPartyResult enterResult, LeagueId leagueId);
  void OnRegisteredToMatchMaking(OpResult result, uint8_t estimatedTime);
  void OnRegisteredToMatchMakingAsParty();
  // This handler and the next are subscribed only from a successful solo registration until the
  // player joins a party or is removed from matchmaking.
  void OnJoinedToParty(std::shared_ptr<PartyLobbySummary> summary);
  void OnRemovedFromMatchMaking(OpResult result);
  void OnLobbyStatusChanged(PartyLobbyState state);
  // The id tells whose spell it is; spells of other players are not reported.
  void OnSpellCollected(int64_t userId, uint8_t oldIndex, const Spell& spell);
  void OnSpellUsed(int64_t senderId, const Spell& spell, const std::vector<int64_t>& affected);
  void OnEmotionReceived(int64_t senderId, EmotionType emotion);
  void OnFriendInviteSent(OpResult result, const std::string& userName);
  void OnFriendInvitationRespond(const PlayerProfile& profile,
                                 const FriendInvitationRespondEvent& respondEvent);
  void OnPartyInviteSent(OpResult result, const PlayerProfile& profile);
  void OnPartyInvitationRespond(OpResult result, bool isAccepted);
  void OnPartyInviteCancelled(int32_t value);
  void OnPurchaseItemStarted(InAppProductType type);
  void OnPurchaseItemFailed(const InAppProduct& product, platform::StorePurchaseFailure reason,
                            bool userInitiated);
  void OnInAppProductBought(OpResult result, const InAppProduct* product);
  void OnStoreProductBought(OpResult result, const StoreProduct* product);
  void OnEquipmentBought(OpResult result, EquipmentId equipmentId);
  void OnEquipmentEquipped(OpResult result, EquipmentSetId setId, EquipmentSlot slot,
                           EquipmentId equipmentId);
  void OnCardPackBought(OpResult result, CardPackId packId);
  void OnCardPackOpened(OpResult result, CardPackId packId, const std::vector<SpellId>& spellIds);
  void OnSpellInsertedToDeck(OpResult result, SpellId spellId);
  void OnSpellRemovedFromDeck(OpResult result, SpellId spellId);
  void OnRewardedVideoFinished(TollikAds::AdUserResult result);

  // Both ways of registering pass through here, so that the event and the start time used by
  // `SecondsSinceRegistration` stay together.
  void SendMatchmakingRegistered(LeagueId league, int partySize);
  double SecondsSinceRegistration() const;
  void LogInAppEvent(const std::string& eventName, InAppProductType type, bool isFailure);
  void LogSpellEvent(const std::string& eventName, LeagueId league, const Spell& spell);

  platform::SocialAppEvents& _socialEvents;
  // In UTC, set at each reported registration. Until the first one it holds the minimum, so a
  // duration taken from it has a meaning only after a registration.
  DateTime _registeredToMatchmakingOn = DateTime::MinValue();
  bool _isReporting = false;
  const QenLog _log{"AnalyticsController", DebugLevels::Warning};
};

}  // namespace zubo
