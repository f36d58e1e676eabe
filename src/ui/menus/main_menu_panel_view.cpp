/*
 * Keeps the main menu's texts, locks and badges in step with the player's data and turns clicks
 * into panels and popups. Open fills the menu from the shared Client data and then subscribes to
 * the changes that matter while it is open; Close ends those subscriptions. The ones made in
 * OnCreate are bound to the view itself, so offers and purchases are noted beyond a single
 * opening. Locks, progress and waiting counts are read afresh at each update, so an event only has
 * to trigger the matching method.
 */
#include "ui/menus/main_menu_panel_view.h"

#include "app_services/social/facebook_controller.h"
#include "app_services/tutorials/tutorial.h"
#include "app_services/tutorials/tutorial_controller.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/audio/audio.h"
#include "engine/render/renderer.h"
#include "engine/text/localization.h"
#include "foundation/comparers/league_id_leaderboard_id_converter.h"
#include "foundation/coroutine_controller.h"
#include "foundation/formatting/format_extension.h"
#include "models/enums/lobby_enums.h"
#include "progression/offers/offer_controller.h"
#include "progression/profiles/detailed_profile_controller.h"
#include "progression/purchases/purchase_result_controller.h"
#include "progression/quests/achievement_controller.h"
#include "progression/quests/quest_controller.h"
#include "progression/social_controller.h"
#include "progression/ui_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "service_kit/rate_us/tol_rate_us_controller.h"
#include "ui/kit/kit.h"
#include "ui/menus/avatar_view.h"
#include "ui/menus/count_badge.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui/popups/web/html_screen.h"
#include "ui/store/offer/offer_store_panel_view.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/panel_params.h"
#include "ui_framework/params/popup_params.h"
#include "ui_framework/widgets/button_lock_handler.h"

