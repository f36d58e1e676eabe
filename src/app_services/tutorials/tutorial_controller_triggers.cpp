/*
 * Decides when tutorials begin, move on and stop. An opened panel is remembered, and after one
 * time step, or once its popups have closed, StartTutorial hands over to that panel's trigger. The
 * triggers compare level, outfit, spell cards, energy and finished tutorials, write live scene
 * objects into the overlay's frame data where a target is found at run time, and then call Begin.
 * Clicks and race events carry a lesson further through subscriptions. Triggers run again whenever
 * their panel opens, so a listener is usually removed before it is added, to keep it from being
 * called twice.
 */
#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "app_services/tutorials/slide_objects.h"
#include "app_services/tutorials/tutorial.h"
#include "app_services/tutorials/tutorial_controller.h"
#include "engine/scene/routine.h"
#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "match_ui/online/race_hud/spell_button.h"
#include "models/enums/character_state.h"
#include "progression/account_conversion_controller.h"
#include "progression/ui_controller.h"
#include "race/campaign/campaign_character_controller.h"
#include "race/campaign/campaign_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/online/multiplayer_character_controller.h"
#include "race/scenery/player_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "ui/kit/push_button.h"
#include "ui/menus/campaign_map/campaign_map_panel_view.h"
#include "ui/menus/campaign_map/campaign_stage_select_manager.h"
#include "ui/menus/campaign_map/episode_map_item.h"
#include "ui/menus/campaign_map/map_numbering.h"
#include "ui/menus/campaign_map/map_scroll.h"
#include "ui/menus/campaign_map/stage_item.h"
#include "ui/menus/items/equipments_view.h"
#include "ui/menus/items/items_panel_view.h"
#include "ui/menus/league/league_cell_item.h"
#include "ui/menus/league/league_panel_view.h"
#include "ui/menus/league/league_select_panel_view.h"
#include "ui/overlays/pack_opening/pack_animation_canvas_manager.h"
#include "ui/tutorials/tutorial_overlay.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

using Guidemark::Tutorial;
using Guidemark::TutorialFrame;
using enum ContentType;

// Compared with Level(), the profile's level, and not with HighestLevel(), the highest campaign
// level reached.
constexpr int CampaignLevelsForOutfits = 3;
constexpr int SpellLessonTutorial = 21;
constexpr int SwingLessonTutorial = 13;
// The league after the first, which a player who outgrew that one is led to.
constexpr int PromotionEntry = 2;

// Adds an object to a frame's exceptions unless it is there already.
void CheckInList(std::vector<Handle<Object>>& exceptions, Object& object) {
  if (std::ranges::find(exceptions, Handle<Object>(object)) == exceptions.end()) {
    exceptions.emplace_back(object);
  }
}
constexpr float RefillTutorialLeadSeconds = 30;
// The jacket of the karate set, the first outfit that the tutorials lead to.
constexpr EquipmentId KarateJacket{115};

bool OwnsKarateJacket() {
  return std::ranges::count(Client::AccountInfo.Equipments, KarateJacket) > 0;
}
int Level() { return Client::PlayerProfile.Level; }
int PvpLevel() { return Client::MinPvPLevelGM(); }
int SpellCards() { return static_cast<int>(Client::AccountInfo.SpellCards.size()); }
int Energy() { return Client::AccountInfo.Resource.Energy; }
int HighestLevel() { return Client::AccountInfo.MaxAchievedLevel(); }
TimeSpan StepLength() { return Time::Step; }

CampaignLevelController* LevelController() {
  ZuBo* root = ZuBo::Instance();
  if (!root || !root->UiController) return nullptr;
  const Handle<CampaignLevelController> levels = root->UiController->CampaignLevelController();
  return levels ? levels.Get() : nullptr;
}

// If the league is missing from the configuration the ceiling is 0, so a player of level 1 is
// already above it.
int AmateurCeiling() {
  const League* league = Client::GameConfig.Leagues.Find(LeagueId::Amateur);
  return league ? league->MaxLevelRequirement : 0;
}

// The ceiling itself still belongs to the league: with a ceiling of 10, level 10 stays and level
// 11 has outgrown it. The player must also still be on the Amateur leaderboard, and tutorial 23
// must be open.
bool OutgrewAmateurLeague() {
  return Level() > AmateurCeiling() &&
         Client::PlayerProfile.CurrentLeaderboard == LeaderboardId::Amateur &&
         !TutorialController::TutorialCompleted(23);
}

