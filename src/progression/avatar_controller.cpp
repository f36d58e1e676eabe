/*
 * Gets a picture for a profile either from Facebook or as a rendered avatar from the content
 * server, and saves it as a PNG that `LoadAvatar` reads back. `CacheAvatar` picks the source; both
 * sources end in `OnPictureReceived`, which writes the file and raises `AvatarSavedToDisk`.
 * `CheckIfFacebookPic` decides the request set, the source and the file name alike, so the three
 * have to keep using the same answer. Social pictures asked for before the SDK is initialised wait
 * in `_playerProfiles`.
 */
#include "progression/avatar_controller.h"

#include "app_services/social/facebook_controller.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "foundation/download/qen_download_manager.h"
#include "foundation/extensions/sprite_extension.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"

namespace zubo {
namespace {

// A picture with either side below this many pixels counts as a placeholder: 9 by 128 is refused,
// 10 by 10 is kept.
constexpr int LeastPictureSize = 10;
// A social picture is asked for in this size, square; those that waited for the SDK in a smaller
// one.
constexpr int SocialPictureSize = 128;
constexpr int WaitingPictureSize = 60;

// Carries the profile along with the download, since the completed request is all there is to tell
// whose file to write.
struct AvatarDownloadRequest final : QenDownloadRequest {
  AvatarDownloadRequest(std::string uri, PlayerProfile profile)
      : QenDownloadRequest(std::move(uri)), Profile(std::move(profile)) {}

