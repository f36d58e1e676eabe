/*
 * Turns requests for assets and levels into queued operations, which OnFrame drives until they
 * finish. A load remaps the name to a variant, starts to fetch the bundle and its dependencies,
 * and then queues an operation that waits for them to appear in the shared state. Web bundles are
 * fetched by a coroutine that queues an operation with the finished request, while shipped ones
 * are read by an operation directly. The source address should be set before Initialize, since
 * without one the manifest is read from the shipped files. Other bundles are refused until the
 * manifest is there.
 */
#include "app_services/bundles/asset_bundle_manager.h"

#include <map>
#include <set>

#include "engine/device/device.h"
#include "engine/net/download_cache.h"
#include "foundation/coroutine_controller.h"
#include "models/common/letter_case.h"

namespace zubo {
namespace {

using Manager = AssetBundleManager;

constexpr float ManifestRetrySeconds = 3;
// Limits one request for the manifest. The wait for a network that comes before it has no limit.
constexpr TimeSpan ManifestTimeout = 30s;
constexpr std::string_view NotInitialized =
    "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()";

struct State {
  Manager::LogMode LogMode = Manager::LogMode::All;
  std::string BaseDownloadingURL;
  std::vector<Manager::OverrideBaseDownloadingURLDelegate> Overrides;
  std::vector<std::string> ActiveVariants;
  std::optional<BundleManifest> Manifest;
  // Keyed by the remapped name, variant included, as are the other maps here.
  std::map<std::string, std::shared_ptr<LoadedAssetBundle>> LoadedAssetBundles;
  // A failure stays here until the same bundle is tried again, so that operations waiting for the
  // bundle can pick up the reason.
  std::map<std::string, std::string> DownloadingErrors;
  // Holds a name from the start of the fetch until its operation has been processed, which spans
  // both the coroutine and the queue.
  std::set<std::string> DownloadingBundles;
  // Updated from front to back, so a local file queued ahead of the operation that needs it can
  // serve it within the same frame.
  std::vector<std::shared_ptr<AssetBundleLoadOperation>> InProgressOperations;
  // Keeps the remapped dependencies of a bundle, so that waiting for it and unloading it go over
  // the same list.
  std::map<std::string, std::vector<std::string>> Dependencies;
};

State state;
const StaticReset reset(state);
const QenLog logger("AssetBundleManager", DebugLevels::Warning);

// JustErrors silences this and LogWarning, but not the calls that go to the logger directly.
void LogInfo(std::string_view text) {
  if (state.LogMode == Manager::LogMode::All) logger.Debug(text);
}

void LogWarning(std::string_view text) {
  if (state.LogMode == Manager::LogMode::All) logger.Warning(text);
}

// Nothing runs here: the operation gets its first Update from OnFrame. The caller shares ownership
// with the queue, so it can still read the result after the queue has let go.
template <class Operation, class... Args>
std::shared_ptr<Operation> Queue(Args&&... args) {
  auto operation = std::make_shared<Operation>(std::forward<Args>(args)...);
  state.InProgressOperations.push_back(operation);
  return operation;
}

// True when the bundle was loaded, or on its way, already.
bool LoadAssetBundleInternal(const std::string& name, bool isManifest) {
  logger.Debug("Check LOADED AB: " + name);
  if (const auto found = state.LoadedAssetBundles.find(name);
      found != state.LoadedAssetBundles.end()) {
    logger.Debug("AB ALREADY EXIST! : " + name);
    ++found->second->ReferencedCount;
    return true;
  }
  // A fetch is under way, and whoever waits for this name will find its result, so a second one is
  // not started.
  if (state.DownloadingBundles.contains(name)) return true;

  const std::string base = Manager::GetAssetBundleBaseDownloadingURL(name);
  const std::string scheme = FoldCase(base);
  // The name is appended to a folder or an address, so one that would lead out of the folder is
  // refused along with the two schemes. The error is recorded because an operation waiting for
  // this bundle would otherwise never end.
  if (scheme.starts_with("odr://") || scheme.starts_with("res://") || !StaysInsideFolder(name)) {
    state.DownloadingErrors[name] =
        fmt::format("Can't load bundle {}: this build target does not support its source", name);
    return true;
  }

  // An old error has to go before the new attempt, or the operation queued for it would fail at
  // its first Update.
  state.DownloadingErrors.erase(name);
  state.DownloadingBundles.insert(name);
  if (Manager::IsServedFromWeb(name)) {
    // The operation is queued only once the request has finished. The address passed along with it
    // serves for the error text.
    CoroutineController::Instance().StartChildCoroutine(
        Manager::DownloadAssetBundle(name, isManifest, [name, base](const HttpRequest& request) {
          Queue<AssetBundleDownloadFromWebOperation>(name, base + name, request);
        }));
  } else {
    Queue<AssetBundleDownloadFromLocalFile>(name, Manager::GetStreamingAssetsPath() + "/" + name);
  }
  return false;
}

// LoadAssetBundleInternal does not look for dependencies itself, so what the manifest lists for
// this bundle is all that gets loaded with it. Needs the manifest, which LoadAssetBundle has
// checked.
void LoadDependencies(const std::string& name) {
  std::vector<std::string> dependencies = state.Manifest->AllDependencies(name);
  if (dependencies.empty()) return;
  for (std::string& dependency : dependencies) {
    const std::string remapped = Manager::RemapVariantName(dependency);
    if (remapped.empty()) logger.Error("RemapVariantName is NULL for " + dependency);
    dependency = remapped;
  }
  // Keeps the list of an earlier load if there is one.
  state.Dependencies.try_emplace(name, dependencies);
  for (const std::string& dependency : dependencies) LoadAssetBundleInternal(dependency, false);
}

// False when it is refused.
bool LoadAssetBundle(const std::string& name, bool isManifest) {
  LogInfo(fmt::format("LoadAssetBundle: Loading Asset Bundle {}{}",
                      isManifest ? "Manifest: " : ": ", name));
  // The manifest's own bundle is let through, since it is what brings the manifest. Other bundles
  // need it for their dependencies and their hash.
  if (!isManifest && !state.Manifest) {
    logger.Error(NotInitialized);
    return false;
  }
  LoadAssetBundleInternal(name, isManifest);
  // Also for a bundle that is loaded already: each use holds the dependencies, as each unloading
  // lets go of them, and one that failed gets another try.
  if (!isManifest) LoadDependencies(name);
  return true;
}

// The name of the bundle that is now loading, or an empty one.
std::string BeginLoading(const std::string& assetBundleName, std::string_view caller) {
  const std::string name = Manager::RemapVariantName(assetBundleName);
  if (name.empty()) logger.Error("AssetBundleName is NULL", caller);
  return !name.empty() && LoadAssetBundle(name, false) ? name : "";
}

// Drops one reference: a count of 2 becomes 1 and the bundle stays, a count of 1 becomes 0 and it
// goes. An unknown name is ignored. The name must not refer to the map's own key, as it is still
// logged after the entry is gone.
void UnloadOne(const std::string& name) {
  const auto found = state.LoadedAssetBundles.find(name);
  if (found == state.LoadedAssetBundles.end() || --found->second->ReferencedCount > 0) return;
  // Taken out of the map first, so that listeners to Unload already find the bundle gone. The
  // extracted node keeps it alive until the call returns.
  state.LoadedAssetBundles.extract(found).mapped()->OnUnload();
  LogInfo("AB UNLOADED & REMOVED FROM DIC: " + name);
  LogInfo(name + " has been unloaded successfully");
}

void ProcessFinishedOperation(const AssetBundleLoadOperation& operation) {
  // Operations that use a bundle have nothing to record, so they end here.
  const auto* download = dynamic_cast<const AssetBundleDownloadOperation*>(&operation);
  if (!download) return;

  const std::string& name = download->AssetBundleName;
  // Cleared on failure too, or the bundle could never be tried again.
  state.DownloadingBundles.erase(name);
  if (!download->AssetBundle) {
    state.DownloadingErrors[name] = fmt::format("Failed downloading bundle {0} from {1}: {2}", name,
                                                download->SourceUrl, download->Error());
    return;
  }
  LogInfo("AB LOADED AND ADDED TO DIC: " + name);
  // Enters the map with the count of 1 that LoadedAssetBundle starts with. Its files are mounted
  // only if the entry is new.
  if (state.LoadedAssetBundles.try_emplace(name, download->AssetBundle).second) {
    Assets::Mount(download->AssetBundle->AssetBundle);
  } else {
    logger.Error("***************Asset bundles already contains: " + name + "*******************");
  }
}

// Each round loads the bundle anew and waits for an operation that reads the manifest from it.
// That operation ends on failure as well, so the manifest itself is checked to tell whether it
// worked.
Routine WaitUntilManifestLoaded() {
  const std::string name(Manager::PlatformName);
  while (true) {
    LoadAssetBundle(name, true);
    co_await Completion(Queue<AssetBundleLoadManifestOperation>(name));
    if (state.Manifest) break;
    // A bundle may have come without a usable manifest. Were it left loaded, the next round would
    // find it there and read the same bad contents again.
    UnloadOne(name);
    co_await RealSeconds(ManifestRetrySeconds);
  }
  co_await PhysicsStep();
  Manager::Initialized.Raise();
}

}  // namespace

// The host object is what gives the manager its OnFrame. It has to outlive scene changes, or the
// queued operations would stop and the manifest's coroutine would wait forever.
void AssetBundleManager::Initialize() {
  Object& host = Object::Create("AssetBundleManager");
  host.KeepAcrossScenes();
  host.Add<AssetBundleManager>();
  CoroutineController::Instance().StartChildCoroutine(WaitUntilManifestLoaded());
}

// Walks by index and holds its own pointer, because an Update or its consequences may add to the
// queue and move its storage.
void AssetBundleManager::OnFrame() {
  auto& operations = state.InProgressOperations;
  for (size_t i = 0; i < operations.size();) {
    const auto operation = operations[i];
    if (operation->Update()) {
      ++i;
      continue;
    }
    // The next operation slides into this place, so the index stays: when the one at 0 ends, the
    // former 1 is updated next, in the same frame. Removal comes before processing, which works on
    // the pointer held above.
    operations.erase(operations.begin() + static_cast<ptrdiff_t>(i));
    ProcessFinishedOperation(*operation);
  }
}

const BundleManifest* AssetBundleManager::AssetBundleManifestObject() {
  return state.Manifest ? &*state.Manifest : nullptr;
}

void AssetBundleManager::SetAssetBundleManifestObject(BundleManifest manifest) {
  state.Manifest = std::move(manifest);
}

// Adds the missing slash and the platform's folder, so "base" and "base/" both become
// "base/Android/". Bundle names are appended directly, hence the slash at the end.
void AssetBundleManager::SetSourceAssetBundleURL(std::string url) {
  if (!url.ends_with('/')) url += '/';
  state.BaseDownloadingURL = fmt::format("{}{}/", url, PlatformName);
  logger.Debug("Downloading path is: " + state.BaseDownloadingURL);
}

void AssetBundleManager::AddBaseDownloadingURLOverride(
    OverrideBaseDownloadingURLDelegate delegate) {
  state.Overrides.push_back(std::move(delegate));
}

// Overrides are asked in the order they were added, and the first to give an address wins. An
// address from an override is used as it is, without the platform's folder, so it must bring its
// own final slash.
std::string AssetBundleManager::GetAssetBundleBaseDownloadingURL(const std::string& bundleName) {
  for (const auto& delegate : state.Overrides) {
    if (const auto url = delegate(bundleName)) return *url;
  }
  return state.BaseDownloadingURL;
}

// The game ships with the very files that its content server hands out.
std::string AssetBundleManager::GetStreamingAssetsPath() {
  return Assets::Folder() / "content_server/bundles" / PlatformName;
}

// Matches both http and https, in either case. An empty address does not match, which leads to the
// shipped files.
bool AssetBundleManager::IsServedFromWeb(const std::string& bundleName) {
  return FoldCase(GetAssetBundleBaseDownloadingURL(bundleName)).starts_with("http");
}

void AssetBundleManager::SetActiveVariants(std::vector<std::string> variants) {
  state.ActiveVariants = std::move(variants);
}

void AssetBundleManager::SetLogMode(LogMode mode) { state.LogMode = mode; }

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(
    const std::string& assetBundleName, const std::string& assetName) {
  logger.Debug(fmt::format("Loading {} from {} bundle", assetName, assetBundleName));
  const std::string name = BeginLoading(assetBundleName, "LoadAssetAsync");
  return name.empty() ? nullptr : Queue<AssetBundleLoadAssetOperation>(name, assetName);
}

std::shared_ptr<AssetBundleLoadOperation> AssetBundleManager::LoadLevelAsync(
    const std::string& assetBundleName, const std::string& levelName, bool isAdditive) {
  logger.Debug(
      fmt::format("LoadLevelAsync: Loading {} from {} bundle", levelName, assetBundleName));
  const std::string name = BeginLoading(assetBundleName, "LoadLevelAsync");
  return name.empty() ? nullptr : Queue<AssetBundleLoadLevelOperation>(name, levelName, isAdditive);
}

Routine AssetBundleManager::DownloadAssetBundle(
    std::string assetBundleName, bool isLoadingAssetBundleManifest,
    std::function<void(const HttpRequest&)> onCompleted) {
  logger.Warning("Downloading " + assetBundleName);
  // Looks again once a second, for as long as it takes.
  while (!Device::IsReachable()) {
    LogWarning("Internet is NOT reachable!");
    co_await RealSeconds(1);
  }

  const std::string url = GetAssetBundleBaseDownloadingURL(assetBundleName) + assetBundleName;
  if (isLoadingAssetBundleManifest) {
    LogInfo(fmt::format("Loading AssetBundleManifest. Loaded Before?: {}",
                        IsInitialized() ? "True" : "False"));
  }
  // The manifest is requested directly, as the hashes of bundles come from the manifest itself.
  // For the others LoadAssetBundle has made sure that there is one, so value() finds it.
  const HttpRequest request = isLoadingAssetBundleManifest
                                  ? Http::Get(url, {.Timeout = ManifestTimeout})
                                  : DownloadCache::LoadOrDownload(
                                        url, state.Manifest.value().HashOfBundle(assetBundleName));
  co_await request;
  LogWarning("Assetbundle download is completed: " + assetBundleName);
  onCompleted(request);
}

// Lets go of the bundle and of each recorded dependency once, in step with what a load takes hold
// of.
void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
  const std::string name = RemapVariantName(assetBundleName);
  if (name.empty()) return logger.Error("AssetBundleName is NULL", "UnloadAssetBundle");
  UnloadOne(name);
  for (const std::string& dependency : state.Dependencies[name]) UnloadOne(dependency);
  // While the bundle is still loaded, its remaining users need the list for their own unloading.
  if (!state.LoadedAssetBundles.contains(name)) state.Dependencies.erase(name);
}

