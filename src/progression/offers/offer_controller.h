// Keeps track of the time-limited offers that the game server activates for the account: when
// the exclusive offer popup opens for them, which are still to be shown, their order on the main
// menu's icons, what a bought one dresses the character in, and when the weekly subscription offer
// is due. It also keeps the offers' pictures in a folder of their own for the run.
#pragma once

#include <filesystem>
#include <set>

#include "engine/render/sprite.h"
#include "foundation/download/qen_download_request.h"
#include "foundation/download/qen_downloaded_file.h"
#include "foundation/log/qen_log.h"
#include "foundation/prelude.h"
#include "models/catalogue/offer.h"

namespace zubo {

class QenDownloadManager;

class OfferController final : public Component {
 public:
  // What an offer's type key holds: whether its activation still waits to be shown.
  static constexpr int NotShownYet = -1;
  static constexpr int Shown = 0;
  static constexpr std::string_view LastOfferShownDateKey = "LastOfferShownDate";
  static constexpr std::string_view CacheFolderName = "CachedOfferImages";

  // With the name of the picture that is now in the cache.
  static inline Event<const std::string&> OfferImageReceived;

  // `offerUrl` is the content server's folder of offer pictures.
  OfferController(QenDownloadManager& downloadManager, std::string offerUrl);

  void ShowLastOfferIfPossible();
  // Without an offer, the one activated last.
  void ShowOffer(const std::optional<Offer>& customOffer = std::nullopt);
  // The active offer with the highest level requirement; the real-money one on a tie.
  std::optional<Offer> LastAddedProduct() const;

  // Empty while the picture is not in the cache, which also asks for it once.
  Sprite LoadOfferImage(const std::string& offerType);
  const std::filesystem::path& CacheFolder() const { return _cacheFolder; }

  void OnOfferExpired(const Offer& offer);
  void OfferStorePanelViewOnOffersExpired();

  std::vector<Offer> RecentlyAddedOffers;
  std::optional<Offer> LastActivatedOffer;
  std::vector<Offer> OffersSortedByLevelRequirements;
  bool IsSubscriptionOfferPopupAvailableToShow = false;
  // The offers that wait for the exclusive offer popup, first in line first.
  const std::vector<Offer>& WaitingOffers() const { return _lastActivedOfferList; }
  bool IsExclusiveOfferPopupAvailableToShow() const {
    return _isExclusiveOfferPopupAvailableToShow;
  }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void StartSubscriptionOfferCountdown();
  void OnSubscriptionOfferCountdownEnded(bool isFirstSession);
  void OnStoreProductsListReceived();
  void OnAuthenticated(bool success);
  void OnGameRestartedAfterAuthentication();
  void OnOffersActivated(std::vector<Offer> offers);
  void OnInAppProductPurchaseSucceeded(const InAppProduct& product, bool claimInstantly);
  void OnStoreProductPurchaseSucceeded(const StoreProduct& product, bool claimInstantly);
  void OnOfferBought(const Offer& offer);
  void DressInRewardEquipment(const PremiumReward& reward) const;
  void RebuildSortedList();
  void RemoveRemoveAdsOffer();
  void RemoveRemoveAdsOfferIfActive();
  void DropInactiveOffers();

  void PrepareCacheFolder();
  void CacheImagesAtStart();
  void ClearCache() const;
  void DownloadOfferImage(const std::string& offerType);
  void OnDownloadCompleted(const QenDownloadRequestPtr& request,
                           const std::optional<QenDownloadedFile>& file);
  void OnDownloadDropped();

  Handle<QenDownloadManager> _downloadManager;
  std::string _offerUrl;
  std::filesystem::path _cacheFolder;
  // Asked for and not yet in, so that a picture is fetched once however many views wait for it.
  std::set<std::string> _requestedImages;
  bool _isExclusiveOfferPopupAvailableToShow = true;
  std::vector<Offer> _lastActivedOfferList;
  QenLog _log{"OfferController", DebugLevels::Debug};
};

}  // namespace zubo
