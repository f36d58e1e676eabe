/*
 * Keeps three views of the account's active offers in step with events from the server client, the
 * store and purchases: a waiting queue for the exclusive popup, a list ordered by level
 * requirement, and the offer activated last. Activation updates all three, while authentication
 * and restart rebuild the last two from the account and empty the queue. ShowLastOfferIfPossible
 * takes one offer at a time from the queue, no sooner than the interval flag allows. A preference
 * key per offer type remembers across sessions which activations still wait, and the queue is
 * filled again from those keys once the store's product list is in.
 */
#include "progression/offers/offer_controller.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "foundation/coroutine_controller.h"
#include "foundation/download/qen_download_manager.h"
#include "models/account/account_helper.h"
#include "models/account/account_ledger.h"
#include "models/common/date_time_extensions.h"
#include "progression/account_conversion_controller.h"
#include "progression/purchases/in_app_controller.h"
#include "progression/purchases/purchase_result_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using engine::Preferences;

constexpr auto ShownDateSpacing = std::chrono::hours(24);

// Unsigned, as the byte travels.
uint8_t RequirementOf(const Offer& offer) { return BaseOf(offer).LevelRequirement; }

bool IsExpired(const Offer& offer) { return BaseOf(offer).IsExpired(Client::ServerTimeNow()); }

bool IsRemoveAds(const Offer& offer) {
  const auto* inApp = std::get_if<InAppProduct>(&offer);
  return inApp && inApp->InAppProductType == InAppProductType::RemoveAds;
}

// The strict comparison keeps the first product on a tie. The pointer leads into the account's own
// map, so the product must be copied before that map changes; null means that no product is marked
// as an offer.
template <class Type, class Product>
const Product* HighestRequirementIn(const OrderedMap<Type, Product>& offers) {
  const Product* highest = nullptr;
  for (const auto& [type, product] : offers) {
    if (!product.IsOffer) continue;
    if (!highest || product.LevelRequirement > highest->LevelRequirement) highest = &product;
  }
  return highest;
}

// Looks for the type only, so a waiting copy counts as active as long as the account holds some
// offer of that type.
bool IsActive(const Offer& offer) {
  const zubo::AccountInfo& account = Client::AccountInfo;
  if (const auto* inApp = std::get_if<InAppProduct>(&offer))
    return account.ActiveInAppOffers.Contains(inApp->InAppProductType);
  return account.ActiveStoreOffers.Contains(std::get<StoreProduct>(offer).StoreProductType);
}

}  // namespace

OfferController::OfferController(QenDownloadManager& downloadManager, std::string offerUrl)
    : _downloadManager(downloadManager), _offerUrl(std::move(offerUrl)) {}

void OfferController::OnCreate() {
  // The folder must be prepared first, because OnStoreProductsListReceived can run within this
  // method and starts caching pictures.
  PrepareCacheFolder();
  StartSubscriptionOfferCountdown();
  const Handle<InAppController> store = ZuBo::Instance()->InAppController;
  if (store && store->IsInitialized()) {
    OnStoreProductsListReceived();
  } else {
    InAppController::StoreProductsListReceived.Subscribe(
        this, &OfferController::OnStoreProductsListReceived);
  }
  GameClient::Authenticated.Subscribe(this, &OfferController::OnAuthenticated);
  GameClient::InAppOffersActivated.Subscribe(this, [this](const std::vector<InAppProduct>& list) {
    OnOffersActivated({list.begin(), list.end()});
  });
  GameClient::StoreOffersActivated.Subscribe(this, [this](const std::vector<StoreProduct>& list) {
    OnOffersActivated({list.begin(), list.end()});
  });
  PurchaseResultController::InAppProductPurchaseSucceeded.Subscribe(
      this, &OfferController::OnInAppProductPurchaseSucceeded);
  PurchaseResultController::StoreProductPurchaseSucceeded.Subscribe(
      this, &OfferController::OnStoreProductPurchaseSucceeded);
  AccountConversionController::GameRestartedAfterAuthentication.Subscribe(
      this, &OfferController::OnGameRestartedAfterAuthentication);
  _downloadManager->DownloadCompleted.Subscribe(this, &OfferController::OnDownloadCompleted);
  _downloadManager->ConnectionLost.Subscribe(this, &OfferController::OnDownloadDropped);
}

