/*
 * Caches the offers' pictures as PNG files named after the offer type. LoadOfferImage reads from
 * the folder and, on a miss, asks the download manager for the picture and returns an empty
 * sprite; a finished download is saved and OfferImageReceived is raised with its type. A set of
 * pending types, shared by the request and both download handlers, keeps one picture from being
 * asked for twice at a time.
 */
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "foundation/download/qen_download_manager.h"
#include "foundation/extensions/sprite_extension.h"
#include "progression/offers/offer_controller.h"
#include "server_client/client.h"

namespace zubo {
namespace {

// The type travels with the request, and the class itself lets the handlers tell these downloads
// from others of the manager.
struct OfferDownloadRequest final : QenDownloadRequest {
  OfferDownloadRequest(std::string uri, std::string offerType)
      : QenDownloadRequest(std::move(uri)), OfferType(std::move(offerType)) {}

  std::string OfferType;
};

}  // namespace

void OfferController::PrepareCacheFolder() {
  _cacheFolder = DataFolder::Path() / CacheFolderName;
  std::error_code error;
  // Reports failure through the error code instead of throwing; a folder that already exists is no
  // error.
  std::filesystem::create_directories(_cacheFolder, error);
  if (error) _log.Error(error.message(), "PrepareCacheFolder");
}

Sprite OfferController::LoadOfferImage(const std::string& offerType) {
  if (_cacheFolder.empty()) PrepareCacheFolder();
  if (const auto bytes = ReadFile(_cacheFolder / (offerType + ".png"))) {
    const TexturePtr texture = Texture::FromPng(*bytes);
    return texture ? SpriteExtension::ConvertToSprite(texture) : Sprite();
  }
  DownloadOfferImage(offerType);
  return {};
}

void OfferController::DownloadOfferImage(const std::string& offerType) {
  if (_offerUrl.empty() || !_requestedImages.insert(offerType).second) return;
  const std::string uri = _offerUrl + offerType + ".png";
  _downloadManager->DownloadFile(std::make_shared<OfferDownloadRequest>(uri, offerType));
}

void OfferController::OnDownloadCompleted(const QenDownloadRequestPtr& request,
                                          const std::optional<QenDownloadedFile>& file) {
  const auto* offer = dynamic_cast<const OfferDownloadRequest*>(request.get());
  if (!offer) return;
  // Forgotten before the result is looked at, so that a failed download can be asked for again.
  _requestedImages.erase(offer->OfferType);
  if (!file || !file->Texture2D) return;
  if (_cacheFolder.empty()) PrepareCacheFolder();
  // The event is raised only after the file is saved, because a listener that calls LoadOfferImage
  // reads it from the folder.
  if (file->Texture2D->TakePixels().Save(_cacheFolder / (offer->OfferType + ".png")))
    OfferImageReceived.Raise(offer->OfferType);
}

// A picture whose download was given up on may be asked for again.
void OfferController::OnDownloadDropped() {
  const auto* offer =
      dynamic_cast<const OfferDownloadRequest*>(_downloadManager->CurrentDownloadRequest().get());
  if (offer) _requestedImages.erase(offer->OfferType);
}

void OfferController::CacheImagesAtStart() {
  _log.Debug("Caching images at start");
  for (const auto& [type, offer] : Client::AccountInfo.ActiveInAppOffers) {
    if (offer.IsOffer) LoadOfferImage(NameOf(type));
  }
  for (const auto& [type, offer] : Client::AccountInfo.ActiveStoreOffers) {
    if (offer.IsOffer) LoadOfferImage(NameOf(type));
  }
}

void OfferController::ClearCache() const {
  std::error_code ignored;
  if (!_cacheFolder.empty()) std::filesystem::remove_all(_cacheFolder, ignored);
}

}  // namespace zubo
