// The entrance-fee sequence: the pedestal comes down, each racer's fee flies onto the pile, and
// the pile rises into the fire.
#include "app_services/assets_container.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/core/random.h"
#include "engine/text/localization.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "foundation/coroutine_controller.h"
#include "match_ui/online/lobby/lobby_manager.h"
#include "match_ui/online/lobby/pvp_lobby_panel_view.h"
#include "progression/party_lobby_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "ui/overlays/currency_overlay_manager.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/general_information_params.h"

namespace zubo {
namespace {

constexpr std::string_view PedestalAnimation = "PedestalDownWithFire";
constexpr float PedestalSpeed = 0.4f;
constexpr float TokenSize = 90;
constexpr float TokenFadeSeconds = 0.25f;
constexpr float TokenFlightDelay = 0.2f;
constexpr float TokenFlightSeconds = 0.4f;
// Counted from the take-off of the last token, so it has to exceed the flight: with 1 s against
// 0.4 s, that token has rested on the pile for 0.6 s before the pile rises.
constexpr float PileRiseDelay = 1;
constexpr float PileRiseSeconds = 0.5f;
// Canvas units: the pile comes to rest in the flames.
constexpr float PileAboveFire = 125;

LeagueId CurrentLeague() { return ZuBo::Instance()->PartyLobbyController->CurrentLeague; }

}  // namespace

// Starts a chain of events and does not wait for it. The energy reply can only break the chain
// off; EnergyAnimationFinished carries it on to the pedestal animation, whose end leads to
// CollectFees, whose last tween calls back. The callback sits in a field because it has to outlive
// this call.
void LobbyManager::OnAllPlayersReadyToPlay(Action callback) {
  _isSpendResourcesInProgress = true;
  _panel->SetCloseButtonVisibility(false);
  _collectFeesCallbackAction = std::move(callback);
  // Without energy, or when the server refuses to take it, the race cannot start: the player is
  // told so, and taken out of the lobby.
  const auto giveUp = [this] {
    CurrencyOverlayManager::EnergyAnimationFinished.Unsubscribe(
        this, &LobbyManager::OnEnergyAnimationFinished);
    _isSpendResourcesInProgress = false;
    LeaveLobby();
    _panel->SetTextField(false);
    Nav::Popup()->Register(
        GeneralInformationParams(Localization::Translate("PvPLobby/NoEnergy_Title"),
                                 Localization::Translate("PvPLobby/NoEnergy_Desc")));
    CreateNewLobby(false);
  };
  // Not at once: the caller goes on to say that the race is starting.
  if (Client::AccountInfo.Resource.Energy == 0) {
    return CoroutineController::DoAfterGivenTime(0, this, giveUp);
  }
  CurrencyOverlayManager::EnergyAnimationFinished.Subscribe(
      this, &LobbyManager::OnEnergyAnimationFinished);
  // The listener removes itself after one reply, but its subscription exists only once Subscribe
  // has returned, so the two share it through this pointer.
  auto reply = std::make_shared<Subscription>();
  *reply = GameClient::EnergyDecreased.Subscribe(this, [reply, giveUp](OpResult result) {
    GameClient::EnergyDecreased.Unsubscribe(*reply);
    if (result != OpResult::Success) giveUp();
  });
  Client::Game()->DecreaseEnergy(1);
}

void LobbyManager::OnEnergyAnimationFinished() {
  CurrencyOverlayManager::EnergyAnimationFinished.Unsubscribe(
      this, &LobbyManager::OnEnergyAnimationFinished);
  AnimationTracks& tracks = _campfire->Tracks();
  tracks.TimeScale = PedestalSpeed;
  tracks.Completed.Subscribe(this,
                             [this](const TrackEvent& event) { OnCampfireCompleted(event.Name); });
  tracks.Set(0, PedestalAnimation, false);
  // Raised as soon as the animation is started, not when it ends.
  PedestalLanded.Raise();
}

// Other animations ending on the campfire are let by with the listener still in place. The
// pedestal's own end removes it, so one sequence takes the fee once.
void LobbyManager::OnCampfireCompleted(std::string_view animation) {
  if (animation != PedestalAnimation) return;
  _campfire->Tracks().Completed.UnsubscribeAll(this);
  const LeagueId league = CurrentLeague();
  // The fee is spent only if no ticket can be used; the ticket itself is used in MakeFeeToken. A
  // league missing from the config costs nothing.
  if (!Client::Game()->CouldUseTicket(league)) {
    if (const League* entered = Client::GameConfig.Leagues.Find(league)) {
      Client::Game()->SpendResource(entered->EntranceFee);
    }
  }
  CollectFees(0, _collectFeesCallbackAction);
}

// The index must lie within _playerHolderPocketPositions, as at() throws otherwise; CollectFees
// checks this first. A fee with any soft part shows the soft icon, and so does a league missing
// from the config.
ui::Image& LobbyManager::MakeFeeToken(int playerIndex) {
  ui::Box& pocket = *_playerHolderPocketPositions.at(playerIndex);
  const LeagueId league = CurrentLeague();
  const League* entered = Client::GameConfig.Leagues.Find(league);
  const bool paysBananas = !entered || entered->EntranceFee.Soft != 0;
  auto& token = ui::Add<ui::Image>(pocket, "FeeToken");
  token.SetSprite(paysBananas ? AssetsContainer::SoftCurrencyIcon()
                              : AssetsContainer::HardCurrencyIcon());
  token.Bounds().Pin(ui::Anchor::Center, {0, 0}, {TokenSize, TokenSize});
  // Index 0 is the local player. It is tested first so that UseTicket is not called for anyone
  // else's token.
  if (playerIndex == 0 && Client::Game()->UseTicket(league)) {
    token.SetSprite(AssetsContainer::TicketIcon());
    token.SetTint(AssetsContainer::GetLeagueColor(league));
  }
  return token;
}

// Handles one payer per call and calls itself for the next as the token takes off. The first index
// without a member or an anchor lifts the pile instead: with two peers, one bot and four anchors,
// calls 0 to 2 each fly a token and call 3 ends the run.
void LobbyManager::CollectFees(int playerIndex, Action callback) {
  _log.Info(
      fmt::format("[CrashlyticsIssue: #8] Collect Fees for index: {}, "
                  "_playerHolderPocketPositions.Count: {}",
                  playerIndex, _playerHolderPocketPositions.size()));
  const std::shared_ptr<PartyLobbyClient> party = Client::PartyLobby;
  if (!party) return;
  const PartyLobbySummary& lobby = *party->LobbySummary;
  const auto members = static_cast<int>(lobby.LobbyPeers.size() + lobby.LobbyBots.size());
  // A member beyond the anchors pays unseen.
  const int anchors = static_cast<int>(_playerHolderPocketPositions.size());
  if (playerIndex < members && playerIndex < anchors) {
    ui::Image& token = MakeFeeToken(playerIndex);
    const Color tint = token.Tint();
    token.SetTint(tint.WithAlpha(0));
    Tween::Alpha(token, 1, TokenFadeSeconds)
        .Ease(Ease::OutQuint)
        .OnComplete(this, [this, token = Handle<ui::Image>(token), playerIndex,
                           callback = std::move(callback)] {
          Object& flyer = token->Host();
          const Vec2 pile = _feeCollection->Host().Position();
          const Vec2 pocket = flyer.Position();
          Tween::Rotate(flyer, Random::Shared().Range(0.0f, 360.0f), TokenFlightSeconds)
              .Delay(TokenFlightDelay);
          Tween::MoveY(flyer, pile.y, TokenFlightSeconds)
              .Delay(TokenFlightDelay)
              .Ease(Ease::OutBack)
              .OnStart(this,
                       [this, playerIndex, callback] {
                         CollectFees(playerIndex + 1, callback);
                         PlayerPaidBanana.Raise();
                       })
              .OnComplete(this, [this, token] {
                // The token may be gone by the time it lands, hence the check. As a child of the
                // pile it rises along with it, and Keep::World holds it where it landed.
                if (token) token->Host().SetParent(&_feeCollection->Host(), Keep::World);
              });
          // Stops short of the pile's centre so that tokens spread out by slot: from 495 units to
          // the left, a closeness of 5 lands it 99 units to the left.
          Tween::MoveX(flyer, pile.x + (pocket.x - pile.x) / _feeCloseness, TokenFlightSeconds)
              .Delay(TokenFlightDelay);
        });
    return;
  }
  // The pile and the fire stand on one stage, so their anchored heights compare.
  const float fireY = ui::BoxOf(*_campfire).AnchoredPosition().y;
  // With the layout's fire at 0 and pile at -80, the pile climbs from -80 to 125.
  Tween::MoveAnchoredY(*_feeCollection, fireY + PileAboveFire, PileRiseSeconds)
      .Delay(PileRiseDelay)
      .Ease(Ease::OutBounce)
      .OnStart([] { PaymentCompleted.Raise(); })
      .OnComplete(this, [callback = std::move(callback)] {
        if (callback) callback();
      });
}

}  // namespace zubo