void OfferController::OnDestroy() { ClearCache(); }

void OfferController::StartSubscriptionOfferCountdown() {
  const std::string stored(Preferences::GetString(LastOfferShownDateKey, "-1"));
  // -1 stands for no date, whether the key is missing or its text does not read as a number.
  int64_t binary = -1;
  try {
    binary = std::stoll(stored);
  } catch (const std::exception&) {
    // A value that does not read counts as none.
  }
  const std::optional<DateTime> shown =
      binary == -1 ? std::nullopt : DateTimeExtensions::FromBinary(binary);
  // After a showing on Monday at 10:00, a session started on Tuesday at 09:00 gets no countdown,
  // but one started at 11:00 does. The early return skips the timer, so nothing here raises the
  // availability flag in that session.
  if (!shown) {
    _log.Warning("LastOfferShownDate Pref value is not defined.");
  } else if (*shown + ShownDateSpacing < Client::ServerTimeNow()) {
    _log.Warning("It has passed 24 hours after offer shown. Start timer.");
  } else {
    return _log.Warning("Still in 24 hours after last offer shown. Skipping...");
  }
  const bool isFirstSession = ZuBo::Instance()->IsFirstSession;
  const GameConfig& config = Client::GameConfig;
  _log.Warning(isFirstSession ? "Starting FIRST TIME Subscription Offer Show Countdown"
                              : "Starting Subscription Offer Show Countdown");
  const float wait = isFirstSession ? config.SubscriptionPopupOffsetInSecondsForFirstSession
                                    : config.SubscriptionPopupOffsetInSeconds;
  CoroutineController::DoAfterGivenTime(
      wait, this, [this, isFirstSession] { OnSubscriptionOfferCountdownEnded(isFirstSession); });
}

void OfferController::OnSubscriptionOfferCountdownEnded(bool isFirstSession) {
  IsSubscriptionOfferPopupAvailableToShow = true;
  _log.Warning(isFirstSession ? "FIRST TIME Subscription Offer Show Countdown has ended."
                              : "Subscription Offer Show Countdown has ended.");
}

void OfferController::OnStoreProductsListReceived() {
  // Unsubscribing first makes this a one-time step, so that a later list does not queue the same
  // offers twice.
  InAppController::StoreProductsListReceived.UnsubscribeAll(this);
  LastActivatedOffer = LastAddedProduct();
  CacheImagesAtStart();
  const zubo::AccountInfo& account = Client::AccountInfo;
  for (const auto& [type, offer] : account.ActiveInAppOffers) {
    if (!offer.IsOffer || Preferences::GetInt(NameOf(type)) != NotShownYet) continue;
    _log.Warning(NameOf(type) +
                 " InApp offer is not shown on previous session. Adding to queue...");
    _lastActivedOfferList.emplace_back(offer);
  }
  for (const auto& [type, offer] : account.ActiveStoreOffers) {
    if (!offer.IsOffer || Preferences::GetInt(NameOf(type)) != NotShownYet) continue;
    _log.Warning(NameOf(type) +
                 " Store offer is not shown on previous session. Adding to queue...");
    _lastActivedOfferList.emplace_back(offer);
  }
  RebuildSortedList();
  RemoveRemoveAdsOfferIfActive();
}

std::optional<Offer> OfferController::LastAddedProduct() const {
  const InAppProduct* inApp = HighestRequirementIn(Client::AccountInfo.ActiveInAppOffers);
  const StoreProduct* store = HighestRequirementIn(Client::AccountInfo.ActiveStoreOffers);
  // Requirements of 10 and 10 give the in-app offer; 10 in-app and 12 store give the store offer.
  // The return makes a copy, so the result outlives changes to the account.
  if (store && (!inApp || store->LevelRequirement > inApp->LevelRequirement)) return *store;
  if (inApp) return *inApp;
  return std::nullopt;
}

// Starts from nothing, so offers that left the account vanish here too. For a VIP player the
// remove-ads offer is left out. The sort runs from the highest requirement down and leaves the
// order of equal ones open.
void OfferController::RebuildSortedList() {
  OffersSortedByLevelRequirements.clear();
  const bool isVip = Client::PlayerProfile.IsVip;
  for (const auto& [type, offer] : Client::AccountInfo.ActiveInAppOffers) {
    if (offer.IsOffer && !(isVip && type == InAppProductType::RemoveAds))
      OffersSortedByLevelRequirements.emplace_back(offer);
  }
  for (const auto& [type, offer] : Client::AccountInfo.ActiveStoreOffers) {
    if (offer.IsOffer) OffersSortedByLevelRequirements.emplace_back(offer);
  }
  std::ranges::sort(OffersSortedByLevelRequirements, std::greater{}, &RequirementOf);
}

