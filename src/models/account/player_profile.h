// The public face of a player or a bot, and what the character wears.
#pragma once

#include "models/common/record.h"
#include "models/enums/equipment_enums.h"
#include "models/enums/league_enums.h"

namespace zubo {

struct CharacterCustomization {
  // For each slot, the set whose item is worn there.
  OrderedMap<EquipmentSlot, EquipmentSetId> ActiveEquipments{
      {EquipmentSlot::Back, EquipmentSetId::None},
      {EquipmentSlot::Jacket, EquipmentSetId::None},
      {EquipmentSlot::Belt, EquipmentSetId::None},
      {EquipmentSlot::Necklace, EquipmentSetId::None},
      {EquipmentSlot::Glasses, EquipmentSetId::None},
      {EquipmentSlot::Helmet, EquipmentSetId::None},
  };

  // `None` for a bare slot.
  EquipmentId WornItem(EquipmentSlot slot) const;

  // The key of the player's picture on the content server.
  std::string GetAvatarName() const;

  void Fields(Wire& wire);
};

// A name longer than this, which no rename allows, would run across whatever shows it.
inline constexpr std::size_t MostUserNameBytes = 64;

struct PlayerProfile {
  std::int64_t UserId = 0;
  // The ids on the social network and on the game service; empty when not linked.
  std::string PlatformUserId;
  std::string GameServiceUserId;
  std::string UserName;
  std::uint8_t Level = 0;
  std::int32_t PvPRank = 0;
  std::int32_t PvPScore = 0;
  LeaderboardId CurrentLeaderboard{};
  std::uint8_t MaxAchievedCampaignLevel = 0;
  bool IsOnline = false;
  zubo::CharacterCustomization CharacterCustomization;
  DateTime LastSeenAt;
  bool IsVip = false;
  // Show the social network's picture instead of the avatar.
  bool UseProfilePic = false;

  // The name is still the one that the server made up.
  bool HasDummyName() const { return UserName.starts_with("guest"); }

  // The same player, whatever else differs.
  bool operator==(const PlayerProfile& other) const { return UserId == other.UserId; }
  std::int32_t GetHashCode() const;

  void Fields(Wire& wire);
};

}  // namespace zubo
