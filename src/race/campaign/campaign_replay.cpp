/*
 * Plays a recorded run back through the first opponent slot, as a ghost racer. StartReplay decodes
 * the recording, stops the routine of an earlier replay, sets the ghost up and hands the frames to
 * FeedReplay. That coroutine gives the ghost's network synchroniser one frame per drawn frame,
 * with the timestamps moved to the present. EndReplay puts the ghost away before ReplayFinished is
 * raised.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/storage/assets.h"
#include "foundation/coroutine_controller.h"
#include "models/wire/codec.h"
#include "race/campaign/campaign_controller.h"
#include "race/scenery/player_controller.h"
#include "race/sync/network_sync.h"
#include "race/sync/synced_character_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "ui_framework/navigation/disconnect_notice.h"

namespace zubo {
namespace {

constexpr int ReplayingSortingOrder = 400;
constexpr int RestingSortingOrder = 300;

std::optional<SnapshotRecording> ReadRecording(std::string_view path) {
  const std::optional<std::string> file = Assets::Read(path);
  if (!file) return std::nullopt;
  return Decode<SnapshotRecording>(std::vector<uint8_t>(file->begin(), file->end()));
}

PlayerProfile GhostProfile() {
  PlayerProfile profile;
  for (auto& [slot, set] : profile.CharacterCustomization.ActiveEquipments) {
    // Only slots already present in a default profile are changed; glasses keep their default.
    if (slot != EquipmentSlot::Glasses) set = EquipmentSetId::King;
  }
  return profile;
}

}  // namespace

SyncedCharacterController* CampaignController::ReplayCharacterController() const {
  const std::vector<Handle<OpponentController>>& opponents = ZuBo::Instance()->Opponents;
  // Null also comes back when the slot's controller is of another type, since the cast below then
  // fails.
  if (opponents.empty() || !opponents.front()) return nullptr;
  return dynamic_cast<SyncedCharacterController*>(opponents.front()->CharacterController.Get());
}

void CampaignController::InitializeReplayCharacter() {
  // Throws when there is no opponent slot, so a replay needs at least one.
  OpponentController& slot = *ZuBo::Instance()->Opponents.at(0);
  slot.EnablePlayer();
  auto& ghost = slot.Character->GetOrAdd<SyncedCharacterController>();
  slot.CharacterController = ghost;
  slot.MultiplayerCharacterController = ghost;
  ghost.PlayerController = slot;
  slot.Character->Get<BoxCollider>().SetEnabled(true);
  slot.SkeletonAnimator->SortingOrder = ReplayingSortingOrder;
  slot.Initialize(GhostProfile());
  ghost.RestartPlayer(true);
}

void CampaignController::StartReplay(std::string_view path) {
  std::optional<SnapshotRecording> recording = ReadRecording(path);
  // The check comes before the running replay is stopped, so an unreadable recording leaves that
  // one playing.
  if (!recording) return ReportFault("The recording {} cannot be read", path);

  _replayRoutine.Stop();
  InitializeReplayCharacter();
  SyncedCharacterController* const ghost = ReplayCharacterController();
  ghost->InitializeNetworkSynchronizer();
  // FeedReplay takes the first frame's timestamp and so needs at least one frame.
  if (recording->Frames.empty()) return;
  _replayRoutine = CoroutineController::Instance().StartChildCoroutine(
      FeedReplay(ghost, std::move(recording->Frames)));
}

// One recorded frame for each drawn one, moved onto the synchronised clock.
Routine CampaignController::FeedReplay(Handle<SyncedCharacterController> ghost,
                                       std::vector<PlayerSnapshot> frames) {
  co_await PhysicsStep();
  ghost->NetworkSynchronizer()->IsRealTime = true;
  // With a first frame stamped 1000 and the clock at 51000 the offset is 50000, and a frame
  // stamped 1040 is fed as 51040. The spacing between frames stays as recorded.
  const int64_t offset = Client::GetSyncedTimestamp() - frames.front().OwnerTimestamp;
  for (PlayerSnapshot& frame : frames) {
    co_await While([this] { return Paused() || DisconnectNotice::IsUp(); });
    frame.OwnerTimestamp += offset;
    ghost->NetworkSynchronizer()->AddState(frame);
    ghost->ApplyRopeAndAnimation(frame);
    co_await NextFrame();
  }
  EndReplay(*ghost);
  ReplayFinished.Raise();
}

void CampaignController::EndReplay(SyncedCharacterController& ghost) {
  if (NetworkSync* synchronizer = ghost.NetworkSynchronizer()) synchronizer->IsRealTime = false;
  ghost.PlayerController->SkeletonAnimator->SortingOrder = RestingSortingOrder;
  ghost.PlayerController->DisablePlayer();
}

}  // namespace zubo
