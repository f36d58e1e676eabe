#include "app/main_scene.h"
#include "app_services/ad_controller.h"
#include "app_services/analytics/analytics_controller.h"
#include "app_services/bundles/asset_bundle_controller.h"
#include "app_services/developer/debug_options.h"
#include "app_services/push/one_signal_controller.h"
#include "app_services/social/facebook_controller.h"
#include "app_services/social/game_services_controller.h"
#include "app_services/sound_controller.h"
#include "app_services/startup/client_environment_controller.h"
#include "match_ui/online/emoji/bot_emoji_controller.h"
#include "progression/account_conversion_controller.h"
#include "progression/avatar_controller.h"
#include "progression/equipment_controller.h"
#include "progression/leaderboard_controller.h"
#include "progression/leagues_controller.h"
#include "progression/not_enough_currency_controller.h"
#include "progression/offers/offer_controller.h"
#include "progression/party_lobby_controller.h"
#include "progression/profiles/detailed_profile_controller.h"
#include "progression/purchases/in_app_controller.h"
#include "progression/purchases/purchase_result_controller.h"
#include "progression/quests/achievement_controller.h"
#include "progression/quests/quest_controller.h"
#include "progression/rewards/daily_reward_controller.h"
#include "progression/rewards/unclaimed_rewards_controller.h"
#include "progression/social_controller.h"
#include "progression/update_required_controller.h"
#include "race/episodes/episode_controller.h"
#include "race/zubo.h"
#include "spells/power_ups/power_up_controller.h"
#include "stand_ins/analytics/push_stand_in.h"
#include "stand_ins/analytics/social_app_events_stand_in.h"
#include "stand_ins/console/developer_console_stand_in.h"
#include "stand_ins/game_services/game_services_stand_in.h"
#include "stand_ins/social/social_network_stand_in.h"
#include "stand_ins/store/store_stand_in.h"
#include "ui/menus/offer_icons/offer_icon_item.h"
#include "ui/popups/offers/exclusive_offer_popup_view.h"
#include "ui/store/offer/offer_store_panel_view.h"
#include "ui/store/offer/store_offer_item.h"

namespace zubo {

void AddControllers(ZuBo& root) {
  Object& host = root.Host();
  host.Add<UpdateRequiredController>();
  // Not stored in the root: AdController::Instance() looks it up on this object.
  host.Add<AdController>();
  host.Add<SoundController>();
  root.QuestController = host.Add<QuestController>();
  root.AchievementController = host.Add<AchievementController>();
  root.EpisodeController = host.Add<EpisodeController>();
  root.PowerUpController = PowerUpController::Build(host);
  root.NotEnoughCurrencyController = host.Add<NotEnoughCurrencyController>();
  root.EquipmentController = host.Add<EquipmentController>();
  root.LeaguesController = host.Add<LeaguesController>();
  root.LeaderboardController = host.Add<LeaderboardController>();
  root.PartyLobbyController = host.Add<PartyLobbyController>();
  root.BotEmojiController = host.Add<BotEmojiController>();
  root.SocialController = host.Add<SocialController>();
  // Needs the AssetBundleController and the ClientEnvironmentController of the entrance scene,
  // whose "Services" object outlives that scene. The download manager was assigned there too. The
  // same holds for the OfferController below.
  root.AvatarController =
      host.Add<AvatarController>(*AssetBundleController::Instance->DownloadManager,
                                 ClientEnvironmentController::Instance->AvatarUrl);
  if (Object* social = Object::FindByName("Social")) {
    root.FacebookController = host.Add<FacebookController>(*social->Find<SocialNetworkStandIn>());
    root.GameServicesController =
        host.Add<GameServicesController>(*social->Find<GameServicesStandIn>());
  }
  root.AccountConversionController = host.Add<AccountConversionController>();
  root.DetailedProfileController = host.Add<DetailedProfileController>();
  // Here too a missing object leaves the controller unset, so users of root.InAppController have
  // to allow for that.
  if (Object* store = Object::FindByName("Store")) {
    root.InAppController = host.Add<InAppController>(*store->Find<StoreStandIn>());
  }
  if (Object* services = Object::FindByName("OutsideServices")) {
    host.Add<OneSignalController>(*services->Find<PushStandIn>());
    host.Add<AnalyticsController>(*services->Find<SocialAppEventsStandIn>());
    // The console is added for developers only, so Find gives null in an ordinary run and the
    // debug options are left out.
    if (auto* console = services->Find<DeveloperConsoleStandIn>()) host.Add<DebugOptions>(*console);
  }
  root.PurchaseResultController = host.Add<PurchaseResultController>();
  root.OfferController =
      host.Add<OfferController>(*AssetBundleController::Instance->DownloadManager,
                                ClientEnvironmentController::Instance->OfferUrl);
  // The screens whose countdown ends tell the controller, which tells the server.
  OfferController* offers = root.OfferController.Get();
  // The expiry events are static members of the view classes, not of single views, so they can be
  // subscribed to here although AddScreens builds the screens later. The controller is passed as
  // the subscriber along with its method.
  ExclusiveOfferPopupView::OfferExpired.Subscribe(offers, &OfferController::OnOfferExpired);
  StoreOfferItem::OfferExpired.Subscribe(offers, &OfferController::OnOfferExpired);
  OfferIconItem::OfferExpired.Subscribe(offers, &OfferController::OnOfferExpired);
  OfferStorePanelView::OffersExpired.Subscribe(
      offers, &OfferController::OfferStorePanelViewOnOffersExpired);
  host.Add<DailyRewardController>();
  host.Add<UnclaimedRewardsController>();
}

}  // namespace zubo
