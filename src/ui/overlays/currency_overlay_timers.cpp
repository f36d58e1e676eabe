// The currency bar's energy, and the two timers that it runs.
#include "app_services/tutorials/tutorial.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/coroutine_controller.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "ui/overlays/currency_counter.h"
#include "ui/overlays/currency_overlay_manager.h"
#include "ui/overlays/energy_clock.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

constexpr int LevelOfInstantHourlyNotice = 5;
constexpr float HourlyNoticeDelay = 1;

bool IsPartyUnderWay() {
  // The comparison relies on the order of the enum: a state counts as under way only if it comes
  // after InvitingParty.
  return Client::PartyLobby &&
         Client::PartyLobby->LobbySummary->PartyLobbyState > PartyLobbyState::InvitingParty;
}

Tween Swell(Object& object, float scale) {
  return Tween::Scale(object, scale, CurrencyCounter::SwellSeconds).InRealTime();
}

}  // namespace

void CurrencyOverlayManager::ShowEnergy(float energy) {
  const int maximum = Client::GameConfig.MaximumEnergy;
  // A maximum of 0 would divide by zero, hence the floor of 1. At 7.5 of 30 the bar is a quarter
  // full and the text, which drops the fraction, reads 7/30.
  _energyBar->SetFillAmount(energy / static_cast<float>(std::max(maximum, 1)));
  _energyAmountText->SetText(fmt::format("{}/{}", static_cast<int>(energy), maximum));
}

// Runs three tweens in a row, swelling, filling and shrinking back, all kept in _energyTween so
// that one Cancel stops whichever is under way. The timer is brought up to date first, even if the
// energy turns out unchanged and no tween follows.
void CurrencyOverlayManager::ChangeEnergyBarWithAnimation(float oldEnergy, float changeTime) {
  ShowTimer(true);
  const float energy = Client::AccountInfo.Resource.Energy;
  if (oldEnergy == energy) return;
  // An earlier change that ended later would leave its own value showing.
  _energyTween.Cancel();
  _energyTween = Swell(*_energyContainer, CurrencyCounter::SwollenScale);
  _energyTween.OnComplete(this, [=, this] { FillEnergyBar(oldEnergy, energy, changeTime); });
}

void CurrencyOverlayManager::FillEnergyBar(float from, float to, float seconds) {
  _energyTween = Tween::Value(this, from, to, seconds, [this, isRising = from < to](float energy) {
    CurrencyAnimationStarted.Raise(QenNumberType::Energy, isRising);
    ShowEnergy(energy);
  });
  _energyTween.InRealTime().OnComplete(this, [this] {
    // Read again from the account, so the bar ends on the amount held now and not on the one
    // captured when the tween was set up.
    ShowEnergy(Client::AccountInfo.Resource.Energy);
    CurrencyAnimationFinished.Raise(QenNumberType::Energy);
    _energyTween = Swell(*_energyContainer, 1);
    _energyTween.OnComplete(this, &CurrencyOverlayManager::OnEnergyBarSettled);
  });
}

void CurrencyOverlayManager::OnEnergyBarSettled() {
  EnergyAnimationFinished.Raise();
  const CurrencySettings* row =
      _currencySettings.Find(_activePopup == ContentType::Unknown ? _activePanel : _activePopup);
  // The change may have moved energy to or from full, so the button is decided anew. An open
  // popup's row goes before the panel's, and a screen without a row does not forbid the button.
  ShowAddEnergyButton(!IsPartyUnderWay() && (!row || row->ShouldShowEnergyAddButtons));
}

void CurrencyOverlayManager::ShowTimer(bool shouldShow) {
  const bool isCounting = shouldShow && !EnergyClock::IsFull();
  isCounting ? StartEnergyCountdown() : _energyCountdown.Stop();
  // Over NotEnoughEnergyPopup the timer is hidden, but a countdown that was asked for still runs.
  _energyTimer->SetActive(isCounting && _activePopup != ContentType::NotEnoughEnergyPopup);
}

void CurrencyOverlayManager::StartEnergyCountdown() {
  // Two countdowns at once would each ask the server for energy when they ended.
  if (_energyCountdown.IsRunning()) return;
  _energyCountdown = CoroutineController::Instance().StartChildCoroutine(CountDownToEnergy());
}

Routine CurrencyOverlayManager::CountDownToEnergy() {
  if (EnergyClock::IsFull()) co_return _energyTimer->SetActive(false);
  // The clock is read anew each time, since a run of one-second waits falls behind it.
  for (TimeSpan left; (left = EnergyClock::TimeLeft()) > TimeSpan::Zero();) {
    _energyTimerText->SetText(EnergyClock::Format(left));
    co_await RealSeconds(1);
  }
  _log.Debug("Energy countdown has ended.");
  // The routine ends with this request. The next countdown starts from outside, for example when
  // the energy arrives and ChangeEnergyBarWithAnimation calls ShowTimer.
  Client::Game()->IncreaseEnergy(false);
}

void CurrencyOverlayManager::StartHourlyTimer() {
  if (_hourlyTimer.IsRunning()) return;
  _hourlyTimer = CoroutineController::Instance().StartChildCoroutine(WaitForHourlyReward());
}

Routine CurrencyOverlayManager::WaitForHourlyReward() {
  // Worked out once, at the start: a claim at 10:00 with an interval of 60 minutes is due at
  // 11:00. Later changes of the claim time need a new run of the routine.
  const DateTime due = Client::AccountInfo.HourlyRewardLastClaimedOn +
                       TimeSpan::FromMinutes(Client::GameConfig.HourlyRewardInterval);
  while (Client::ServerTimeNow() < due) co_await RealSeconds(1);
  while (Guidemark::Tutorial::IsPlaying()) co_await RealSeconds(1);

  auto& panelChanged = Nav::Panel()->ActiveViewChanged;
  // The routine can run many times, and an earlier subscription may still be waiting; removing it
  // first keeps it to one.
  panelChanged.Unsubscribe(this, &CurrencyOverlayManager::CheckHourlyNotice);
  // At level 4 the notice waits for the next arrival at the main menu; at level 5 it shows at
  // once.
  if (Client::PlayerProfile.MaxAchievedCampaignLevel < LevelOfInstantHourlyNotice) {
    panelChanged.Subscribe(this, &CurrencyOverlayManager::CheckHourlyNotice);
  } else {
    _hourlyRewardNotification->SetActive(true);
  }
}

void CurrencyOverlayManager::CheckHourlyNotice(ContentType panel, const ContentParams& /*params*/) {
  if (panel != ContentType::MainMenuPanel) return;
  CoroutineController::DoAfterGivenTime(HourlyNoticeDelay, this, [this] {
    // A tutorial may have begun during the delay. The subscription is then kept, so the next
    // arrival at the main menu tries again.
    if (Guidemark::Tutorial::IsPlaying()) return;
    Nav::Panel()->ActiveViewChanged.Unsubscribe(this, &CurrencyOverlayManager::CheckHourlyNotice);
    _hourlyRewardNotification->SetActive(true);
  });
}

}  // namespace zubo