// The button of the highest level's stone, on the map's tile that shows that level. The map opens
// on the last level played, which a player back from an earlier stage may have left behind: it is
// brought into view first.
Object* HighestStageStone() {
  // The cast is to a reference and throws if the view is of another type, so call this only while
  // the campaign map is the active panel, as StartOnCampaignMap does.
  auto& view = dynamic_cast<CampaignMapPanelView&>(
      Nav::Panel()->GetPanelView(ContentType::CampaignMapPanel));
  const CampaignStageSelectManager* stages = view.CampaignStageSelectManager.Get();
  MapScroll* scroll = stages && stages->MapScroll ? stages->MapScroll.Get() : nullptr;
  if (!scroll) return nullptr;
  // The tile is searched for twice: once to see whether a jump is needed, and again below for the
  // tile that is active after it.
  if (!scroll->FindActiveEpisodeMapItemByLevel(HighestLevel())) scroll->JumpTo(HighestLevel());
  EpisodeMapItem* tile = scroll->FindActiveEpisodeMapItemByLevel(HighestLevel());
  const int index =
      MapNumbering::StageNumberToIndex(MapNumbering::LevelToStageNumber(HighestLevel()));
  // A missing tile, stone or button ends in null, and the caller then begins no lesson.
  StageItem* stone = tile ? tile->GetStageItem(index) : nullptr;
  return stone && stone->Button ? &stone->Button->Host() : nullptr;
}

}  // namespace

TutorialController::TutorialController(TutorialOverlay& overlay) : _overlay(overlay) {}

// Asks the account's list. The overlay's records carry an IsComplete flag of their own, which is
// not consulted here.
bool TutorialController::TutorialCompleted(int id) {
  return std::ranges::count(Client::AccountInfo.CompletedTutorials, id) > 0;
}

void TutorialController::StopTutorial(bool saveProgress) {
  if (Tutorial::IsPlaying()) Tutorial::Stop(saveProgress);
}

void TutorialController::NextFrame() { TutorialFrame::Next(); }

// Does nothing for a finished tutorial and does not report it. A caller that depends on the lesson
// has to ask Tutorial for its state and id afterwards, as BeginSwingLesson and StartOnPvpLobby do.
// Where a lesson must repeat although it is finished, Tutorial::Start is called directly.
void TutorialController::Begin(int id, bool continueFromLastFrame) {
  if (TutorialCompleted(id)) return;
  Tutorial::Start(id, continueFromLastFrame);
}

// Starts the lesson and slides in the hints attached to its target. The first visit to the stage
// passes false and respects a finished lesson; a death passes true, because the first swing has by
// then marked it as done.
void TutorialController::BeginSwingLesson(bool evenIfDone) {
  if (evenIfDone) {
    Tutorial::Start(SwingLessonTutorial);
  } else {
    Begin(SwingLessonTutorial);
  }
  // Hints with no lesson to take them away again would stay over the race.
  if (!Tutorial::IsPlaying() || Tutorial::Id() != SwingLessonTutorial) return;
  Object* target = _overlay ? _overlay->CurrentTarget() : nullptr;
  // Null when the target carries no slides; SlideOutSwingLesson then has nothing to do. The result
  // is kept so that the first swing can slide out the same hints.
  _swingLessonSlides = target ? target->Find<SlideObjects>() : nullptr;
  if (_swingLessonSlides) _swingLessonSlides->SlideIn();
}

void TutorialController::SlideOutSwingLesson() {
  if (_swingLessonSlides) _swingLessonSlides->SlideOut();
}

// Shared by the main menu, the league panel and the lobby, which show tutorials 7, 8 and 9 in
// turn. Finishing 9 closes the way to all three, and so does running out of energy or having no
// spell card.
bool TutorialController::IsPvpReady() const {
  return Level() >= PvpLevel() && !TutorialCompleted(9) && SpellCards() > 0 && Energy() > 0;
}

bool TutorialController::IsActivePanel(ContentType type) const {
  const Handle<PanelManager> panels = Nav::Panel();
  return panels && panels->ActiveType() == type;
}

// True while the player is on the very stage that is also the highest reached: with a highest
// level of 5, playing stage 2 again gives false. As the highest level has one value, no two stages
// can pass at once.
bool TutorialController::IsFirstPlayOfRiverStage(int stage) const {
  const CampaignLevelController* levels = LevelController();
  return levels && HighestLevel() == stage && levels->CurrentLevel == stage &&
         levels->Episode == EpisodeType::River;
}

