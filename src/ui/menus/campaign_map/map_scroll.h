// Scrolls the map's tiles, and keeps the row of episode buttons in step with them.
#pragma once

#include "engine/ui/list_view.h"
#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"
#include "ui/menus/campaign_map/map_numbering.h"

namespace zubo {

namespace kit {
class PushButton;
}

class CachedCellScroller;
class CampaignStageSelectManager;
class EpisodeMapItem;
class FriendProgressManager;

class MapScroll final : public Component, private ui::ListSource {
 public:
  // An episode's button was pressed.
  static inline Event<> CampaignMapEpisodeChange;

  // Adds the list, with its tiles ready-made, to `parent`.
  static MapScroll& Build(Object& parent, CampaignStageSelectManager& manager);

  void Cache();
  void Clear();
  void Reload();
  // These bring a level's tile into view. On a very wide screen, which shows a whole episode, the
  // second moves only for an episode's first stage.
  void JumpTo(int level);
  void Scroll(int level, float seconds, Action afterScroll);
  // Null while the tile is out of view.
  EpisodeMapItem* FindActiveEpisodeMapItemByLevel(int level) const;
  // Jumps to it if it is.
  EpisodeMapItem& RevealTile(int level);

  void UnlockNavigators(int episodeCount);
  void ToggleMagnificationButton(int index);
  void OnNavigatorButtonClicked(EpisodeType episode);

  // After a tile has come into view and has been filled.
  Event<EpisodeMapItem&> EpisodeMapItemSpawned;
  // How many tiles the list offers.
  int ScrollSize = MapNumbering::TileCount;
  // While set, scrolling does not move the highlight.
  bool LockMagnificationByScroll = true;
  std::vector<Handle<kit::PushButton>> NavigatorButtons;
  std::vector<ui::CellTemplate<EpisodeMapItem>> EpisodeMapItems;

 private:
  int GetNumberOfCells() override { return ScrollSize; }
  float GetCellViewSize(int dataIndex) override { return EpisodeMapItems.at(dataIndex).Size; }
  ui::ListCell& GetCellView(ui::ListView& list, int dataIndex) override;
  void CellViewVisibilityChanged(ui::ListCell& cell);
  void OnScrolled();
  void LetFarTilesGo() const;
  bool IsScreenVeryWide() const;

  const QenLog _log{"MapScroll", DebugLevels::Info};
  Handle<CachedCellScroller> _scroller;
  Handle<CampaignStageSelectManager> _campaignStageSelectManager;
  Handle<FriendProgressManager> _friendProgressManager;
  int _activeIndex = -1;
};

}  // namespace zubo
