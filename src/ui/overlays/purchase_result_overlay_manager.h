// Shows the outcome of every purchase over the whole screen: what was bought, cell by cell, or that
// it failed. Confirming a success mirrors the goods into the cached account; the server granted
// them already. Outcomes that arrive while one is on show wait their turn.
#pragma once

#include <deque>

#include "engine/ui/list_view.h"
#include "foundation/log/qen_log.h"
#include "foundation/prelude.h"
#include "models/catalogue/product.h"
#include "platform/store.h"
#include "ui/menus/reward_info.h"
#include "ui_framework/widgets/tooltip_view.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

using platform::StorePurchaseFailure;

// One reward cell of the list.
class PurchaseResultItem : public ui::ListCell {
 public:
  static constexpr float Size = 140;
  static inline Event<PurchaseResultItem&> ItemSelected;

  static ui::CellTemplate<PurchaseResultItem> Template();

  void SetData(const zubo::RewardInfo& rewardInfo);
  void OnItemClicked() { ItemSelected.Raise(*this); }
  const zubo::RewardInfo& RewardInfo() const { return _rewardInfo; }

  Handle<ui::Image> _rewardImage;
  Handle<Object> _rewardObject;
  Handle<ui::Label> _amountText;

 private:
  zubo::RewardInfo _rewardInfo;
};

// The bubble that names and explains a tapped cell.
class PurchaseResultToolTip : public TooltipView {
 public:
  void OnItemSelected(PurchaseResultItem& item);

  Handle<ui::Label> _titleText;
  Handle<ui::Label> _objectTypeText;
  Handle<ui::Label> _descriptionText;
  Vec2 _offset{0, 60};
  Handle<PurchaseResultItem> LastSelectedPurchaseResultItem;

 protected:
  void OnCreate() override;

 private:
  QenLog _log{"PurchaseResultToolTip", DebugLevels::Debug};
};

class PurchaseResultOverlayManager : public Component, public ui::ListSource {
 public:
  using PictureLoader = std::function<void(std::string, std::function<void(Sprite)>)>;

  // An equipment picture that has not come by then is shown as a placeholder.
  static constexpr float PictureWaitSeconds = 3;
  static constexpr size_t MarkedRowCount = 4;
  static constexpr float CellSpacing = 18;
  // A shorter list stands in the middle.
  static constexpr float ListWidthFor(size_t rows) {
    return static_cast<float>(rows) * PurchaseResultItem::Size +
           static_cast<float>(rows - 1) * CellSpacing;
  }

  static inline Event<> PurchaseSuccessOverlayOpened;
  static inline Event<> PurchaseSuccessOverlayClosed;
  static inline Event<> PurchaseFailedOverlayOpened;
  static inline Event<> PurchaseFailedOverlayClosed;

  static PurchaseResultOverlayManager& Build(Object& parent);

  void OnOkButtonClick();
  void OnTryAgainButtonClick();

  int GetNumberOfCells() override { return static_cast<int>(_data.size()); }
  float GetCellViewSize(int /*dataIndex*/) override { return PurchaseResultItem::Size; }
  ui::ListCell& GetCellView(ui::ListView& list, int dataIndex) override;
  void CellViewWillRecycle(ui::ListCell& cellView);

  // The outcomes that wait behind the one on show.
  size_t WaitingCount() const { return _waiting.size(); }
  bool IsShowing() const { return _isShowing; }

  Handle<Object> PurchaseFailedContainer;
  Handle<Object> PurchaseSuccessContainer;
  Handle<ui::Label> ErrorInfoText;
  Handle<Object> _scrollerLeftSide;
  Handle<Object> _scrollerRightSide;
  Handle<ui::ListView> PurchaseContentScroller;
  ui::CellTemplate<PurchaseResultItem> _cellTemplate;
  Handle<PurchaseResultToolTip> _toolTip;
  // Where equipment pictures come from; the bundles on disk unless a test says otherwise.
  PictureLoader LoadPicture;

 private:
  // A success without a reward is the subscription's.
  struct Outcome {
    bool IsSuccess = true;
    std::optional<PremiumReward> Reward;
    StorePurchaseFailure Reason = StorePurchaseFailure::Unknown;
  };
  // The rows of a success whose equipment pictures are on their way.
  struct Gathering {
    std::vector<zubo::RewardInfo> Rows;
    std::vector<EquipmentId> Pending;
    int Generation = 0;
  };

  void OnStart() override;
  void OnDestroy() override;

  void OnStoreProductPurchaseSucceeded(const StoreProduct& storeProduct, bool claimInstantly);
  void OnInAppProductPurchaseSucceeded(const InAppProduct& inAppProduct, bool claimInstantly);
  void OnPurchaseSucceeded(std::optional<PremiumReward> reward, bool claimInstantly);
  void OnPurchaseFailed(StorePurchaseFailure reason);
  void CloseLoadingOverlay(Action then);

  void Enqueue(Outcome outcome);
  void ShowNext();
  void ShowSuccess(const std::optional<PremiumReward>& reward);
  void OnPictureArrived(int generation, EquipmentId id, const Sprite& sprite);
  void FinishGathering(int generation);
  void ReadyToOpen(std::optional<std::vector<zubo::RewardInfo>> rows,
                   std::vector<EquipmentId> equipments);
  void Populate(const std::optional<std::vector<zubo::RewardInfo>>& rows);
  void OpenContainerWithAnimation(bool isSuccess, StorePurchaseFailure reason);
  void CloseActiveContainer();
  void OnContainerClosed(Object& container);
  static void ClaimReward(const PremiumReward& premiumReward);
  static void DressMascotAsPlayer();

  std::vector<Sprite> _loadedTextures;
  std::vector<zubo::RewardInfo> _data;
  std::optional<PremiumReward> _reward;
  std::deque<Outcome> _waiting;
  std::optional<Gathering> _gathering;
  int _generation = 0;
  bool _isShowing = false;
  Tween _scaling;
  QenLog _log{"PurchaseResultOverlayManager", DebugLevels::Debug};
};

}  // namespace zubo
