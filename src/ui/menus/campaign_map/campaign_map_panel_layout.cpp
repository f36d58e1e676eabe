/*
 * Builds the map's screen: a background fill, the scrolling strip of tiles, the player's token,
 * and a separate canvas of controls. The manager is created first because each tile is built with
 * a reference to it, and it then receives handles to the scroll, the token and the blocker.
 * Nothing is filled with the player's progress here; that waits for InitializeCache and InitMap.
 */
#include "progression/ui_controller.h"
#include "ui/kit/kit.h"
#include "ui/menus/campaign_map/campaign_map_panel_view.h"
#include "ui/menus/campaign_map/campaign_stage_select_manager.h"
#include "ui/menus/campaign_map/episode_map_item.h"
#include "ui/menus/campaign_map/friend_progress_manager.h"
#include "ui/menus/campaign_map/map_layers.h"
#include "ui/menus/campaign_map/map_looks.h"
#include "ui/menus/campaign_map/map_scroll.h"
#include "ui/menus/campaign_map/player_avatar.h"
#include "ui_framework/widgets/cell_scrollers.h"

namespace zubo {
namespace {

using namespace kit;

// That of the clouds, which a very wide screen shows beyond the last tile.
constexpr Color MistColor = Color::Hex(0xdfe9f7);

// Adds one button for each episode, in the order of the enum.
void AddNavigators(Parent parent, MapScroll& scroll) {
  ui::Image& plank = AddPlate(parent, "Navigators", Plate::Wood, {860, 140});
  plank.Bounds().Pin(Anchor::Bottom, {0, 26});
  ui::StackLayout& row = ui::AddRow(plank, "Episodes", 36);
  row.Bounds().Pin(Anchor::Center, {0, 52});
  for (const EpisodeType episode : ValuesOf<EpisodeType>()) {
    if (episode == EpisodeType::None) continue;
    PushButton& button = AddBareButton(row, NameOf(episode) + "Button", {112, 112});
    AddIcon(button.Content, "Emblem", {}, 112).SetSprite(MapLooks::GetEpisodeEmblem(episode));
    AddTerm(button.Content, "Name", MapLooks::EpisodeTerm(episode), Outlined(28))
        .Bounds()
        .Pin(Anchor::Bottom, {0, 18});
    // Subscribed in the name of the scroll, which the callback uses; the episode is copied, as the
    // loop variable is gone by the time of a click.
    button.Clicked.Subscribe(&scroll,
                             [&scroll, episode] { scroll.OnNavigatorButtonClicked(episode); });
    // None was skipped, so index 0 belongs to the first real episode.
    scroll.NavigatorButtons.emplace_back(button);
  }
}

}  // namespace

MapScroll& MapScroll::Build(Object& parent, CampaignStageSelectManager& manager) {
  auto& list = ui::AddListView<CachedCellScroller>(parent, "MapScroll", ui::Axis::X);
  list.View().IsElastic = false;
  // Inactive, so the tiles parked in it are not shown.
  list.CacheContainer = Object::CreateInactive("Cache", &parent);
  auto& scroll = list.Host().Add<MapScroll>();
  scroll._scroller = list;
  scroll._campaignStageSelectManager = manager;
  scroll._friendProgressManager = parent.Add<FriendProgressManager>();
  for (int tile = 0; tile < MapNumbering::TileCount; ++tile) {
    const std::string kind = fmt::format("Tile{}", tile);
    // The scroller keeps this function beyond the loop, so kind and tile are copied. The manager
    // is held by reference and has to outlive the list.
    const auto build = [kind, tile, &manager](Object& holder) -> EpisodeMapItem& {
      return EpisodeMapItem::Build(holder, kind, tile, manager);
    };
    scroll.EpisodeMapItems.push_back({kind, MapLooks::TileSize, build});
    // Builds one tile of each kind ahead of time, straight into the cache.
    build(*list.CacheContainer);
  }
  return scroll;
}

CampaignMapPanelView& CampaignMapPanelView::Build(Object& parent) {
  auto& view = AddScreen<CampaignMapPanelView>(parent, "CampaignMapPanel");
  auto& manager = view.Host().Add<zubo::CampaignStageSelectManager>();
  view.CampaignStageSelectManager = manager;
  // InitializeCache uses MapScroll, which is set just below, so the event must not be raised
  // before Build is done.
  UIController::MenusStarted.Subscribe(&manager, &CampaignStageSelectManager::InitializeCache);
  ui::AddFill(view, "Mist", MistColor);
  manager.MapScroll = MapScroll::Build(view.Host(), manager);
  manager.PlayerAvatar = PlayerAvatar::Build(view.Host());

  // The controls get a canvas of their own, with a layer set apart from the map's.
  ui::Canvas& controls = ui::AddCanvas(view, "Controls", MapLayers::Controls);
  AddNavigators(controls, *manager.MapScroll);
  AddBackButton(controls).Clicked.Subscribe(&view, &CampaignMapPanelView::OnMenuButtonClicked);
  // Added after the navigators and the back button so that it covers them too.
  manager.InputBlocker = ui::AddBlocker(controls, "InputBlocker").Host();
  return view;
}

}  // namespace zubo
