// The bar of currencies and energy above the menus. It reshapes itself for each screen, counts
// every change, and asks the server for each point of energy when that is due.
#pragma once

#include "foundation/numbers/qen_number_type.h"
#include "foundation/prelude.h"
#include "progression/ui_controller.h"
#include "ui/overlays/currency_settings.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class CurrencyCounter;
class IPanelAnimationsHandler;
enum class StoreTab : int32_t;
struct ContentParams;
struct Resource;

class CurrencyOverlayManager : public Component {
 public:
  // With the kind, and whether it rises. For energy it comes at every step.
  static inline Event<QenNumberType, bool> CurrencyAnimationStarted;
  static inline Event<QenNumberType> CurrencyAnimationFinished;
  static inline Event<QenNumberType, bool> RefillAnimationStarted;
  static inline Event<QenNumberType> RefillAnimationFinished;
  // Stages and races wait for this, so it comes also while the bar is hidden or the game paused.
  static inline Event<>& EnergyAnimationFinished = UIController::EnergyAnimationFinished;

  static CurrencyOverlayManager& Build(Object& scene);

  // Shows what the account holds, at once.
  void InitializeUiElements(float animationTime = 0);
  void ShowTimer(bool shouldShow);
  void ChangeEnergyBarWithAnimation(float oldEnergy, float changeTime);
  void ShowPlusButtons(bool currencyButtons, bool energyButton);
  void ShowAddEnergyButton(bool shouldShow);
  // The canvas height below which the bar leaves the screen free once it has settled, or none
  // while it is hidden.
  std::optional<float> RestingBottom() const;

  // Subscribed to the tutorials' starts and stops. The hourly notice waits while one plays.
  void OnTutorialStarted(int id);
  void OnTutorialStopped(int id);

 private:
  static constexpr float RestingScale = 0.9f;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { StartHourlyTimer(); }
  void OnDisable() override { _energyCountdown.Stop(); }

  void FollowNavigation();
  void OnPanelChanged(ContentType type, const ContentParams* params);
  void OnPanelClosed(ContentType type);
  void OnPopupChanged(ContentType type);
  void OnPopupClosing(ContentType type);
  void OnAllAnimationsFinished(bool isSkipped);
  void ForgetPanelAnimations();
  bool FitToLeague(CurrencySettings& row) const;
  void Apply(const CurrencySettings& row);
  void ShowCounters(const CurrencySettings& row);
  void SetAddButtonsInteractable(bool isInteractable);
  void OpenStore(StoreTab tab);
  void OnEnergyAddButtonClick();

  void FollowAccount();
  void OnResourceChanged(const Resource& delta, bool isRising);
  void OnDisconnected();
  void OnAuthenticated(bool isSuccess);
  void OnGameFocusChanged(bool hasFocus, float secondsAway);

  void ShowEnergy(float energy);
  void FillEnergyBar(float from, float to, float seconds);
  void OnEnergyBarSettled();
  void StartEnergyCountdown();
  Routine CountDownToEnergy();
  void StartHourlyTimer();
  Routine WaitForHourlyReward();
  void CheckHourlyNotice(ContentType panel, const ContentParams& params);

  const QenLog _log{"CurrencyOverlayManager", DebugLevels::Debug};
  Handle<Object> _currenciesContainer;
  Handle<CurrencyCounter> _bananas;
  Handle<CurrencyCounter> _crystals;
  Handle<CurrencyCounter> _pvpBadges;
  Handle<CurrencyCounter> _refills;
  Handle<Object> _energyContainer;
  Handle<ui::Label> _energyAmountText;
  Handle<ui::Image> _energyBar;
  Handle<Object> _energyTimer;
  Handle<ui::Label> _energyTimerText;
  Handle<ui::Button> _addBananaButton;
  Handle<ui::Button> _addCrystalButton;
  Handle<ui::Button> _addEnergyButton;
  Handle<Object> _hourlyRewardNotification;

  OrderedMap<ContentType, CurrencySettings> _currencySettings;
  ContentType _activePanel = ContentType::MainMenuPanel;
  ContentType _activePopup = ContentType::Unknown;
  // A panel that is an `IPanelAnimationsHandler`.
  Handle<Component> _animatedPanel;
  bool _panelAnimationsSkipped = false;
  // Set from the loss of the connection until the next authentication.
  std::optional<int> _oldEnergyBeforeConnection;
  Tween _containerTween;
  Tween _energyTween;
  RoutineHandle _energyCountdown;
  RoutineHandle _hourlyTimer;
};

}  // namespace zubo
