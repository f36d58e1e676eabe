#include "ui/menus/campaign_map/map_scroll.h"

#include "engine/render/sprite.h"
#include "foundation/display/display_metrics.h"
#include "ui/kit/push_button.h"
#include "ui/menus/campaign_map/campaign_stage_select_manager.h"
#include "ui/menus/campaign_map/episode_map_item.h"
#include "ui/menus/campaign_map/friend_progress_manager.h"
#include "ui/menus/campaign_map/map_looks.h"
#include "ui/menus/campaign_map/player_avatar.h"
#include "ui_framework/widgets/cell_scrollers.h"

namespace zubo {
namespace {

using namespace MapNumbering;

constexpr float VeryWideAspect = 2;
// The share of the view that is left to the tile before.
constexpr float LookBack = 0.2f;
constexpr float MagnifiedScale = 1.25f;
constexpr float MagnifySeconds = 0.2f;
constexpr float SecondsPerEpisode = 0.5f;
// How far beyond the view a tile keeps its page, as a share of a tile: one that is scrolled back
// to within it is not read again.
constexpr float KeptBeyondView = 0.5f;

float ViewOffsetOf(int level, bool isScreenVeryWide) {
  const int stage = LevelToStageNumber(level);
  const bool opensSecondTile = stage == StonesPerTile + 1 && !isScreenVeryWide;
  return opensSecondTile || stage == CampaignHelpers::EpisodeLevelCount ? LookBack : 0;
}

}  // namespace

void MapScroll::Cache() {
  _scroller->InitializeCache();
  _scroller->SetSource(*this);
  _scroller->CellVisibilityChanged.Subscribe(this, &MapScroll::CellViewVisibilityChanged);
  _scroller->Scrolled.Subscribe(this, &MapScroll::OnScrolled);
}

void MapScroll::Clear() {
  if (_scroller) _scroller->RecycleAll();
}

void MapScroll::Reload() { _scroller->ReloadData(); }

ui::ListCell& MapScroll::GetCellView(ui::ListView& list, int dataIndex) {
  return list.TakeCell(EpisodeMapItems.at(dataIndex));
}

void MapScroll::CellViewVisibilityChanged(ui::ListCell& cell) {
  auto& tile = dynamic_cast<EpisodeMapItem&>(cell);
  if (tile.IsInUse()) {
    tile.SetData(*_friendProgressManager);
    EpisodeMapItemSpawned.Raise(tile);
  } else if (std::exchange(tile.IsAvatarHere, false)) {
    _campaignStageSelectManager->PlayerAvatar->Freeze();
  }
}

bool MapScroll::IsScreenVeryWide() const {
  _log.Debug(fmt::format("Aspect Ratio is {}", DisplayMetrics::AspectRatio()));
  return DisplayMetrics::AspectRatio() >= VeryWideAspect;
}

void MapScroll::JumpTo(int level) {
  _scroller->JumpTo(TileOf(level), {.ViewOffset = ViewOffsetOf(level, IsScreenVeryWide())});
}

void MapScroll::Scroll(int level, float seconds, Action afterScroll) {
  if (IsScreenVeryWide() && LevelToStageNumber(level) != 1) return afterScroll();
  _scroller->JumpTo(TileOf(level), {.ViewOffset = ViewOffsetOf(level, false),
                                    .Easing = Ease::InOutCubic,
                                    .Seconds = seconds,
                                    .OnComplete = std::move(afterScroll)});
}

EpisodeMapItem* MapScroll::FindActiveEpisodeMapItemByLevel(int level) const {
  return dynamic_cast<EpisodeMapItem*>(_scroller->CellAt(TileOf(level)));
}

EpisodeMapItem& MapScroll::RevealTile(int level) {
  if (!FindActiveEpisodeMapItemByLevel(level)) JumpTo(level);
  EpisodeMapItem* const tile = FindActiveEpisodeMapItemByLevel(level);
  if (!tile) throw std::out_of_range(fmt::format("The map does not reach level {}", level));
  return *tile;
}

void MapScroll::UnlockNavigators(int episodeCount) {
  for (int i = 0; i < std::ssize(NavigatorButtons); ++i) {
    NavigatorButtons[i]->SetLocked(i >= episodeCount);
  }
}

void MapScroll::ToggleMagnificationButton(int index) {
  if (std::exchange(_activeIndex, index) == index) return;
  for (int i = 0; i < std::ssize(NavigatorButtons); ++i) {
    Tween::Scale(NavigatorButtons[i], i == index ? MagnifiedScale : 1, MagnifySeconds)
        .Ease(Ease::OutCirc);
  }
}

// A tile's picture is a page of its own, which the page budget would keep after the tile has left
// the view: a scroll across the map then held the budget's worth of the tiles passed.
void MapScroll::LetFarTilesGo() const {
  const float margin = MapLooks::TileSize * KeptBeyondView;
  const float first = _scroller->ScrollPosition() - margin;
  const float last = _scroller->ScrollPosition() + _scroller->Bounds().Width() + margin;
  for (int tile = 0; tile < ScrollSize; ++tile) {
    const float start = static_cast<float>(tile) * MapLooks::TileSize;
    if (start + MapLooks::TileSize > first && start < last) continue;
    // With its episode's page of stones and gate, which the episode's other tile keeps if it is
    // drawn.
    const EpisodeType episode = LevelToEpisodeType(FirstLevelOnTile(tile));
    for (const Sprite& sprite : {Sprite::Named(MapLooks::TilePictureName(tile)),
                                 MapLooks::GetStageButtonSprite(episode, false)}) {
      if (const engine::TexturePtr& page = sprite.Page()) page->LetGo();
    }
  }
}

// Goes by the middle of the view, so that the highlight holds still when the scrolling stops.
void MapScroll::OnScrolled() {
  LetFarTilesGo();
  if (LockMagnificationByScroll) return;
  const float middle = _scroller->ScrollPosition() + _scroller->Bounds().Width() / 2;
  const int tile = std::clamp(static_cast<int>(middle / MapLooks::TileSize), 0, ScrollSize - 1);
  ToggleMagnificationButton(tile / TilesPerEpisode);
}

void MapScroll::OnNavigatorButtonClicked(EpisodeType episode) {
  CampaignMapEpisodeChange.Raise();
  const int index = static_cast<int>(episode) - 1;
  const float seconds = static_cast<float>(std::abs(index - _activeIndex)) * SecondsPerEpisode;
  LockMagnificationByScroll = true;
  _campaignStageSelectManager->SetBlockerActive(true);
  Scroll(LevelOf(episode, 1), seconds, [this] {
    LockMagnificationByScroll = false;
    _campaignStageSelectManager->SetBlockerActive(false);
  });
  ToggleMagnificationButton(index);
}

}  // namespace zubo
