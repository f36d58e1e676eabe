// Fetches the players' pictures in the background, and keeps them on disk for one run.
#pragma once

#include <filesystem>
#include <set>
#include <vector>

#include "engine/render/sprite.h"
#include "foundation/download/qen_download_request.h"
#include "foundation/download/qen_downloaded_file.h"
#include "foundation/prelude.h"
#include "models/account/player_profile.h"

namespace zubo {

class QenDownloadManager;

class AvatarController : public Component {
 public:
  // With the user's id. Call `LoadAvatar` again when it is the one that is shown.
  static inline Event<int64_t> AvatarSavedToDisk;

  // `avatarUrl` is the content server's folder of avatars. Without one, nobody has a picture.
  AvatarController(QenDownloadManager& downloadManager, std::string avatarUrl);

  // Empty while the picture is not there yet, which also asks for it.
  Sprite LoadAvatar(const PlayerProfile& profile);
  Sprite GetPlayerAvatar();
  // A stranger's picture is fetched once in a run; the player's own and a friend's every time.
  void CacheAvatar(const PlayerProfile& profile);
  void OnPictureReceived(const TexturePtr& texture, const PlayerProfile& profile);

  // Deletes the pictures, and lets all of them be fetched again.
  void ClearAvatars();
  void CreateAvatarDirectory() const;

 private:
  void OnCreate() override;
  void OnStart() override { CreateAvatarDirectory(); }
  void OnDestroy() override { ClearAvatars(); }

  bool CheckIfFacebookPic(const PlayerProfile& profile) const;
  std::filesystem::path FileOf(const PlayerProfile& profile) const;
  void RequestRenderedAvatar(const PlayerProfile& profile);
  void WaitForFacebookLogin(const PlayerProfile& profile);
  void OnFacebookInitialized(bool isInitialized);
  // Fetches the social pictures asked for before the SDK was ready, or their rendered avatars
  // when the SDK is not logged in as the linked user.
  void FetchWaitingPictures(bool isSuccess);
  void OnDownloadCompleted(const QenDownloadRequestPtr& request,
                           const std::optional<QenDownloadedFile>& file);

  const QenLog _log{"AvatarController", DebugLevels::Info};
  Handle<QenDownloadManager> _downloadManager;
  std::string _avatarUrl;
  std::filesystem::path _avatarDirectoryPath;
  std::set<int64_t> _cachedUserIdList;
  std::set<int64_t> _cachedFbUserIdList;
  // Those whose social picture turned out to be a placeholder.
  std::set<int64_t> _usersWithoutPicture;
  // Asked for a social picture before the SDK was initialised, in order.
  std::vector<PlayerProfile> _playerProfiles;
};

}  // namespace zubo
