/*
 * Builds the overlays, panels, popups, notifications and web pages of the main scene. Views are
 * built under the host of their manager and registered there by content type, and the later steps
 * fetch them by that key or by their type to connect them. The managers are also told which popups
 * and notifications may interrupt which panel. What other code needs to reach directly is stored
 * in the UI controller or in the root.
 */
#include "app/main_scene.h"
#include "app_services/startup/client_environment_controller.h"
#include "match_ui/campaign/campaign_game_panel_view.h"
#include "match_ui/campaign/victory/campaign_victory_panel_view.h"
#include "match_ui/online/emoji/emoji_manager.h"
#include "match_ui/online/lobby/pvp_lobby_panel_view.h"
#include "match_ui/online/race_hud/multiplayer_game_panel_view.h"
#include "match_ui/online/result/match_result_popup_view.h"
#include "match_ui/online/result/multiplayer_victory_panel_view.h"
#include "match_ui/online/spell_choice/choose_spells_popup_view.h"
#include "models/common/web_pages.h"
#include "progression/ui_controller.h"
#include "race/zubo.h"
#include "stand_ins/web_view/web_view_stand_in.h"
#include "ui/menus/banana_bar_view.h"
#include "ui/menus/campaign_map/campaign_map_panel_view.h"
#include "ui/menus/items/items_panel_view.h"
#include "ui/menus/league/league_panel_view.h"
#include "ui/menus/league/league_select_panel_view.h"
#include "ui/menus/main_menu_panel_view.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui/notifications/reward_gained_notification_view.h"
#include "ui/overlays/currency_overlay_manager.h"
#include "ui/overlays/disconnect_overlay_manager.h"
#include "ui/overlays/in_game_loading_overlay_manager.h"
#include "ui/overlays/lightweight_loading_overlay_manager.h"
#include "ui/overlays/pack_opening/pack_animation_canvas_manager.h"
#include "ui/overlays/purchase_result_overlay_manager.h"
#include "ui/popups/campaign/pause_popup_view.h"
#include "ui/popups/campaign/power_up_popup_view.h"
#include "ui/popups/episodes_finished_popup_view.h"
#include "ui/popups/friends/friends_popup_view.h"
#include "ui/popups/general_information_popup_view.h"
#include "ui/popups/leaderboard/leaderboard_popup_view.h"
#include "ui/popups/lobby_invitation_received_popup_view.h"
#include "ui/popups/maintenance_popup_view.h"
#include "ui/popups/match_is_finished_popup_view.h"
#include "ui/popups/not_enough/not_enough_banana_popup_view.h"
#include "ui/popups/not_enough/not_enough_crystal_popup_view.h"
#include "ui/popups/not_enough/not_enough_energy_popup_view.h"
#include "ui/popups/not_enough/not_enough_pvp_popup_view.h"
#include "ui/popups/not_enough/not_enough_stars_popup_view.h"
#include "ui/popups/offers/exclusive_offer_popup_view.h"
#include "ui/popups/offers/subscription_offer_popup_view.h"
#include "ui/popups/profile/profile_popup_view.h"
#include "ui/popups/rewards/daily_reward_popup_view.h"
#include "ui/popups/rewards/unclaimed_reward_popup_view.h"
#include "ui/popups/settings/rename_character_popup_view.h"
#include "ui/popups/settings/settings_popup_view.h"
#include "ui/popups/update_required_popup_view.h"
#include "ui/popups/web/html_screen.h"
#include "ui/popups/web/html_screen_popup_view.h"
#include "ui/store/store_popup_view.h"
#include "ui_framework/navigation/navigation_layout.h"