namespace zubo {
namespace {

using enum ContentType;

// Both the level compared and the number written on the padlock.
constexpr int ItemsLevel = 3;
// The menu closes under a cover, a frame or two after it was last drawn.
constexpr int FramesSinceDrawn = 10;

// A button opens only with the level reached and its screen defined. "Soon" appears just when the
// screen is what is missing: at level 2 of 3 the lock shows the level text, at level 3 without a
// screen it shows "Soon".
void Lock(ButtonLockHandler& lock, int level, bool hasScreen, const std::string& levelText,
          bool showNotification = true) {
  const bool hasLevel = Client::PlayerProfile.Level >= level;
  lock.Toggle(hasLevel && hasScreen, showNotification);
  lock.SetLockText(hasLevel && !hasScreen ? Localization::Translate("MainMenu/Soon") : levelText);
}

EmotionType RandomEmotion() {
  const auto& emotions = ValuesOf<EmotionType>();
  // The first is `None`.
  const EmotionType emotion =
      emotions[Random::Shared().Range(1, static_cast<int>(emotions.size()))];
  // Hello is replaced, so Dance comes up for two of the values drawn.
  return emotion == EmotionType::Hello ? EmotionType::Dance : emotion;
}

}  // namespace

void MainMenuPanelView::OnCreate() {
  GameClient::UserNameChanged.Subscribe(this, [this](OpResult result, const std::string& name) {
    if (result == OpResult::Success) _characterNameText->SetText(name);
  });
  GameClient::StoreOffersActivated.Subscribe(this, [this] { SetNewOfferAdded(true); });
  GameClient::InAppOffersActivated.Subscribe(this, [this] { SetNewOfferAdded(true); });
  FacebookController::FBLoginCompleted.Subscribe(this, [this](bool isSuccess) {
    if (isSuccess) _facebookButton->Host().SetActive(false);
  });
  OfferStorePanelView::OfferStoreWindowOpened.Subscribe(this, [this] { SetNewOfferAdded(false); });
  // A purchase may have been one of the new offers.
  const auto showRecentOffers = [this] {
    const ZuBo* zubo = ZuBo::Instance();
    // The mark stays after a purchase as long as other recent offers remain.
    SetNewOfferAdded(zubo && zubo->OfferController &&
                     !zubo->OfferController->RecentlyAddedOffers.empty());
  };
  PurchaseResultController::InAppProductPurchaseSucceeded.Subscribe(this, showRecentOffers);
  PurchaseResultController::StoreProductPurchaseSucceeded.Subscribe(this, showRecentOffers);
}

void MainMenuPanelView::OnEnable() {
  GameClient::Authenticated.Subscribe(WhileEnabled(this), [this](bool success) {
    // A failed login changes nothing, as the method returns at once on false.
    UpdateButtonLockStatus(success);
    if (success) InitializeUiElements();
  });
  // The lock texts are set as finished translations, so they have to be written again in the new
  // language.
  Localization::LanguageChanged.Subscribe(WhileEnabled(this),
                                          [this] { UpdateButtonLockStatus(true); });
  // The open board covers the whole screen with its own button and would take the taps meant for
  // the tutorial.
  Guidemark::Tutorial::TutorialStarted.Subscribe(
      WhileEnabled(this), [this](int) { SetHamburgerBoardVisibility(false); });
}

void MainMenuPanelView::Open(const PanelParams& params) {
  PanelView::Open(params);
  // Under the cover: the screen before goes, and once its copies have gone, the menu's own pages
  // that it let go are decoded on threads and copied while the cover still hides the menu, rather
  // than read in the frame that first shows it.
  kit::LetUndrawnPagesGo();
  // The exchange leaves the list empty, so the pages noted by one Close are prepared once. On the
  // first opening there are none.
  CoroutineController::DoAfterGivenTime(
      0, this, [this] { engine::Renderer::MakeAhead(std::exchange(_pages, {})); });
  UpdateButtonLockStatus(true);
  InitializeUiElements();
  CoroutineController::DoAfterFixedUpdate(this, &MainMenuPanelView::UpdateHamburgerWaitingCount);
  CoroutineController::DoAfterFixedUpdate(this, &MainMenuPanelView::UpdateSpellPackWaitingCount);

  // Renewed before subscribing, so that the handlers of an earlier opening do not pile up beside
  // the new ones.
  _whileOpen.Renew();
  const auto onLevelChanged = [this] {
    // A new level can open a lock, so the locks are worked out again along with the bar.
    UpdateButtonLockStatus(true);
    ShowProgress();
  };
  GameClient::PlayerLevelChanged.Subscribe(&_whileOpen, onLevelChanged);
  GameClient::ExperienceGained.Subscribe(&_whileOpen, onLevelChanged);
  GameClient::RewardClaimed.Subscribe(&_whileOpen, [this](const Reward& reward) {
    if (!reward.CardPacks.empty()) UpdateSpellPackWaitingCount();
  });
  // The event reports only changes, so the present count is read first. The controller may be
  // absent, and the badge then keeps its last quest count.
  if (const Handle<QuestController> quests = ZuBo::Instance()->QuestController) {
    SetQuestUnclaimed(quests->UnclaimedRewardCount());
    quests->UnclaimedRewardCountChanged.Subscribe(
        &_whileOpen, [this](int count, int /*old*/) { SetQuestUnclaimed(count); });
  }
  if (const Handle<AchievementController> achievements = ZuBo::Instance()->AchievementController) {
    SetAchievementUnclaimed(achievements->UnclaimedRewardCount());
    achievements->UnclaimedRewardCountChanged.Subscribe(
        &_whileOpen, [this](int count, int /*old*/) { SetAchievementUnclaimed(count); });
  }
  ZuBo::Instance()->SocialController->RequestsUpdated.Subscribe(
      &_whileOpen, [this] { UpdateHamburgerWaitingCount(); });
  // An animation cut short by leaving the menu may never report its end, and the flag would then
  // block every later click on the mascot.
  _isAnimationPlaying = false;
  if (const Handle<OfferController> offers = ZuBo::Instance()->OfferController)
    offers->ShowLastOfferIfPossible();
}

void MainMenuPanelView::Close() {
  // Taken before the panel closes, as the list of what the menu was using; the next Open prepares
  // these pages again.
  _pages = engine::Renderer::HeldPages(FramesSinceDrawn);
  _whileOpen.Renew();
  PanelView::Close();
}

void MainMenuPanelView::OnClosed() {
  PanelView::OnClosed();
  // These two buttons disable themselves when clicked, so that a second tap cannot start another
  // change of panel. They are given back only once the menu has closed.
  _campaignButton->SetInteractable(true);
  _itemsLock->Button().SetInteractable(true);
}

void MainMenuPanelView::UpdateButtonLockStatus(bool success) {
  if (!success) return;
  const PanelManager& panels = *Nav::Panel();
  const PopupManager& popups = *Nav::Popup();
  const int pvpLevel = Client::MinPvPLevelGM();
  LocalizationParameters& parameters = *ZuBo::Instance()->LocalizationParameters;
  // Has to be set before the online button's text is translated below, which inserts this level.
  parameters.Set("PvpLevelRestriction", pvpLevel);

  Lock(*_itemsLock, ItemsLevel, panels.Defines(ItemsPanel), std::to_string(ItemsLevel));
  // Spells are a tab of the items panel, so that panel decides whether their screen exists.
  Lock(*_spellsLock, pvpLevel, panels.Defines(ItemsPanel), std::to_string(pvpLevel),
       _spellDecks->Count() > 0);
  // A player with a dummy name may press the button even without a league panel, because the click
  // first leads to the renaming popup.
  Lock(*_pvpLock, pvpLevel, panels.Defines(LeaguePanel) || Client::PlayerProfile.HasDummyName(),
       Localization::Translate("Update 1.1/MainMenu/PvpLevelRestriction", parameters));
  Lock(*_rankingLock, pvpLevel, popups.Defines(LeaderboardPopup), std::to_string(pvpLevel));
  // These four have no level to reach; they are locked only where their screen is not defined.
  _campaignButton->SetLocked(!panels.Defines(CampaignMapPanel));
  _storeButton->SetLocked(!popups.Defines(StorePopup));
  _questButton->SetLocked(!popups.Defines(QuestPopup));
  _friendsButton->SetLocked(!popups.Defines(FriendsPopup));
}

void MainMenuPanelView::InitializeUiElements() {
  _characterNameText->SetText(Client::PlayerProfile.UserName);
  _avatar->Show(Client::PlayerProfile);
  ShowProgress();
  ArrageFacebookElements();
  UpdateHamburgerWaitingCount();
  UpdateSpellPackWaitingCount();
}

void MainMenuPanelView::ShowProgress() {
  const int experience = Client::AccountInfo.Experience;
  const int required = Client::AccountInfo.ExperienceRequirement;
  _characterLevelText->SetText(std::to_string(Client::PlayerProfile.Level));
  // Cast before dividing, so 150 of 600 fills 0.25 and not 0. The lower bound of 1 avoids a
  // division by zero when no requirement is set.
  _experienceBar->SetFillAmount(static_cast<float>(experience) / std::max(required, 1));
  _experienceText->SetText(fmt::format("{} / {}", FormatExtension::Grouped(experience),
                                       FormatExtension::Grouped(required)));
}

void MainMenuPanelView::ArrageFacebookElements() {
  const AccountType type = Client::AccountInfo.AccountType;
  // Only guests and game service accounts are offered the connection; for any other type the tile
  // disappears.
  _facebookButton->Host().SetActive(type == AccountType::Guest || type == AccountType::GameService);
  _facebookReward->SetActive(!Client::AccountInfo.ClaimedFacebookReward);
  _facebookRewardText->SetText(
      FormatExtension::Grouped(Client::GameConfig.FacebookLoginReward.Hard));
}

void MainMenuPanelView::UpdateHamburgerWaitingCount() {
  const auto count = static_cast<int>(Client::SocialInfo.ReceivedInvitations.size());
  for (const auto& badge : _waitingResponses) badge->SetCount(count);
}

void MainMenuPanelView::UpdateSpellPackWaitingCount() {
  const int level = Client::PlayerProfile.Level;
  // Below this level the spells button is locked, so the badge is left as it is.
  if (level < Client::MinPvPLevelGM()) return;
  int claimable = 0;
  for (const auto& [id, count] : Client::AccountInfo.CardPacks) {
    const CardPack* pack = Client::GameConfig.CardPacks.Find(id);
    // At level 8, two packs that need level 5 and three that need level 10 count as 2. Packs
    // missing from the catalogue are skipped.
    if (pack && pack->LevelRequirement <= level) claimable += count;
  }
  _spellDecks->SetCount(claimable);
}

void MainMenuPanelView::SetQuestUnclaimed(int count) {
  // Each source reports only its own number, so both are stored and the badge gets the sum: 3
  // quests and 2 achievements show 5.
  _questUnclaimed = count;
  _unclaimedRewards->SetCount(_questUnclaimed + _achievementUnclaimed);
}

void MainMenuPanelView::SetAchievementUnclaimed(int count) {
  _achievementUnclaimed = count;
  _unclaimedRewards->SetCount(_questUnclaimed + _achievementUnclaimed);
}

void MainMenuPanelView::SetNewOfferAdded(bool isNewOfferAdded) {
  // A store that is not defined never gets the mark, since its button is locked.
  _storeIndicator->SetActive(isNewOfferAdded && Nav::Popup()->Defines(StorePopup));
}

void MainMenuPanelView::SetHamburgerBoardVisibility(bool state) {
  _settingsBoard->SetActive(state);
  _hamburgerButton->Host().SetActive(!state);
}

// The board is the one thing that the back key closes here; with it closed, the key arms the quit.
bool MainMenuPanelView::CloseOwnDropDown() {
  // False tells the caller that there was nothing to close, so the back key is still unused.
  if (!_settingsBoard->IsActiveSelf()) return false;
  SetHamburgerBoardVisibility(false);
  return true;
}

void MainMenuPanelView::OnPlayClicked() {
  _campaignButton->SetInteractable(false);
  Nav::Panel()->ChangePanel(CampaignMapPanel, PanelTransitionType::Crossfade);
}

void MainMenuPanelView::OnPvpClicked() {
  if (!Client::PlayerProfile.HasDummyName()) return OpenLeaguePanel();
  PopupParams rename(RenameCharacterPopup, NavigationType::Stack);
  // Between the card pack and the first lobby, nothing else may open over the way to the race.
  rename.OpenCallback = [] {
    if (TutorialController::TutorialCompleted(6) && !TutorialController::TutorialCompleted(9)) {
      Nav::Popup()->BlockedByTutorial = true;
    }
  };
  // Runs however the popup was closed. The lock depends on the dummy name and is worked out again;
  // a player who kept that name stays in the menu.
  rename.CloseCallback = Bind(this, [this](bool) {
    UpdateButtonLockStatus(true);
    if (!Client::PlayerProfile.HasDummyName()) OpenLeaguePanel();
  });
  Nav::Popup()->Register(std::move(rename));
}

void MainMenuPanelView::OpenLeaguePanel() {
  // Needed because the online button can be open without this panel, for the sake of the renaming.
  if (!Nav::Panel()->Defines(LeaguePanel)) return;
  Nav::Panel()->ChangePanel(LeaguePanelParams(
      LeagueIdLeaderboardIdConverter::Convert(Client::PlayerProfile.CurrentLeaderboard)));
}

void MainMenuPanelView::OnEquipmentShopClicked() {
  _itemsLock->Button().SetInteractable(false);
  Nav::Panel()->ChangePanel(ItemsPanelParams(ItemsPanelTabs::Equipments));
}

void MainMenuPanelView::OnSpellShopClicked() {
  Nav::Panel()->ChangePanel(ItemsPanelParams(ItemsPanelTabs::Spells));
}

void MainMenuPanelView::OnStoreClicked() {
  Nav::Popup()->Register(
      StorePopupParams(StoreTab::Offer, LeagueId::Amateur, NavigationType::Queue));
}

void MainMenuPanelView::OnRankingClicked() {
  Nav::Popup()->Register(LeaderboardPopup, NavigationType::Stack);
}

void MainMenuPanelView::OnFacebookButtonClicked() {
  if (const auto facebook = ZuBo::Instance()->FacebookController) facebook->Login();
}

void MainMenuPanelView::OnQuestButtonClicked() {
  // Without an account there are no daily quests to hand to the popup.
  if (!Client::HasAccount()) return;
  Nav::Popup()->Register(DailyQuestPopupParams(Client::AccountInfo.DailyQuest));
}

void MainMenuPanelView::OnFriendsButtonClick() {
  Nav::Popup()->Register(FriendsParams(FriendsParams::Tab::List));
  SetHamburgerBoardVisibility(false);
}

void MainMenuPanelView::OnSettingsClicked() {
  Nav::Popup()->Register(SettingsPopup, NavigationType::Stack);
  SetHamburgerBoardVisibility(false);
}

void MainMenuPanelView::OnHelpClicked() {
  SetHamburgerBoardVisibility(false);
  HTMLScreen::OpenPage(HTMLScreen::HTMLScreenType::Support, NavigationType::Queue);
}

void MainMenuPanelView::OnProfileClicked() {
  ZuBo::Instance()->DetailedProfileController->RequestProfileDetailsToShowById(
      Client::PlayerProfile.UserId);
}

// Each click counts a try; the rating shows on the tries that its cadence picks.
void MainMenuPanelView::OnRateUsClicked() {
  TollikRateUs::TolRateUsController::ShowRateUs();
  SetHamburgerBoardVisibility(false);
}

void MainMenuPanelView::OnAvatarClicked() {
  // Sets the flag and reads its former value in one step, so clicks during a running animation are
  // dropped.
  if (std::exchange(_isAnimationPlaying, true)) return;
  auto& completed = ZuboMascotView::MascotSkeleton->Tracks().Completed;
  // The skeleton outlives a single click, so the former handler is removed first; otherwise each
  // click would add another. Subscribing before the animation starts means its end cannot be
  // missed.
  completed.UnsubscribeAll(this);
  completed.Subscribe(this, [this] { _isAnimationPlaying = false; });

  // One name selects both picture and sound: Dance plays "Dance(Emoji)" and "Emoji_Dance", so a
  // new emotion needs an animation and a sound named in this way.
  const std::string emotion = NameOf(RandomEmotion());
  ZuBo::Instance()->UiController->ZuboMascotView->PlayAnimationOnceNow(emotion + "(Emoji)", false,
                                                                       "Stand");
  Audio::Play("Emoji_" + emotion);
}

}  // namespace zubo
