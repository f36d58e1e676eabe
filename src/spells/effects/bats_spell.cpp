/*
 * Waits out a warning, then builds a flock and sends it across the level. The flock runs
 * FinishSpellAnimation when it is destroyed, so the spell ends with its flock, whether that lands
 * or is stopped.
 */
#include "spells/effects/bats_spell.h"

#include "engine/audio/audio.h"
#include "race/character/character_controller.h"
#include "race/level/level_data.h"
#include "race/race_context.h"
#include "spells/effects/bat_cluster.h"
#include "spells/match_queries.h"

namespace zubo {
namespace {

constexpr float WarningSeconds = 1;
constexpr float DistancePastStart = 25;
constexpr float CampaignLead = 10;
constexpr float CampaignEndX = -50;

}  // namespace

void BatsSpell::CharacterSpelled(CharacterController& character) {
  if (!character.IsShielded()) character.RemoveRope(true);
}

Routine BatsSpell::ExecuteBatSpell() {
  if (!HasTarget("ExecuteBatSpell")) co_return;
  AnnounceEffect(SenderId);
  co_await PhysicsSeconds(WarningSeconds);

  const RaceMatch& match = RaceMatch::Current();
  if (IsGameType(GameType::Online)) {
    const MultiplayerLevelData& level = *match.RaceLevel();
    // With the start at 0 and the end at 100, the flock flies from 100 to -25, which takes 12.5
    // seconds at its speed of 10.
    SendFlock(*match.RaceLevels(), level.EndPointPosition().x,
              level.StartPointPosition().x - DistancePastStart);
  } else {
    // A racer at 20 meets a flock that sets out from 30 and flies to -50.
    SendFlock(*match.CampaignLevels(), Target().Host().Position().x + CampaignLead, CampaignEndX);
  }
}

void BatsSpell::SendFlock(Object& levelController, float startX, float endX) {
  BatCluster& flock = BatCluster::Build(levelController);
  _instantiatedBatCluster = flock;
  flock.MoveBats(SpellId, startX, endX, Bind(this, &BatsSpell::FinishSpellAnimation));
  Audio::PlayFollowing(BatCluster::Sound, flock.Host());
}

void BatsSpell::StopSpell(bool /*force*/) {
  if (_instantiatedBatCluster) {
    _instantiatedBatCluster->StopBats(Bind(this, &BatsSpell::FinishSpellAnimation));
  } else {
    // No flock is there to report an end, so the routine is stopped before it can send one, and
    // the object is destroyed here.
    _execution.Stop();
    Host().Destroy();
  }
}

}  // namespace zubo