void TutorialController::OnCreate() {
  _tutorialDetailsDictionary = DefaultTutorialDetails();
  _inputBlocker = _overlay->InputBlocker();
  _leftThumb = _overlay->LeftThumb();
  // Handed over as a function, so the answer is not fixed at what it is now, when no lesson has
  // begun.
  Nav::BlockBackKeyWhile(this, [] { return Tutorial::IsPlaying(); });
  AccountConversionController::GameRestartedAfterAuthentication.Subscribe(
      this, &TutorialController::OnGameRestartedAfterAuthentication);
  _overlay->TutorialStartEvent.Subscribe(this, &TutorialController::OnTutorialStart);
  _overlay->TutorialEndEvent.Subscribe(this, &TutorialController::OnTutorialEnd);
  _overlay->FrameEnterEvent.Subscribe(this, &TutorialController::OnFrameEnter);
}

void TutorialController::OnStart() {
  // The navigation's managers are all created by now.
  if (const Handle<PanelManager> panels = Nav::Panel()) {
    panels->Opened.Subscribe(this, &TutorialController::OnPanelOpened);
  }
  for (size_t i = 0; i < _overlay->Tutorials.size(); ++i) {
    const Guidemark::TutorialRecord& record = _overlay->Tutorials[i];
    _log.Debug(fmt::format("{}: {} is {}", i, record.Name,
                           record.IsComplete ? "finished" : "not finished"));
  }
}

void TutorialController::OnDestroy() {
  AccountConversionController::GameRestartedAfterAuthentication.UnsubscribeAll(this);
  Tutorial::TutorialStopped.UnsubscribeAll(this);
}

// The type is stored because StartTutorial runs later, from a timer or a popup event that does not
// carry it.
void TutorialController::OnPanelOpened(ContentType contentType) {
  _currentContentType = contentType;
  InitTutorial();
}

// Waits one step, so that popups queued while the panel opens are already counted. Then there are
// three ways: no popups at all, start; popups that may still open, wait until they have closed;
// popups that may not open now, start at once, since waiting for them could hold the lesson back.
void TutorialController::InitTutorial() {
  Tween::DelayedCall(this, static_cast<float>(StepLength().TotalSeconds()), [this] {
    const Handle<PopupManager> popups = Nav::Popup();
    if (!popups || (popups->IsQueueStackEmpty() && !popups->ActivePopupView())) {
      _log.Debug("Init Tutorial with checking if there are any popups");
      return StartTutorial();
    }
    if (popups->MayOpenNext()) {
      // The panel's own popups go first; the tutorial waits until the last one has closed.
      _log.Debug("Init Tutorial after all popups close");
      popups->AllPopupsClosed.Subscribe(this, &TutorialController::OnAllPopupsClosed);
      return;
    }
    _log.Debug("Init Tutorial immediately");
    StartTutorial();
  }).InRealTime();
}

// Serves one wait; the next opened panel decides afresh whether another is needed.
void TutorialController::OnAllPopupsClosed() {
  if (const Handle<PopupManager> popups = Nav::Popup())
    popups->AllPopupsClosed.UnsubscribeAll(this);
  StartTutorial();
}

// The account may be a different one now, so the running lesson is stopped without saving and the
// tutorial data is reset before anything is judged anew. The panel is read from the manager,
// because no panel needs to open for this restart.
void TutorialController::OnGameRestartedAfterAuthentication() {
  StopTutorial(false);
  Guidemark::TutorialData::Reset();
  if (const Handle<PanelManager> panels = Nav::Panel()) _currentContentType = panels->ActiveType();
  Tween::DelayedCall(this, static_cast<float>(StepLength().TotalSeconds()), [this] {
    StartTutorial();
  }).InRealTime();
}

// Chooses the trigger by the remembered panel. The wait for popups is dropped first: a start that
// came another way would otherwise be repeated when they close.
void TutorialController::StartTutorial() {
  if (const Handle<PopupManager> popups = Nav::Popup())
    popups->AllPopupsClosed.UnsubscribeAll(this);
  // The triggers read the account and the panel manager without further checks, so nothing may
  // start before both are there.
  if (!Nav::Panel() || !Client::HasAccount()) return;
  switch (_currentContentType) {
    case MainMenuPanel: return StartOnMainMenu();
    case CampaignMapPanel: return StartOnCampaignMap();
    case CampaignGamePanel: return StartOnCampaignGame();
    case MultiplayerGamePanel: return StartOnMultiplayerGame();
    case PvpLobbyPanel: return StartOnPvpLobby();
    case LeagueSelectPanel: return StartOnLeagueSelect();
    case MultiplayerVictoryPanel: return RefillCheck();
    case LeaguePanel: return StartOnLeaguePanel();
    case ItemsPanel: return StartOnItemsPanel();
    case CampaignVictoryPanel:
      // The start may come well after the panel opened, so the panel must still be the active one
      // before its view is cast.
      if (IsActivePanel(CampaignVictoryPanel)) {
        auto& panel = dynamic_cast<IPanelAnimationsHandler&>(
            Nav::Panel()->GetPanelView(CampaignVictoryPanel));
        // The panel's popups open after its sequence, and the triggers wait for them to close.
        if (panel.IsAnimationsFinished()) return OnCampaignVictoryAnimationsFinished(false);
        // Reached while the sequence is still playing. The panel can be opened repeatedly, so the
        // earlier subscription is removed first.
        panel.AllAnimationsFinished.Unsubscribe(
            this, &TutorialController::OnCampaignVictoryAnimationsFinished);
        panel.AllAnimationsFinished.Subscribe(
            this, &TutorialController::OnCampaignVictoryAnimationsFinished);
      }
      return;
    default: return;
  }
}