void OfferController::RemoveRemoveAdsOfferIfActive() {
  if (AccountHelper::IsRemoveAdsActive(Client::ServerTimeNow(), Client::AccountInfo,
                                       Client::PlayerProfile))
    RemoveRemoveAdsOffer();
}

void OfferController::RemoveRemoveAdsOffer() {
  Client::Ledger().RemoveInAppOffer(InAppProductType::RemoveAds);
  const auto removeAds = std::ranges::find_if(OffersSortedByLevelRequirements, &IsRemoveAds);
  if (removeAds != OffersSortedByLevelRequirements.end())
    OffersSortedByLevelRequirements.erase(removeAds);
}

void OfferController::OnOffersActivated(std::vector<Offer> offers) {
  // The steps below take the last and the first element, so an empty list must stop here. With A,
  // B and C activated, the order becomes C, A, B and C is the last activated offer.
  if (offers.empty()) return;
  // Marked before anything is shown, so that an activation outlasts the session and can be queued
  // at the next start.
  for (const Offer& offer : offers) Preferences::SetInt(TypeNameOf(offer), NotShownYet);
  // The last one is shown first; the others follow in their order.
  std::rotate(offers.begin(), offers.end() - 1, offers.end());
  LastActivatedOffer = offers.front();
  for (const Offer& offer : offers) {
    // Only makes sure that the picture is on its way.
    LoadOfferImage(TypeNameOf(offer));
    _lastActivedOfferList.push_back(offer);
    RecentlyAddedOffers.push_back(offer);
    OffersSortedByLevelRequirements.insert(OffersSortedByLevelRequirements.begin(), offer);
  }
}

void OfferController::OnAuthenticated(bool success) {
  if (success) OnGameRestartedAfterAuthentication();
}

// Those not shown yet wait for the next start of the game.
void OfferController::OnGameRestartedAfterAuthentication() {
  LastActivatedOffer = LastAddedProduct();
  _lastActivedOfferList.clear();
  RebuildSortedList();
}

void OfferController::ShowLastOfferIfPossible() {
  if (_lastActivedOfferList.empty() || (Nav::Popup() && Nav::Popup()->BlockedByTutorial)) return;
  // May empty the queue, hence the second check. It also comes before the interval test, so stale
  // offers go even when nothing can be shown yet.
  DropInactiveOffers();
  if (_lastActivedOfferList.empty()) return;
  if (!_isExclusiveOfferPopupAvailableToShow)
    return _log.Error("Exclusive offer showing countdown is still active, returning..");
  // A copy, because erasing the head of the queue invalidates references to it.
  const Offer first = _lastActivedOfferList.front();
  _lastActivedOfferList.erase(_lastActivedOfferList.begin());
  ShowOffer(first);
}

// In-app offers first, then store offers, each walk from the back.
void OfferController::DropInactiveOffers() {
  for (const size_t kind : {size_t{0}, size_t{1}}) {
    // Walking back keeps the indices still to visit valid after an erase, and the test before the
    // decrement ends the loop at 0 without the unsigned index being used after it wraps.
    for (size_t i = _lastActivedOfferList.size(); i-- > 0;) {
      const Offer& offer = _lastActivedOfferList[i];
      if (offer.index() != kind || (IsActive(offer) && !IsExpired(offer))) continue;
      // Written before the erase, while the reference still holds; the mark keeps the offer out of
      // the queue at the next start.
      Preferences::SetInt(TypeNameOf(offer), Shown);
      _lastActivedOfferList.erase(_lastActivedOfferList.begin() + static_cast<ptrdiff_t>(i));
    }
  }
}

