#include <algorithm>
#include <iterator>
#include <set>

#include "engine/render/renderer.h"
#include "engine/ui/automation/robot.h"
#include "match_ui/online/lobby/lobby_manager.h"
#include "match_ui/online/lobby/option_picker_manager.h"
#include "match_ui/online/lobby/pvp_lobby_panel_view.h"
#include "progression/party_lobby_controller.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "support/cached_account.h"
#include "support/event_trace.h"
#include "support/main_scene_test.h"
#include "ui_framework/params/panel_params.h"

namespace zubo {
namespace {

constexpr LeagueId Entered = LeagueId::Amateur;

class LobbyTest : public MainSceneTest {
 protected:
  void SetUp() override {
    Launch();
    RunSeconds(1);
    Client::Game()->UpdatePlayerLevel(12);
    RunSeconds(1);
    Scene().PartyLobbyController->EnterLeague(Entered);
    Lobby().CreateNewLobby(false);
    Nav::Panel()->ChangePanel(PvPLobbyPanelParams(Entered, false));
    ASSERT_TRUE(RunUntil([] { return CanTap("FindMatchButton"); }));
  }

  static PvPLobbyPanelView& Panel() { return Nav::Panel()->GetDefinition<PvPLobbyPanelView>(); }
  static LobbyManager& Lobby() { return Panel().LobbyManager(); }
  static std::string Names() {
    std::vector<std::string> names;
    for (int slot = 0; slot < 4; ++slot) {
      const std::string path = fmt::format("Slot{}/Avatar/NamePlate/PlayerName", slot);
      names.push_back(Shows(path) ? TextOf(path) : "-");
    }
    return fmt::to_string(fmt::join(names, " "));
  }
};

// The lobby draws its pedestals at half their size, the glow over its fire across the full and
// the halved level, the stands and the invitation at their own size, the talk bubble's icon at a
// quarter of its size on a face drawn at its own, and, while the race loads behind it, the loading
// band stretched and its clock at half its size. Each of those is on a page apart, since a batch
// that drew one page at two levels would have the driver keep every level of that page, and none is
// on the interface's main page or on that of the popups' other hues, of which the lobby would read
// the whole for it.
TEST(LobbyPagesTest, WhatTheLobbyDrawsAtEachSizeIsOnAPageApart) {
  const std::vector<std::vector<std::string_view>> groups = {
      {"lobby/pedestal"},
      {"lobby/fireglow"},
      {"lobby/stand", "lobby/invite"},
      {"ui/icon_talk"},
      {"ui/round_gold", "ui/round_gold_pressed"},
      {"ui/round_red", "ui/round_red_pressed"},
      {"ui/ribbon_wood"},
      {"ui/band"},
      {"ui/clock_face", "ui/clock_hour_hand", "ui/clock_minute_hand"},
  };
  std::set<const Texture*> pages;
  for (const auto& group : groups) {
    const Texture* page = Sprite::Named(group.front()).Page().get();
    ASSERT_NE(page, nullptr) << group.front();
    EXPECT_TRUE(pages.insert(page).second) << group.front();
    for (const std::string_view piece : group) {
      EXPECT_EQ(Sprite::Named(piece).Page().get(), page) << piece;
    }
  }
  for (const std::string_view other : {"ui/card_back", "ui/ribbon_gold"}) {
    EXPECT_FALSE(pages.contains(Sprite::Named(other).Page().get())) << other;
  }
}

// The search hides the button, whose pressed face the lobby then draws no more: the page that
// only the press read goes, rather than stand beside the racers' pages that the match brings, and
// the pages that the lobby still draws stay.
TEST_F(LobbyTest, ThePageThatOnlyTheButtonsPressReadGoesOnceTheSearchStarts) {
  const auto held = [](int frames) {
    std::set<const Texture*> pages;
    for (const HeldPage& page : Renderer::HeldPages(frames)) pages.insert(page.Page.lock().get());
    return pages;
  };
  // Each frame is drawn, as on a display, so that the pages have copies.
  ui::Robot robot([this] {
    RunFrames();
    Renderer::DrawFrame();
  });
  for (int frame = 0; frame < 3; ++frame) Renderer::DrawFrame();
  const std::set<const Texture*> before = held(1);
  robot.Press(ui::Robot::AimAt("FindMatchButton"));
  std::set<const Texture*> pressedOnly;
  std::ranges::set_difference(held(1), before, std::inserter(pressedOnly, pressedOnly.end()));
  ASSERT_FALSE(pressedOnly.empty()) << "the pressed face is on a page of its own";
  robot.Release();
  ASSERT_FALSE(Shows("FindMatchButton"));
  for (int frame = 0; frame < 3; ++frame) Renderer::DrawFrame();

  const std::set<const Texture*> after = held(1000);
  for (const Texture* page : pressedOnly) EXPECT_FALSE(after.contains(page));
  EXPECT_TRUE(after.contains(Sprite::Named("lobby/stand").Page().get()));
}

TEST_F(LobbyTest, AlonePlayerWaitsCountsDownAndMeetsBotsWhoPayTheirFees) {
  EXPECT_EQ(TextOf("PvpLobbyPanel/Header/Title"), "Amateur");
  EXPECT_EQ(Names(), fmt::format("{} - - -", Client::PlayerProfile.UserName));
  EventTrace trace;
  trace.Watch("Paid", LobbyManager::PlayerPaidBanana);
  trace.Watch("Completed", LobbyManager::PaymentCompleted);
  const uint32_t bananas = Client::AccountInfo.Resource.Currency.Soft;
  const uint8_t energy = Client::AccountInfo.Resource.Energy;

  Tap("FindMatchButton");
  ASSERT_TRUE(RunUntilShown("TextField/Description"));
  EXPECT_THAT(TextOf("TextField/Description"), testing::StartsWith("A race is found in"));
  EXPECT_FALSE(Shows("FindMatchButton"));

  // The backend fills the lobby with bots, then declares it ready, and the fees are paid.
  ASSERT_TRUE(RunUntil([] { return Names().find('-') == std::string::npos; }, 30));
  ASSERT_TRUE(RunUntil([&] { return trace.Take().find("Completed") != std::string::npos; }, 30));
  EXPECT_EQ(Find("FeeCollection").ChildCount(), 4);
  EXPECT_EQ(TextOf("TextField/Title"), "Get ready!");
  EXPECT_FALSE(Shows("PvpLobbyPanel/BackButton"));
  const League& league = Client::GameConfig.Leagues.At(Entered);
  EXPECT_EQ(Client::AccountInfo.Resource.Currency.Soft, bananas - league.EntranceFee.Soft);
  EXPECT_EQ(Client::AccountInfo.Resource.Energy, energy - 1);
}

TEST_F(LobbyTest, AnEstimateCountsDownToSoonAndANewOneStartsAgain) {
  const auto description = [] { return TextOf("TextField/Description"); };
  // Alone, the estimate comes with the reply to the registration.
  GameClient::RegisteredToMatchMaking.Raise(OpResult::Success, uint8_t{2});
  EXPECT_EQ(description(), "A race is found in 2 s");
  RunSeconds(1.05);
  EXPECT_EQ(description(), "A race is found in 1 s");
  GameClient::RegisteredToMatchMaking.Raise(OpResult::Success, uint8_t{3});
  EXPECT_EQ(description(), "A race is found in 3 s");
  RunSeconds(3.05);
  EXPECT_EQ(description(), "A race is found in a moment");
  GameClient::RegisteredToMatchMaking.Raise(OpResult::Success, uint8_t{0});
  EXPECT_EQ(description(), "A race is found in 0 s");
  RunSeconds(1.05);
  EXPECT_EQ(description(), "A race is found in a moment");
}

TEST_F(LobbyTest, AJoinedLobbyShowsTheLocalPlayerFirstAndKeepsTheServersOrder) {
  auto summary = std::make_shared<PartyLobbySummary>();
  summary->PartyLobbyState = PartyLobbyState::InvitingParty;
  summary->LeagueId = Entered;
  const PlayerProfile me = Client::PlayerProfile;
  summary->LobbyPeers = {{.PlayerProfile = {.UserId = 5001, .UserName = "first"}},
                         {.PlayerProfile = {.UserId = 5002, .UserName = "second"}},
                         {.PlayerProfile = me}};
  Client::PartyLobby = std::make_shared<PartyLobbyClient>(summary);
  GameClient::JoinedToParty.Raise(summary);
  RunSeconds(1);
  EXPECT_EQ(Names(), fmt::format("{} second first -", me.UserName));
  EXPECT_EQ(summary->LobbyPeers.front().PlayerProfile.UserName, "first");
  // A member, not the host, waits for the leader and cannot invite.
  EXPECT_EQ(TextOf("TextField/Description"), "The party leader starts the race.");
  EXPECT_FALSE(Shows("FindMatchButton"));
  EXPECT_FALSE(CanTap("Slot3/Invite/InviteButton"));
}

TEST_F(LobbyTest, WithoutEnergyForTheRaceThePlayerIsToldAndLeaves) {
  // With no energy left, and when the server refuses to take it.
  for (const bool isRefused : {false, true}) {
    SCOPED_TRACE(isRefused);
    bool started = false;
    CachedAccount().Resource.Energy = isRefused ? 5 : 0;
    Lobby().OnAllPlayersReadyToPlay([&] { started = true; });
    // As the party lobby controller does after it.
    Panel().SetTextField(true, "Starting", "GiveYourTributes");
    if (isRefused) GameClient::EnergyDecreased.Raise(OpResult::Fail);
    ASSERT_TRUE(RunUntilShown("GeneralInfoPopup"));
    EXPECT_TRUE(ShowsText("Out of energy"));
    RunSeconds(5);
    EXPECT_FALSE(started);
    Tap("GeneralInfoPopup/CloseButton");
    RunSeconds(1);
    EXPECT_TRUE(Shows("PvpLobbyPanel/BackButton"));
    EXPECT_TRUE(Shows("FindMatchButton"));
    // Nothing is starting any more.
    EXPECT_FALSE(Shows("TextField"));
  }
}

TEST_F(LobbyTest, ANewProfileClearsAPendingInviteeButNotAMember) {
  const PlayerProfile invitee{.UserId = 6001, .UserName = "invitee"};
  const PlayerProfile member{.UserId = 6002, .UserName = "member"};
  GameClient::PartyInviteSent.Raise(OpResult::Success, invitee);
  LobbyClient::PlayerJoined.Raise(LobbyPeerSummary{.PlayerProfile = member});
  RunSeconds(1);
  const std::string me = Client::PlayerProfile.UserName;
  ASSERT_EQ(Names(), fmt::format("{} invitee member -", me));
  EXPECT_EQ(Lobby().GetPendingPlayerCount(), 1);

  GameClient::FriendProfileUpdated.Raise(member);
  GameClient::FriendProfileUpdated.Raise(invitee);
  RunSeconds(1);
  EXPECT_EQ(Names(), fmt::format("{} - member -", me));
  EXPECT_EQ(Lobby().GetPendingPlayerCount(), 0);
}

TEST(OptionPickerTest, ItGoesRoundAtBothEndsAndIgnoresWhatIsNotThere) {
  OptionPickerManager picker;
  picker.OnLeftClick();
  picker.OnRightClick();
  EXPECT_EQ(picker.CurrentIndex, 0);
  picker.Initialize({"a", "b", "c"}, 0);
  picker.OnLeftClick();
  EXPECT_EQ(picker.GetCurrentOptionValue(), "c");
  picker.OnRightClick();
  EXPECT_EQ(picker.GetCurrentOptionValue(), "a");
  picker.SetOption(7);
  picker.SetOption("z");
  EXPECT_EQ(picker.CurrentIndex, 0);
  picker.SetOption("b");
  EXPECT_EQ(picker.CurrentIndex, 1);
}

}  // namespace
}  // namespace zubo
