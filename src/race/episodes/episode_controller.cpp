/*
 * Runs episode loads one at a time and announces the result. `LoadEpisode` records the wanted
 * episode in `_openingEpisode`; the `Load` coroutine unloads the old scene, loads the new one and
 * repeats until its last attempt matches the latest request. `SceneLoaded` then compares that
 * request with `_loadedEpisode` to raise either the success or the failure event. Hiding and
 * showing work on the root objects of whatever scene is loaded.
 */
#include "race/episodes/episode_controller.h"

#include "app_services/bundles/asset_bundle_manager.h"
#include "foundation/coroutine_controller.h"
#include "progression/ui_controller.h"
#include "race/episodes/episode_bundle_controller.h"
#include "race/episodes/episode_scene.h"
#include "race/zubo.h"
#include "ui_framework/navigation/loading_overlay.h"

namespace zubo {
namespace {

// The overlay's delay must stay shorter than the load's, or an `Open` could come after the `Close`
// in `SceneLoaded` and leave the overlay up.
constexpr float OverlayDelay = 0.2f;
constexpr float LoadDelay = 1;
constexpr float AnnouncementDelay = 0.5f;

LoadingOverlay& Overlay() {
  return *ZuBo::Instance()->UiController->LightweightLoadingOverlayManager;
}

}  // namespace

const std::map<LeagueId, EpisodeType> EpisodeController::LeagueEpisodeCrossReference{
    {LeagueId::Amateur, EpisodeType::River},        {LeagueId::Novice, EpisodeType::Swamp},
    {LeagueId::Professional, EpisodeType::Volcano}, {LeagueId::Legendary, EpisodeType::Horror},
    {LeagueId::Fantastic, EpisodeType::Temple},
};

std::string EpisodeController::GetEpisodeId(EpisodeType episode) {
  return EpisodeSceneName(episode);
}

void EpisodeController::OnCreate() {
  ZuBo::GameTypeChanged.Subscribe(this, &EpisodeController::OnGameTypeChanged);
  // In a first session, the first load goes without the overlay.
  _isFirstOpening = ZuBo::Instance()->IsFirstSession;
}

void EpisodeController::OnGameTypeChanged() {
  // With River running, one change gives River as the last episode and None as the current one. A
  // second change with no episode started between them makes both None.
  LastEpisodeOpened = std::exchange(CurrentEpisode, EpisodeType::None);
}

void EpisodeController::FireEpisodeStarted(EpisodeType episodeType) {
  // Set before the event, so that listeners already read the new episode.
  CurrentEpisode = episodeType;
  EpisodeStarted.Raise(episodeType);
}

void EpisodeController::LoadEpisode(EpisodeType episode) {
  _log.Warning("OPEN EPISODE: " + NameOf(episode));
  // A value other than None means that `Load` is still running. It will notice the replaced
  // request itself, so no second coroutine is started.
  const bool isLoading = std::exchange(_openingEpisode, episode) != EpisodeType::None;
  const bool showsOverlay = !std::exchange(_isFirstOpening, false);
  if (!isLoading) CoroutineController::Instance().StartChildCoroutine(Load(showsOverlay));
}

Routine EpisodeController::Load(bool showsOverlay) {
  if (showsOverlay)
    CoroutineController::DoAfterGivenTime(OverlayDelay, this, [] { Overlay().Open(); });
  co_await RealSeconds(LoadDelay);

  // Goes round again when another episode has been asked for meanwhile.
  for (EpisodeType tried = EpisodeType::None; tried != _openingEpisode;) {
    // If Swamp is requested while River loads, River finishes first, no longer matches, and is
    // unloaded on the next round. A failed load is not retried, because the episode tried still
    // equals the one requested.
    tried = _openingEpisode;
    if (_loadedEpisode != EpisodeType::None && _loadedEpisode != tried) {
      co_await UnLoadEpisodeScene();
    }
    co_await LoadAssetbundle(tried);
  }
  SceneLoaded();
}

Routine EpisodeController::UnLoadEpisodeScene() {
  // Cleared before the next load, so that if that load fails, the old episode does not pass for a
  // loaded one.
  const EpisodeType episode = std::exchange(_loadedEpisode, EpisodeType::None);
  AssetBundleManager::UnloadAssetBundle(EpisodeBundleController::BundleNameOf(episode));
  // Another scene has to be active before the episode's own is unloaded.
  Scenes::SetActive("ChangeOver");
  Scenes::Unload(GetEpisodeId(episode));
  _log.Warning("Scene Unloaded.");
  // Their memory goes at the end of the frame.
  co_await NextFrame();
  _log.Warning("Unused assets unloaded.");
}

Routine EpisodeController::LoadAssetbundle(EpisodeType episodeType) {
  const std::string path = EpisodeBundleController::BundleNameOf(episodeType);
  const std::string scene = GetEpisodeId(episodeType);
  _log.Debug("LoadAssetbundle", path);
  // The scene's definition must be registered under this name before the load asks for it.
  RegisterEpisodeScene(episodeType);
  const auto operation = AssetBundleManager::LoadLevelAsync(path, scene, false);
  if (operation) co_await Completion(operation);
  if (!operation || !operation->Error().empty()) co_return;

  // A scene that was loaded afresh holds its bundle once, not once more.
  if (std::exchange(_loadedEpisode, episodeType) == episodeType) {
    AssetBundleManager::UnloadAssetBundle(path);
  }
  // The remembered states belong to the root objects of the previous load and do not describe the
  // new ones.
  _lastInitialStatesOfScenes.erase(scene);
  co_await LoadSceneOnDownloaded();
}

Routine EpisodeController::LoadSceneOnDownloaded() {
  _log.Debug("LoadSceneOnDownloaded");
  // A request that arrives during this pause is still seen by the loop in `Load`, before anything
  // is announced.
  co_await RealSeconds(AnnouncementDelay);
}

void EpisodeController::SceneLoaded() {
  // Cleared before the events, so that a listener calling `LoadEpisode` starts a new load.
  const EpisodeType episode = std::exchange(_openingEpisode, EpisodeType::None);
  if (episode == _loadedEpisode) {
    EpisodeSceneLoaded.Raise(episode, false);
  } else {
    EpisodeLoadFailed.Raise(episode);
    EpisodeBundleController::TellPlayerOfFailure();
  }
  Overlay().Close();
}

std::string EpisodeController::GetCurrentScene() const {
  const std::string scene = GetEpisodeId(_loadedEpisode);
  return Scenes::IsLoaded(scene) ? scene : "";
}

std::vector<Object*> EpisodeController::FilterRootObjectsByLayer(std::vector<Object*> objects) {
  // Erasing keeps the order of the rest, on which the saved states rely: they are matched to the
  // roots by index.
  std::erase_if(objects, [](const Object* object) { return object->Layer() != Layer::Default; });
  return objects;
}

void EpisodeController::DisableCurrentEpisode() {
  const std::string scene = GetCurrentScene();
  if (scene.empty()) return _log.Debug("CurrentScene not found, skipping.");
  _log.Debug("Disabling Scene " + scene);

  // Roots that are active, hidden and active give {true, false, true}. A second call finds all of
  // them hidden and leaves that record alone.
  std::vector<bool> states;
  for (Object* root : FilterRootObjectsByLayer(Scenes::RootsOf(scene))) {
    states.push_back(root->IsActiveSelf());
    root->SetActive(false);
  }
  // Disabling it twice must not make hidden the state to come back to.
  if (std::ranges::count(states, true) > 0) _lastInitialStatesOfScenes[scene] = std::move(states);
}

void EpisodeController::EnableCurrentEpisode() {
  const std::string scene = GetCurrentScene();
  if (scene.empty()) return _log.Debug("CurrentScene not found, skipping.");
  _log.Debug("Enabling Scene " + scene);

  const std::vector<Object*> roots = FilterRootObjectsByLayer(Scenes::RootsOf(scene));
  std::vector<bool> states(roots.size(), true);
  if (_lastInitialStatesOfScenes.contains(scene)) {
    states = _lastInitialStatesOfScenes.at(scene);
  } else {
    _log.Debug("Initial States Couldn't Be Found For" + scene + ", Enabling All Root Objects");
  }
  // The shorter length bounds the loop, so roots beyond the saved states stay as they are.
  for (size_t i = 0; i < std::min(roots.size(), states.size()); ++i) roots[i]->SetActive(states[i]);
}

}  // namespace zubo