void OfferController::ShowOffer(const std::optional<Offer>& customOffer) {
  // The flag is not tested here: ShowLastOfferIfPossible does so beforehand, and a direct call
  // goes ahead whatever the flag says. The timer below raises it again.
  _isExclusiveOfferPopupAvailableToShow = false;
  CoroutineController::DoAfterGivenTime(
      Client::GameConfig.MinimumExclusiveOfferPopupIntervalInSeconds, this, [this] {
        _isExclusiveOfferPopupAvailableToShow = true;
        _log.Error("Exclusvie offer show timer ended, available to show.");
      });
  if (customOffer) {
    if (IsExpired(*customOffer))
      return _log.Error("Offer is expired, cannot show exclusive offer.");
    if (Nav::Popup()) Nav::Popup()->Register(ExclusiveOfferParams(*customOffer));
    return;
  }
  if (!LastActivatedOffer) return _log.Error("Last activated offer is null.");
  if (IsExpired(*LastActivatedOffer))
    return _log.Error("LastActivatedOffer is expired, cannot show exclusive offer.");
  if (Nav::Popup()) Nav::Popup()->Register(ExclusiveOfferParams(*LastActivatedOffer));
}

void OfferController::OnOfferExpired(const Offer& offer) {
  Client::Game()->NotifyExpiredOffer();
  // Only the waiting queue is cleaned here; the sorted list is left as it is.
  std::erase_if(_lastActivedOfferList,
                [&](const Offer& waiting) { return IsSameOffer(waiting, offer); });
  _log.Info("Expired offer. Requesting new offers.");
}

void OfferController::OfferStorePanelViewOnOffersExpired() {
  Client::Game()->NotifyExpiredOffer();
  _log.Info("Expired offer. Requesting new offers.");
}

void OfferController::OnInAppProductPurchaseSucceeded(const InAppProduct& product, bool) {
  // A subscription can bring the removal of ads with it, so that check is repeated, and the offer
  // steps below are passed over.
  if (product.IsAutoRenewableSubscription()) return RemoveRemoveAdsOfferIfActive();
  if (!product.IsOffer) return;
  DressInRewardEquipment(product.Reward);
  // Comes before OnOfferBought, which ends by choosing LastActivatedOffer anew.
  if (product.Reward.RemoveAdsDuration != 0) RemoveRemoveAdsOffer();
  OnOfferBought(product);
}

void OfferController::OnStoreProductPurchaseSucceeded(const StoreProduct& product, bool) {
  if (!product.IsOffer) return;
  DressInRewardEquipment(product.Reward);
  OnOfferBought(product);
}

void OfferController::OnOfferBought(const Offer& offer) {
  // Offers that can be bought again stay in both lists. A one-time offer leaves them, and its key
  // is marked only if it was still waiting.
  if (BaseOf(offer).OneTimeOnly) {
    const auto waiting = std::ranges::find_if(
        _lastActivedOfferList, [&](const Offer& other) { return IsSameOffer(other, offer); });
    if (waiting != _lastActivedOfferList.end()) {
      _lastActivedOfferList.erase(waiting);
      Preferences::SetInt(TypeNameOf(offer), Shown);
    }
    const auto shown =
        std::ranges::find_if(OffersSortedByLevelRequirements,
                             [&](const Offer& other) { return IsSameOffer(other, offer); });
    if (shown != OffersSortedByLevelRequirements.end())
      OffersSortedByLevelRequirements.erase(shown);
  }
  LastActivatedOffer = LastAddedProduct();
}

// Every slot is sent, so that the bought set is worn alone.
void OfferController::DressInRewardEquipment(const PremiumReward& reward) const {
  // Without this return, a reward with no equipment would undress the character.
  if (reward.Equipments.empty()) return;
  using enum EquipmentSlot;
  std::vector<std::pair<EquipmentSlot, EquipmentId>> slots{
      {Back, EquipmentId::None},   {Belt, EquipmentId::None},   {Glasses, EquipmentId::None},
      {Helmet, EquipmentId::None}, {Jacket, EquipmentId::None}, {Necklace, EquipmentId::None}};
  // A reward of a helmet and a jacket fills two slots and leaves four at None, and six requests go
  // out. An unknown id is skipped, and of two pieces for one slot the later wins.
  for (const EquipmentId id : reward.Equipments) {
    const Equipment* equipment = Client::GameConfig.Equipments.Find(id);
    if (!equipment) continue;
    for (auto& [slot, worn] : slots) {
      if (slot == equipment->Slot) worn = id;
    }
  }
  for (const auto& [slot, id] : slots) Client::Game()->EquipEquipment(slot, id);
}

}  // namespace zubo
