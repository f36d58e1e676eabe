/*
 * Connects the game's events to the controller's handlers and sends what they report to the
 * services. The first enabling in the Release environment adds all handlers in one go, group by
 * group; a flag keeps later enablings from adding them again. The handlers, most of them in
 * another source file, build a name and parameters and hand them to `LogAppEvent`, the one place
 * that talks to the three services. Two matchmaking handlers are not added here but come and go
 * with a registration.
 */
#include "app_services/analytics/analytics_controller.h"

#include "app_services/ad_controller.h"
#include "app_services/startup/client_environment_controller.h"
#include "progression/party_lobby_controller.h"
#include "progression/purchases/in_app_controller.h"
#include "progression/quests/achievement_controller.h"
#include "progression/quests/quest_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/lobby_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "service_kit/analytics/tol_firebase_controller.h"
#include "service_kit/attribution/tol_gm_apps_flyer_controller.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

// The attribution service takes its values as texts, so the held type decides the form. Booleans
// have a branch of their own, since fmt would write "true" and not "True"; strings pass unchanged,
// and the rest, such as the number 12, is formatted to "12".
std::string TextOf(const platform::AnalyticsValue& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::same_as<Held, bool>) {
          return held ? "True" : "False";
        } else if constexpr (std::same_as<Held, std::string>) {
          return held;
        } else {
          return fmt::format("{}", held);
        }
      },
      value);
}

}  // namespace

// Every handler is tied to the controller, so a root object that is gone reports nothing. The
// handlers stay from the first enabling on, since the events they count go on while it is off.
void AnalyticsController::OnEnable() {
  // Enabling can happen many times, but the handlers are never removed on disabling, so a second
  // pass would add them to the same events again.
  if (_isReporting) return;
  const ClientEnvironmentController* environment = ClientEnvironmentController::Instance.Get();
  // Leaving here keeps the flag false, so a later enabling checks the environment again. The flag
  // is set only once the handlers are really about to be added.
  if (!environment || environment->ClientEnvironment != ClientEnvironment::Release) return;
  _isReporting = true;
  AddEventHandlers();
}

void AnalyticsController::AddEventHandlers() {
  AddScreenHandlers();
  AddProgressHandlers();
  AddMatchHandlers();
  AddSocialHandlers();
  AddStoreHandlers();
  AddAdHandlers();
}

void AnalyticsController::AddScreenHandlers() {
  // Panels and popups are looked up once. They must exist by the first enabling in Release,
  // because the flag in `OnEnable` keeps this from running again; without them their openings go
  // unreported.
  if (const auto panels = Nav::Panel()) {
    panels->Opening.Subscribe(this, &AnalyticsController::OnPanelOpening);
  }
  if (const auto popups = Nav::Popup()) {
    popups->Opening.Subscribe(this, &AnalyticsController::OnPopupOpening);
  }
}

void AnalyticsController::AddProgressHandlers() {
  // The handlers of `Authenticated` and `BananaCollected` would report nothing.
  GameClient::ExperienceGained.Subscribe(this, &AnalyticsController::OnExperienceGained);
  GameClient::EnergyDecreased.Subscribe(this, &AnalyticsController::OnEnergyDecreased);
  GameClient::EnergyRefillUsed.Subscribe(this, &AnalyticsController::OnEnergyRefillUsed);
  GameClient::DailyRewardClaimed.Subscribe(this, &AnalyticsController::OnDailyRewardClaimed);
  GameClient::TutorialCompleted.Subscribe(this, &AnalyticsController::OnTutorialCompleted);
  GameClient::CampaignLevelUpdated.Subscribe(this, &AnalyticsController::OnCampaignLevelUpdated);
  GameClient::PowerUpUsed.Subscribe(this, &AnalyticsController::OnPowerUpUsed);
  // An expired quest reports nothing.
  if (ZuBo* root = ZuBo::Instance(); root && root->QuestController) {
    root->QuestController->QuestCompleted.Subscribe(this, &AnalyticsController::OnQuestCompleted);
  }
  // Unlike the static events of `GameClient`, this one belongs to an object under the root, so
  // both the root and its controller are checked before subscribing.
  if (ZuBo* root = ZuBo::Instance(); root && root->AchievementController) {
    root->AchievementController->AchievementCompleted.Subscribe(
        this, &AnalyticsController::OnAchievementCompleted);
  }
}

