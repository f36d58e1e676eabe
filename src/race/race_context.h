// What a race needs from the session and the match around it, and where it reports what happens:
// two narrow interfaces that the layers above install. With none installed, a race runs alone: no
// account, no lobby and no match, on a configuration of its own and the device's clock.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "foundation/prelude.h"
#include "models/config/game_config.h"
#include "models/enums/campaign_enums.h"
#include "models/lobby/lobby_summary.h"
#include "models/lobby/player_snapshot.h"
#include "models/messages/connection_info.h"
#include "race/game_type.h"

namespace zubo {

class CampaignLevelData;
class FollowCamera;
class MultiplayerLevelData;
class PlayerController;
class PlayerControllerBase;
class RaceProgress;

// The account, the configuration, the server's clock and the party's lobby.
class RaceSession {
 public:
  // The installed session, or the one of a race alone.
  static RaceSession& Current();
  // Kept for good: `session` lives as long as the program.
  static void Install(RaceSession& session);

  virtual ~RaceSession() = default;

  // Zero before a login.
  virtual int64_t LocalUserId() const { return 0; }
  // Milliseconds, on the scale that racers stamp their snapshots with.
  virtual int64_t SyncedTimestamp() const;
  // A push replaces it whole, so keep no pointer into it.
  virtual GameConfig& Config();

  virtual bool IsGameConnected() const { return false; }
  virtual Event<ConnectionStatus>* GameConnectionChanged() { return nullptr; }

  // Null outside a party, or before its summary came.
  virtual const PartyLobbySummary* Lobby() const { return nullptr; }
  virtual bool IsInLobby() const { return false; }
  // What the local racer and the host's bots tell the lobby; nothing outside a party.
  virtual void UseSpell(SpellId /*spell*/, int64_t /*userId*/) {}
  virtual void CollectSpellBox(uint8_t /*index*/, int64_t /*userId*/) {}
  virtual void Died(int64_t /*userId*/, DeathReason /*reason*/) {}
  virtual void FinishMatch(int64_t /*userId*/) {}

  // What the lobby tells every racer.
  virtual Event<int64_t, const Spell&, const std::vector<int64_t>&>& SpellUsed();
  virtual Event<int64_t, uint8_t, const Spell&>& SpellCollected();
  virtual Event<uint8_t>& BoxIndexReceived();
  virtual Event<const PlayerSnapshotMap&>& PlayerSnapshotsReceived();
  virtual Event<PartyLobbyState>& LobbyStatusChanged();
};

// The match that runs the race: its type and status, its camera, its levels, spells and power-ups.
class RaceMatch {
 public:
  // The installed match, or none.
  static RaceMatch& Current();
  // Kept for good: `match` lives as long as the program.
  static void Install(RaceMatch& match);

  virtual ~RaceMatch() = default;

  virtual zubo::GameType GameType() const { return GameType::None; }
  virtual bool IsRunning() const { return false; }
  // Whether the match runs, each time its status changes, for as long as `owner` lasts.
  virtual void WhenRunningChanges(Period<Component> /*owner*/,
                                  std::function<void(bool)> /*handler*/) {}
  virtual Event<zubo::GameType>& GameTypeChanged();
  // With whether the game has the focus now, and for how many seconds it was away.
  virtual Event<bool, float>& GameFocusChanged();
  // When the local player comes back into a match that it left.
  virtual Event<>* LocalPlayerRejoined() { return nullptr; }
  // Each time a panel of the race closes, for as long as `owner` lasts.
  virtual void WhenRacePanelCloses(Period<Component> /*owner*/, std::function<void()> /*handler*/) {
  }

  virtual FollowCamera* PlayerCamera() const { return nullptr; }
  virtual PlayerController* Player1() const { return nullptr; }
  virtual EpisodeType CurrentEpisode() const { return EpisodeType::None; }

  virtual Object* CampaignLevels() const { return nullptr; }
  virtual CampaignLevelData* CampaignLevel() const { return nullptr; }
  virtual void CountCampaignBanana() {}
  virtual Event<float, float>* CampaignBatTriggered() { return nullptr; }
  virtual void TriggerCampaignBat(float /*x*/, float /*y*/) {}
  virtual Object* RaceLevels() const { return nullptr; }
  virtual MultiplayerLevelData* RaceLevel() const { return nullptr; }
  virtual RaceProgress* Progress() const { return nullptr; }
  virtual void ShowPowerUpBar(bool /*isShown*/) {}
  // The moment after a stage's racer died, when an interstitial ad may show.
  virtual void OfferCampaignInterstitial() {}
  // Holds a stage's racers still and takes their input away.
  virtual void PostGamePreparation(bool /*isSuccess*/) {}
  // With the episode and the stage or race level, each time one starts.
  virtual Event<EpisodeType, int>& CampaignLevelStarted();
  virtual Event<EpisodeType, int>& RaceLevelStarted();

  // A stage's spell, cast on the local racer by a box or a hazard.
  virtual void UseCampaignSpell(SpellId /*spell*/) {}
  // Whether the match has a spell controller to cast with.
  virtual bool CanCastSpells() const { return false; }
  virtual void ExecuteSpell(Spell* /*spell*/, int64_t /*affectedId*/, int64_t /*senderId*/) {}
  // Null outside an online race, or once the racer has left it.
  virtual Handle<PlayerControllerBase> FindStillPlaying(int64_t userId) const;
  // Empty when the match has no spell controller.
  virtual std::optional<std::vector<int64_t>> SpellAffectedPlayerIds() const { return {}; }

  virtual bool IsPowerUpUsed(PowerUpType /*type*/) const { return false; }
  virtual void ApplyAlreadyUsedPowerUps() {}
  virtual Event<PowerUpType>& PowerUpUsed();
};

}  // namespace zubo
