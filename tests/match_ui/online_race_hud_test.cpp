// The spell-choosing popup and the race HUD in a real race on the real backend.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "app_services/assets_container.h"
#include "backend/accounts/database.h"
#include "backend/servers/realm.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "match_ui/online/lobby/lobby_manager.h"
#include "match_ui/online/lobby/pvp_lobby_panel_view.h"
#include "match_ui/online/race_hud/camera_selector_manager.h"
#include "match_ui/online/race_hud/combat_logs_manager.h"
#include "match_ui/online/race_hud/multiplayer_game_panel_view.h"
#include "match_ui/online/race_hud/player_position_sliders_manager.h"
#include "match_ui/online/race_hud/spell_boxes_manager.h"
#include "match_ui/online/race_hud/spell_button.h"
#include "match_ui/online/result/match_result_popup_view.h"
#include "match_ui/online/spell_choice/choose_spells_manager.h"
#include "match_ui/online/spell_choice/choose_spells_popup_view.h"
#include "match_ui/online/spell_choice/spell_card.h"
#include "progression/party_lobby_controller.h"
#include "race/character/character_controller.h"
#include "race/character/death_effect.h"
#include "race/level/level_data.h"
#include "race/online/multiplayer_character_controller.h"
#include "race/online/multiplayer_controller.h"
#include "race/online/multiplayer_level_controller.h"
#include "race/online/race_progress.h"
#include "race/scenery/follow_camera.h"
#include "race/scenery/player_controller.h"
#include "race/spell_boxes/multiplayer_spell_box.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "spells/effects/spell_looks.h"
#include "spells/spell_controller.h"
#include "spells/timers/spell_effect_time_circle.h"
#include "support/main_scene_test.h"
#include "ui_framework/params/panel_params.h"

namespace zubo {
namespace {

class OnlineRaceHudTest : public MainSceneTest {
 protected:
  static GameClient& Game() { return *Client::Game(); }
  static const PartyLobbySummary& Summary() { return *Client::PartyLobby->LobbySummary; }

  // A player of level 12 in the Amateur league's lobby, before the search for a match.
  void OpenAmateurLobby() {
    Launch();
    Game().UpdatePlayerLevel(12);
    RunSeconds(1);
    Scene().PartyLobbyController->EnterLeague(LeagueId::Amateur);
    Nav::Panel()->GetDefinition<PvPLobbyPanelView>().LobbyManager().CreateNewLobby(false);
    Nav::Panel()->ChangePanel(PvPLobbyPanelParams(LeagueId::Amateur, false));
  }

  // As the lobby does once the fee is paid.
  void EnterRace(const std::vector<SpellId>& deck) {
    Launch();
    GiveCards(deck);
    Game().RegisterToMatchMaking(LeagueId::Amateur);
    ASSERT_TRUE(RunUntil([] {
      return Client::PartyLobby &&
             Summary().PartyLobbyState == PartyLobbyState::ReadyForChoosingSpells;
    }));
    // The main scene has none yet; it only needs to be there to be listened to.
    if (!Scene().PartyLobbyController) {
      Scene().PartyLobbyController = Scene().Host().Add<PartyLobbyController>();
    }
    Scene().ChangeGameType(GameType::Online);
    Scene().MultiplayerController->StartMatch();
    ASSERT_TRUE(RunUntilShown("ChooseSpellsPopup"));
  }

  // Both to the account on the server and to the one that the client keeps.
  void GiveCards(const std::vector<SpellId>& deck) {
    const auto lock = Backend().Loop().Lock();
    backend::Database& database = Backend().Realm().Database;
    backend::Account account = database.Load(Client::PlayerProfile.UserId).value();
    for (const SpellId spell : deck) {
      account.Info.SpellCards[spell] = 2;
      account.Info.SpellDeck.push_back(spell);
      Game().AddSpellCard(spell, true, 2);
    }
    database.Save(account);
  }

