// The layout of a tile and of all that stands on it.
#include "foundation/motion/levitate.h"
#include "ui/kit/kit.h"
#include "ui/menus/avatar_view.h"
#include "ui/menus/campaign_map/campaign_stage_select_manager.h"
#include "ui/menus/campaign_map/episode_block_item.h"
#include "ui/menus/campaign_map/episode_map_item.h"
#include "ui/menus/campaign_map/friend_avatar.h"
#include "ui/menus/campaign_map/map_layers.h"
#include "ui/menus/campaign_map/map_looks.h"
#include "ui/menus/campaign_map/player_avatar.h"
#include "ui/menus/campaign_map/stage_item.h"

namespace zubo {
namespace {

using namespace kit;
using namespace MapNumbering;

// From a stone's centre to the centre of the friend's token beside it.
constexpr float FriendDistance = 118;
// First, middle and last, under the stone.
constexpr std::array<Vec2, 3> StarPlaces{{{-50, 8}, {0, 4}, {50, 8}}};

}  // namespace

// Makes the parts of a stone but not their content: the face has no sprite and the number no text
// yet. `level` serves only to name the button, such as "Stage7Button".
StageItem& StageItem::Build(Object& parent, int level) {
  auto& stone = ui::Add<StageItem>(parent, "Stone");
  stone.Button = ui::Add<ui::Button>(stone, fmt::format("Stage{}Button", level));
  stone.Button->Bounds().SetSize({156, 140});
  stone.Button->DisabledTint = Color::White();
  stone.Button->StateChanged.Subscribe(&stone, &StageItem::OnButtonStateChanged);
  stone._stageButton = AddIcon(stone.Button, "Face", {}, 180);
  stone._stageNumberText = AddText(stone.Button, "Number", Outlined(74));
  stone._stageNumberText->Bounds().Pin(Anchor::Center, {0, 12});

  // The box has no size, so the star places count from one single point at the button's foot.
  ui::Box& stars = ui::AddBox(stone.Button, "Stars").Pin(Anchor::Bottom, {0, 6}, {0, 0});
  // `StarPlaces` is read with the same index, so it needs a place for each entry of
  // `_starPositions`.
  for (int i = 0; i < std::ssize(stone._starPositions); ++i) {
    ui::Box& star = AddIcon(stars, "Star", "ui/icon_star", 58).Bounds();
    star.SetAnchoredPosition(StarPlaces[i]);
    stone._starPositions[i] = star;
  }
  return stone;
}

EpisodeWaygateItem& EpisodeWaygateItem::Build(Object& parent) {
  auto& gate = ui::Add<EpisodeWaygateItem>(parent, "Waygate");
  gate._waygateBackground = AddIcon(gate, "Gate", {}, 280);
  gate._waygateBackground->Bounds().Pin(Anchor::Center, {0, 84});
  gate._starPanelBackground = AddPlate(gate, "StarPanel", Plate::White, {206, 88});
  gate._starPanelBackground->BorderScale = 0.8f;
  // Beside the gate's foot, towards the map: the gate stands at a tile's right end, which the
  // screen's edge cuts at the first scroll position.
  gate._starPanelBackground->Bounds().Pin(Anchor::Center, {-96, -84});
  ui::StackLayout& row = ui::AddRow(gate._starPanelBackground, "Count", 6);
  row.Bounds().Pin(Anchor::Center, {0, 5});
  AddIcon(row, "Star", "ui/icon_star", 48);
  // The text and the tick share the row with the star, and `SetData` shows one of the two at a
  // time.
  gate._starRequirementText = AddText(row, "StarRequirement", Outlined(40));
  gate._starsCollectedIcon = AddIcon(row, "StarsCollected", "ui/icon_tick", 52).Host();
  return gate;
}

EpisodeBlockItem& EpisodeBlockItem::Build(Object& parent) {
  ui::Box& box = ui::AddBox(parent, "EpisodeBlock").Pin(Anchor::Center, {340, 0}, {0, 0});
  // Switched off before the component joins it, so that `OnEnable`, which calls `Lock`, does not
  // run while the clouds and the sign are still missing. `SetAlreadyUnlocked(false)` switches it
  // on.
  box.Host().SetActive(false);
  // The block stands 340 to the right of the tile's centre with a button 600 wide, so it reaches
  // over the tile's edge at 540. A canvas of its own lets it be drawn above the next tile as well.
  box.Host().Add<ui::Canvas>().SetOrder(MapLayers::Clouds);
  auto& block = box.Host().Add<EpisodeBlockItem>();
  block._group = box.Host().Add<ui::Group>();
  for (Handle<ui::Box>& cloud : block._clouds) {
    cloud = ui::AddImage(block, "Cloud", "campaign_map/cloud").Bounds();
  }
  auto& button = ui::Add<ui::Button>(block, "CloudButton");
  button.Bounds().Place(Anchor::Left, {0, 0}, {600, MapLooks::TileSize});
  button.Clicked.Subscribe(CampaignStageSelectManager::ExplainBlockedWay);
  block._sign = AddIcon(button, "Sign", {}, 240);
  block._sign->Bounds().Pin(Anchor::Left, {70, 290});
  block._signText = AddText(block._sign, "SignText", Inked(FontSize::Body));
  block._signText->Bounds().Pin(Anchor::Center, {0, -36}, {180, 76});
  return block;
}

// Makes everything about a tile that does not depend on progress; `SetData` adds the rest. The
// places come from the plan file, so this throws when the file has no line for the tile.
EpisodeMapItem& EpisodeMapItem::Build(Object& parent, std::string_view name, int tile,
                                      CampaignStageSelectManager& manager) {
  const MapLooks::TilePlan plan = MapLooks::ReadTilePlan(tile);
  auto& item = ui::Add<EpisodeMapItem>(parent, name);
  item.EpisodeType = LevelToEpisodeType(FirstLevelOnTile(tile));
  item._picture = ui::Add<ui::Image>(item, "Picture");
  // It overlaps its neighbour, so that no seam opens between them.
  item._picture->Bounds().Stretch({-1, 0, 0, 0});
  // Without a gate in the plan both handles stay empty, which `SetData` checks before it uses
  // them.
  if (plan.Waygate) {
    item.EpisodeWaygate = EpisodeWaygateItem::Build(item.Host());
    ui::BoxOf(*item.EpisodeWaygate).Pin(Anchor::Center, *plan.Waygate);
    item.EpisodeBlockItem = zubo::EpisodeBlockItem::Build(item.Host());
  }

  // Holds the stones and nothing else, because `GetStageItem` counts its children. The friends'
  // places therefore go on the tile itself.
  item.StageItemContainer = ui::AddBox(item, "Stones").Host();
  for (int i = 0; i < StonesPerTile; ++i) {
    StageItem& stone = StageItem::Build(*item.StageItemContainer, FirstLevelOnTile(tile) + i);
    ui::BoxOf(stone).Pin(Anchor::Center, plan.Stones[i]);
    // The handler refers to the tile and the stone themselves, not to copies, so neither may go
    // before the button does.
    stone.Button->Clicked.Subscribe(
        &manager, [&manager, &item, &stone] { manager.OnEpisodeAndStageSelected(item, stone); });
    item._stageItems.emplace_back(stone);
    // The token stands opposite to where its arrow points. At angle 0 it is 118 above the stone
    // and the arrow points down; at 90 it is 118 to the left and the arrow points right.
    const Vec2 place =
        plan.Stones[i] + Rotated({0, FriendDistance}, MapLooks::FriendArrowAngle(tile, i));
    item._friendAvatarContainers.emplace_back(
        ui::AddBox(item, "FriendPlace").Pin(Anchor::Center, place).Host());
  }
  return item;
}

PlayerAvatar& PlayerAvatar::Build(Object& parent) {
  Object& object = ui::AddBox(parent, "PlayerToken").SetSize({0, 0}).Host();
  object.SetActive(false);
  // One order above the clouds, so the player's token stays visible where the two meet.
  object.Add<ui::Canvas>().SetOrder(MapLayers::Token);
  auto& token = object.Add<PlayerAvatar>();
  token._restingPlace = parent;
  ui::Image& pin = ui::AddImage(object, "Pin", "campaign_map/token");
  pin.Bounds().Pin(Anchor::Center, {0, 46});
  // Sits on the pin and not on the token, whose own position stays free for moving it about the
  // map.
  pin.Host().Add<Levitate>(5, 0.6f);
  token._avatar = AvatarView::Build(pin.Host(), "Avatar", 88);
  ui::BoxOf(*token._avatar).Pin(Anchor::Center, {0, 10});
  return token;
}

// The pool's recipe for a token. It makes only what all friends share; `SetData` fills in the
// picture, the name, the colour and the angle.
void FriendAvatar::Build(Object& object) {
  ui::BoxOf(object).SetSize({84, 84});
  auto& token = object.Add<FriendAvatar>();
  auto& button = object.Add<ui::Button>();
  button.Clicked.Subscribe(&token, &FriendAvatar::OnFriendAvatarPressed);

  // The mask is as wide as the name panel, so the panel is hidden when it lies 160 to the left and
  // wholly visible at 0.
  auto& slot = ui::Add<ui::Mask>(object, "NameSlot");
  slot.Bounds().Place(Anchor::Left, {62, 0}, {160, 60});
  ui::Image& panel = AddPlate(slot, "NamePanel", Plate::Card, {160, 60});
  panel.BorderScale = 0.6f;
  panel.Bounds().Place(Anchor::Left);
  token._friendNamePanel = panel.Host();
  token._friendName = AddText(panel, "Name", Inked(28));
  token._friendName->Bounds().Stretch({24, 4, 12, 10});
  token._friendName->ShrinkToOneLine();

  token._arrowImage = ui::AddImage(object, "Arrow", "campaign_map/friend_arrow");
  token._avatar = AvatarView::Build(object, "Avatar", 80);
}

}  // namespace zubo
