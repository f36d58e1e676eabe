/*
 * Turns purchase outcomes into a queue of result screens. An outcome first closes the loading
 * clock, then waits its turn; a success with equipment also waits for pictures, up to a time
 * limit, before its container opens. `_isShowing` covers an outcome from the moment it leaves the
 * queue until its container has shrunk away, and `_reward` holds the goods until OK claims them.
 * The cell and the tooltip at the end show the rows gathered here.
 */
#include "ui/overlays/purchase_result_overlay_manager.h"

#include "app_services/assets_container.h"
#include "app_services/bundles/assets_in_disk.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "foundation/coroutine_controller.h"
#include "progression/equipment_controller.h"
#include "progression/purchases/purchase_result_controller.h"
#include "progression/ui_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui_framework/navigation/loading_overlay.h"

namespace zubo {
namespace {

constexpr float OpeningSeconds = 0.3f;
constexpr float OpeningScale = 0.3f;
constexpr float ClosingSeconds = 0.2f;
constexpr float ClosingScale = 0.6f;
constexpr float UnloadAfterSeconds = 0.5f;
constexpr std::string_view CheckAccountHint = "CHECK YOUR GOOGLE PLAY ACCOUNT";
constexpr Color Black{0, 0, 0, 1};

// What stands in for an equipment picture that does not come.
Sprite PlaceholderPicture() { return Sprite::Named("ui/icon_gift"); }

// An id that the config does not hold still gets its row; just the slot name is then left out of
// the key for the object info.
RewardInfo EquipmentRow(EquipmentId id, Sprite sprite) {
  const std::string name = NameOf(id);
  const Equipment* equipment = Client::GameConfig.Equipments.Find(id);
  const std::string slot = equipment ? NameOf(equipment->Slot) : std::string();
  return {.RewardType = RewardType::Equipments,
          .Amount = 1,
          .TextColor = Black,
          .IconSprite = std::move(sprite),
          .IconTint = Color::White(),
          .LocalizedTitle = Localization::Translate("Equipments/" + name),
          .LocalizedObjectInfo = Localization::Translate("Items/Equipments/Slots/" + slot),
          .LocalizedDescription = Localization::Translate("Equipments/" + name + "_Desc")};
}

// The single row shown when a success carries no reward, as with an auto-renewing subscription.
RewardInfo SubscriptionRow() {
  return {.RewardType = RewardType::Other,
          .Amount = 1,
          .TextColor = Color::White(),
          .IconSprite = AssetsContainer::SubscriptionIcon(),
          .IconTint = Color::White(),
          .LocalizedTitle = Localization::Translate("DailyReward/Subscription/Title"),
          .LocalizedObjectInfo = Localization::Translate("DailyReward/Subscription/Desc1"),
          .LocalizedDescription = Localization::Translate("DailyReward/Subscription/Desc2")};
}

// Null while the root or its UI controller does not exist; the caller then goes on without an
// overlay to close.
LoadingOverlay* InGameLoadingOverlay() {
  ZuBo* root = ZuBo::Instance();
  if (!root || !root->UiController) return nullptr;
  return root->UiController->InGameLoadingOverlayManager.Get();
}

}  // namespace

void PurchaseResultOverlayManager::OnStart() {
  // A loader set before the start is kept. The default one does not call back when there are no
  // disk assets, and the time limit on gathering then brings in the placeholders.
  if (!LoadPicture) {
    LoadPicture = [](std::string name, std::function<void(Sprite)> callback) {
      if (!AssetsInDisk::Instance) return;
      AssetsInDisk::Instance->LoadSprite(std::move(name), std::move(callback));
    };
  }
  PurchaseContentScroller->SetSource(*this);
  PurchaseResultController::StoreProductPurchaseSucceeded.Subscribe(
      this, &PurchaseResultOverlayManager::OnStoreProductPurchaseSucceeded);
  PurchaseResultController::InAppProductPurchaseSucceeded.Subscribe(
      this, &PurchaseResultOverlayManager::OnInAppProductPurchaseSucceeded);
  PurchaseResultController::PurchaseFailed.Subscribe(
      this, &PurchaseResultOverlayManager::OnPurchaseFailed);
  PurchaseContentScroller->CellWillRecycle.Subscribe(
      this, &PurchaseResultOverlayManager::CellViewWillRecycle);
  // Both containers are built active, so they are hidden here, before the first outcome.
  PurchaseFailedContainer->SetActive(false);
  PurchaseSuccessContainer->SetActive(false);
}

void PurchaseResultOverlayManager::OnDestroy() {
  if (PurchaseFailedContainer) PurchaseFailedContainer->SetActive(false);
  if (PurchaseSuccessContainer) PurchaseSuccessContainer->SetActive(false);
}

void PurchaseResultOverlayManager::OnStoreProductPurchaseSucceeded(const StoreProduct& storeProduct,
                                                                   bool claimInstantly) {
  OnPurchaseSucceeded(storeProduct.Reward, claimInstantly);
}

void PurchaseResultOverlayManager::OnInAppProductPurchaseSucceeded(const InAppProduct& inAppProduct,
                                                                   bool claimInstantly) {
  // An auto-renewing subscription is passed on without a reward: the screen shows the subscription
  // row, and OK has nothing to claim.
  OnPurchaseSucceeded(inAppProduct.IsAutoRenewableSubscription()
                          ? std::nullopt
                          : std::optional<PremiumReward>(inAppProduct.Reward),
                      claimInstantly);
}

void PurchaseResultOverlayManager::OnPurchaseSucceeded(std::optional<PremiumReward> reward,
                                                       bool claimInstantly) {
  _log.Debug("On Purchase Finished!!");
  // The outcome is handled after the loading clock has gone, so the result does not open beneath
  // it.
  CloseLoadingOverlay(Bind(this, [this, reward = std::move(reward), claimInstantly] {
    // An instant claim skips the screen and the queue altogether; without a reward, nothing more
    // happens.
    if (claimInstantly) {
      if (reward) ClaimReward(*reward);
      return;
    }
    Enqueue({.IsSuccess = true, .Reward = reward});
  }));
}

void PurchaseResultOverlayManager::OnPurchaseFailed(StorePurchaseFailure reason) {
  CloseLoadingOverlay(
      Bind(this, [this, reason] { Enqueue({.IsSuccess = false, .Reason = reason}); }));
}

// Runs `then` once the overlay has closed, or at once if there is no overlay, so an outcome is not
// held up by its absence.
void PurchaseResultOverlayManager::CloseLoadingOverlay(Action then) {
  if (LoadingOverlay* overlay = InGameLoadingOverlay()) return overlay->Close(std::move(then));
  then();
}

// A second outcome before the first is confirmed waits, so that each success is claimed by its own
// OK and none is lost.
void PurchaseResultOverlayManager::Enqueue(Outcome outcome) {
  _waiting.push_back(std::move(outcome));
  if (!_isShowing) ShowNext();
}

void PurchaseResultOverlayManager::ShowNext() {
  if (_waiting.empty()) return;
  // Set even before a container is visible, so an outcome that arrives while pictures are loading
  // waits as well.
  _isShowing = true;
  const Outcome outcome = std::move(_waiting.front());
  _waiting.pop_front();
  if (!outcome.IsSuccess) return OpenContainerWithAnimation(false, outcome.Reason);
  ShowSuccess(outcome.Reward);
}

void PurchaseResultOverlayManager::ShowSuccess(const std::optional<PremiumReward>& reward) {
  if (!reward) return ReadyToOpen(std::nullopt, {});
  // Kept until OK takes it out and claims it.
  _reward = *reward;
  std::vector<zubo::RewardInfo> rows = GetInfos(*reward);
  // The equipment rows are dropped here and made anew as the pictures arrive, or each piece would
  // be listed twice.
  std::erase_if(
      rows, [](const zubo::RewardInfo& row) { return row.RewardType == RewardType::Equipments; });
  if (reward->Equipments.empty()) return ReadyToOpen(std::move(rows), {});

  // The number marks this round of loading. A late picture or timer from an earlier round carries
  // an older number and is ignored.
  const int generation = ++_generation;
  // Filled before the loop, since a loader may answer at once. The loop runs over the reward's own
  // list because each arrival removes an id from the pending one.
  _gathering = Gathering{std::move(rows), reward->Equipments, generation};
  for (const EquipmentId id : reward->Equipments) {
    LoadPicture(NameOf(id), Bind(this, [this, generation, id](const Sprite& sprite) {
                  OnPictureArrived(generation, id, sprite);
                }));
  }
  // A picture that never comes must not keep the player from the goods.
  CoroutineController::DoAfterGivenTime(PictureWaitSeconds, this,
                                        [this, generation] { FinishGathering(generation); });
}

void PurchaseResultOverlayManager::OnPictureArrived(int generation, EquipmentId id,
                                                    const Sprite& sprite) {
  if (!_gathering || _gathering->Generation != generation) return;
  // Takes one entry off for each answer: an id listed twice needs two, and an answer beyond that
  // finds nothing and is dropped.
  const auto pending = std::ranges::find(_gathering->Pending, id);
  if (pending == _gathering->Pending.end()) return;
  _gathering->Pending.erase(pending);
  // Holds on to the picture until some time after the container has closed.
  _loadedTextures.push_back(sprite);
  // A failed load answers with an empty sprite, which counts as an arrival and gets the
  // placeholder.
  _gathering->Rows.push_back(EquipmentRow(id, sprite ? sprite : PlaceholderPicture()));
  if (_gathering->Pending.empty()) FinishGathering(generation);
}

void PurchaseResultOverlayManager::FinishGathering(int generation) {
  if (!_gathering || _gathering->Generation != generation) return;
  // Taking the gathering out makes the finish happen once, whether the last picture or the timer
  // comes first; the other finds nothing to do.
  Gathering gathered = *std::exchange(_gathering, std::nullopt);
  // If the time runs out with two of three pictures in, the third piece gets its row here, after
  // the others.
  for (const EquipmentId id : gathered.Pending) {
    _log.Warning(fmt::format("No picture for {}; showing a placeholder", id));
    gathered.Rows.push_back(EquipmentRow(id, PlaceholderPicture()));
  }
  ReadyToOpen(std::move(gathered.Rows), _reward ? _reward->Equipments : std::vector<EquipmentId>{});
}

void PurchaseResultOverlayManager::ReadyToOpen(std::optional<std::vector<zubo::RewardInfo>> rows,
                                               std::vector<EquipmentId> equipments) {
  // The container is opened first and the list filled after the next fixed update, when its
  // objects are active.
  OpenContainerWithAnimation(true, StorePurchaseFailure::Unknown);
  _log.Debug("Closing loading popup!!!");
  _log.Debug("LoadingPopupClosed!!!");
  CoroutineController::DoAfterFixedUpdate(this, [this, rows = std::move(rows)] { Populate(rows); });
  if (equipments.empty()) return;
  // After the outfit above, so that the mascot wears the player's clothes and the new pieces.
  CoroutineController::DoAfterFixedUpdate(Forever, [equipments = std::move(equipments)] {
    // Looked up when the step runs, not when it is queued, because the mascot may have gone by
    // then.
    if (!ZuboMascotView::MascotSkeleton) return;
    for (const EquipmentId id : equipments) {
      EquipmentController::EquipEquipmentById(*ZuboMascotView::MascotSkeleton, id);
    }
  });
}

void PurchaseResultOverlayManager::Populate(
    const std::optional<std::vector<zubo::RewardInfo>>& rows) {
  _log.Debug("Populate Scroll!!!");
  _data.clear();
  DressMascotAsPlayer();
  // No rows at all means a subscription. An empty list is something else and stays empty.
  if (rows) {
    _data = *rows;
  } else {
    _data.push_back(SubscriptionRow());
  }
  ui::Box& bounds = PurchaseContentScroller->Bounds();
  // The width follows the number of rows but stays between one and `MarkedRowCount`, so an empty
  // list keeps the width of one cell.
  bounds.SetSize(
      {ListWidthFor(std::clamp<size_t>(_data.size(), 1, MarkedRowCount)), bounds.Size().y});
  PurchaseContentScroller->ReloadData(0);
  // The markers appear when there are more rows than the list can show at full width.
  const bool isMarked = _data.size() > MarkedRowCount;
  _scrollerLeftSide->SetActive(isMarked);
  _scrollerRightSide->SetActive(isMarked);
}

void PurchaseResultOverlayManager::OpenContainerWithAnimation(bool isSuccess,
                                                              StorePurchaseFailure reason) {
  // Just an unavailable store gets the hint. The text is cleared in the other cases, so an earlier
  // hint does not linger.
  const bool showsHint = !isSuccess && reason == StorePurchaseFailure::StoreUnavailable;
  ErrorInfoText->SetText(showsHint ? std::string(CheckAccountHint) : std::string());
  ErrorInfoText->Host().SetActive(showsHint);
  (isSuccess ? PurchaseSuccessOverlayOpened : PurchaseFailedOverlayOpened).Raise();
  Object& container = isSuccess ? *PurchaseSuccessContainer : *PurchaseFailedContainer;
  // Scaled down before it is switched on, so that it is not seen at full size first.
  container.SetLocalScale(OpeningScale);
  container.SetActive(true);
  _scaling.Cancel();
  _scaling = Tween::Scale(&container, 1, OpeningSeconds).Ease(Ease::OutBack).InRealTime();
}

void PurchaseResultOverlayManager::OnOkButtonClick() {
  // The tap counts only while the success container is the one showing.
  if (!PurchaseSuccessContainer->IsActiveSelf() || PurchaseFailedContainer->IsActiveSelf()) return;
  CloseActiveContainer();
  // The exchange empties `_reward`, so a second tap while the container is still shrinking claims
  // nothing.
  if (_reward) ClaimReward(*std::exchange(_reward, std::nullopt));
}

void PurchaseResultOverlayManager::OnTryAgainButtonClick() {
  if (!PurchaseFailedContainer->IsActiveSelf()) return;
  CloseActiveContainer();
}

void PurchaseResultOverlayManager::CloseActiveContainer() {
  // Takes the new pieces off the mascot again by dressing it in what the profile holds.
  DressMascotAsPlayer();
  // Read before the animation starts, because it decides both which event is raised and which
  // container shrinks.
  const bool isFailure = PurchaseFailedContainer->IsActiveSelf();
  Object& container = isFailure ? *PurchaseFailedContainer : *PurchaseSuccessContainer;
  (isFailure ? PurchaseFailedOverlayClosed : PurchaseSuccessOverlayClosed).Raise();
  _scaling.Cancel();
  _scaling = Tween::Scale(&container, ClosingScale, ClosingSeconds).Ease(Ease::InBack).InRealTime();
  _scaling.OnComplete(this, [this, &container] { OnContainerClosed(container); });
}

void PurchaseResultOverlayManager::OnContainerClosed(Object& container) {
  // The shrinking ends at 0.6, so the scale is put back for whoever shows the container next.
  container.SetLocalScale(1);
  container.SetActive(false);
  CoroutineController::DoAfterGivenTime(UnloadAfterSeconds, this, [this] {
    // The renderer lets a page go once nothing draws it.
    _loadedTextures.clear();
  });
  // Cleared before `ShowNext`, which sets it again if something waits. Otherwise it stays false,
  // and the next `Enqueue` opens its outcome directly.
  _isShowing = false;
  ShowNext();
}

void PurchaseResultOverlayManager::ClaimReward(const PremiumReward& premiumReward) {
  // The reward is copied and the step is tied to `Forever`, so the claim goes out even if this
  // manager is destroyed in the meantime.
  CoroutineController::DoAfterFixedUpdate(Forever, [premiumReward] {
    if (Client::Game()) Client::Game()->ClaimReward(premiumReward);
  });
}

void PurchaseResultOverlayManager::DressMascotAsPlayer() {
  if (!ZuboMascotView::MascotSkeleton) return;
  EquipmentController::EquipEquipments(*ZuboMascotView::MascotSkeleton,
                                       Client::PlayerProfile.CharacterCustomization);
}

ui::ListCell& PurchaseResultOverlayManager::GetCellView(ui::ListView& list, int dataIndex) {
  auto& cell = list.TakeCell(_cellTemplate);
  // `at` throws for an index outside the data, so `_data` and the list must agree; `Populate`
  // reloads the list after changing it.
  cell.SetData(_data.at(dataIndex));
  return cell;
}

void PurchaseResultOverlayManager::CellViewWillRecycle(ui::ListCell& cellView) {
  _log.Debug("CellViewWillRecycle");
  // The tooltip belongs to a cell that is about to show something else or nothing, so it goes at
  // once, without an animation.
  if (_toolTip && _toolTip->LastSelectedPurchaseResultItem.Get() == &cellView) {
    _toolTip->HideImmediate();
  }
}

// Fills a new or a reused cell. Without a sprite the reward builds its own object into the holder;
// with one, the image is shown and the holder hidden.
void PurchaseResultItem::SetData(const zubo::RewardInfo& rewardInfo) {
  _rewardInfo = rewardInfo;
  if (!rewardInfo.IconSprite) {
    _rewardObject->SetActive(true);
    _rewardImage->Host().SetActive(false);
    // Removes what an earlier reward left behind. The children must go immediately, because the
    // loop ends when the count reaches zero.
    while (_rewardObject->ChildCount() > 0) {
      _rewardObject->Child(_rewardObject->ChildCount() - 1).DestroyNow();
    }
    if (!rewardInfo.IconObject) return;
    Object& icon = rewardInfo.IconObject(*_rewardObject);
    // Placed one fixed update later, through a handle, because the cell may have been refilled and
    // the icon destroyed by then.
    CoroutineController::DoAfterFixedUpdate(this, [placed = Handle<Object>(&icon)] {
      if (!placed) return;
      placed->SetLocalPosition({0, 0});
      placed->SetLocalScale(0.8f);
    });
    return;
  }
  _rewardObject->SetActive(false);
  _rewardImage->Host().SetActive(true);
  _rewardImage->KeepsAspect = true;
  _rewardImage->SetSprite(rewardInfo.IconSprite);
  // A single item shows no number; from two upwards the amount is written out.
  _amountText->Host().SetActive(rewardInfo.Amount >= 2);
  if (rewardInfo.Amount >= 2) _amountText->SetText(std::to_string(rewardInfo.Amount));
  // Tickets take the tint of their row, while other pictures keep their own colours.
  const bool isTicket = rewardInfo.IconSprite == AssetsContainer::TicketIcon();
  _rewardImage->SetTint(isTicket ? rewardInfo.IconTint : Color::White());
}

void PurchaseResultToolTip::OnCreate() {
  TooltipView::OnCreate();
  PurchaseResultItem::ItemSelected.Subscribe(this, &PurchaseResultToolTip::OnItemSelected);
}

void PurchaseResultToolTip::OnItemSelected(PurchaseResultItem& item) {
  // Remembered so that the manager can hide the tooltip when this cell is recycled.
  LastSelectedPurchaseResultItem = item;
  Show(item.Host(),
       Bind(this,
            [this, cell = Handle<PurchaseResultItem>(&item)] {
              // The texts are filled in by a callback, and the cell may have gone before it runs.
              if (!cell) return;
              const zubo::RewardInfo& info = cell->RewardInfo();
              SetToolTipText(*_titleText, info.LocalizedTitle);
              SetToolTipText(*_objectTypeText, info.LocalizedObjectInfo);
              // A card pack shows its title and kind but no description.
              const bool isPack = info.RewardType == RewardType::CardPack;
              SetToolTipText(*_descriptionText, isPack ? "" : info.LocalizedDescription);
              // Comes after the texts, so that the layout is worked out from their new sizes.
              ForceUpdateLayout(true);
            }),
       _offset);
}

}  // namespace zubo
