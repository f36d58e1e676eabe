// One tile of the map: half an episode, with its six stones and the friends who stand at them.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/list_cell.h"
#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class CampaignStageSelectManager;
class EpisodeBlockItem;
class FriendAvatar;
class FriendProgressManager;
class StageItem;

// The gate at an episode's end, with the count of the stars that open it.
class EpisodeWaygateItem final : public Component {
 public:
  static EpisodeWaygateItem& Build(Object& parent);

  void SetData(const Sprite& sprite, int current, int required, Color color);

 private:
  Handle<ui::Image> _waygateBackground;
  Handle<ui::Image> _starPanelBackground;
  Handle<ui::Label> _starRequirementText;
  Handle<Object> _starsCollectedIcon;
};

class EpisodeMapItem final : public ui::ListCell {
 public:
  // Each of the map's tiles has a cell of its own.
  static EpisodeMapItem& Build(Object& parent, std::string_view name, int tile,
                               CampaignStageSelectManager& manager);

  // Shows the account's progress.
  void SetData(const FriendProgressManager& friends);
  // For a level on this tile.
  StageItem& StoneOf(int level) const;
  // The stone at that index among the tile's stones, as they stand below `StageItemContainer`,
  // in the order of their levels; none past the last.
  StageItem* GetStageItem(int index) const;

  zubo::EpisodeType EpisodeType = zubo::EpisodeType::None;
  bool IsAvatarHere = false;
  Handle<Object> StageItemContainer;
  // Only on an episode's second tile.
  Handle<EpisodeWaygateItem> EpisodeWaygate;
  Handle<zubo::EpisodeBlockItem> EpisodeBlockItem;

 private:
  void OnDisable() override;
  void SetStageStones();
  void SpawnFriendAvatars(const FriendProgressManager& friends);
  void RecycleFriendAvatars();

  Handle<ui::Image> _picture;
  std::vector<Handle<StageItem>> _stageItems;
  std::vector<Handle<Object>> _friendAvatarContainers;
  std::vector<Handle<FriendAvatar>> _friendAvatars;
};

}  // namespace zubo