// The four tests form two pairs that exclude each other: tutorials 1 and 14 by whether the jacket
// is owned, 4 and 7 by whether there are spell cards. One of each pair can still apply on the same
// visit.
void TutorialController::StartOnMainMenu() {
  if (Level() >= CampaignLevelsForOutfits && !OwnsKarateJacket()) Begin(1);
  if (Level() >= PvpLevel() && SpellCards() == 0 && !TutorialCompleted(6)) Begin(4);
  if (Level() >= CampaignLevelsForOutfits && OwnsKarateJacket() && !TutorialCompleted(18)) {
    Begin(14);
  }
  if (IsPvpReady()) Begin(7);
}

void TutorialController::StartOnCampaignMap() {
  if (HighestLevel() == 1) Begin(11);
  if (Level() >= CampaignLevelsForOutfits && OwnsKarateJacket() && !TutorialCompleted(18) &&
      IsActivePanel(CampaignMapPanel)) {
    // With no stone to lift, the lesson would wait for a tap that cannot come.
    if (Object* stone = HighestStageStone()) {
      // The stone is known only at run time, so it is written into the frame before the lesson
      // begins; the path is emptied so that the frame goes by the object given here.
      Guidemark::TutorialFrameData& frame = _overlay->Tutorials.at(18).Frames.at(0);
      frame.TargetPath.clear();
      frame.Target = *stone;
      Begin(18);
    }
  }
  RefillCheck();
}

// Listens to the racer on any stage, not just those with a lesson of their own, because the
// power-up lesson is triggered by deaths on later ones. The stage then picks the lesson: 1 gives
// tutorial 12, 2 gives 13, 3 gives 24 and 4 gives 19.
void TutorialController::StartOnCampaignGame() {
  if (!IsActivePanel(CampaignGamePanel)) return;
  ZuBo* root = ZuBo::Instance();
  PlayerController* player = root ? root->Player1() : nullptr;
  if (player && player->CampaignCharacterController) {
    CampaignCharacterController& character = *player->CampaignCharacterController;
    character.Died.Unsubscribe(this, &TutorialController::OnCampaignCharacterDied);
    character.Died.Subscribe(this, &TutorialController::OnCampaignCharacterDied);
    character.CharacterStateChanged.Unsubscribe(
        this, &TutorialController::OnCampaignCharacterStateChanged);
    character.CharacterStateChanged.Subscribe(this,
                                              &TutorialController::OnCampaignCharacterStateChanged);
    if (IsFirstPlayOfRiverStage(1)) {
      Begin(12);
      character.ArrivedDropArea.Unsubscribe(this, &TutorialController::OnArrivedDropArea);
      character.ArrivedDropArea.Subscribe(this, &TutorialController::OnArrivedDropArea);
    }
  }
  if (IsFirstPlayOfRiverStage(2)) BeginSwingLesson(false);
  // The friend's run comes again until the player's turn after it is done, which resumes then.
  if (IsFirstPlayOfRiverStage(3) && root && root->CampaignController && !TutorialCompleted(25)) {
    // The recorded racer is prepared first, as the end of tutorial 24 starts the replay.
    // Tutorial::Start is used because 24 has to run again even when finished, for as long as 25 is
    // not.
    root->CampaignController->InitializeReplayCharacter();
    Tutorial::Start(24);
  }
  if (IsFirstPlayOfRiverStage(4)) Begin(19);
}

// Splits the spell lesson in two: the coroutine begins it once the buttons can be used, and the
// subscriptions end it. An older wait is stopped so that two cannot run together.
void TutorialController::StartOnMultiplayerGame() {
  if (TutorialCompleted(SpellLessonTutorial)) return;
  _spellLessonWait.Stop();
  _spellLessonWait = StartRoutine(SpellLessonWait());
  SubscribeSpellLesson();
}

