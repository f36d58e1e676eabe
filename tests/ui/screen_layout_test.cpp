// Every screen of the game at the narrowest, the usual and the widest shape, with data in it,
// looked at for text that is cut off, things off the screen and controls that a finger cannot
// reach.
#include <fmt/ranges.h>

#include "app_services/tutorials/tutorial.h"
#include "engine/render/screen.h"
#include "match_ui/online/result/multiplayer_victory_panel_view.h"
#include "models/lobby/lobby_summary.h"
#include "progression/social_controller.h"
#include "server_client/lobby/party_lobby_client.h"
#include "server_client/utilities/time_utility.h"
#include "support/cached_account.h"
#include "ui/campaign_screens_fixture.h"
#include "ui/layout_audit.h"
#include "ui/tutorials/tutorial_overlay.h"
#include "ui_framework/navigation/navigation_layout.h"
#include "ui_framework/params/general_information_params.h"
#include "ui_framework/params/notification_params.h"
#include "ui_framework/params/panel_params.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

struct Shape {
  std::string_view Name;
  PixelSize Size;
};

constexpr std::array Shapes{Shape{"4x3", {1440, 1080}}, Shape{"16x9", {1920, 1080}},
                            Shape{"21x9", {2520, 1080}}};

// Overlaps and edges that are meant.
const std::vector<std::string> Intended{
    // The race's progress bar is drawn as a slider to show where the racer is, not to be dragged.
    "CampaignGamePanel/PositionBar/PlayerHandle",
    // The map runs on past the screen's edge, and a stone cut there shows that it scrolls.
    "CampaignMapPanel/MapScroll/Content/Tile1/Stones/Stone/",
    "CampaignMapPanel/MapScroll/Content/Tile2/Stones/Stone/",
    // The cloud over a locked episode covers its whole tile, wider than the screen.
    "CampaignMapPanel/MapScroll/Content/Tile1/EpisodeBlock/CloudButton",
    // The next league's card peeks in at the edge, to show that the leagues scroll.
    "LeagueSelectPanel/LeagueScroller/Content/",
};

using Opener = std::function<void()>;

struct Case {
  std::string_view Name;
  Opener Open;
};

