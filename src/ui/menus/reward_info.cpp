/*
 * Turns currencies and rewards into display rows with finished texts, and draws a row's picture.
 * GetInfos for a reward starts from the currency rows and appends the other kinds in a fixed
 * order, which is the order of the result. The small builders choose amount, colour, picture and
 * localization keys, and Row does the translating. They share the game's LocalizationParameters,
 * so a builder that needs a parameter has to set it before it calls Row.
 */
#include "ui/menus/reward_info.h"

#include "app_services/assets_container.h"
#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "ui/menus/spell_card_icon_item.h"

namespace zubo {
namespace {

using Assets = AssetsContainer;
using Rows = std::vector<RewardInfo>;

constexpr Color Black{0, 0, 0, 1};

// Localization keys, not texts. Row translates the title and the description with the shared
// parameters, and ObjectInfo without them.
struct Terms {
  std::string Title;
  std::string ObjectInfo;
  std::string Description;
};

// "DailyReward/Experience" gives "DailyReward/Experience_Title", "DailyReward/Experience_Type" and
// "DailyReward/Experience_Desc".
Terms TermsOf(const std::string& stem) { return {stem + "_Title", stem + "_Type", stem + "_Desc"}; }

// The texts are translated here and stored, so a later change of the parameters does not alter a
// row that already exists. The game instance and its parameters must exist by now, as neither is
// checked.
RewardInfo Row(RewardType type, uint32_t amount, Color color, Sprite icon, const Terms& terms) {
  const LocalizationParameters& parameters = *ZuBo::Instance()->LocalizationParameters;
  return {.RewardType = type,
          .Amount = amount,
          .TextColor = color,
          .IconSprite = std::move(icon),
          .LocalizedTitle = Localization::Translate(terms.Title, parameters),
          .LocalizedObjectInfo = Localization::Translate(terms.ObjectInfo),
          .LocalizedDescription = Localization::Translate(terms.Description, parameters)};
}

// For "Crystal" the title key is "DailyReward/Currency/Crystal" and the description key
// "DailyReward/Currency/Crystals_Desc", with an added "s". The name is part of the keys and cannot
// be changed alone.
RewardInfo CurrencyRow(std::string_view name, uint32_t amount, Color color, Sprite icon) {
  const std::string stem = fmt::format("DailyReward/Currency/{}", name);
  return Row(RewardType::Currency, amount, color, std::move(icon),
             {stem, "DailyReward/Currency", stem + "s_Desc"});
}

RewardInfo PackRow(CardPackId pack, uint32_t count) {
  return Row(RewardType::CardPack, count, Assets::GetCardColor(pack), Assets::GetCardIcon(pack),
             TermsOf("Packs/" + NameOf(pack)));
}

RewardInfo TicketRow(LeagueId league, uint32_t count) {
  // Set before Row translates, so the ticket texts can name this league. The value stays in the
  // shared parameters until the next ticket row overwrites it, so each row must be built
  // completely before the next one begins.
  ZuBo::Instance()->LocalizationParameters->Set(
      "LeagueId", Localization::Translate(fmt::format("Leagues/{}League", league)));
  RewardInfo row =
      Row(RewardType::Ticket, count, Assets::GetTicketColor(league), Assets::TicketIcon(),
          {"DailyReward/Tickets_Title", "DailyReward/Ticket", "DailyReward/Tickets_Desc"});
  // All leagues share one ticket sprite; the tint gives it the league's colour.
  row.IconTint = row.TextColor;
  return row;
}

RewardInfo EquipmentRow(const Equipment& item) {
  const std::string term = "Equipments/" + NameOf(item.Id);
  return Row(RewardType::Equipments, 1, Black, Assets::GetEquipmentIcon(item.Id),
             {term, "Items/Equipments/Slots/" + NameOf(item.Slot), term + "_Desc"});
}

RewardInfo SpellRow(const Spell& spell, uint32_t count) {
  const std::string term = "SpellCards/" + NameOf(spell.Id);
  RewardInfo row = Row(RewardType::SpellCard, count, Black, {},
                       {term, "Rarity/" + NameOf(spell.Rarity), term + "_Desc"});
  // Captures the spell by value, because the row may be used after the reference passed in here is
  // gone.
  row.IconObject = [spell](Object& parent) -> Object& {
    SpellCardIconItem& icon = SpellCardIconItem::Build(parent);
    icon.InitializeSpellCardIcon(spell.Id, spell.Rarity);
    return icon.Host();
  };
  return row;
}

// Appends packs, tickets, equipment and spell cards in that order. Entries with a count of zero
// get no row, while equipment comes as bare ids and always counts as 1.
void AddCatalogueRows(const Reward& reward, Rows& rows) {
  for (const auto& [pack, count] : reward.CardPacks) {
    if (count != 0) rows.push_back(PackRow(pack, count));
  }
  for (const auto& [league, count] : reward.Tickets) {
    if (count != 0) rows.push_back(TicketRow(league, count));
  }
  for (const EquipmentId id : reward.Equipments) {
    const Equipment* item = Client::GameConfig.Equipments.Find(id);
    if (item) rows.push_back(EquipmentRow(*item));
  }
  for (const auto& [id, count] : reward.SpellCards) {
    const Spell* spell = Client::GameConfig.Spells.Find(id);
    if (spell && count != 0) rows.push_back(SpellRow(*spell, count));
  }
}

}  // namespace

Rows GetInfos(const Currency& currency) {
  Rows rows;
  if (currency.Hard != 0) {
    rows.push_back(CurrencyRow("Crystal", currency.Hard, Assets::HardCurrencyColor,
                               Assets::HardCurrencyIcon()));
  }
  if (currency.Soft != 0) {
    rows.push_back(CurrencyRow("Banana", currency.Soft, Assets::SoftCurrencyColor,
                               Assets::SoftCurrencyIcon()));
  }
  return rows;
}

Rows GetInfos(const Reward& reward) {
  Rows rows = GetInfos(reward.Resource.Currency);
  if (reward.Experience > 0) {
    rows.push_back(Row(RewardType::Experience, reward.Experience, Assets::ExperienceColor,
                       Assets::ExperienceIcon(), TermsOf("DailyReward/Experience")));
  }
  if (const uint8_t refills = reward.Resource.EnergyRefillCount) {
    rows.push_back(Row(RewardType::EnergyRefill, refills, Assets::EnergyRefillColor,
                       Assets::EnergyRefillIcon(), TermsOf("DailyReward/EnergyRefill")));
  }
  AddCatalogueRows(reward, rows);

  // The duration exists only on PremiumReward, so the caller must pass the original object: a copy
  // made as a plain Reward would lose this row. The amount shown is 1, not the duration.
  const auto* premium = dynamic_cast<const PremiumReward*>(&reward);
  if (premium && premium->RemoveAdsDuration != 0) {
    rows.push_back(Row(RewardType::RemoveAds, 1, Black, Assets::RemoveAdsIcon(),
                       TermsOf("Update 1.1/Offers/RemoveAds")));
  }
  return rows;
}

void ShowRewardIcon(const RewardInfo& info, Object& holder) {
  while (holder.ChildCount() > 0) holder.Child(holder.ChildCount() - 1).DestroyNow();
  if (info.IconObject) {
    ui::Box& icon = ui::BoxOf(info.IconObject(holder));
    // The smaller ratio keeps the whole icon inside without distorting it. A 200 by 250 icon in a
    // 100 by 100 holder gives 0.5 and 0.4, so it is scaled by 0.4 to 80 by 100.
    const Vec2 room = ui::BoxOf(holder).Size() / icon.Size();
    return icon.Host().SetLocalScale(std::min(room.x, room.y));
  }
  auto& icon = ui::Add<ui::Image>(holder, "RewardIcon");
  icon.KeepsAspect = true;
  icon.SetSprite(info.IconSprite);
  icon.SetTint(info.IconTint);
  icon.Bounds().Stretch();
}

}  // namespace zubo