void TutorialController::StartOnPvpLobby() {
  if (!IsPvpReady()) return;
  // The league's last words may still be on screen as the lobby opens. The lobby's follow them:
  // reported done at its start, the lobby's tutorial must have been shown by then.
  if (Tutorial::IsPlaying()) {
    Tutorial::TutorialStopped.Unsubscribe(this, &TutorialController::OnTutorialStoppedInLobby);
    Tutorial::TutorialStopped.Subscribe(this, &TutorialController::OnTutorialStoppedInLobby);
    return;
  }
  Begin(9);
  // Begin may have declined, and a tutorial must not be reported to the server as done unless it
  // is the one now playing.
  if (!Tutorial::IsPlaying() || Tutorial::Id() != 9) return;
  if (const Handle<GameClient> game = Client::Game()) game->CompleteTutorial(9);
}

// Tries the lobby again, one step later and only if the lobby is still open. StartOnPvpLobby
// repeats its checks, and if another tutorial has begun meanwhile it subscribes this handler
// again.
void TutorialController::OnTutorialStoppedInLobby(int /*tutorialId*/) {
  Tutorial::TutorialStopped.Unsubscribe(this, &TutorialController::OnTutorialStoppedInLobby);
  // The stopped tutorial's ids are cleared once its stop has been announced.
  Tween::DelayedCall(this, static_cast<float>(StepLength().TotalSeconds()), [this] {
    if (IsActivePanel(PvpLobbyPanel)) StartOnPvpLobby();
  }).InRealTime();
}

// Points tutorial 8 at the live Enter button and listens for its click. The refill check and the
// promotion to the next league follow regardless of whether that lesson applies.
void TutorialController::StartOnLeaguePanel() {
  if (IsPvpReady() && IsActivePanel(LeaguePanel)) {
    auto& view = dynamic_cast<LeaguePanelView&>(Nav::Panel()->GetPanelView(LeaguePanel));
    Guidemark::TutorialFrameData& frame = _overlay->Tutorials.at(8).Frames.at(0);
    frame.UsesExceptions = true;
    frame.Target = view.EnterButtonObject();
    view.EnterClicked.Unsubscribe(this, &TutorialController::OnLeagueEnterClicked);
    view.EnterClicked.Subscribe(this, &TutorialController::OnLeagueEnterClicked);
    Begin(8);
  }
  RefillCheck();
  if (OutgrewAmateurLeague()) Begin(22);
}

void TutorialController::StartOnLeagueSelect() {
  if (!OutgrewAmateurLeague() || !IsActivePanel(LeagueSelectPanel)) return;
  auto& view = dynamic_cast<LeagueSelectPanelView&>(Nav::Panel()->GetPanelView(LeagueSelectPanel));
  view.JumpTo(PromotionEntry, 0.5f);
  // The list keeps no padder ahead of its cells, and gives an entry any spare cell: the card is
  // found by its entry, the one that the jump centres, rather than by its place among children.
  Guidemark::TutorialFrameData& frame = _overlay->Tutorials.at(23).Frames.at(0);
  frame.DetectsClicks = true;
  frame.UsesExceptions = true;
  LeagueCellItem* card = view.CardOf(PromotionEntry);
  frame.Target = card ? Handle<Object>(card->Host()) : Handle<Object>{};
  frame.TargetPath.clear();
  if (card) {
    // The frame data stays in the overlay between visits, so the same objects would pile up in the
    // list if they were added without a check.
    CheckInList(frame.Exceptions, card->InfoButtonTransform());
    if (Object* ticket = card->TicketButton().Host().Parent())
      CheckInList(frame.Exceptions, *ticket);
  }
  LeagueCellItem::EnterClicked.Unsubscribe(this, &TutorialController::OnLeagueCellEnterClicked);
  LeagueCellItem::EnterClicked.Subscribe(this, &TutorialController::OnLeagueCellEnterClicked);
  Begin(23);
  // With the list unable to scroll, the card stays where the lesson points.
  // OnLeagueCellEnterClicked makes it scroll again. The panel is checked anew because it can close
  // within the delay.
  Tween::DelayedCall(this, 0.1f, [this] {
    if (!IsActivePanel(LeagueSelectPanel)) return;
    auto& select =
        dynamic_cast<LeagueSelectPanelView&>(Nav::Panel()->GetPanelView(LeagueSelectPanel));
    select.ScrollRect().SetEnabled(false);
  }).InRealTime();
}

