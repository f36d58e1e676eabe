/*
 * Fills a card pack tile from the game config, the player's level and the account's pack counts,
 * and draws it again whenever a claimed reward or an opened pack may have changed the count. A
 * click only raises Clicked with the tile itself, and SetPackItemInfo copies a tile's content into
 * another. The spell slot toggle at the end is independent of the packs.
 */
#include "ui/menus/items/card_pack_item.h"

#include "app_services/assets_container.h"
#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "models/economy/reward.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"

namespace zubo {
namespace {

constexpr Color Cyan{0, 1, 247.f / 255, 1};

}  // namespace

void CardPackItem::OnEnable() {
  // Drawing on each enable picks up changes from the time when the tile was disabled and heard no
  // events.
  UpdatePackItem();
  GameClient::RewardClaimed.Subscribe(WhileEnabled(this), &CardPackItem::OnRewardClaimed);
  GameClient::CardPackOpened.Subscribe(WhileEnabled(this), &CardPackItem::OnCardPackOpened);
}

void CardPackItem::UpdatePackItem() {
  // With no pack chosen, or one that the config does not hold, the tile keeps what it showed
  // before.
  if (CardPackId == CardPackId::None) return;
  const zubo::CardPack* pack = Client::GameConfig.CardPacks.Find(CardPackId);
  if (!pack) return;
  CardPack = *pack;
  // Reaching the requirement is enough: at level 5 a pack that requires 5 is open.
  const bool isLocked = !IsPreview && Client::PlayerProfile.Level < CardPack.LevelRequirement;
  _lockContainer->SetActive(isLocked);
  LocalizationParameters& parameters = *ZuBo::Instance()->LocalizationParameters;
  parameters.Set("LevelReq", CardPack.LevelRequirement);
  _levelRequirementText->SetText(
      Localization::Translate("Items/Equipments/LevelRequired", parameters));
  _deckImage->SetTint(isLocked ? Color{0.5f, 0.5f, 0.5f, 1} : Color::White());
  _quantity->SetMarkup(
      fmt::format("<size=50>x</size>{}", Client::AccountInfo.CardPacks.ValueOr(CardPackId, 0)));
}

void CardPackItem::SetPackItemInfo(const CardPackItem& other) {
  CardPackId = other.CardPackId;
  CardPack = other.CardPack;
  _deckImage->SetSprite(other._deckImage->GetSprite());
  _quantity->SetMarkup(other._quantity->Text());
}

void CardPackItem::OnClick(const ui::PointerEvent& /*event*/) { Clicked.Raise(*this); }

void CardPackItem::OnRewardClaimed(const Reward& reward) {
  if (!reward.CardPacks.empty()) UpdatePackItem();
}

void CardPackItem::OnCardPackOpened(OpResult result, zubo::CardPackId pack,
                                    const std::vector<SpellId>& /*spells*/) {
  // Results for other packs and failed openings are ignored, since neither changes the count shown
  // here.
  if (result == OpResult::Success && pack == CardPackId) UpdatePackItem();
}

void SpellShopSlotItem::OnToggleValueChanged(bool isSelected) {
  if (isSelected) Log.Info(fmt::format("Clicked: {}", Spell));
  // Tint, toggle and background are all set from the argument, so the slot ends up consistent even
  // when this is called directly and not by the toggle.
  ToggleImage->SetTint(isSelected ? Color::White() : Cyan);
  if (auto* toggle = Host().Find<ui::Toggle>()) toggle->SetOnSilently(isSelected);
  SelectedBackground->SetActive(isSelected);
}

}  // namespace zubo