// `JoinedToParty` and `RemovedFromMatchMaking` are left out on purpose of this list:
// `OnRegisteredToMatchMaking` subscribes to them after a successful registration, and
// `OnRemovedFromMatchMaking` drops them again.
void AnalyticsController::AddMatchHandlers() {
  if (ZuBo* root = ZuBo::Instance(); root && root->PartyLobbyController) {
    root->PartyLobbyController->EnteredLeague.Subscribe(this,
                                                        &AnalyticsController::OnEnteredLeague);
  }
  GameClient::RegisteredToMatchMaking.Subscribe(this,
                                                &AnalyticsController::OnRegisteredToMatchMaking);
  GameClient::RegisteredToMatchMakingAsParty.Subscribe(
      this, &AnalyticsController::OnRegisteredToMatchMakingAsParty);
  LobbyClient::LobbyStatusChanged.Subscribe(this, &AnalyticsController::OnLobbyStatusChanged);
  PartyLobbyClient::SpellUsed.Subscribe(this, &AnalyticsController::OnSpellUsed);
  PartyLobbyClient::SpellCollected.Subscribe(this, &AnalyticsController::OnSpellCollected);
  PartyLobbyClient::EmotionReceived.Subscribe(this, &AnalyticsController::OnEmotionReceived);
}

void AnalyticsController::AddSocialHandlers() {
  GameClient::FriendInviteSent.Subscribe(this, &AnalyticsController::OnFriendInviteSent);
  GameClient::FriendInvitationRespond.Subscribe(this,
                                                &AnalyticsController::OnFriendInvitationRespond);
  GameClient::PartyInviteSent.Subscribe(this, &AnalyticsController::OnPartyInviteSent);
  GameClient::PartyInvitationRespond.Subscribe(this,
                                               &AnalyticsController::OnPartyInvitationRespond);
  GameClient::PartyInviteCancelled.Subscribe(this, &AnalyticsController::OnPartyInviteCancelled);
}

void AnalyticsController::AddStoreHandlers() {
  InAppController::PurchaseItemStarted.Subscribe(this, &AnalyticsController::OnPurchaseItemStarted);
  InAppController::PurchaseItemFailed.Subscribe(this, &AnalyticsController::OnPurchaseItemFailed);
  GameClient::InAppProductBought.Subscribe(this, &AnalyticsController::OnInAppProductBought);
  GameClient::StoreProductBought.Subscribe(this, &AnalyticsController::OnStoreProductBought);
  GameClient::EquipmentBought.Subscribe(this, &AnalyticsController::OnEquipmentBought);
  GameClient::EquipmentEquipped.Subscribe(this, &AnalyticsController::OnEquipmentEquipped);
  GameClient::CardPackBought.Subscribe(this, &AnalyticsController::OnCardPackBought);
  GameClient::CardPackOpened.Subscribe(this, &AnalyticsController::OnCardPackOpened);
  GameClient::SpellInsertedToDeck.Subscribe(this, &AnalyticsController::OnSpellInsertedToDeck);
  GameClient::SpellRemovedFromDeck.Subscribe(this, &AnalyticsController::OnSpellRemovedFromDeck);
}

void AnalyticsController::AddAdHandlers() {
  // The ad events are static, so they can be subscribed to without an `AdController` at hand.
  // Those that need just a fixed name use a lambda, tied to this controller by the first argument
  // like the other handlers.
  AdController::RewardedVideoStarted.Subscribe(this,
                                               [this] { LogAppEvent("AdRewardedStarted", 1); });
  AdController::RewardedVideoFinished.Subscribe(this,
                                                &AnalyticsController::OnRewardedVideoFinished);
  AdController::InterstitialVideoStarted.Subscribe(
      this, [this] { LogAppEvent("AdInterstitialStarted", 1); });
  AdController::InterstitialVideoEnded.Subscribe(this,
                                                 [this] { LogAppEvent("AdInterstitialEnded", 1); });
}

void AnalyticsController::LogAppEvent(const std::string& eventName, float valueToSum,
                                      const std::optional<Parameters>& parameters) {
  // Until the social network's part is initialized its copy of the event is dropped, not queued;
  // the other two services still get theirs. `valueToSum` goes to this service alone.
  if (_socialEvents.IsInitialized()) {
    _socialEvents.LogAppEvent(eventName, valueToSum, parameters.value_or(Parameters{}));
  }
  // The scene is searched first, so that `Instance()` is asked for only when the attribution
  // component is there.
  auto* attribution = Object::FindInScene<TollikAttribution::TolGMAppsFlyerController>();
  // Without parameters the attribution service gets the bare name through its shorter call. A list
  // that is present but empty takes the longer way below.
  if (!parameters) {
    if (attribution) TollikAttribution::TolGMAppsFlyerController::Instance()->Report(eventName);
    TollikAnalytics::TolFirebaseController::SendCustomEvent(eventName);
    return;
  }
  platform::AttributionValues texts;
  // Values are stored by name, so if a name occurs twice the later value replaces the earlier one
  // here, while the social network receives the list as it was built.
  for (const platform::AnalyticsParameter& parameter : *parameters) {
    texts[parameter.Name] = TextOf(parameter.Value);
  }
  // This service is sent the name only; the parameters go to the other two.
  TollikAnalytics::TolFirebaseController::SendCustomEvent(eventName);
  if (attribution)
    TollikAttribution::TolGMAppsFlyerController::Instance()->Report(eventName, texts);
}

}  // namespace zubo