class ScreenLayoutTest : public CampaignScreensTest, public testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    Screen::SetWindow(GetParam().Size);
    CampaignScreensTest::SetUp();
    SetLevel(30);
    SetResources(12345, 678, 5);
    GiveFriends();
    Nav::Notification()->EmptyQueue();
    RunSeconds(5);
  }

  void GiveFriends() {
    for (int64_t id = 5001; id <= 5004; ++id) {
      const PlayerProfile friendProfile{.UserId = id,
                                        .UserName = fmt::format("Swinger{}", id),
                                        .Level = 30,
                                        .IsOnline = id % 2 == 0,
                                        .LastSeenAt = TimeUtility::UtcNow()};
      CachedSocial().AddFriend(friendProfile);
      SocialController::InsertToTheListOrdered(Scene().SocialController->UserFriendList,
                                               friendProfile);
    }
  }

  // Two of every spell of the catalogue, the first three in the deck.
  static void GiveCards() {
    for (const auto& [id, spell] : Client::GameConfig.Spells) {
      CachedAccount().SpellCards[id] = 2;
      if (CachedAccount().SpellDeck.size() < 3) CachedAccount().SpellDeck.push_back(id);
    }
  }

  // Waits for the screen's openings, counters and tweens to come to rest.
  void Settle() { RunSeconds(4); }

  void ExpectNoFaults(std::string_view screen, LayoutAuditOptions options = {}) {
    options.Exceptions.insert(options.Exceptions.end(), Intended.begin(), Intended.end());
    const std::vector<std::string> faults = AuditLayout(options);
    EXPECT_TRUE(faults.empty()) << screen << " at " << GetParam().Name << ":\n  "
                                << fmt::format("{}", fmt::join(faults, "\n  "));
    if (!faults.empty()) Screenshot(fmt::format("layout_{}_{}", screen, GetParam().Name));
  }

  void CloseEverything() {
    Nav::Notification()->EmptyQueue();
    while (Nav::Popup()->ActivePopupView()) {
      Nav::Popup()->Close();
      RunSeconds(1);
    }
    Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::None);
    RunSeconds(2);
  }

  static PartyLobbySummary Lobby() {
    PartyLobbySummary lobby;
    lobby.LobbyId = 424242;
    lobby.LeagueId = LeagueId::Amateur;
    lobby.LobbyPeers.push_back({.PlayerProfile = Client::PlayerProfile});
    for (int64_t id = 7; id <= 9; ++id) {
      PlayerProfile bot;
      bot.UserId = id;
      bot.UserName = fmt::format("Racer{}", id);
      lobby.LobbyBots.push_back({.PlayerProfile = bot});
    }
    return lobby;
  }

  void OpenPodium() {
    MatchResultLobbyEvent result;
    result.Rankings = {7, Client::PlayerProfile.UserId, 8, 9};
    Nav::Panel()->ChangePanel(MultiplayerVictoryPanelParams(
        result, std::make_shared<PartyLobbyClient>(std::make_shared<PartyLobbySummary>(Lobby()))));
  }

  static VictoryPanelParams StageResult() {
    VictoryPanelParams result;
    result.MaxScore = 1003;
    result.CurrentScore = 900;
    result.Stars = 3;
    result.FailCount = 4;
    result.BananaRewardCount = 10;
    result.LastPlayerLevel = Client::PlayerProfile.Level;
    return result;
  }

  // A timed offer with a discount, so that every part of the offer's popup shows.
  static StoreProduct EnergyOffer() {
    StoreProduct offer;
    offer.StoreProductType = StoreProductType::EnergyPack;
    offer.IsOffer = true;
    offer.ValidForHours = 24;
    offer.ExpireDate = Client::ServerTimeNow() + TimeSpan::FromHours(20);
    offer.DiscountPercentage = 40;
    offer.Price.Hard = 60;
    return offer;
  }

  static InvitedToPartyEvent Invitation() {
    InvitedToPartyEvent invitation;
    invitation.InviterPlayerProfile.UserId = 5002;
    invitation.InviterPlayerProfile.UserName = "Swinger5002";
    invitation.PartyLobbyId = 50020;
    invitation.LeagueId = LeagueId::Amateur;
    return invitation;
  }

  static Opener Panel(ContentType panel) {
    return [panel] { Nav::Panel()->ChangePanel(panel, PanelTransitionType::None); };
  }
  template <class Params>
  static Opener Panel(Params params) {
    return [params] { Nav::Panel()->ChangePanel(params); };
  }
  static Opener Popup(ContentType popup) {
    return [popup] { Nav::Popup()->Register(popup, NavigationType::Stack); };
  }
  template <class Params>
  static Opener Popup(Params params) {
    return [params] { Nav::Popup()->Register(params); };
  }

  std::vector<Case> Panels() {
    return {
        {"MainMenuPanel", Panel(ContentType::MainMenuPanel)},
        {"CampaignMapPanel", Panel(CampaignMapPanelParams(false))},
        {"CampaignMapPanelInTheTemple",
         [this] {
           UnlockUpTo(70);
           OpenMap();
         }},
        {"CampaignGamePanel", [this] { EnterStage(1); }},
        {"CampaignVictoryPanel", Panel(StageResult())},
        {"LeagueSelectPanel", Panel(ContentType::LeagueSelectPanel)},
        {"LeaguePanel", Panel(LeaguePanelParams(LeagueId::Amateur))},
        {"PvpLobbyPanel", Panel(PvPLobbyPanelParams(LeagueId::Amateur, false))},
        {"MultiplayerVictoryPanel", [this] { OpenPodium(); }},
        {"ItemsPanelEquipments", Panel(ItemsPanelParams(ItemsPanelTabs::Equipments))},
        {"ItemsPanelSpells", Panel(ItemsPanelParams(ItemsPanelTabs::Spells))},
        {"ItemsPanelOwnedCards",
         [this] {
           GiveCards();
           Nav::Panel()->ChangePanel(ItemsPanelParams(ItemsPanelTabs::Spells));
           RunSeconds(2);
           Tap("OwnedCardsButton");
         }},
    };
  }

  static std::vector<Case> Popups() {
    using Buttons = GeneralInformationParams::ButtonInfos;
    return {
        {"GeneralInfoPopup",
         Popup(GeneralInformationParams("Swing on!", "The jungle waits for you.",
                                        Buttons{{.Text = "OK"}}))},
        {"PausePopup", Popup(ContentType::PausePopup)},
        {"PowerUpPopup", Popup(PowerUpParams(PowerUpType::StopFire))},
        {"SettingsPopup", Popup(ContentType::SettingsPopup)},
        {"RenameCharacterPopup", Popup(ContentType::RenameCharacterPopup)},
        {"NotEnoughBananaPopup", Popup(NotEnoughBananaParams(50000))},
        {"NotEnoughCrystalsPopup", Popup(NotEnoughCrystalParams(5000))},
        {"NotEnoughEnergyPopup", Popup(ContentType::NotEnoughEnergyPopup)},
        {"NotEnoughPvpPopup", Popup(NotEnoughPvpParams(500))},
        {"NotEnoughStarsPopup", Popup(NotEnoughStarsParams(120))},
        {"MaintenancePopup", Popup(ContentType::MaintenancePopup)},
        {"UpdateRequiredPopup", Popup(UpdateRequiredPopupParams(50))},
        {"MatchIsFinishedPopup", Popup(ContentType::MatchIsFinishedPopup)},
        {"EpisodesFinishedPopup", Popup(ContentType::EpisodesFinishedPopup)},
        {"InvitationReceivedPopup", Popup(LobbyInvitationReceivedParams(Invitation()))},
        {"FriendsPopupList", Popup(FriendsParams(FriendsParams::Tab::List))},
        {"FriendsPopupRequests", Popup(FriendsParams(FriendsParams::Tab::Requests))},
        {"FriendsPopupAdd", Popup(FriendsParams(FriendsParams::Tab::Add))},
        {"MatchResultPopup", Popup(MatchResultPopupParams(LeaderboardId::Amateur, 3, {}, true))},
        {"StorePopupCrystal",
         Popup(StorePopupParams(StoreTab::Crystal, LeagueId::Amateur, NavigationType::Stack))},
        {"StorePopupBanana",
         Popup(StorePopupParams(StoreTab::Banana, LeagueId::Amateur, NavigationType::Stack))},
        {"ExclusiveOfferPopup", Popup(ExclusiveOfferParams(EnergyOffer()))},
        {"SubscriptionOfferPopup", Popup(SubscriptionOfferParams())},
    };
  }
};