  static ChooseSpellsPopupView& Popup() {
    return dynamic_cast<ChooseSpellsPopupView&>(
        Nav::Popup()->GetPopupView(ContentType::ChooseSpellsPopup));
  }
  static ChooseSpellsManager& Deck() { return *Popup().ChooseSpellsManager; }
  void ScreenshotAtSizes(std::string_view name) {
    for (const PixelSize& size :
         {PixelSize{1920, 1080}, PixelSize{2520, 1080}, PixelSize{1440, 1080}}) {
      Screen::SetWindow(size);
      RunFrames(2);
      Screenshot(fmt::format("{}_{}x{}", name, size.x, size.y));
    }
  }
  bool RunUntilRacing() {
    return RunUntil([] { return !Nav::Popup()->ActivePopupView(); }, 40);
  }
  void EnterRunningRace() {
    EnterRace({});
    ASSERT_TRUE(RunUntilRacing());
    RunSeconds(1);
  }
  static Object& Hud() { return Find("MultiplayerGamePanel"); }
  static std::vector<int64_t> BotIds() {
    std::vector<int64_t> ids;
    for (const LobbyPeerSummary& bot : Summary().LobbyBots) ids.push_back(bot.PlayerProfile.UserId);
    return ids;
  }
};

TEST_F(OnlineRaceHudTest, TheChosenSpellsFlyIntoTheHudAndACastTakesOneCharge) {
  EnterRace({SpellId::IceCommon, SpellId::ShieldEpic, SpellId::LightningRare});
  ASSERT_TRUE(RunUntil([] { return Deck().UnselectedSpells().size() == 3 && Shows("Slot1"); }));
  RunSeconds(1.5f);
  ScreenshotAtSizes("spell_choice");
  DragOnto("Deck/Cards/SpellCard", "Slot0");
  RunSeconds(0.5f);
  EXPECT_EQ(Deck().UnselectedSpells().size(), 2u);

  // A card dropped on a filled slot trades places with the slot's spell.
  const SpellCardSlot& slot = *Deck().SpellSlots()[0];
  const SpellId held = slot.SelectedSpellInfo.Spell->Id;
  const Handle<SpellCard> dragged = Find("Deck/Cards/SpellCard").Get<SpellCard>();
  const SpellId carried = dragged->Id;
  DragOnto("Deck/Cards/SpellCard", "Slot0");
  RunSeconds(0.5f);
  EXPECT_EQ(slot.SelectedSpellInfo.Spell->Id, carried);
  EXPECT_EQ(dragged->Id, held);
  EXPECT_EQ(Deck().UnselectedSpells().size(), 2u);
  DragOnto("Deck/Cards/SpellCard", "Slot1");
  RunSeconds(0.5f);
  EXPECT_EQ(Deck().UnselectedSpells().size(), 1u);
  ScreenshotAtSizes("spells_chosen");
  const SpellId second = Deck().SpellSlots()[1]->SelectedSpellInfo.Spell->Id;

  // The race reads the choice when it hears of the closing.
  std::vector<int> stored;
  DateTime announced;
  ChooseSpellsPopupView::ChooseSpellsPopupClosed.Subscribe(&Popup(), [&](DateTime endTime) {
    stored = {Preferences::GetInt("Spell0", -1), Preferences::GetInt("Spell1", -1)};
    announced = endTime;
  });
  ASSERT_TRUE(RunUntilRacing());
  EXPECT_EQ(stored, (std::vector<int>{ToUnderlying(carried), ToUnderlying(second)}));
  EXPECT_EQ(announced, Summary().SpellChoosingEndDate);
  ASSERT_EQ(SpellButtonsContainerManager::ActiveSpellButtons().size(), 2u);
  EXPECT_TRUE(SpellButtonsContainerManager::DisabledSpellButtons().empty());
  const Handle<SpellButton> button = SpellButtonsContainerManager::ActiveSpellButtons().front();
  EXPECT_FALSE(button->Button().IsInteractable());
  RunSeconds(1);
  EXPECT_TRUE(button->Host().IsWithin(Find("SpellButtons")));
  EXPECT_TRUE(button->Button().IsInteractable());
  EXPECT_TRUE(Shows("Timer"));
  EXPECT_EQ(PlayerPositionSlidersManager::PlayerSliders().size(), 4u);
  ScreenshotAtSizes("race_hud");

  EXPECT_EQ(button->Quantity(), 2);
  button->Button().Click();
  EXPECT_FALSE(button->Button().IsInteractable());
  ASSERT_TRUE(RunUntil([&] { return button->Quantity() == 1; }));
  RunSeconds(1);
  EXPECT_EQ(button->Quantity(), 1);
}

TEST_F(OnlineRaceHudTest, AMatchFoundInTheLobbyOpensTheChoiceAndThenTheRace) {
  OpenAmateurLobby();
  ASSERT_TRUE(RunUntil([] { return CanTap("FindMatchButton"); }));
  Tap("FindMatchButton");
  ASSERT_TRUE(RunUntilShown("ChooseSpellsPopup"));
  EXPECT_EQ(Nav::Panel()->ActivePanelView()->ContentType, ContentType::MultiplayerGamePanel);
  ASSERT_TRUE(RunUntilRacing());
  EXPECT_EQ(Summary().PartyLobbyState, PartyLobbyState::Playing);
  EXPECT_TRUE(RunUntilShown("Timer"));
}

// The race opens under the cover from the lobby. In the first frame that holds a page that the
// lobby never drew, every page held is one that frame draws: the lobby's went before the race's
// were made, rather than standing beside them until the cover had gone.
TEST_F(OnlineRaceHudTest, TheRaceMakesItsPagesOnlyOnceTheLobbysHaveGone) {
  OpenAmateurLobby();
  const auto pagesOf = [](int frames) {
    std::set<const Texture*> pages;
    for (const HeldPage& held : Renderer::HeldPages(frames)) pages.insert(held.Page.lock().get());
    return pages;
  };
  std::set<const Texture*> lobbys;
  // Each frame is drawn, as on a display, so that the pages have copies.
  const auto drawnUntil = [&](const std::function<bool()>& condition) {
    return RunUntil([&] {
      Renderer::DrawFrame();
      if (Nav::Panel()->ActiveType() == ContentType::PvpLobbyPanel) {
        lobbys.merge(pagesOf(1000));
      }
      return condition();
    });
  };
  ASSERT_TRUE(drawnUntil([] { return CanTap("FindMatchButton"); }));
  Tap("FindMatchButton");
  std::set<const Texture*> held;
  ASSERT_TRUE(drawnUntil([&] {
    held = pagesOf(1000);
    return std::ranges::any_of(held, [&](const Texture* page) { return !lobbys.contains(page); });
  }));
  EXPECT_EQ(Nav::Panel()->ActiveType(), ContentType::MultiplayerGamePanel);
  ASSERT_FALSE(lobbys.empty());
  EXPECT_EQ(held, pagesOf(1));
}

// The result popup over the race hides the HUD from its first frame. The HUD's pages go before
// the popup's are made: they stood beside the popup's until the podium, though nothing drew them.
TEST_F(OnlineRaceHudTest, TheResultsPopupKeepsNoPageThatOnlyTheHudDraws) {
  // So that the snapshot behind the popup is drawn, as it is on a display.
  Renderer::UseOffscreen();
  EnterRunningRace();
  const auto pagesOf = [](int frames) {
    std::set<const Texture*> pages;
    for (const HeldPage& held : Renderer::HeldPages(frames)) pages.insert(held.Page.lock().get());
    return pages;
  };
  // Each frame is drawn, as on a display, so that the pages have copies.
  const auto drawFrames = [this](int count) {
    for (int i = 0; i < count; ++i) {
      RunFrames();
      Renderer::DrawFrame();
    }
  };
  drawFrames(30);
  // The HUD's pages drawn in the race, each with a piece of it.
  const std::set<const Texture*> before = pagesOf(1);
  std::map<const Texture*, std::string> huds;
  for (const ui::Image* image : Hud().FindAllInChildren<ui::Image>()) {
    const Texture* page = image->GetSprite().Page().get();
    if (before.contains(page)) huds.emplace(page, image->GetSprite().Name());
  }
  ASSERT_FALSE(huds.empty());

  Nav::Popup()->Register(MatchResultPopupParams(LeaderboardId::Amateur, 1, {}, false));
  ASSERT_TRUE(RunUntilShown("MatchResultPopup"));
  drawFrames(90);
  ASSERT_TRUE(Shows("MatchResultPopup"));
  const std::set<const Texture*> held = pagesOf(1000);
  const std::set<const Texture*> drawn = pagesOf(1);
  for (const auto& [page, piece] : huds) {
    EXPECT_TRUE(drawn.contains(page) || !held.contains(page)) << piece;
  }
}

// The fan's cards draw their spells' medallions from smaller copies on a page for each rarity: from
// each spell's large icon, the spell choice read one page for each card. A copy holds the texels of
// the large one's halved level, which a card no larger than its own size is drawn from at most.
TEST_F(OnlineRaceHudTest, TheCardsDrawTheirMedallionsFromAPageOfTheirRarity) {
  EnterRace({SpellId::IceCommon, SpellId::ShieldCommon, SpellId::SpeedUpRare});
  const auto cards = [] {
    return Deck().Host().FindChild("Cards")->FindAllInChildren<SpellCard>();
  };
  // Once all three are dealt.
  ASSERT_TRUE(RunUntil([&] { return cards().size() == 3; }));
  std::set<const engine::Texture*> largeIcons;
  for (const SpellId spell : ValuesOf<SpellId>()) {
    if (const engine::TexturePtr page = SpellLooks::Icon(spell).Page()) {
      largeIcons.insert(page.get());
    }
  }
  const auto texelsAcross = [](const Sprite& icon) {
    return (icon.PageUv({1, 0}).x - icon.PageUv({0, 0}).x) * icon.Page()->Width();
  };
  std::map<SpellId, const engine::Texture*> pages;
  for (const SpellCard* card : cards()) {
    const Sprite icon = card->IconImage->GetSprite();
    ASSERT_TRUE(icon && icon.Page()) << NameOf(card->Id);
    EXPECT_FALSE(largeIcons.contains(icon.Page().get())) << NameOf(card->Id);
    EXPECT_NEAR(texelsAcross(icon), texelsAcross(SpellLooks::Icon(card->Id)) / 2, 0.01f)
        << NameOf(card->Id);
    pages[card->Id] = icon.Page().get();
  }
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[SpellId::IceCommon], pages[SpellId::ShieldCommon]);
  EXPECT_NE(pages[SpellId::IceCommon], pages[SpellId::SpeedUpRare]);
}

// The fan's cards draw their stars at a fifth of their size or less, from the large ones' coarsest
// level, which the map's page kept its halved level with. Their copies hold that level's texels at
// their own halved level, on a page apart from the map's.
TEST_F(OnlineRaceHudTest, TheCardsDrawTheirStarsFromCopiesOfAQuarterOfTheTexels) {
  EnterRace({SpellId::IceCommon, SpellId::SpeedUpRare});
  const auto cards = [] {
    return Deck().Host().FindChild("Cards")->FindAllInChildren<SpellCard>();
  };
  ASSERT_TRUE(RunUntil([&] { return cards().size() == 2; }));
  const auto texelsAcross = [](const Sprite& icon) {
    return (icon.PageUv({1, 0}).x - icon.PageUv({0, 0}).x) * icon.Page()->Width();
  };
  const Sprite large[] = {AssetsContainer::FilledStar(), AssetsContainer::EmptyStar()};
  int filled = 0;
  for (const SpellCard* card : cards()) {
    for (const Handle<ui::Image>& star : card->Stars) {
      const Sprite drawn = star->GetSprite();
      ASSERT_TRUE(drawn && drawn.Page()) << NameOf(card->Id);
      for (const Sprite& map : large) EXPECT_NE(drawn.Page(), map.Page()) << NameOf(card->Id);
      EXPECT_NEAR(texelsAcross(drawn), texelsAcross(large[0]) / 4, 0.01f) << NameOf(card->Id);
      filled += drawn == AssetsContainer::FannedStar(true) ? 1 : 0;
    }
  }
  // A common card fills one star, a rare one two.
  EXPECT_EQ(filled, 3);
}

// The title's ribbon, the clock's plate and the slots' hollows pop in from nothing to their own
// size, at which their page is drawn once they have grown. Drawn smaller on the way, they had the
// driver make that page's coarser levels, and keep them while the popup showed.
TEST_F(OnlineRaceHudTest, WhatPopsInLeavesItsPageWithItsOwnLevelAlone) {
  Screen::SetWindow({1280, 720});
  EnterRace({SpellId::IceCommon});
  const engine::TexturePtr page = Sprite::Named("ui/ribbon_purple").Page();
  for (const char* piece : {"ui/clock_plate", "ui/slot_hollow"}) {
    ASSERT_EQ(Sprite::Named(piece).Page(), page) << piece;
  }
  // Each frame is drawn, as on a display, from the popup's first.
  const auto drawnFor = [&](double seconds) {
    (void)RunUntil(
        [] {
          Renderer::DrawFrame();
          return false;
        },
        seconds);
  };
  drawnFor(3);
  ASSERT_TRUE(Shows("Slot1"));
  std::optional<LevelRange> held;
  for (const HeldPage& copy : Renderer::HeldPages(1)) {
    if (copy.Page.lock() == page) held = copy.Levels;
  }
  ASSERT_TRUE(held);
  EXPECT_EQ(held->Finest, 0);
  EXPECT_EQ(held->Coarsest, 0);
}

TEST_F(OnlineRaceHudTest, TheLastCardTakenFadesTheArrowAndLeavesTheOtherSlotEmpty) {
  EnterRace({SpellId::SpeedUpRare});
  ASSERT_TRUE(RunUntil([] { return Shows("Slot1"); }));
  RunSeconds(1.5f);
  const auto& arrow = Find("Arrow").Get<ui::Image>();
  EXPECT_EQ(arrow.Alpha(), 1);
  DragOnto("Deck/Cards/SpellCard", "Slot0");
  RunSeconds(0.6f);
  EXPECT_EQ(arrow.Alpha(), 0);

  ASSERT_TRUE(RunUntilRacing());
  EXPECT_EQ(Preferences::GetInt("Spell0", -1), ToUnderlying(SpellId::SpeedUpRare));
  EXPECT_EQ(Preferences::GetInt("Spell1", -1), 0);
  EXPECT_EQ(SpellButtonsContainerManager::ActiveSpellButtons().size(), 1u);
  EXPECT_EQ(SpellButtonsContainerManager::DisabledSpellButtons().size(), 1u);
}

TEST_F(OnlineRaceHudTest, WithoutCardsTheMascotWaitsAndBothSlotsStayEmpty) {
  EnterRace({});
  RunSeconds(2);
  EXPECT_TRUE(Shows("NoCardsTitle"));
  EXPECT_FALSE(Shows("Title"));
  EXPECT_FALSE(Shows("Arrow"));
  ScreenshotAtSizes("spell_choice_no_cards");
  ASSERT_TRUE(RunUntilRacing());
  EXPECT_EQ(Preferences::GetInt("Spell0", -1), 0);
  EXPECT_EQ(Preferences::GetInt("Spell1", -1), 0);
  EXPECT_TRUE(SpellButtonsContainerManager::ActiveSpellButtons().empty());
  EXPECT_EQ(SpellButtonsContainerManager::DisabledSpellButtons().size(), 2u);
}

TEST_F(OnlineRaceHudTest, TheBarShowsThePlaceOnceTheRaceHasBegunAndMarksWhoIsGone) {
  EnterRace({});
  ASSERT_TRUE(RunUntilShown("PositionBar/Place/Order"));
  const MultiplayerLevelData& level =
      *Scene().MultiplayerController->MultiplayerLevelController->CurrentLevelData;
  const auto& bar = Find("PositionBar").Get<PlayerPositionSlidersManager>();
  const std::vector<int64_t> bots = BotIds();
  auto& sliders = PlayerPositionSlidersManager::PlayerSliders();
  ASSERT_EQ(sliders.size(), 4u);
  EXPECT_EQ(sliders.begin()->first, Client::PlayerProfile.UserId);
  // All stand level at the start, which would make the player last; the bar keeps its figure.
  EXPECT_EQ(bar.GetPlayerOrder(), 4);
  EXPECT_EQ(TextOf("PositionBar/Place/Order"), "1");

  ASSERT_TRUE(RunUntilRacing());
  Scene().Player1()->CharacterController->ActorRigidbody().SetPosition(
      {level.StartPointPosition().x + 0.9f * level.LevelLength, 0});
  ASSERT_TRUE(RunUntil(
      [&] { return bar.CheckPlayersStarted() && sliders.begin()->second->Value() > 0.85f; }));
  RunFrames(2);
  EXPECT_EQ(TextOf("PositionBar/Place/Order"), std::to_string(bar.GetPlayerOrder()));
  EXPECT_EQ(bar.GetPlayerOrder(), 1);
  const RaceProgress& progress = Scene().MultiplayerController->Progress;
  for (const int64_t bot : bots) {
    EXPECT_NEAR(sliders.At(bot)->Value(), progress.Racers().At(bot).Value, 0.01);
  }

  LobbyClient::PlayerLeft.Raise(bots[1], false);
  EXPECT_TRUE(sliders.At(bots[1])->ShowsCross());
  LobbyClient::PlayerJoined.Raise(Summary().LobbyBots[1]);
  EXPECT_FALSE(sliders.At(bots[1])->ShowsCross());

  std::erase(Scene().MultiplayerController->PlayersStillPlaying, bots[0]);
  MultiplayerController::RacerFinished.Raise(bots[0]);
  EXPECT_FALSE(sliders.At(bots[0])->Host().IsActive());

  // The player finishing as the last of four ends the bar's listening to finishes.
  const int64_t self = Client::PlayerProfile.UserId;
  Client::PartyLobby->LobbySummary->FinishedPlayers = {bots[0], bots[1], bots[2], self};
  MultiplayerController::RacerFinished.Raise(self);
  EXPECT_TRUE(sliders.At(self)->Host().IsActive());
  MultiplayerController::RacerFinished.Raise(bots[2]);
  EXPECT_TRUE(sliders.At(bots[2])->Host().IsActive());
}

// A rejoin used to keep the old table and queue, so that the next new place moved a box that stood.
TEST_F(OnlineRaceHudTest, ARejoinPlacesTheBoxesAfreshAndBadPlacesAreSkipped) {
  EnterRunningRace();
  const SpellBoxesManager& boxes = Hud().Get<SpellBoxesManager>();
  const std::vector<uint8_t> starting = Summary().BoxIndexes;
  ASSERT_GE(starting.size(), 2u);
  ASSERT_EQ(boxes.AllBoxes().size(), starting.size());
  const size_t positions = boxes.BoxesByPosition().size();
  for (size_t i = 0; i < starting.size(); ++i) {
    EXPECT_EQ(boxes.BoxesByPosition()[starting[i]], boxes.AllBoxes()[i]);
  }

  for (const uint8_t bad : {static_cast<uint8_t>(positions), uint8_t{255}}) {
    PartyLobbyClient::SpellCollected.Raise(Client::PlayerProfile.UserId, bad,
                                           Client::GameConfig.Spells.begin()->second);
    PartyLobbyClient::BoxIndexReceived.Raise(bad);
  }
  EXPECT_EQ(boxes.CollectedCount(), 0u);

  Client::PartyLobby->LobbySummary->BoxIndexes = {starting[1]};
  Scene().PartyLobbyController->LocalPlayerRejoinedToMatch.Raise();
  EXPECT_EQ(boxes.BoxesByPosition()[starting[1]], boxes.AllBoxes()[0]);
  EXPECT_FALSE(boxes.BoxesByPosition()[starting[0]]);
  EXPECT_FALSE(boxes.AllBoxes()[1]->Host().IsActive());
  EXPECT_EQ(boxes.CollectedCount(), starting.size() - 1);

  PartyLobbyClient::BoxIndexReceived.Raise(starting[1]);
  EXPECT_EQ(boxes.BoxesByPosition()[starting[1]], boxes.AllBoxes()[0]);
  PartyLobbyClient::BoxIndexReceived.Raise(starting[0]);
  EXPECT_EQ(boxes.BoxesByPosition()[starting[0]], boxes.AllBoxes()[1]);
  EXPECT_TRUE(boxes.AllBoxes()[1]->Host().IsActive());
}

TEST_F(OnlineRaceHudTest, TheCombatLogNamesCasterAndVictimAndReusesFadedLines) {
  EnterRunningRace();
  const int64_t self = Client::PlayerProfile.UserId;
  const int64_t bot = BotIds().front();
  // The bots race too, and may add lines of their own between frames: each check follows its event.
  Object& log = Find("CombatLog");
  PartyLobbyClient::PlayerDied.Raise(self, DeathReason{});
  SpellController::FireEffectedFromSpell(bot, SpellId::IceCommon, self, nullptr);
  const int lines = log.ChildCount();
  SpellController::FireEffectedFromSpell(404040, SpellId::IceCommon, self, nullptr);
  SpellController::FireEffectedFromSpell(bot, static_cast<SpellId>(250), self, nullptr);
  EXPECT_EQ(log.ChildCount(), lines);

  const CombatLogItem& newest = log.Child(0).Get<CombatLogItem>();
  EXPECT_EQ(newest.KillerNameText->Text(), Summary().LobbyBots.front().PlayerProfile.UserName);
  EXPECT_EQ(newest.VictimNameText->Text(), Client::PlayerProfile.UserName);
  EXPECT_EQ(newest.SpellUsedImage->GetSprite(),
            AssetsContainer::GetCombatLogIcon(SpellEffectType::Ice));
  const CombatLogItem& death = log.Child(1).Get<CombatLogItem>();
  EXPECT_EQ(death.KillerNameText->Text(), "");
  EXPECT_EQ(death.VictimNameText->Text(), Client::PlayerProfile.UserName);
  EXPECT_EQ(death.SpellUsedImage->GetSprite(),
            AssetsContainer::GetCombatLogIcon(SpellEffectType::None));
  EXPECT_EQ(newest.VictimNameText->Tint(), death.VictimNameText->Tint());
  // Light letters in each racer's own colour, at full strength while the line is new.
  const Color caster = newest.KillerNameText->Tint();
  const Color victim = newest.VictimNameText->Tint();
  EXPECT_NE(caster, victim);
  for (const Color tint : {caster, victim}) {
    EXPECT_GT(0.3f * tint.R + 0.6f * tint.G + 0.1f * tint.B, 0.6f);
    EXPECT_EQ(tint.A, 1);
  }
  ScreenshotAtSizes("combat_log");
  RunSeconds(2.5);
  EXPECT_EQ(newest.KillerNameText->Tint().A, 1);
  EXPECT_EQ(newest.Plate->Tint().A, 1);

  RunSeconds(2);
  // The bots' own spells may have taken faded lines again meanwhile: wait for one in the pool.
  const std::deque<Handle<CombatLogItem>>& pool = CombatLogsManager::PooledLogItems();
  ASSERT_TRUE(RunUntil([&] { return !pool.empty(); }));
  const size_t idle = pool.size();
  const int made = log.ChildCount();
  PartyLobbyClient::PlayerDied.Raise(bot, DeathReason{});
  EXPECT_EQ(log.ChildCount(), made);
  EXPECT_EQ(pool.size(), idle - 1);
}

// Every spell cast shows in the log and, on its victim, in a timer, both small: drawn from each
// spell's large icon, they kept the page of every spell that a race saw. They share a page apart
// from those, with each icon held at no fewer texels than either draws it at on a 1080-high screen,
// and fewer than twice that, so that they read that page at its own level.
TEST_F(OnlineRaceHudTest, TheLogAndTheTimersDrawEverySpellFromOneSmallPage) {
  EnterRunningRace();
  std::set<const engine::Texture*> largeIcons;
  std::vector<SpellId> spells;
  for (const SpellId spell : ValuesOf<SpellId>()) {
    if (const engine::TexturePtr page = SpellLooks::Icon(spell).Page()) {
      largeIcons.insert(page.get());
      spells.push_back(spell);
    }
  }
  const engine::Texture* shared = nullptr;
  const auto expectSmall = [&](const ui::Image& image, SpellId spell) {
    const Sprite icon = image.GetSprite();
    ASSERT_TRUE(icon) << NameOf(spell);
    if (!shared) shared = icon.Page().get();
    EXPECT_EQ(icon.Page().get(), shared) << NameOf(spell);
    EXPECT_FALSE(largeIcons.contains(icon.Page().get())) << NameOf(spell);
    const float texels = (icon.PageUv({1, 0}).x - icon.PageUv({0, 0}).x) * shared->Width();
    const float drawn = image.Bounds().Size().x;
    EXPECT_GE(texels, drawn) << NameOf(spell);
    EXPECT_LT(texels, 2 * drawn) << NameOf(spell);
  };
  Object& log = Find("CombatLog");
  const int64_t bot = BotIds().front();
  int timers = 0;
  for (const SpellId spell : spells) {
    SpellController::FireEffectedFromSpell(bot, spell, Client::PlayerProfile.UserId, nullptr);
    expectSmall(*log.Child(0).Get<CombatLogItem>().SpellUsedImage, spell);
    for (const Object* root : Object::Roots()) {
      for (const SpellEffectTimeCircle* timer : root->FindAllInChildren<SpellEffectTimeCircle>()) {
        expectSmall(timer->Host().FindDescendant("Icon")->Get<ui::Image>(), spell);
        ++timers;
      }
    }
  }
  EXPECT_GT(timers, 0);
}

// What flies where a racer falls is drawn about the racers all through a race. Its ring and smoke
// spread past their own size, while its other specks and the spells' glows on the racers stay at
// half of theirs or less: the page of those keeps only its halved and coarser levels, however the
// racers fall, rather than its own level for every race after the first fall.
TEST_F(OnlineRaceHudTest, AFallKeepsThePageOfTheSpecksAndGlowsAtTheirHalvedLevelAndCoarser) {
  Screen::SetWindow({1280, 720});
  EnterRunningRace();
  const auto finestHeld = [](const Sprite& sprite) {
    const TexturePtr page = sprite.Page();
    for (const HeldPage& held : Renderer::HeldPages(1000)) {
      if (held.Page.lock() == page) return held.Levels.Finest;
    }
    return -1;
  };
  const Sprite specks = Sprite::Named("racer/mishaps/star");
  ASSERT_EQ(Sprite::Named("racer/auras/ice").Page(), specks.Page());
  const Object& racer = *Scene().PlayerCamera->Target;
  int ringFinest = -1;
  for (const DeathReason reason : {DeathReason::Water, DeathReason::Fire, DeathReason::Block,
                                   DeathReason::Pendulum, DeathReason::Spell, DeathReason::Time}) {
    DeathEffect::Show(reason, racer.Position(), EpisodeType::River);
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] {
      Renderer::DrawFrame();
      // The ring's page goes once the ring has.
      if (const int finest = finestHeld(Sprite::Named("racer/mishaps/ring")); finest >= 0) {
        ringFinest = ringFinest < 0 ? finest : std::min(ringFinest, finest);
      }
      return ++frames == 90;
    }));
    EXPECT_EQ(finestHeld(specks), 1) << NameOf(reason);
  }
  // The ring, drawn larger than its texels as it spreads, is still drawn from its own level.
  EXPECT_EQ(ringFinest, 0);
}

