/*
 * Starts the game's services when the root is created, and then steers the run by events. The
 * first opening of the main menu begins the sign-in, or raises GameReady at once where there is
 * none, and takes a first session straight into the campaign. Changing the game type swaps the
 * match controller that the rest of the class looks up through GameController. Each frame tells
 * the screen whether live play shows, and changes of focus or pause go out as one event.
 */
#include "race/zubo.h"

#include "app_services/ad_controller.h"
#include "app_services/push/one_signal_controller.h"
#include "app_services/social/facebook_controller.h"
#include "app_services/social/game_services_controller.h"
#include "app_services/startup/first_session.h"
#include "engine/core/log.h"
#include "engine/device/input.h"
#include "engine/render/screen.h"
#include "progression/account_conversion_controller.h"
#include "progression/purchases/in_app_controller.h"
#include "progression/quests/achievement_controller.h"
#include "progression/quests/quest_controller.h"
#include "race/campaign/campaign_controller.h"
#include "race/episodes/episode_controller.h"
#include "race/layers.h"
#include "race/match/race_match_link.h"
#include "race/online/multiplayer_controller.h"
#include "race/scenery/player_controller.h"
#include "server_client/client.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

constexpr size_t TweenCapacity = 800;
constexpr int SystemSleepSetting = -2;
// Whenever the root object is part of the program, the race reaches its match through it.
const bool raceMatchInstalled = (InstallRaceMatch(), true);

}  // namespace

ZuBo* ZuBo::Instance() {
  static Handle<ZuBo> instance;
  // The search runs just while the handle is empty, so as long as the scene has no root, each call
  // searches again.
  if (!instance) instance = Object::FindInScene<ZuBo>();
  return instance.Get();
}

void ZuBo::OnCreate() {
  ConfigureRacePhysics();
  Screen::SetTargetFrameRate(TargetFrameRate);
  if (QuestController) QuestController->Initialize();
  if (AchievementController) AchievementController->Initialize();
  _log.Debug("Initializing social.");
  if (auto* ads = Host().Find<AdController>()) ads->Initialize();
  Initializing.Raise(*this);
  if (auto* push = Host().Find<OneSignalController>()) push->Initialize();
  if (auto* purchases = Host().Find<zubo::InAppController>()) purchases->InitializePurchasing();
  Screen::SetMaySleep(true);
  _log.Info(fmt::format("Sleep timeout set to SystemSetting {}", SystemSleepSetting));
  // Read once here, so a change to the pending state before the menu opens does not alter what
  // OnPanelOpened does.
  IsFirstSession = FirstSession::IsPending();
  Tween::Reserve(TweenCapacity);
}

void ZuBo::OnStart() {
  // Without a panel navigator neither handler is attached, and then neither the sign-in nor the
  // first stage starts from here.
  if (const auto panels = Nav::Panel()) {
    panels->Opening.Subscribe(this, &ZuBo::OnPanelOpening);
    panels->Opened.Subscribe(this, &ZuBo::OnPanelOpened);
  }
  // The outcome is ignored, so a failed login raises GameReady as well. Together with the restart
  // below and OnPanelOpened, it can be raised several times in a run, and listeners have to bear
  // that.
  zubo::GameServicesController::GameServiceLoginCompleted.Subscribe(
      this, [](bool) { GameReady.Raise(); });
  AccountConversionController::GameRestartedAfterAuthentication.Subscribe(
      this, [] { GameReady.Raise(); });
}

void ZuBo::OnFrame() {
  if (Input::WasPressed(Key::Escape)) Nav::HandleEscapeButton();
  const zubo::GameController* const match = GameController();
  Screen::SetShowsLivePlay(match && match->ShowsLivePlay());
  // The flag is set when subscribing and not when the picture arrives, or the frames in between
  // would subscribe again.
  if (!_hasShownLevel && match && match->ShowsLevel()) {
    _hasShownLevel = true;
    Screen::PictureShown.Subscribe(this, &ZuBo::OnLevelDrawn);
  }
}

// Without this the screen would keep the last value that OnFrame gave it.
void ZuBo::OnDisable() { Screen::SetShowsLivePlay(false); }