namespace zubo {
namespace {

using enum ContentType;

// Builds the view under the manager's own object and files it under the key. View needs a static
// Build that takes the host. The compiler does not check that key and view belong together, so a
// wrong pair shows up only when the view is fetched.
template <class View>
void Define(ContentManagerBase& manager, ContentType key) {
  manager.Definitions.Add(key, View::Build(manager.Host()));
}

// The panels must be defined before LinkSpellChoice, which fetches the multiplayer race panel, and
// before the emoji manager is taken from the lobby panel.
void DefinePanels(PanelManager& panels) {
  Define<MainMenuPanelView>(panels, MainMenuPanel);
  Define<CampaignMapPanelView>(panels, CampaignMapPanel);
  Define<CampaignGamePanelView>(panels, CampaignGamePanel);
  Define<CampaignVictoryPanelView>(panels, CampaignVictoryPanel);
  Define<LeaguePanelView>(panels, LeaguePanel);
  Define<ItemsPanelView>(panels, ItemsPanel);
  Define<LeagueSelectPanelView>(panels, LeagueSelectPanel);
  Define<PvPLobbyPanelView>(panels, PvpLobbyPanel);
  Define<MultiplayerVictoryPanelView>(panels, MultiplayerVictoryPanel);
  Define<MultiplayerGamePanelView>(panels, MultiplayerGamePanel);
}

// A popup needs an entry here to be found by its content type. One that should also appear during
// a race or in the lobby has to be listed in RestrictInterruptions as well.
void DefinePopups(PopupManager& popups) {
  Define<PausePopupView>(popups, PausePopup);
  Define<PowerUpPopupView>(popups, PowerUpPopup);
  Define<GeneralInformationPopupView>(popups, GeneralInfoPopup);
  Define<SettingsPopupView>(popups, SettingsPopup);
  Define<RenameCharacterPopupView>(popups, RenameCharacterPopup);
  Define<NotEnoughBananaPopupView>(popups, NotEnoughBananaPopup);
  Define<NotEnoughCrystalPopupView>(popups, NotEnoughCrystalsPopup);
  Define<NotEnoughEnergyPopupView>(popups, NotEnoughEnergyPopup);
  Define<NotEnoughPvpPopupView>(popups, NotEnoughPvpPopup);
  Define<NotEnoughStarsPopupView>(popups, NotEnoughStarsPopup);
  Define<MaintenancePopupView>(popups, MaintenancePopup);
  Define<UpdateRequiredPopupView>(popups, UpdateRequiredPopup);
  Define<MatchIsFinishedPopupView>(popups, MatchIsFinishedPopup);
  Define<EpisodesFinishedPopupView>(popups, EpisodesFinishedPopup);
  Define<LobbyInvitationReceivedPopupView>(popups, InvitationReceivedPopup);
  Define<FriendsPopupView>(popups, FriendsPopup);
  Define<ProfilePopupView>(popups, ProfilePopup);
  Define<LeaderboardPopupView>(popups, LeaderboardPopup);
  Define<HtmlScreenPopupView>(popups, HtmlScreen);
  Define<MatchResultPopupView>(popups, MatchResultPopup);
  Define<ChooseSpellsPopupView>(popups, ChooseSpellsPopup);
  Define<StorePopupView>(popups, StorePopup);
  Define<ExclusiveOfferPopupView>(popups, ExclusiveOfferPopup);
  Define<SubscriptionOfferPopupView>(popups, SubscriptionOfferPopup);
  Define<DailyRewardPopupView>(popups, DailyRewardPopup);
  Define<UnclaimedRewardPopupView>(popups, UnclaimedRewardsPopup);
}

// The spells chosen before a race fly from the popup into the HUD.
void LinkSpellChoice(const NavigationParts& navigation) {
  // Both views must be defined by now. The casts are to references, so a key that was defined with
  // another view type throws std::bad_cast while the scene is built, instead of giving a null
  // pointer.
  auto& hud =
      dynamic_cast<MultiplayerGamePanelView&>(navigation.Panels.GetPanelView(MultiplayerGamePanel));
  auto& popup =
      dynamic_cast<ChooseSpellsPopupView&>(navigation.Popups.GetPopupView(ChooseSpellsPopup));
  // The popup works with the overlay that belongs to the HUD, so the two views share one object.
  popup.SetSpellOverlay(hud.SpellOverlayManager());
}

void DefineNotifications(NotificationManager& notifications) {
  Define<GeneralInformationNotificationView>(notifications, GeneralInformationNotification);
  Define<RewardGainedNotificationView>(notifications, RewardGainedNotification);
}

// Keeps the menus' popups and banners out of the races and the lobby.
void RestrictInterruptions(const NavigationParts& navigation) {
  PopupManager& popups = navigation.Popups;
  // Each list belongs to the one panel named first. StorePopup, for example, is listed for the
  // campaign race and for the lobby but not for the multiplayer race, and NotEnoughPvpPopup for
  // the lobby only. Panels without a list here, such as the main menu, get no restriction from
  // this function.
  popups.SetWhiteList(CampaignGamePanel,
                      {PausePopup, PowerUpPopup, GeneralInfoPopup, NotEnoughBananaPopup,
                       NotEnoughCrystalsPopup, NotEnoughEnergyPopup, StorePopup});
  popups.SetWhiteList(MultiplayerGamePanel, {ChooseSpellsPopup, MatchResultPopup,
                                             MatchIsFinishedPopup, SubscriptionOfferPopup});
  popups.SetWhiteList(
      PvpLobbyPanel,
      {FriendsPopup, ProfilePopup, InvitationReceivedPopup, GeneralInfoPopup, NotEnoughBananaPopup,
       NotEnoughCrystalsPopup, NotEnoughEnergyPopup, NotEnoughPvpPopup, StorePopup});
  // Applies to the popup itself, whichever panel is active, unlike the lists above. Popups that
  // are not named here keep the manager's default.
  for (const ContentType popup :
       {PausePopup, PowerUpPopup, SettingsPopup, MaintenancePopup, UpdateRequiredPopup,
        ChooseSpellsPopup, MatchResultPopup, DailyRewardPopup}) {
    popups.ForbidDuplicates(popup);
  }
  // Names the two race panels but not the lobby, which is restricted through its list of popups
  // alone.
  navigation.Notifications.BlacklistDefinitions = {CampaignGamePanel, MultiplayerGamePanel};
}

// The web site's pages are served where the helper server is.
HTMLScreen& AddWebPages(Object& scene) {
  // The screen gets its web view from this function and sees it only as a platform::WebView.
  // Another implementation can therefore be put in here without a change to the screen.
  HTMLScreen& screen = HTMLScreen::Build(
      scene, [](Object& host) -> platform::WebView& { return host.Add<WebViewStandIn>(); });
  // Without the environment controller the screen is still returned, but no page addresses are
  // set.
  if (const auto environment = ClientEnvironmentController::Instance) {
    std::string site = environment->HelperServerUrl;
    // AddServices stores the address with a closing slash. It is taken off this copy before the
    // paths are appended, and the stored address keeps it. For an empty address ends_with is
    // false, so pop_back is never called on an empty string.
    if (site.ends_with('/')) site.pop_back();
    using enum HTMLScreen::HTMLScreenType;
    screen.PageAddresses = {{Support, site + std::string(WebPages::SupportPath)},
                            {PrivacyPolicy, site + std::string(WebPages::PrivacyPolicyPath)},
                            {TermsOfUse, site + std::string(WebPages::TermsOfUsePath)}};
  }
  return screen;
}

// Four of the overlays are kept in the UI controller for others to open. The disconnect and the
// purchase result overlay are only built, and no handle to them is stored here.
void AddOverlays(UIController& controller, Object& scene) {
  controller.InGameLoadingOverlayManager = InGameLoadingOverlayManager::Build(scene);
  controller.LightweightLoadingOverlayManager = LightweightLoadingOverlayManager::Build(scene);
  controller.CurrencyOverlayManager = CurrencyOverlayManager::Build(scene);
  DisconnectOverlayManager::Build(scene);
  PurchaseResultOverlayManager::Build(scene);
  controller.PackAnimationCanvasManager = PackAnimationCanvasManager::Build(scene);
}

}  // namespace

// The order matters: the overlays come first because the navigation links take one of them, and
// the views are defined before anything fetches them. root.UiController must be set by the caller.
void AddScreens(ZuBo& root, Object& scene, const NavigationParts& navigation) {
  AddOverlays(*root.UiController, scene);
  root.HtmlScreen = AddWebPages(scene);
  // Gives the navigation the same loading overlay that the UI controller holds, so both open and
  // close one object.
  navigation.Links.InGameLoadingOverlay = root.UiController->InGameLoadingOverlayManager;
  DefinePanels(navigation.Panels);
  DefinePopups(navigation.Popups);
  DefineNotifications(navigation.Notifications);
  LinkSpellChoice(navigation);
  RestrictInterruptions(navigation);
  // The board moves with its talk area between the lobby and the podium.
  root.UiController->EmojiManager =
      navigation.Panels.GetDefinition<PvPLobbyPanelView>().TalkArea->Host().Get<EmojiManager>();
  root.UiController->BananaBarView = BananaBarView::Build(navigation.Panels.Host());
  root.UiController->ZuboMascotView = ZuboMascotView::Build(scene);
}

}  // namespace zubo