// The ring and the smoke of a fall spread past their own size, and show only as a racer falls:
// their page goes once the last of them has, however the racer fell, rather than stand with every
// level from the first fall to the end of the race.
TEST_F(OnlineRaceHudTest, AFallsRingAndSmokeLetTheirPageGoOnceTheyHaveGone) {
  Screen::SetWindow({1280, 720});
  EnterRunningRace();
  const TexturePtr page = Sprite::Named("racer/mishaps/ring").Page();
  ASSERT_EQ(Sprite::Named("racer/mishaps/puff").Page(), page);
  const auto isHeld = [&] {
    return std::ranges::any_of(Renderer::HeldPages(1000),
                               [&](const HeldPage& held) { return held.Page.lock() == page; });
  };
  // A bot may fall meanwhile.
  const auto spreads = [&] {
    for (const Object* root : Object::Roots()) {
      for (const ParticleSystem* burst : root->FindAllInChildren<ParticleSystem>()) {
        for (const Sprite& sprite : burst->Settings.Sprites) {
          if (sprite.Page() == page) return true;
        }
      }
    }
    return false;
  };
  const Object& racer = *Scene().PlayerCamera->Target;
  for (const DeathReason reason : {DeathReason::Water, DeathReason::Block, DeathReason::Time}) {
    DeathEffect::Show(reason, racer.Position(), EpisodeType::River);
    bool wasHeld = false;
    ASSERT_TRUE(RunUntil([&] {
      Renderer::DrawFrame();
      wasHeld = wasHeld || isHeld();
      return !spreads();
    }));
    RunFrames();
    Renderer::DrawFrame();
    EXPECT_TRUE(wasHeld) << NameOf(reason);
    EXPECT_FALSE(isHeld()) << NameOf(reason);
  }
}