// The list is released whether or not tutorial 23 is playing, as the trigger locks it without
// asking if the lesson really began.
void TutorialController::OnLeagueCellEnterClicked() {
  LeagueCellItem::EnterClicked.UnsubscribeAll(this);
  // The lifted card is no button itself; of its buttons, Enter is the way on.
  if (Tutorial::IsPlaying() && Tutorial::Id() == 23) TutorialFrame::Next();
  if (!IsActivePanel(LeagueSelectPanel)) return;
  auto& view = dynamic_cast<LeagueSelectPanelView&>(Nav::Panel()->GetPanelView(LeagueSelectPanel));
  view.ScrollRect().SetEnabled(true);
}

// Sets up two chains. Tutorial 2 moves on when the jacket slot is chosen, again when the jacket
// is, and hands over to 17 after the pose. Tutorial 5 leads to 6 when the pack canvas asks to be
// closed. Listeners are in place before each lesson begins.
void TutorialController::StartOnItemsPanel() {
  if (Level() >= CampaignLevelsForOutfits && !OwnsKarateJacket()) {
    EquipmentsView::EquipmentSlotSelected.Unsubscribe(this,
                                                      &TutorialController::OnEquipmentSlotSelected);
    EquipmentsView::EquipmentSlotSelected.Subscribe(this,
                                                    &TutorialController::OnEquipmentSlotSelected);
    Begin(2);
  }
  if (Level() >= PvpLevel() && SpellCards() == 0 && !TutorialCompleted(6)) {
    PackAnimationCanvasManager::CanvasCloseRequested.Unsubscribe(
        this, &TutorialController::OnPackCanvasCloseRequested);
    PackAnimationCanvasManager::CanvasCloseRequested.Subscribe(
        this, &TutorialController::OnPackCanvasCloseRequested);
    Begin(5);
  }
}

void TutorialController::OnPackCanvasCloseRequested() {
  PackAnimationCanvasManager::CanvasCloseRequested.Unsubscribe(
      this, &TutorialController::OnPackCanvasCloseRequested);
  if (const Handle<GameClient> game = Client::Game()) game->CompleteTutorial(6);
  // Already reported complete, so it is shown whatever the account now says.
  Tutorial::Start(6);
}

void TutorialController::OnEquipmentSlotSelected(EquipmentSlot slot, Object* content) {
  // Other slots are ignored and the listener stays, so the player may look around before opening
  // the jackets.
  if (slot != EquipmentSlot::Jacket || Tutorial::Id() != 2) return;
  EquipmentsView::EquipmentSlotSelected.UnsubscribeAll(this);
  EquipmentsView::EquipmentSelected.Subscribe(this, &TutorialController::OnEquipmentSelected);
  Guidemark::TutorialFrameData& frame = _overlay->Tutorials.at(2).Frames.at(1);
  // Emptied first, so that a target from an earlier visit does not remain when the jacket is not
  // among the items.
  frame.Target = {};
  // Our rows keep their items in a line of their own, so the jacket is found by what it shows.
  if (content) {
    for (EquipmentItem* item : content->FindAllInChildren<EquipmentItem>()) {
      if (item->EquipmentId == KarateJacket) frame.Target = item->Host();
    }
  }
  TutorialFrame::Next();
  // Holds the items still for the rest of the lesson; OnPoseAnimFinished lets them scroll again.
  Tween::DelayedCall(this, static_cast<float>(StepLength().TotalSeconds()), [this] {
    if (!IsActivePanel(ItemsPanel)) return;
    auto& items = dynamic_cast<ItemsPanelView&>(Nav::Panel()->GetPanelView(ItemsPanel));
    if (ui::ScrollView* scroll = items.ItemsScroll()) scroll->SetEnabled(false);
  }).InRealTime();
}

void TutorialController::OnEquipmentSelected(EquipmentItem* item) {
  // A different item leaves the lesson where it is, still listening for the jacket.
  if (Tutorial::Id() != 2 || !item || item->EquipmentId != KarateJacket) return;
  EquipmentsView::EquipmentSelected.UnsubscribeAll(this);
  TutorialFrame::Next();
  EquipmentsView::PoseAnimFinished.Subscribe(this, &TutorialController::OnPoseAnimFinished);
  auto& items = dynamic_cast<ItemsPanelView&>(Nav::Panel()->GetPanelView(ItemsPanel));
  if (ui::ScrollView* scroll = items.ItemsScroll()) scroll->SetEnabled(false);
}

// Starting tutorial 17 also undoes what the end of tutorial 2 locked, through OnTutorialStart: the
// home button works again and touches pass.
void TutorialController::OnPoseAnimFinished() {
  EquipmentsView::PoseAnimFinished.UnsubscribeAll(this);
  Begin(17);
  auto& items = dynamic_cast<ItemsPanelView&>(Nav::Panel()->GetPanelView(ItemsPanel));
  if (ui::ScrollView* scroll = items.ItemsScroll()) scroll->SetEnabled(true);
}

