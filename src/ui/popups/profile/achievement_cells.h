// The cells of the profile popup's achievements list: a title, a tier's header with its stars, a
// row of up to five achievement cards, and an empty gap.
#pragma once

#include "engine/ui/list_cell.h"
#include "ui/popups/profile/achievements_tab_view.h"

namespace zubo {

class AchievementsCellItem : public ui::ListCell {
 public:
  virtual void SetData(const AchiementPanelItemData& /*data*/) {}
};

class AchievementsTitleItem : public AchievementsCellItem {
 public:
  static ui::CellTemplate<AchievementsTitleItem> Template(float size);
  void SetData(const AchiementPanelItemData& data) override;

 private:
  Handle<ui::Label> _titleText;
};

class AchievementsHeaderItem : public AchievementsCellItem {
 public:
  static ui::CellTemplate<AchievementsHeaderItem> Template(float size);
  void SetData(const AchiementPanelItemData& data) override;

 private:
  Handle<ui::Label> _countText;
  std::vector<Handle<ui::Image>> _stars;
};

// One achievement reached: its picture on a card. A tap asks the tooltip to tell of it.
class AchievementItem : public Component {
 public:
  static inline Event<AchievementItem&, AchievementId> AchievementClicked;

  void SetData(AchievementId id);
  void OnClicked() { AchievementClicked.Raise(*this, _achievementId); }
  AchievementId Id() const { return _achievementId; }

  Handle<ui::Image> Image;
  Handle<ui::Label> Stars;

 private:
  void OnEnable() override;
  AchievementId _achievementId{};
};

class AchievementRowItem : public AchievementsCellItem {
 public:
  static ui::CellTemplate<AchievementRowItem> Template(float size);
  void SetData(const AchiementPanelItemData& data) override;
  bool Holds(const AchievementItem& item) const;

 private:
  std::vector<Handle<AchievementItem>> _items;
};

class AchievementPaddingItem : public AchievementsCellItem {
 public:
  static ui::CellTemplate<AchievementPaddingItem> Template();
};

}  // namespace zubo
