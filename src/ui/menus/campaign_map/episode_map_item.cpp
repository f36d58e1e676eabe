/*
 * Fills a tile of the map with the account's progress: `SetData` sets the picture and the gate,
 * then the stones, then the friends' tokens. The stones go before the tokens, because the friend
 * lookup takes its stage numbers from them. Tokens are borrowed from the object pool and go back
 * at the next fill. The full picture is let go when the tile is disabled, and the next `SetData`
 * asks for it again.
 */
#include "ui/menus/campaign_map/episode_map_item.h"

#include "app_services/bundles/assets_in_disk.h"
#include "engine/ui/ui.h"
#include "foundation/pool/qen_object_pool_manager.h"
#include "server_client/client.h"
#include "ui/menus/campaign_map/campaign_stage_select_manager.h"
#include "ui/menus/campaign_map/episode_block_item.h"
#include "ui/menus/campaign_map/friend_avatar.h"
#include "ui/menus/campaign_map/friend_progress_manager.h"
#include "ui/menus/campaign_map/map_looks.h"
#include "ui/menus/campaign_map/stage_item.h"

namespace zubo {
namespace {

using namespace MapNumbering;
using Manager = CampaignStageSelectManager;

}  // namespace

void EpisodeWaygateItem::SetData(const Sprite& sprite, int current, int required, Color color) {
  _waygateBackground->SetSprite(sprite);
  _starPanelBackground->SetTint(color);
  _starRequirementText->SetText(fmt::format("{}/{}", current, required));
  // The count and the tick exclude each other: 9 of 10 shows "9/10", while 10 of 10 hides the text
  // and shows the tick.
  _starRequirementText->Host().SetActive(current < required);
  _starsCollectedIcon->SetActive(current >= required);
}

void EpisodeMapItem::SetData(const FriendProgressManager& friends) {
  _picture->SetSprite(MapLooks::GetSmallTilePicture(DataIndex()));
  AssetsInDisk::Instance->LoadTexture(MapLooks::TilePictureName(DataIndex()), *_picture);
  if (EpisodeWaygate) {
    const int required = Client::GameConfig.RequiredStarForEpisodes;
    const int current = Manager::CountStarsForEpisode(EpisodeType);
    EpisodeWaygate->SetData(MapLooks::GetEpisodeWaygateSprite(EpisodeType, current >= required),
                            current, required, MapLooks::GetEpisodeColor(EpisodeType));
  }
  SetStageStones();
  SpawnFriendAvatars(friends);
  if (EpisodeBlockItem) EpisodeBlockItem->SetEpisode(EpisodeType);
}

// Level 20 is stage 8 of its episode, which gives index 1 among the stones of its tile.
StageItem& EpisodeMapItem::StoneOf(int level) const {
  return *_stageItems.at(StageNumberToIndex(LevelToStageNumber(level)));
}

StageItem* EpisodeMapItem::GetStageItem(int index) const {
  if (!StageItemContainer || index < 0 || index >= StageItemContainer->ChildCount()) return nullptr;
  return StageItemContainer->Child(index).Find<StageItem>();
}

// Tile 3 carries the levels 19 to 24, which its stones show as the stages 7 to 12. `Build` must
// have added all the tile's stones before this runs.
void EpisodeMapItem::SetStageStones() {
  for (int i = 0; i < StonesPerTile; ++i) {
    const int level = FirstLevelOnTile(DataIndex()) + i;
    const Sprite sprite = Manager::IsLevelUnlocked(level)
                              ? MapLooks::GetUnlockedButtonSprite(false)
                              : MapLooks::GetStageButtonSprite(EpisodeType, false);
    _stageItems[i]->SetData(MapLooks::GetEpisodeColor(EpisodeType), LevelToStageNumber(level),
                            sprite, Manager::LevelToCampaignProgress(level));
  }
}

void EpisodeMapItem::SpawnFriendAvatars(const FriendProgressManager& friends) {
  // A tile is filled more than once, so the tokens of the last fill go back first; otherwise they
  // would pile up in the containers.
  RecycleFriendAvatars();
  for (int i = 0; i < StonesPerTile; ++i) {
    const PlayerProfile* const profile =
        friends.GetPlayerProfileFromStageAndEpisode(_stageItems[i]->StageNumber(), EpisodeType);
    if (!profile) continue;
    QenObjectPoolManager::CreatePool(FriendAvatar::Template(), 0);
    // Container `i` was placed beside stone `i` by `Build`, so both lists have to keep the same
    // order.
    auto& token = QenObjectPoolManager::Spawn<FriendAvatar>(FriendAvatar::Template(),
                                                            _friendAvatarContainers[i].Get());
    token.SetData(*profile, MapLooks::GetEpisodeColor(EpisodeType),
                  MapLooks::FriendArrowAngle(DataIndex(), i));
    _friendAvatars.emplace_back(token);
  }
}

void EpisodeMapItem::RecycleFriendAvatars() {
  // The member is emptied before the loop, so it holds no token that is already back in the pool,
  // and a second call does nothing.
  for (const Handle<FriendAvatar>& token : std::exchange(_friendAvatars, {})) {
    QenObjectPoolManager::Recycle(*token);
  }
}

void EpisodeMapItem::OnDisable() {
  // The handle can still be empty, as `Build` adds the component before it makes the picture.
  if (_picture) AssetsInDisk::UnloadTexture(*_picture);
}

}  // namespace zubo