// Pause changes come here too, so one trip to the background may raise the event twice each way. A
// loss at 10:00:00 and a return at 10:00:30 report 30 seconds. The time is kept after the return,
// so a second return without a new loss counts from the same moment; a return with no loss before
// it reports 0.
void ZuBo::OnFocusChanged(bool hasFocus) {
  _hasLostFocus = !hasFocus;
  if (!hasFocus) _focusLostTime = Clock::UtcNow();
  const TimeSpan away = _focusLostTime ? Clock::UtcNow() - *_focusLostTime : TimeSpan::Zero();
  GameFocusChanged.Raise(hasFocus, hasFocus ? static_cast<float>(away.TotalSeconds()) : 0);
}

void ZuBo::OnPanelOpening(ContentType panel) {
  if (panel != ContentType::MainMenuPanel) return;
  // Dropped at the first main menu, so that later visits do not wait for a picture again.
  Nav::Panel()->Opening.Unsubscribe(this, &ZuBo::OnPanelOpening);
  Screen::PictureShown.Subscribe(this, &ZuBo::OnMenuDrawn);
}

// Once a run, for timing the start from outside: the first picture that draws the menu, as it
// comes in under the crossfade, is where a player sees it.
void ZuBo::OnMenuDrawn() {
  Screen::PictureShown.Unsubscribe(this, &ZuBo::OnMenuDrawn);
  engine::Log::Info("Main menu drawn");
}

// Once a run, for timing from outside: the first picture that draws a level, a new player's first
// stage or whichever the player opens first.
void ZuBo::OnLevelDrawn() {
  Screen::PictureShown.Unsubscribe(this, &ZuBo::OnLevelDrawn);
  engine::Log::Info("First level drawn");
}

void ZuBo::OnPanelOpened(ContentType panel) {
  if (panel != ContentType::MainMenuPanel) return;
  // Comes before the work below, so a return to the menu neither signs in again nor restarts the
  // first stage.
  Nav::Panel()->Opened.Unsubscribe(this, &ZuBo::OnPanelOpened);
  // Once a run, for timing the start from outside.
  engine::Log::Info("Main menu shown");
  // The sign-in's end, whatever its outcome, raises GameReady.
  if (GameServicesController) {
    GameServicesController->Authenticate();
  } else {
    GameReady.Raise();
  }
  if (FacebookController) FacebookController->Initialize();
  if (IsFirstSession) StartFirstStage();
}

// The order matters: ChangeGameType creates the campaign controller that the next lines use, and
// the stage number is set before the episode loads. Players must already hold the local player,
// since Player1 is dereferenced unchecked.
void ZuBo::StartFirstStage() {
  ChangeGameType(GameType::Campaign);
  Player1()->Initialize(Client::PlayerProfile);
  CampaignController->Initialize(*Player1(), false);
  CampaignController->CurrentStage = 1;
  EpisodeController->LoadEpisode(EpisodeType::River);
}

void ZuBo::ChangeGameType(zubo::GameType gameType) {
  if (gameType == _gameType) return;
  // Must come before the type changes, because GameController picks the handle by the current
  // type.
  if (zubo::GameController* old = GameController()) old->DestroyNow();

  _gameType = gameType;
  if (gameType == GameType::Campaign) CampaignController = Host().Add<zubo::CampaignController>();
  if (gameType == GameType::Online)
    MultiplayerController = Host().Add<zubo::MultiplayerController>();
  _log.Debug(fmt::format("Game Type: {}", gameType));
  // Raised last, so listeners that ask for the match controller find the new one.
  GameTypeChanged.Raise(gameType);
}

// The type None reads the campaign handle as well, so callers have to allow for null, as OnFrame
// does.
GameController* ZuBo::GameController() const {
  if (_gameType == GameType::Online) return MultiplayerController.Get();
  return CampaignController.Get();
}

PlayerController* ZuBo::Player1() const {
  return Players.empty() ? nullptr : Players.front().Get();
}

BotController* ZuBo::Bot2() const { return Bots.empty() ? nullptr : Bots.front().Get(); }

}  // namespace zubo