void TutorialController::OnLeagueEnterClicked() {
  auto& view = dynamic_cast<LeaguePanelView&>(Nav::Panel()->GetPanelView(LeaguePanel));
  view.EnterClicked.UnsubscribeAll(this);
  TutorialFrame::Next();
}

// Called by the panel's event or directly by StartTutorial when the sequence is already over; the
// flag makes no difference. Tutorial 3 needs energy and 15 needs there to be none, so at most one
// of them begins.
void TutorialController::OnCampaignVictoryAnimationsFinished(bool /*isSkipped*/) {
  if (!IsActivePanel(CampaignVictoryPanel)) return;
  dynamic_cast<IPanelAnimationsHandler&>(Nav::Panel()->GetPanelView(CampaignVictoryPanel))
      .AllAnimationsFinished.UnsubscribeAll(this);
  if (Level() >= CampaignLevelsForOutfits && !OwnsKarateJacket()) Begin(0);
  if (Level() >= PvpLevel() && !TutorialCompleted(3) && Energy() > 0) Begin(3);
  if (Energy() == 0 && !TutorialCompleted(16)) {
    const DateTime due = Client::AccountInfo.EnergyLastIncreasedOn +
                         TimeSpan::FromMinutes(Client::GameConfig.IncreaseEnergyInterval);
    // If energy last rose at 12:00 and the interval is 20 minutes, the next is due at 12:20. At
    // 12:19:20 there are 40 seconds left and the lesson begins; at 12:19:40 there are 20, and it
    // would be overtaken by the refill.
    if ((due - Client::ServerTimeNow()).TotalSeconds() > RefillTutorialLeadSeconds) {
      Begin(15);
    }
  }
}

// Leads to tutorial 16 when energy is 0. If the popup for missing energy is already open the
// lesson begins at once; otherwise a listener waits for it to open.
void TutorialController::RefillCheck() {
  if (TutorialCompleted(16) || Energy() > 0) return;
  const Handle<PopupManager> popups = Nav::Popup();
  if (!popups) return;
  popups->Closed.Unsubscribe(this, &TutorialController::OnPopupClosedForRefill);
  popups->Closed.Subscribe(this, &TutorialController::OnPopupClosedForRefill);
  if (popups->ActiveType() == NotEnoughEnergyPopup) {
    // The end of tutorial 16 switches this layout on again, in OnTutorialEnd.
    SetCurrencyRowLayoutEnabled(false);
    Begin(16);
    return;
  }
  popups->Opened.Unsubscribe(this, &TutorialController::OnPopupOpenedForRefill);
  popups->Opened.Subscribe(this, &TutorialController::OnPopupOpenedForRefill);
}

void TutorialController::OnPopupOpenedForRefill(ContentType popup) {
  if (popup != NotEnoughEnergyPopup) return;
  SetCurrencyRowLayoutEnabled(false);
  // The wait is over once the popup is here. Closed was already subscribed by RefillCheck, so it
  // is removed and added again to stay single.
  Nav::Popup()->Opened.Unsubscribe(this, &TutorialController::OnPopupOpenedForRefill);
  Nav::Popup()->Closed.Unsubscribe(this, &TutorialController::OnPopupClosedForRefill);
  Nav::Popup()->Closed.Subscribe(this, &TutorialController::OnPopupClosedForRefill);
  Begin(16);
}

// The lesson explains this popup and cannot outlast it. Passing false stops it without saving
// progress.
void TutorialController::OnPopupClosedForRefill(ContentType popup) {
  if (popup == NotEnoughEnergyPopup && Tutorial::IsPlaying() && Tutorial::Id() == 16) {
    Tutorial::Stop(false);
  }
}

// Starts by removing the whole set, because it is called at the start of a match and again after
// deaths.
void TutorialController::SubscribeSpellLesson() {
  UnsubscribeSpellLesson();
  ZuBo* root = ZuBo::Instance();
  PlayerController* player = root ? root->Player1() : nullptr;
  if (player && player->MultiplayerCharacterController) {
    MultiplayerCharacterController& character = *player->MultiplayerCharacterController;
    character.CharacterStateChanged.Subscribe(this, &TutorialController::OnMultiplayerStateChanged);
    character.PlayerReachedEnd.Subscribe(
        this, [this](PlayerControllerBase&) { OnMultiplayerReachedEnd(); });
    character.Died.Subscribe(
        this, [this](DeathReason, int, PlayerControllerBase&) { OnMultiplayerDied(); });
  }
  PartyLobbyClient::MatchResultReceived.Subscribe(
      this, [this](const MatchResultLobbyEvent&) { OnMatchResultReceived(); });
  SpellButton::SpellButtonClicked.Subscribe(this, [this](SpellId) { OnSpellButtonClicked(); });
}

