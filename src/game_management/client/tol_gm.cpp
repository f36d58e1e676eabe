/*
 * A static front to the shared TolGmState, where nearly all it reads and writes is kept. SetUp
 * must come first: it makes the player properties, reporting, live tune and progress, and their
 * accessors throw until then. The config is not made there, so it has its own check in HasConfig,
 * and CreateRequest throws without it.
 */
#include "game_management/client/tol_gm.h"

#include "engine/device/device.h"
#include "game_management/client/tol_gm_player_properties.h"
#include "game_management/client/tol_gm_state.h"
#include "game_management/coroutine/coroutine_controller.h"
#include "game_management/kit_settings.h"
#include "game_management/live_tune/tol_gm_live_tune.h"
#include "game_management/remote_settings/tol_gm_remote_settings.h"
#include "game_management/reports/tol_gm_player_progress.h"
#include "game_management/reports/tol_gm_reporting.h"
#include "game_management/utils/run_once_ready.h"

namespace TollikGM {
namespace {

constexpr std::string_view ClientApiVersion = "1.2";

const StaticReset reset(TolGm::SimulatePlatform);

TolGmState& State() { return TolGmState::Get(); }

// Serves both the optional config and the shared pointers, as it needs only a test and a
// dereference. Throwing here replaces the undefined behavior of dereferencing an empty holder.
template <class Holder>
auto& Required(Holder& holder) {
  if (!holder) throw std::logic_error("TolGm is used before a TolGmController has started it");
  return *holder;
}

}  // namespace

// A second call starts over with new services, so references taken from the accessors earlier must
// not be kept across it. The config and the remote settings provider stay as they were.
void TolGm::SetUp(std::string baseUrl, TolGmGameSettings gameSettings) {
  TolGmState& state = State();
  state.BaseUrl = std::move(baseUrl);
  // Removes a single slash: a base ending in "api/" is kept as "api".
  if (state.BaseUrl.ends_with('/')) state.BaseUrl.pop_back();
  state.Parameters = {};
  state.PlayerId = 0;
  state.Status = InitializationStatus::NotStarted;
  CoroutineController::Reset();
  // Must be stored before the progress object is made below, which reads its persistence setting
  // from here.
  state.GameSettings = std::move(gameSettings);
  state.PlayerProperties = std::make_shared<TolGmPlayerProperties>();
  state.Reporting = std::make_shared<TolGmReporting>();
  state.LiveTune = std::make_shared<TolGmLiveTune>();
  state.PlayerProgress =
      std::make_shared<TolGmPlayerProgress>(state.GameSettings.PersistentProgressEnabled);
}

// SetUp assigns the progress last, so once it is there the other services are too.
bool TolGm::IsSetUp() { return State().PlayerProgress != nullptr; }

InitializationStatus TolGm::Status() { return State().Status; }

void TolGm::DoAfterInitialized(Action action) {
  // The check goes along with the event, because the event alone cannot tell whether
  // initialization is already over.
  RunOnceReady(Initialized, &IsInitialized, std::move(action));
}

int64_t TolGm::PlayerId() { return State().PlayerId; }

const JsonValue& TolGm::Parameters() { return State().Parameters; }

const TolGmGameSettings& TolGm::GameSettings() { return State().GameSettings; }

TolGmConfig& TolGm::Config() { return Required(State().Config); }

bool TolGm::HasConfig() { return State().Config.has_value(); }

TolGmPlayerProperties& TolGm::PlayerProperties() { return Required(State().PlayerProperties); }

TolGmReporting& TolGm::Reporting() { return Required(State().Reporting); }

TolGmLiveTune& TolGm::LiveTune() { return Required(State().LiveTune); }

TolGmPlayerProgress& TolGm::PlayerProgress() { return Required(State().PlayerProgress); }

TolRemoteSettingsProvider& TolGm::RemoteSettings() {
  auto& provider = State().RemoteSettings;
  // The default is made only on first use and only if no provider is set, so one put into the
  // state earlier is kept.
  if (!provider) provider = std::make_shared<TolGmRemoteSettings>();
  return *provider;
}

std::string TolGm::TolGmBaseUrl() { return State().BaseUrl; }

HttpForm TolGm::CreateRequest() {
  return HttpForm()
      .Add("clientApiVersion", ClientApiVersion)
      .Add("secretKey", Config().SecretKey)
      .Add("gameId", Config().GameId);
}

void TolGm::OpenStorePage() {
  const std::string id = GameSettings().AppStoreId.value_or(KitSettings::Current().PackageId);
  // The pattern comes from the settings at run time, hence `fmt::runtime`; a malformed one throws
  // here instead of failing the build. The id is the store id if set, and the package id
  // otherwise.
  Device::OpenUrl(fmt::format(fmt::runtime(KitSettings::Current().StorePageUrl), id));
}

void TolGm::SendPlayerProperty(int /*id*/, std::string_view /*value*/) {
  Log::Write(LogChannel::Exception,
             "SendPlayerProperty is not ready for production yet, use it on Local mode.");
}

void TolGm::SendDeviceProperties(std::string_view /*deviceName*/, std::string_view /*deviceId*/) {
  Log::Write(
      LogChannel::Exception,
      "Do not use this function, waiting for end-point url and implementation is not ready yet!");
}

}  // namespace TollikGM
