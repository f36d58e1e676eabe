// The pictures and colours that many screens share, and those of the catalogue's entries.
#pragma once

#include "engine/render/sprite.h"
#include "foundation/collections/serializable_dictionary.h"
#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"
#include "models/enums/equipment_enums.h"
#include "models/enums/league_enums.h"
#include "models/enums/spell_enums.h"

namespace zubo {

// A sprite is only a name until it is drawn, so nothing has to be loaded or kept here.
class AssetsContainer {
 public:
  // Empty for a spell or an effect that no card holds.
  static Sprite GetSpellIconById(SpellId spellId);
  // The same at half its texels, from a page that holds every spell's of that rarity, for a card
  // drawn at two thirds of its size or less, as the spell choice deals them.
  static Sprite GetFannedSpellIcon(SpellId spellId);
  // `None` stands for a death that no spell caused. Drawn small, as the combat log and the timers
  // over the racers draw it, from a page that holds every effect's icon at that size.
  static Sprite GetCombatLogIcon(SpellEffectType effectType);
  // At the size of the spell buttons' and cards' icons; empty for `None`.
  static Sprite GetSpellEffectIcon(SpellEffectType effectType);

  static Sprite GetLeagueLogo(LeagueId leagueId);
  static Color GetLeagueColor(LeagueId leagueId);
  static Color GetTicketColor(LeagueId leagueId) { return GetLeagueColor(leagueId); }

  // Empty, or white, for `None`.
  static Sprite GetEquipmentIcon(EquipmentId equipmentId);
  static Sprite GetCardIcon(CardPackId cardPackId);
  static Color GetCardColor(CardPackId cardPackId);
  static Color GetRarityColor(CardPackId cardPackId) { return GetCardColor(cardPackId); }
  static Color GetRarityColor(Rarity rarity);

  static Sprite DummyAvatar() { return Sprite::Named("catalogue/avatar_dummy"); }
  // Frames, to lie over an avatar.
  static Sprite AvatarOuterCircle() { return Sprite::Named("catalogue/frame_circle"); }
  static Sprite AvatarOuterRounded() { return Sprite::Named("catalogue/frame_rounded"); }
  static Sprite AvatarOuterCircleVip() { return Sprite::Named("catalogue/frame_circle_vip"); }
  static Sprite AvatarOuterRoundedVip() { return Sprite::Named("catalogue/frame_rounded_vip"); }
  // Discs, to lie under one.
  static Sprite AvatarMaskBlue() { return Sprite::Named("catalogue/mask_blue"); }
  static Sprite AvatarMaskYellow() { return Sprite::Named("catalogue/mask_yellow"); }
  static Sprite AvatarMaskGray() { return Sprite::Named("catalogue/mask_gray"); }
  static Sprite AvatarMaskWhite() { return Sprite::Named("catalogue/mask_white"); }

  static Sprite AudioIcon() { return Sprite::Named("ui/symbol_sound"); }
  static Sprite MutedAudioIcon() { return Sprite::Named("ui/symbol_mute"); }
  static Sprite MusicIcon() { return Sprite::Named("ui/symbol_music"); }
  static Sprite MutedMusicIcon() { return Sprite::Named("catalogue/symbol_music_off"); }
  static Sprite ClaimButtonPassive() { return Sprite::Named("ui/button_grey"); }
  static Sprite ClaimButtonActive() { return Sprite::Named("ui/button_green"); }
  static Sprite ClaimButtonCompleted() { return Sprite::Named("ui/button_wood"); }
  static Sprite FilledStar() { return Sprite::Named("ui/icon_star"); }
  static Sprite EmptyStar() { return Sprite::Named("ui/icon_star_empty"); }
  // The same at a quarter of their texels, for the spell choice's fanned cards.
  static Sprite FannedStar(bool isFilled) {
    return Sprite::Named(isFilled ? "ui/fan/icon_star" : "ui/fan/icon_star_empty");
  }

  static Sprite SoftCurrencyIcon() { return Sprite::Named("ui/icon_banana"); }
  static Sprite HardCurrencyIcon() { return Sprite::Named("ui/icon_crystal"); }
  static Sprite WatchAdsIcon() { return Sprite::Named("ui/icon_video"); }
  static Sprite ExperienceIcon() { return Sprite::Named("ui/icon_experience"); }
  static Sprite EnergyRefillIcon() { return Sprite::Named("catalogue/icon_refill"); }
  static Sprite ScoreIcon() { return Sprite::Named("catalogue/icon_badge"); }
  static Sprite SubscriptionIcon() { return Sprite::Named("ui/icon_crown"); }
  static Sprite RemoveAdsIcon() { return Sprite::Named("catalogue/icon_no_ads"); }
  static Sprite LoadingIcon() { return Sprite::Named("ui/icon_clock"); }
  // White, to be tinted with the league's colour.
  static Sprite TicketIcon() { return Sprite::Named("ui/icon_ticket"); }

  static constexpr Color QuestInProgressColor = Color::Hex(0x3391f0);
  static constexpr Color QuestCompletedColor = Color::Hex(0x62c432);
  static constexpr Color QuestClaimedColor = Color::Hex(0x98a2ad);
  static constexpr Color SoftCurrencyColor = Color::Hex(0xffd83d);
  static constexpr Color HardCurrencyColor = Color::Hex(0xd98bff);
  static constexpr Color WatchAdsColor = Color::Hex(0xb794f4);
  static constexpr Color ExperienceColor = Color::Hex(0x6fb8ff);
  static constexpr Color EnergyRefillColor = Color::Hex(0x35d3ff);
  static constexpr Color ScoreColor = Color::Hex(0xff9d45);
  static constexpr Color FrogColor = Color::Hex(0x62c432);
  static constexpr Color GorillaColor = Color::Hex(0x3391f0);
  static constexpr Color DragonColor = Color::Hex(0xb45cf0);
  static constexpr Color CommonColor = FrogColor;
  static constexpr Color RareColor = GorillaColor;
  static constexpr Color EpicColor = DragonColor;
  static const SerializableDictionary<PowerUpType, Color> PowerUpColors;
};

}  // namespace zubo
