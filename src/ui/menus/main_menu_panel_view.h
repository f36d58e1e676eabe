// The home panel: who the player is, and the way to every other screen.
#pragma once

#include "engine/render/texture.h"
#include "ui_framework/navigation/panel_view.h"

namespace engine::ui {
class Box;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

namespace kit {
class PushButton;
}
class AvatarView;
class ButtonLockHandler;
class CountBadge;

class MainMenuPanelView : public PanelView {
 public:
  static MainMenuPanelView& Build(Object& parent);

  void Open(const PanelParams& params) override;
  void Close() override;
  void OnClosed() override;

  void UpdateButtonLockStatus(bool success);
  void InitializeUiElements();
  void UpdateHamburgerWaitingCount();
  void UpdateSpellPackWaitingCount();
  void SetHamburgerBoardVisibility(bool state);
  void SetQuestUnclaimed(int count);
  void SetAchievementUnclaimed(int count);
  void SetNewOfferAdded(bool isNewOfferAdded);

 private:
  void LayOutProfile();
  void LayOutMascot();
  void LayOutPlayColumn();
  void LayOutSideColumn();
  void LayOutSettingsBoard();

  void OnCreate() override;
  void OnEnable() override;
  bool CloseOwnDropDown() override;

  void ShowProgress();
  void ArrageFacebookElements();
  void OnPlayClicked();
  void OnPvpClicked();
  void OpenLeaguePanel();
  void OnEquipmentShopClicked();
  void OnSpellShopClicked();
  void OnStoreClicked();
  void OnRankingClicked();
  void OnQuestButtonClicked();
  void OnFacebookButtonClicked();
  void OnAvatarClicked();
  void OnProfileClicked();
  void OnHelpClicked();
  void OnFriendsButtonClick();
  void OnSettingsClicked();
  void OnRateUsClicked();

  // Those that the menu drew last as it closed, which the screen after may let go.
  std::vector<engine::HeldPage> _pages;
  Handle<AvatarView> _avatar;
  Handle<ui::Label> _characterNameText;
  Handle<ui::Label> _characterLevelText;
  Handle<ui::Image> _experienceBar;
  Handle<ui::Label> _experienceText;
  Handle<Object> _settingsBoard;
  Handle<kit::PushButton> _hamburgerButton;
  Handle<kit::PushButton> _campaignButton;
  Handle<kit::PushButton> _storeButton;
  Handle<kit::PushButton> _questButton;
  Handle<kit::PushButton> _friendsButton;
  Handle<kit::PushButton> _facebookButton;
  Handle<ButtonLockHandler> _itemsLock;
  Handle<ButtonLockHandler> _spellsLock;
  Handle<ButtonLockHandler> _pvpLock;
  Handle<ButtonLockHandler> _rankingLock;
  Handle<Object> _facebookReward;
  Handle<ui::Label> _facebookRewardText;
  Handle<CountBadge> _unclaimedRewards;
  // On the hamburger button, and on the board that it opens.
  std::array<Handle<CountBadge>, 2> _waitingResponses;
  Handle<CountBadge> _spellDecks;
  Handle<Object> _storeIndicator;

  // These own the subscriptions of the two spans.
  Trackable _whileOpen;
  int _questUnclaimed = 0;
  int _achievementUnclaimed = 0;
  bool _isAnimationPlaying = false;
};

}  // namespace zubo
