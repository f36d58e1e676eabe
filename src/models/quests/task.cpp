/*
 * Defines the wire layout of each kind of task and the test of a player's level. Every override
 * sends the shared fields first and then its own conditions; kinds without an override send the
 * shared fields alone. The type byte is left to `TaskField`.
 */
#include "models/quests/task.h"

#include "models/wire/field_forms.h"

namespace zubo {

bool TaskBase::IsMeantFor(std::uint8_t playerLevel) const {
  const bool hasRange = MinLevel != 0 || MaxLevel != 0;
  // Both ends are inclusive: 5 and 10 admit levels 5 to 10. A minimum with a maximum of 0 still
  // counts as a range and admits no level.
  return !hasRange || (MinLevel <= playerLevel && playerLevel <= MaxLevel);
}

void TaskBase::FieldsWithoutType(Wire& wire) { wire(TargetValue, LevelId, MinLevel, MaxLevel); }

void CollectStarsTask::FieldsWithoutType(Wire& wire) {
  TaskBase::FieldsWithoutType(wire);
  wire(Episode);
}

void CompletePvPMatchesTask::FieldsWithoutType(Wire& wire) {
  TaskBase::FieldsWithoutType(wire);
  wire(SpecificRank, MaxRank, MaxDuration, MaxDeathCount, MaxSpellUsage, MaxSpellTarget);
}

void JoinPvPWithFriendsTask::FieldsWithoutType(Wire& wire) {
  TaskBase::FieldsWithoutType(wire);
  wire(DeclinedInvitations);
}

void InviteFriendsTask::FieldsWithoutType(Wire& wire) {
  TaskBase::FieldsWithoutType(wire);
  wire(InvitationType);
}

void CompleteCampaignLevelTask::FieldsWithoutType(Wire& wire) {
  TaskBase::FieldsWithoutType(wire);
  wire(CountRepetition, SpecificLevel, MaxDeathCount);
}

void UseSpellTask::FieldsWithoutType(Wire& wire) {
  TaskBase::FieldsWithoutType(wire);
  wire(PowerUp, SpellRarity, InSingleMatch);
}

void DieTask::FieldsWithoutType(Wire& wire) {
  TaskBase::FieldsWithoutType(wire);
  wire(InPvP, InSingleLevel);
}

// The protocol carries the level twice, and the second one holds.
void LevelEventsTask::FieldsWithoutType(Wire& wire) {
  TaskBase::FieldsWithoutType(wire);
  // Writing sends the same `LevelId` both times; when reading, this later value overwrites the one
  // from the base.
  wire(LevelEvent, SpellRarity, LevelId);
}

void LobbyEventsTask::FieldsWithoutType(Wire& wire) {
  TaskBase::FieldsWithoutType(wire);
  // The qualifier is needed because the member template `TaskBase::As` hides the wire helper of
  // that name.
  wire(LobbyEvent, zubo::As<std::uint8_t>(EmotionType));
}

void UserEventsTask::FieldsWithoutType(Wire& wire) {
  TaskBase::FieldsWithoutType(wire);
  wire(UserEvent, LeaderboardId, CardPackId, MaxRank);
}

void SpendResourceTask::FieldsWithoutType(Wire& wire) {
  TaskBase::FieldsWithoutType(wire);
  wire(Type, SingleTransaction);
}

}  // namespace zubo
