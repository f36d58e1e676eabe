/*
 * Derives worn items, the avatar's name and a hash from the profile's data, and lists the fields
 * of both types for the wire.
 */
#include "models/account/player_profile.h"

#include <fmt/format.h>

#include "models/catalogue/equipment.h"
#include "models/wire/field_forms.h"

namespace zubo {

// A slot missing from the map counts as bare, just like one set to `None`.
EquipmentId CharacterCustomization::WornItem(EquipmentSlot slot) const {
  return EquipmentSetHelper::GetEquipmentId(ActiveEquipments.ValueOr(slot, EquipmentSetId::None),
                                            slot);
}

// Back and belt are left out, so changing them keeps the same name.
std::string CharacterCustomization::GetAvatarName() const {
  const auto number = [this](EquipmentSlot slot) { return static_cast<int>(WornItem(slot)); };
  return fmt::format("{0}-{1}-{2}-{3}", number(EquipmentSlot::Helmet),
                     number(EquipmentSlot::Glasses), number(EquipmentSlot::Necklace),
                     number(EquipmentSlot::Jacket));
}

void CharacterCustomization::Fields(Wire& wire) { wire(Counted<std::int32_t>(ActiveEquipments)); }

// Uses only the user id, as equality does, so equal profiles hash alike. Id 1 gives 5160.
std::int32_t PlayerProfile::GetHashCode() const {
  constexpr std::int32_t Salt = 5161;
  return static_cast<std::int32_t>(UserId ^ (UserId >> 32)) ^ Salt;
}

void PlayerProfile::Fields(Wire& wire) {
  wire(UserId, PlatformUserId, GameServiceUserId, UserName, Level, PvPRank, PvPScore,
       CurrentLeaderboard, MaxAchievedCampaignLevel, IsOnline, CharacterCustomization, LastSeenAt,
       IsVip, UseProfilePic);
  // Measures bytes, not characters, and builds the message only for a name over the limit.
  if (UserName.size() > MostUserNameBytes) {
    wire.Require(false, fmt::format("PlayerProfile.UserName has {} bytes, more than {}",
                                    UserName.size(), MostUserNameBytes));
  }
}

}  // namespace zubo