  PlayerProfile Profile;
};

// The pictures worth fetching again although they were already asked for: the player's own and
// those of friends.
bool ShouldOverrideCache(int64_t userId) {
  return userId == Client::PlayerProfile.UserId || Client::SocialInfo.IsFriendWith(userId);
}

}  // namespace

AvatarController::AvatarController(QenDownloadManager& downloadManager, std::string avatarUrl)
    : _downloadManager(downloadManager),
      _avatarUrl(std::move(avatarUrl)),
      _avatarDirectoryPath(DataFolder::Path() / "CachedImages") {}

void AvatarController::OnCreate() {
  FacebookController::OtherUserPictureFetched.Subscribe(this, &AvatarController::OnPictureReceived);
  // The rendered avatar is named after the customization, so a change of equipment calls for
  // another picture.
  GameClient::EquipmentEquipped.Subscribe(this, [this](OpResult result, auto...) {
    if (result == OpResult::Success) CacheAvatar(Client::PlayerProfile);
  });
  GameClient::UseProfilePicChanged.Subscribe(this, [this] { CacheAvatar(Client::PlayerProfile); });
  _downloadManager->DownloadCompleted.Subscribe(this, &AvatarController::OnDownloadCompleted);
}

Sprite AvatarController::LoadAvatar(const PlayerProfile& profile) {
  // A file on disk is used as it is, with no request for a newer one.
  if (const auto bytes = ReadFile(FileOf(profile)))
    return SpriteExtension::ConvertToSprite(Texture::FromPng(*bytes));
  CacheAvatar(profile);
  return {};
}

Sprite AvatarController::GetPlayerAvatar() { return LoadAvatar(Client::PlayerProfile); }

void AvatarController::CacheAvatar(const PlayerProfile& profile) {
  // The two kinds are tracked apart, so a user whose social picture was asked for can still have
  // the rendered one fetched once.
  auto& requested = CheckIfFacebookPic(profile) ? _cachedFbUserIdList : _cachedUserIdList;
  const bool isNew = requested.insert(profile.UserId).second;
  if (!isNew && !ShouldOverrideCache(profile.UserId)) return;
  if (!CheckIfFacebookPic(profile)) return RequestRenderedAvatar(profile);
  const ZuBo* root = ZuBo::Instance();
  const auto facebook = root ? root->FacebookController : Handle<FacebookController>();
  if (facebook && !facebook->IsInitialized()) return WaitForFacebookLogin(profile);
  // When the SDK is logged in as somebody else, the rendered avatar stands in for the social
  // picture.
  if (facebook && facebook->IsCorrectUser()) {
    return facebook->RequestProfileImageForUserId(profile, SocialPictureSize, SocialPictureSize);
  }
  RequestRenderedAvatar(profile);
}

void AvatarController::WaitForFacebookLogin(const PlayerProfile& profile) {
  _playerProfiles.push_back(profile);
  // Only the first profile in the list subscribes; the later ones share its subscriptions.
  if (_playerProfiles.size() > 1) return;
  FacebookController::FBLoginCompleted.Subscribe(this, &AvatarController::FetchWaitingPictures);
  FacebookController::FBInitialized.Subscribe(this, &AvatarController::OnFacebookInitialized);
}

// A login kept from the last run raises no login result, and a failed initialisation is followed
// by no login at all: in both the pictures would wait for good.
void AvatarController::OnFacebookInitialized(bool isInitialized) {
  const auto facebook = ZuBo::Instance()->FacebookController;
  // After a successful initialisation with no login yet, the list goes on waiting for the login
  // result.
  if (!isInitialized || (facebook && facebook->IsLoggedIn())) FetchWaitingPictures(isInitialized);
}

void AvatarController::FetchWaitingPictures(bool isSuccess) {
  FacebookController::FBLoginCompleted.Unsubscribe(this, &AvatarController::FetchWaitingPictures);
  FacebookController::FBInitialized.Unsubscribe(this, &AvatarController::OnFacebookInitialized);
  const auto facebook = ZuBo::Instance()->FacebookController;
  const bool isCorrectUser = isSuccess && facebook && facebook->IsCorrectUser();
  // The list is emptied before the requests go out, so the next profile that has to wait counts as
  // the first and subscribes again.
  for (const PlayerProfile& profile : std::exchange(_playerProfiles, {})) {
    if (isCorrectUser) {
      facebook->RequestProfileImageForUserId(profile, WaitingPictureSize, WaitingPictureSize);
    } else {
      RequestRenderedAvatar(profile);
    }
  }
}

void AvatarController::RequestRenderedAvatar(const PlayerProfile& profile) {
  // No separator is put between the folder and the name, so the address is used exactly as it was
  // given.
  if (_avatarUrl.empty()) return;
  const std::string uri = _avatarUrl + profile.CharacterCustomization.GetAvatarName() + ".png";
  _downloadManager->DownloadFile(std::make_shared<AvatarDownloadRequest>(uri, profile));
}

void AvatarController::OnDownloadCompleted(const QenDownloadRequestPtr& request,
                                           const std::optional<QenDownloadedFile>& file) {
  // The manager reports other downloads here too; the cast picks out the ones this controller
  // started. A failed one leaves no file and raises nothing.
  const auto* avatar = dynamic_cast<const AvatarDownloadRequest*>(request.get());
  if (avatar && file && file->Texture2D) OnPictureReceived(file->Texture2D, avatar->Profile);
}

void AvatarController::OnPictureReceived(const TexturePtr& texture, const PlayerProfile& profile) {
  if (!texture) return _log.Error("Texture is NULL!", "OnPictureReceived");
  if (texture->Width() < LeastPictureSize || texture->Height() < LeastPictureSize) {
    // A rendered avatar that is too small is dropped. A social one marks its user, which turns
    // `CheckIfFacebookPic` false, so the second `CacheAvatar` asks for the rendered avatar and
    // cannot come back to this retry.
    if (!CheckIfFacebookPic(profile)) return;
    _usersWithoutPicture.insert(profile.UserId);
    return CacheAvatar(profile);
  }
  // Listeners load the file when they hear the event, so it is raised only once the save has
  // succeeded.
  if (texture->TakePixels().Save(FileOf(profile))) AvatarSavedToDisk.Raise(profile.UserId);
}

// The player has to be linked as well as the other user, because the social picture is fetched
// through the player's own login.
bool AvatarController::CheckIfFacebookPic(const PlayerProfile& profile) const {
  return !Client::PlayerProfile.PlatformUserId.empty() && profile.UseProfilePic &&
         !profile.PlatformUserId.empty() && !_usersWithoutPicture.contains(profile.UserId);
}

// User 42 has `42_f.png` while the social picture applies and `42.png` otherwise. A rendered
// avatar that stands in for a social one is also saved with `_f`, which is where `LoadAvatar`
// looks for it.
std::filesystem::path AvatarController::FileOf(const PlayerProfile& profile) const {
  return _avatarDirectoryPath /
         fmt::format("{}{}.png", profile.UserId, CheckIfFacebookPic(profile) ? "_f" : "");
}

void AvatarController::ClearAvatars() {
  std::error_code ignored;
  std::filesystem::remove_all(_avatarDirectoryPath, ignored);
  _cachedUserIdList.clear();
  _cachedFbUserIdList.clear();
}

// A folder that already exists is no error, so this may be called at any time.
void AvatarController::CreateAvatarDirectory() const {
  std::error_code error;
  std::filesystem::create_directories(_avatarDirectoryPath, error);
  if (error) _log.Error(error.message(), "CreateAvatarDirectory");
}

}  // namespace zubo