// Has to mirror the list in SubscribeSpellLesson: an event added there and not here would go on
// calling after the lesson.
void TutorialController::UnsubscribeSpellLesson() {
  ZuBo* root = ZuBo::Instance();
  PlayerController* player = root ? root->Player1() : nullptr;
  if (player && player->MultiplayerCharacterController) {
    MultiplayerCharacterController& character = *player->MultiplayerCharacterController;
    character.CharacterStateChanged.UnsubscribeAll(this);
    character.PlayerReachedEnd.UnsubscribeAll(this);
    character.Died.UnsubscribeAll(this);
  }
  PartyLobbyClient::MatchResultReceived.UnsubscribeAll(this);
  SpellButton::SpellButtonClicked.UnsubscribeAll(this);
}

// Begins the spell lesson when the buttons are ready. It waits while the container has exactly one
// child, then until spell buttons exist, then until one of the first two is active. The container
// is looked up anew after each pause, since it can appear or vanish between frames.
Routine TutorialController::SpellLessonWait() {
  const auto container = [] { return Object::FindByName("SpellButtons"); };
  const auto buttonsOf = [](Object& box) { return box.FindAllInChildren<SpellButton>(); };
  co_await engine::EndOfFrame();
  while (container() && container()->ChildCount() == 1) co_await engine::EndOfFrame();
  while (!container() || buttonsOf(*container()).empty()) co_await engine::EndOfFrame();
  while (true) {
    Object* box = container();
    const std::vector<SpellButton*> buttons = box ? buttonsOf(*box) : std::vector<SpellButton*>{};
    // With three buttons of which just the third is active, the wait goes on. One button or none
    // is no problem for take(2), and an empty list counts as not ready.
    const bool isReady = std::ranges::any_of(buttons | std::ranges::views::take(2),
                                             [](SpellButton* b) { return b->Host().IsActive(); });
    if (isReady) break;
    co_await engine::EndOfFrame();
  }
  Guidemark::TutorialFrameData& frame = _overlay->Tutorials.at(SpellLessonTutorial).Frames.at(0);
  if (Object* box = container()) frame.Target = *box;
  Begin(SpellLessonTutorial);
}

// Using a spell is what the lesson asks for, so this way out saves progress; walking, finishing
// and the match result stop it without saving.
void TutorialController::OnSpellButtonClicked() {
  if (Tutorial::Id() != SpellLessonTutorial || !Tutorial::IsPlaying()) return;
  UnsubscribeSpellLesson();
  Tutorial::Stop(true);
}

void TutorialController::OnMultiplayerStateChanged(CharacterState state) {
  if (state != CharacterState::Walking) return;
  // Without the lesson on screen the subscriptions are kept, so a lesson that begins later can
  // still be ended by them.
  if (Tutorial::Id() != SpellLessonTutorial || !Tutorial::IsPlaying()) return;
  UnsubscribeSpellLesson();
  Tutorial::Stop(false);
}

void TutorialController::OnMultiplayerReachedEnd() {
  OnMultiplayerStateChanged(CharacterState::Walking);
}

void TutorialController::OnMatchResultReceived() {
  // The wait goes first: buttons turning active after the result would otherwise begin the lesson
  // when the match is already decided.
  _spellLessonWait.Stop();
  OnMultiplayerStateChanged(CharacterState::Walking);
}

// Gives an unfinished lesson another chance after a death, with a fresh wait for the buttons,
// unless some tutorial is on screen already.
void TutorialController::OnMultiplayerDied() {
  if (TutorialCompleted(SpellLessonTutorial) || Tutorial::IsPlaying()) return;
  _spellLessonWait.Stop();
  _spellLessonWait = StartRoutine(SpellLessonWait());
  SubscribeSpellLesson();
}

// Subscribed by OnCampaignCharacterDied for lesson 20. Other popups pass by and leave the listener
// in place; the power-up popup removes it and ends the lesson with its progress saved.
void TutorialController::OnPopupOpeningForPowerUp(ContentType popup) {
  if (popup != PowerUpPopup) return;
  Nav::Popup()->Opening.Unsubscribe(this, &TutorialController::OnPopupOpeningForPowerUp);
  StopTutorial(true);
}

}  // namespace zubo
