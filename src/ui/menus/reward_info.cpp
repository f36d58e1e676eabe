#include "ui/menus/reward_info.h"

#include "app_services/assets_container.h"
#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "race/zubo.h"
#include "server_client/client.h"

namespace zubo {
namespace {

using Assets = AssetsContainer;
using Rows = std::vector<RewardInfo>;

constexpr Color Black{0, 0, 0, 1};

std::string TitleOf(const std::string& stem) { return stem + "_Title"; }

RewardInfo Row(RewardType type, uint32_t amount, Color color, Sprite icon,
               const std::string& title) {
  const LocalizationParameters& parameters = *ZuBo::Instance()->LocalizationParameters;
  return {.RewardType = type,
          .Amount = amount,
          .TextColor = color,
          .IconSprite = std::move(icon),
          .LocalizedTitle = Localization::Translate(title, parameters)};
}

RewardInfo CurrencyRow(std::string_view name, uint32_t amount, Color color, Sprite icon) {
  return Row(RewardType::Currency, amount, color, std::move(icon),
             fmt::format("DailyReward/Currency/{}", name));
}

RewardInfo PackRow(CardPackId pack, uint32_t count) {
  return Row(RewardType::CardPack, count, Assets::GetCardColor(pack), Assets::GetCardIcon(pack),
             TitleOf("Packs/" + NameOf(pack)));
}

RewardInfo TicketRow(LeagueId league, uint32_t count) {
  ZuBo::Instance()->LocalizationParameters->Set(
      "LeagueId", Localization::Translate(fmt::format("Leagues/{}League", league)));
  RewardInfo row = Row(RewardType::Ticket, count, Assets::GetTicketColor(league),
                       Assets::TicketIcon(), "DailyReward/Tickets_Title");
  row.IconTint = row.TextColor;
  return row;
}

RewardInfo EquipmentRow(const Equipment& item) {
  return Row(RewardType::Equipments, 1, Black, Assets::GetEquipmentIcon(item.Id),
             "Equipments/" + NameOf(item.Id));
}

RewardInfo SpellRow(const Spell& spell, uint32_t count) {
  RewardInfo row = Row(RewardType::SpellCard, count, Black, {}, "SpellCards/" + NameOf(spell.Id));
  row.IconObject = [spell](Object& parent) -> Object& {
    return Assets::GetSpellCardIcon(parent, spell.Id, spell.Rarity);
  };
  return row;
}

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
                       Assets::ExperienceIcon(), TitleOf("DailyReward/Experience")));
  }
  if (const uint8_t refills = reward.Resource.EnergyRefillCount) {
    rows.push_back(Row(RewardType::EnergyRefill, refills, Assets::EnergyRefillColor,
                       Assets::EnergyRefillIcon(), TitleOf("DailyReward/EnergyRefill")));
  }
  AddCatalogueRows(reward, rows);

  const auto* premium = dynamic_cast<const PremiumReward*>(&reward);
  if (premium && premium->RemoveAdsDuration != 0) {
    rows.push_back(Row(RewardType::RemoveAds, 1, Black, Assets::RemoveAdsIcon(),
                       TitleOf("Update 1.1/Offers/RemoveAds")));
  }
  return rows;
}

void ShowRewardIcon(const RewardInfo& info, Object& holder) {
  while (holder.ChildCount() > 0) holder.Child(holder.ChildCount() - 1).DestroyNow();
  if (info.IconObject) {
    ui::Box& icon = ui::BoxOf(info.IconObject(holder));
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
