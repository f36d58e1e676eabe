// How the currency bar follows the panels and popups, and where its buttons lead.
#include "engine/ui/button.h"
#include "progression/ui_controller.h"
#include "server_client/client.h"
#include "ui/kit/kit.h"
#include "ui/overlays/currency_counter.h"
#include "ui/overlays/currency_overlay_manager.h"
#include "ui/overlays/energy_clock.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/panel_params.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using enum ContentType;

constexpr float EnteringScale = 0.3f;
constexpr float EnteringSeconds = 0.3f;
constexpr float LeavingScale = 0.6f;
constexpr float LeavingSeconds = 0.2f;
constexpr int EnergyRefillTutorial = 16;
constexpr std::array TutorialsThatHideButtons{5, EnergyRefillTutorial};
constexpr int TutorialThatShowsButtons = 17;
constexpr int TutorialThatLeavesButtonsHidden = 2;

// Gives null both for a null panel and for one that does not implement the interface, so callers
// need a single test.
IPanelAnimationsHandler* AnimationsOf(Component* panel) {
  return dynamic_cast<IPanelAnimationsHandler*>(panel);
}

}  // namespace

void CurrencyOverlayManager::FollowNavigation() {
  Nav::Popup()->ActiveViewChanged.Subscribe(
      this, [this](ContentType type, const ContentParams&) { OnPopupChanged(type); });
  Nav::Popup()->Closing.Subscribe(this, &CurrencyOverlayManager::OnPopupClosing);
  Nav::Panel()->ActiveViewChanged.Subscribe(
      this,
      [this](ContentType type, const ContentParams& params) { OnPanelChanged(type, &params); });
  Nav::Panel()->Closed.Subscribe(this, &CurrencyOverlayManager::OnPanelClosed);
  UIController::ChangeCurrencyOverlayButtonVisibility.Subscribe(
      this, &CurrencyOverlayManager::ShowPlusButtons);
}

void CurrencyOverlayManager::OnPanelChanged(ContentType type, const ContentParams* params) {
  _activePanel = type;
  const Handle<ContentBase> view = Nav::Panel()->Definitions.ValueOr(type, {});
  // OnPopupClosing calls this method again for the same panel. The test keeps that from
  // subscribing twice and from losing the note that the animations were skipped.
  if (view.Get() != _animatedPanel.Get()) {
    ForgetPanelAnimations();
    if (IPanelAnimationsHandler* animations = AnimationsOf(view.Get())) {
      _animatedPanel = *view;
      animations->AllAnimationsFinished.Subscribe(this,
                                                  &CurrencyOverlayManager::OnAllAnimationsFinished);
    }
  }

  CurrencySettings* row = _currencySettings.Find(type);
  if (!row) return _currenciesContainer->SetActive(false);
  const bool isOfLeague =
      type == MultiplayerVictoryPanel || type == LeaguePanel || type == PvpLobbyPanel;
  if (isOfLeague && !FitToLeague(*row)) return _log.Error("League not found!");
  if (type == ItemsPanel) {
    const auto* items = params ? params->TryAs<ItemsPanelParams>() : nullptr;
    // The row in the map is itself changed, so the choice stays until the next visit or until
    // OnEnable builds the table anew.
    row->ShouldShowPvPScoreBar = !items || items->ActiveTab == ItemsPanelTabs::Equipments;
  }
  Apply(*row);
}

// Overwrites two flags of the row so that exactly one of the two bars shows. An entrance fee of 10
// in hard currency shows crystals and hides bananas; a fee of 0 does the reverse. The row is left
// as it was when the league is unknown.
bool CurrencyOverlayManager::FitToLeague(CurrencySettings& row) const {
  const auto id = static_cast<LeagueId>(Client::PlayerProfile.CurrentLeaderboard);
  const League* league = Client::GameConfig.Leagues.Find(id);
  if (!league) return false;
  row.ShouldShowCrystalBar = league->EntranceFee.Hard != 0;
  row.ShouldShowBananaBar = !row.ShouldShowCrystalBar;
  return true;
}

void CurrencyOverlayManager::OnPanelClosed(ContentType type) {
  // A panel may report its closing after another has become active, and the new panel's
  // subscription must then survive.
  if (type == _activePanel) ForgetPanelAnimations();
}

void CurrencyOverlayManager::OnAllAnimationsFinished(bool isSkipped) {
  // The flag is kept for a resource change that arrives after the skip; OnResourceChanged reads it
  // and sets the counters without counting.
  _panelAnimationsSkipped = isSkipped;
  if (!isSkipped) return;
  _bananas->SetAtOnce();
  _crystals->SetAtOnce();
}

void CurrencyOverlayManager::ForgetPanelAnimations() {
  if (IPanelAnimationsHandler* animations = AnimationsOf(_animatedPanel.Get())) {
    animations->AllAnimationsFinished.UnsubscribeAll(this);
  }
  _animatedPanel = nullptr;
  _panelAnimationsSkipped = false;
}

void CurrencyOverlayManager::OnPopupChanged(ContentType type) {
  _activePopup = type;
  // The shrinking started by OnPopupClosing ends in OnPanelChanged, which would lay the panel's
  // row over the one for this popup.
  _containerTween.Cancel();
  const CurrencySettings* row = _currencySettings.Find(type);
  if (!row) return _currenciesContainer->SetActive(false);

  Apply(*row);
  _currenciesContainer->SetLocalScale(EnteringScale);
  _containerTween = Tween::Scale(_currenciesContainer, RestingScale, EnteringSeconds);
  _containerTween.Ease(Ease::InOutBack).InRealTime();
}