// Expects a remapped name. The bundle itself is checked before its dependencies, and the first one
// missing ends the search. The error is left untouched when nothing has failed, so null without an
// error means to keep waiting.
std::shared_ptr<LoadedAssetBundle> AssetBundleManager::GetLoadedAssetBundle(
    const std::string& assetBundleName, std::string& error) {
  std::vector<std::string> needed{assetBundleName};
  if (const auto found = state.Dependencies.find(assetBundleName);
      found != state.Dependencies.end()) {
    needed.insert(needed.end(), found->second.begin(), found->second.end());
  }
  for (const std::string& name : needed) {
    if (state.DownloadingErrors.contains(name)) error = state.DownloadingErrors.at(name);
    if (!state.LoadedAssetBundles.contains(name)) return nullptr;
  }
  return state.LoadedAssetBundles.at(assetBundleName);
}

// Whatever follows the first dot is the variant. With "hd" and "sd" active in that order,
// "menu.sd" has the base name "menu"; "menu.hd" ranks 0 and "menu.sd" ranks 1, so "menu.hd" is
// returned. A name without variants in the manifest comes back unchanged, as does any name before
// the manifest is there.
std::string AssetBundleManager::RemapVariantName(const std::string& assetBundleName) {
  logger.Debug("assetBundleName is : " + assetBundleName);
  if (!state.Manifest) {
    logger.Error("Assetbundlemanifest is NULL");
    return assetBundleName;
  }
  const std::string baseName = assetBundleName.substr(0, assetBundleName.find('.'));
  logger.Debug("baseName is : " + baseName);

  // An inactive variant ranks after all the active ones.
  const auto& active = state.ActiveVariants;
  const auto rankOf = [&](const std::string& bundle) {
    return std::ranges::find(active, bundle.substr(baseName.size() + 1));
  };
  std::vector<std::string> variants = state.Manifest->BundlesWithVariant();
  // The dot is part of the match, so that "menu" does not take in "menubar.hd".
  std::erase_if(variants, [&](const auto& bundle) { return !bundle.starts_with(baseName + "."); });
  if (variants.empty()) return assetBundleName;

  // Among equal ranks the first one listed wins, which decides the matter when no variant is
  // active.
  const std::string winner = std::ranges::min(variants, {}, rankOf);
  if (rankOf(winner) == active.end()) {
    LogWarning(
        "Ambigious asset bundle variant chosen because there was no matching active variant: " +
        winner);
  }
  return winner;
}

}  // namespace zubo