// A spell box's glow is drawn near its own size, its card and question mark at half of theirs or
// less. Looked at one by one, the boxes leave the card's page with its halved level alone: on one
// page with the glow, the first box in view had the driver keep it with every level to the end of
// the race.
TEST_F(OnlineRaceHudTest, ASpellBoxLeavesItsCardsPageWithItsHalvedLevelAlone) {
  Screen::SetWindow({1280, 720});
  EnterRunningRace();
  const TexturePtr cards = Sprite::Named("spell_box/card").Page();
  ASSERT_EQ(Sprite::Named("spell_box/question_mark").Page(), cards);
  const SpellBoxesManager& boxes = Hud().Get<SpellBoxesManager>();
  ASSERT_FALSE(boxes.AllBoxes().empty());
  FollowCamera& camera = *Scene().PlayerCamera;
  camera.Target = {};
  std::optional<LevelRange> held;
  for (const Handle<MultiplayerSpellBox>& box : boxes.AllBoxes()) {
    camera.MoveInstantlyTo(box->Host().Position());
    (void)RunUntil(
        [&] {
          Renderer::DrawFrame();
          WidenByHeldLevels(held, cards);
          return false;
        },
        1);
  }
  ASSERT_TRUE(held);
  EXPECT_EQ(held->Finest, 1);
  EXPECT_EQ(held->Coarsest, 1);
}