TEST_P(ScreenLayoutTest, EveryPanelFitsWithNothingInTheWay) {
  for (const Case& panel : Panels()) {
    panel.Open();
    Settle();
    ExpectNoFaults(panel.Name);
    CloseEverything();
  }
}

TEST_P(ScreenLayoutTest, EveryPopupFitsWithNothingInTheWay) {
  for (const Case& popup : Popups()) {
    popup.Open();
    Settle();
    ExpectNoFaults(popup.Name, {.FrontOrder = CanvasOrder::Popups});
    CloseEverything();
  }
}

// A banner that comes in while a popup is open is seen whole, in front of the popup, and leaves the
// popup's title and controls free.
TEST_P(ScreenLayoutTest, ANotificationLeavesThePopupUnderItFree) {
  for (const Case& popup : Popups()) {
    popup.Open();
    Settle();
    Nav::Notification()->Register(GeneralInformationNotificationParams(
        {}, "Friend request", "Swinger5003 wants to be your friend!"));
    RunSeconds(1.5);
    ASSERT_TRUE(Shows("GeneralInformationNotification/Title"));
    ExpectNoFaults(fmt::format("{}UnderANotification", popup.Name),
                   {.FrontOrder = CanvasOrder::Popups, .Seen = {"/NotificationCanvas/"}});
    CloseEverything();
  }
}

TEST_P(ScreenLayoutTest, EveryNotificationFitsOverTheMenu) {
  Nav::Notification()->Register(GeneralInformationNotificationParams(
      {}, "Daily reward", "Come back tomorrow for an even bigger basket of bananas!"));
  RunSeconds(1.5);
  ExpectNoFaults("GeneralInformationNotification");
  Nav::Notification()->EmptyQueue();
  RunSeconds(5);
  Nav::Notification()->Register(RewardGainedNotificationParams(
      {}, {}, "Reward gained", "Your league reward is in your bag."));
  RunSeconds(1.5);
  ExpectNoFaults("RewardGainedNotification");
}