void CurrencyOverlayManager::OnPopupClosing(ContentType type) {
  // The empty row has every flag false, so all counters vanish at once while the container itself
  // stays active for its tween.
  ShowCounters({});
  // Cleared before the tween ends, because ShowTimer and OnEnergyBarSettled take the popup into
  // account, and by then the bar belongs to the panel again.
  _activePopup = Unknown;
  // Undoes the lock that OpenStore put on the buttons.
  if (type == StorePopup) SetAddButtonsInteractable(true);

  _containerTween.Cancel();
  _containerTween = Tween::Scale(_currenciesContainer, LeavingScale, LeavingSeconds);
  _containerTween.Ease(Ease::OutBack).InRealTime().OnComplete(this, [this] {
    OnPanelChanged(_activePanel, nullptr);
    _currenciesContainer->SetLocalScale(RestingScale);
  });
}

std::optional<float> CurrencyOverlayManager::RestingBottom() const {
  if (!_currenciesContainer->IsActiveSelf()) return std::nullopt;
  const std::optional<Rect> drawn = kit::DrawnArea(*_currenciesContainer);
  if (!drawn) return std::nullopt;
  // The resting scale is used in place of the current one, so the answer is the same in the middle
  // of a tween. With the container at 471 and a lowest drawn point of -40, the result is 471 - 36
  // = 435.
  return _currenciesContainer->LocalPosition().y + drawn->Min.y * RestingScale;
}

void CurrencyOverlayManager::Apply(const CurrencySettings& row) {
  _currenciesContainer->SetActive(true);
  _currenciesContainer->SetLocalPosition(row.CurrencyContainerPosition);
  ShowCounters(row);
  ShowTimer(row.ShouldShowTimer);
  ShowPlusButtons(row.ShouldShowCurrencyAddButtons, row.ShouldShowEnergyAddButtons);
}

void CurrencyOverlayManager::ShowCounters(const CurrencySettings& row) {
  _bananas->Host().SetActive(row.ShouldShowBananaBar);
  _crystals->Host().SetActive(row.ShouldShowCrystalBar);
  _energyContainer->SetActive(row.ShouldShowEnergyBar);
  _pvpBadges->Host().SetActive(row.ShouldShowPvPScoreBar);
  _refills->Host().SetActive(row.ShouldShowRefillBar);
}

void CurrencyOverlayManager::ShowPlusButtons(bool currencyButtons, bool energyButton) {
  SetAddButtonsInteractable(currencyButtons);
  _addBananaButton->Host().SetActive(currencyButtons);
  _addCrystalButton->Host().SetActive(currencyButtons);
  ShowAddEnergyButton(energyButton);
}

void CurrencyOverlayManager::SetAddButtonsInteractable(bool isInteractable) {
  // The buttons lead to the store, so they stay dead where navigation does not define that popup.
  const bool canOpen = isInteractable && Nav::Popup()->Defines(StorePopup);
  _addBananaButton->SetInteractable(canOpen);
  _addCrystalButton->SetInteractable(canOpen);
}

void CurrencyOverlayManager::ShowAddEnergyButton(bool shouldShow) {
  const bool wasTaught =
      std::ranges::count(Client::AccountInfo.CompletedTutorials, EnergyRefillTutorial) > 0;
  // A request to show the button is not enough: energy must be below full and the refill tutorial
  // completed. This holds for ShowPlusButtons(true, true) as well, since it comes through here.
  _addEnergyButton->Host().SetActive(shouldShow && !EnergyClock::IsFull() && wasTaught);
}

void CurrencyOverlayManager::OnTutorialStarted(int id) {
  if (std::ranges::count(TutorialsThatHideButtons, id) > 0) ShowPlusButtons(false, false);
  if (id == TutorialThatShowsButtons) ShowPlusButtons(true, true);
}

void CurrencyOverlayManager::OnTutorialStopped(int id) {
  if (id == TutorialThatLeavesButtonsHidden) ShowPlusButtons(false, false);
}

void CurrencyOverlayManager::OpenStore(StoreTab tab) {
  // Keeps a second press from registering another store. The buttons wake when the store closes or
  // when a row that allows them is applied.
  SetAddButtonsInteractable(false);
  StorePopupParams store(tab, LeagueId::Amateur, NavigationType::Queue);
  const Handle<PopupView> popup = Nav::Popup()->ActivePopupView();
  if (popup && popup->CarryCallback) {
    // The callback moves to the store and is cleared on the popup. Closing the popup below
    // therefore does not run it, and it waits for the store to close.
    store.CloseCallback = popup->CloseCallback;
    popup->CleanCloseCallback();
  }
  // Registered before the popup is closed, so the store is already waiting in the queue when the
  // place becomes free.
  Nav::Popup()->Register(std::move(store));
  if (popup) Nav::Popup()->Close();
}

void CurrencyOverlayManager::OnEnergyAddButtonClick() {
  // The lock lasts until a row is applied; the row of NotEnoughEnergyPopup allows the currency
  // buttons and so releases them.
  SetAddButtonsInteractable(false);
  PopupManager& popups = *Nav::Popup();
  if (popups.ActivePopupView()) popups.Close();
  if (!popups.ExistsInQueue(NotEnoughEnergyPopup)) {
    popups.Register(NotEnoughEnergyPopup, NavigationType::Stack);
  }
}

}  // namespace zubo