TEST_F(OnlineRaceHudTest, TheSpectatorGoesRoundTheRacersStillRunning) {
  EnterRunningRace();
  const std::vector<int64_t> bots = BotIds();
  ASSERT_EQ(bots.size(), 3u);
  std::vector<int64_t>& stillPlaying = Scene().MultiplayerController->PlayersStillPlaying;
  stillPlaying = bots;
  auto& hud = dynamic_cast<MultiplayerGamePanelView&>(
      Nav::Panel()->GetPanelView(ContentType::MultiplayerGamePanel));
  CameraSelectorManager& selector = hud.CameraSelectorManager();
  const auto watched = [&] { return selector.CurrentTarget->PlayerProfile->UserId; };
  float& smoothness = Scene().PlayerCamera->HorizontalFollowSmoothness;
  smoothness = 7;
  selector.Activate();
  selector.Activate();
  ASSERT_TRUE(RunUntilShown("CameraSelector"));
  EXPECT_EQ(smoothness, 0);
  EXPECT_EQ(watched(), bots[0]);
  EXPECT_EQ(Scene().PlayerCamera->Target, selector.CurrentTarget->Character);
  EXPECT_EQ(TextOf("PlayerName"), Summary().LobbyBots[0].PlayerProfile.UserName);
  ScreenshotAtSizes("spectator");

  Tap("RightButton");
  EXPECT_EQ(watched(), bots[1]);
  EXPECT_EQ(selector.CameraButtonIndex(), 1);
  Tap("LeftButton");
  EXPECT_EQ(watched(), bots[0]);

  std::erase(stillPlaying, bots[0]);
  MultiplayerController::RacerFinished.Raise(bots[0]);
  EXPECT_EQ(watched(), bots[1]);
  stillPlaying.clear();
  MultiplayerController::RacerFinished.Raise(bots[1]);
  RunFrames();
  EXPECT_FALSE(Shows("CameraSelector"));
  EXPECT_EQ(selector.CurrentTarget.Get(), Scene().Player1());
  EXPECT_EQ(smoothness, 7);

  // With nobody to watch it closes at once, and the camera keeps its own smoothness.
  selector.Activate();
  RunFrames();
  EXPECT_FALSE(Shows("CameraSelector"));
  EXPECT_EQ(smoothness, 7);
}

}  // namespace
}  // namespace zubo
