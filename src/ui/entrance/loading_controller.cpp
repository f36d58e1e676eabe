#include "ui/entrance/loading_controller.h"

#include "app_services/bundles/assets_in_memory.h"
#include "app_services/startup/client_environment_controller.h"
#include "app_services/startup/first_session.h"
#include "foundation/coroutine_controller.h"
#include "race/episodes/episode_controller.h"
#include "server_client/game_client.h"
#include "server_client/master_client.h"
#include "service_kit/analytics/tol_firebase_controller.h"
#include "service_kit/templates/ad/consent_overlay.h"
#include "ui/entrance/entrance_canvas_manager.h"
#include "ui/entrance/loading_splash_manager.h"
#include "ui/popups/update_required_popup_view.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

constexpr float AlmostLoaded = 0.89f;
// The splash goes after this long even if the first stage has not come.
constexpr TimeSpan FirstStagePatience = 6s;

}  // namespace

// Discovery may answer inside `GetServerInfo`, so that comes last.
void LoadingController::OnStart() {
  TollikAnalytics::TolFirebaseController::Initialize();
  ClientEnvironmentController& environment = *ClientEnvironmentController::Instance;
  Preferences::SetFloat(GameClient::ClientVersionKey, environment.ClientVersion);
  ClientEnvironmentController::UpdateRequiredRecieved.Subscribe(
      this, &LoadingController::OnUpdateRequiredRecieved);
  environment.ServerInfoReceived.Subscribe(this, &LoadingController::InstanceOnServerInfoReceived);
  LoadingSplashManager::BarFilled.Subscribe(this, &LoadingController::OnLoadingBarFilled);
  environment.GetServerInfo();
}

void LoadingController::InstanceOnServerInfoReceived() {
  ClientEnvironmentController& environment = *ClientEnvironmentController::Instance;
  environment.ServerInfoReceived.UnsubscribeAll(this);
  Client::Master()->ConnectToServer(
      ConnectionInfo{.Address = environment.MasterServerIp, .Port = environment.MasterServerPort});
  GameClient::Authenticated.Subscribe(this, &LoadingController::OnAuthenticated);
}

void LoadingController::OnAuthenticated(bool isSuccess) {
  if (!isSuccess) return;
  GameClient::Authenticated.UnsubscribeAll(this);
  CoroutineController::Instance().StartChildCoroutine(
      LoadSceneAsync(std::string(MainSceneName), LoadMode::Single, this));
}

// Static, since it outlives the controller.
Routine LoadingController::LoadSceneAsync(std::string sceneName, LoadMode mode,
                                          Handle<LoadingController> controller) {
  LoadingStarted.Raise(sceneName);
  const std::shared_ptr<SceneLoad> load = Scenes::Load(sceneName, mode);
  load->AllowActivation(false);
  controller->_currentOperation = load;
  while (!load->IsDone()) {
    FireLoadingProgressing(load->Progress());
    if (load->Progress() > AlmostLoaded) FireLoadingProgressing(1);
    co_await EndOfFrame();
  }
  LoadingFinished.Raise(sceneName);
}

// The main scene waits while the player is asked for consent.
void LoadingController::SetAllowSceneActivation() {
  if (!EntranceCanvasManager::IsConsentActive()) return OnConsentOverlayClosed();
  EntranceCanvasManager::ConsentOverlay->ConsentOverlayClosed.Subscribe(
      this, &LoadingController::OnConsentOverlayClosed);
}

void LoadingController::OnConsentOverlayClosed() {
  if (EntranceCanvasManager::ConsentOverlay) {
    EntranceCanvasManager::ConsentOverlay->ConsentOverlayClosed.UnsubscribeAll(this);
  }
  _currentOperation->AllowActivation(true);
  if (!FirstSession::IsPending()) ReadMenuBackdropAhead();
  Scenes::ActiveChanged.UnsubscribeAll(this);
  Scenes::ActiveChanged.Subscribe(this, &LoadingController::OnActiveSceneChanged);
}

// A returning player's main scene opens on the main menu, whose backdrop is the largest page that
// it draws: that is decoded while the scene is built and its first picture gathered. A new player's
// first stage leaves the menu undrawn, and the page is not held for it.
void LoadingController::ReadMenuBackdropAhead() {
  if (!AssetsInMemory::Instance) return;
  const Sprite backdrop = AssetsInMemory::Instance->GetSprite(ContainedSprites::MainMenuBackground);
  if (const TexturePtr& page = backdrop.Page()) page->ReadAhead();
}

// Heard only in a first session, which keeps the canvas. The root object has read the flag by now.
void LoadingController::OnActiveSceneChanged() {
  Scenes::ActiveChanged.UnsubscribeAll(this);
  FirstSession::MarkBegun();
  StartRoutine(LeaveWhenFirstStageShows());
}

Routine LoadingController::LeaveWhenFirstStageShows() {
  EpisodeController::EpisodeLoadFailed.Subscribe(this, [this] { Host().Destroy(); });
  const TimeSpan deadline = Time::Real() + FirstStagePatience;
  co_await Until([deadline] {
    return Nav::Panel()->ActiveType() == ContentType::CampaignGamePanel || Time::Real() > deadline;
  });
  Host().Destroy();
}

void LoadingController::OnUpdateRequiredRecieved(int forceUpdatePrize) {
  ClientEnvironmentController::UpdateRequiredRecieved.UnsubscribeAll(this);
  EntranceCanvasManager::UpdateRequiredPopupView->Open(forceUpdatePrize);
}

}  // namespace zubo