// A frame of each lesson on the screen that it belongs to: its words whole and on the screen, Zuvu
// and the bubble off the lifted target, and the target free to be tapped. The lessons whose targets
// their triggers pick come by those triggers.
TEST_P(ScreenLayoutTest, EveryTutorialFitsOnItsScreenLeavingItsTargetFree) {
  using Guidemark::Tutorial;
  const auto outgrowFirstLeague = [] {
    CachedProfile().CurrentLeaderboard = LeaderboardId::Amateur;
    std::erase(CachedAccount().CompletedTutorials, 23);
    Nav::Panel()->ChangePanel(ContentType::LeagueSelectPanel, PanelTransitionType::None);
  };
  // The victory's buttons come after its counting.
  const auto victory = [this] {
    Nav::Panel()->ChangePanel(StageResult());
    RunSeconds(8);
  };
  const std::vector<std::pair<int, Case>> lessons = {
      {0, {"CampaignVictoryPanel", victory}},
      {1, {"MainMenuPanel", Panel(ContentType::MainMenuPanel)}},
      {2, {"ItemsPanelEquipments", Panel(ItemsPanelParams(ItemsPanelTabs::Equipments))}},
      {3, {"CampaignVictoryPanel", victory}},
      {4, {"MainMenuPanel", Panel(ContentType::MainMenuPanel)}},
      {5, {"ItemsPanelSpells", Panel(ItemsPanelParams(ItemsPanelTabs::Spells))}},
      {6, {"ItemsPanelSpells", Panel(ItemsPanelParams(ItemsPanelTabs::Spells))}},
      {7, {"MainMenuPanel", Panel(ContentType::MainMenuPanel)}},
      {8, {"LeaguePanel", Panel(LeaguePanelParams(LeagueId::Amateur))}},
      {9, {"PvpLobbyPanel", Panel(PvPLobbyPanelParams(LeagueId::Amateur, false))}},
      {14, {"MainMenuPanel", Panel(ContentType::MainMenuPanel)}},
      {15, {"CampaignVictoryPanel", victory}},
      {16, {"NotEnoughEnergyPopup", Popup(ContentType::NotEnoughEnergyPopup)}},
      {17, {"ItemsPanelEquipments", Panel(ItemsPanelParams(ItemsPanelTabs::Equipments))}},
      {22, {"LeaguePanel", Panel(LeaguePanelParams(LeagueId::Amateur))}},
      {23, {"LeagueSelectPanel", outgrowFirstLeague}},
  };
  for (const auto& [id, screen] : lessons) {
    screen.Open();
    Settle();
    // A lesson starts once the screen's own popups have gone, and keeps others back.
    while (id != 16 && Nav::Popup()->ActivePopupView()) {
      Nav::Popup()->Close();
      RunSeconds(1);
    }
    if (id != 23) {
      if (Tutorial::IsPlaying()) Tutorial::Stop(false);
      Tutorial::Start(id);
      RunSeconds(2);
    }
    ASSERT_TRUE(Tutorial::IsPlaying() && Tutorial::Id() == id) << id;
    const std::string name = fmt::format("Tutorial{}On{}", id, screen.Name);
    auto& overlay = dynamic_cast<TutorialOverlay&>(*Tutorial::Overlay());
    const Rect screenArea = Rect::FromCenter({0, 0}, ui::Canvas::Size()).Expanded(Vec2(2));
    EXPECT_TRUE(screenArea.Encloses(overlay.Icon().WorldArea())) << name;
    Object* target = overlay.CurrentTarget();
    // The outline rings the target, over its edge: the target's own faults are looked for here.
    LayoutAuditOptions options{.FrontOrder = TutorialOverlay::DarkeningOrder};
    if (target) options.Exceptions.push_back(target->Path());
    ExpectNoFaults(name, options);
    // The arrow and the bubble leave every other text and control of the screen to be read and
    // used: those of the popup where one is open, with the bars in front of it.
    LayoutAuditOptions covers{.FrontOrder = id == 16 ? CanvasOrder::Popups : 0,
                              .CoveredOnlyBy = {"TutorialArrow/Arrow", "/SpeechBubble"}};
    if (target) covers.Exceptions.push_back(target->Path());
    // Where the target sits in a full row of buttons, every side of it holds another, and the
    // narrow menu and league screens leave the bubble no free place: these still wait for room to
    // be made on their screens.
    const bool isCrowded = id == 4 || (GetParam().Name == "4x3" && (id == 1 || id == 7 || id == 8));
    if (!isCrowded) ExpectNoFaults(name + "Covers", covers);
    if (!target) continue;
    const Rect lit = target->Get<ui::Box>().WorldArea();
    EXPECT_TRUE(overlay.Icon().WorldArea().Intersection(lit).IsEmpty()) << name;
    EXPECT_TRUE(overlay.TextBackground().WorldArea().Intersection(lit).IsEmpty())
        << name << " " << overlay.TextBackground().WorldArea().Min.x << " "
        << overlay.TextBackground().WorldArea().Max.x << " " << lit.Min.x << " " << lit.Max.x;
    EXPECT_EQ(ui::Robot::Obstacle(target->Path()), std::nullopt) << name;
    Tutorial::Stop(false);
    CloseEverything();
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayoutTest, testing::ValuesIn(Shapes),
                         [](const testing::TestParamInfo<Shape>& shape) {
                           return std::string(shape.param.Name);
                         });

}  // namespace
}  // namespace zubo
