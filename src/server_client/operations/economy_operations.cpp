// The game client's operations on energy, power-ups, equipment, cards and crystals.
#include "models/account/account_ledger.h"
#include "models/account/energy_regrowth.h"
#include "models/messages/campaign_messages.h"
#include "models/messages/message_types.h"
#include "models/messages/store_messages.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/reply.h"

namespace zubo {
namespace {

// Guards the player's actions on energy, equipment, card packs, the spell deck and crystals, and
// mirrors the server's answers in the cached account. Actions come in pairs: a request method,
// often after checks against the cached account, sends a message, and an On handler takes the
// reply and raises an event for listeners. Request methods leave the cache untouched; changes wait
// for a successful reply, so a refused action costs the player nothing. A refusal found locally
// mostly goes out through the same event as the server's answer, so listeners need one path for
// both.
constexpr std::string_view ExchangePrefix = "GiveCrystalForBanana";

// Asked twice per purchase: BuyCardPack uses it to skip the price check and OnCardPackBought to
// skip the charge, so both must follow this one rule.
bool IsFirstFreeCardPack(CardPackId cardPackId) {
  return Client::Ledger().IsFirstFreeCardPack(cardPackId, Client::MinPvPLevelGM());
}

bool IsInDeck(SpellId spell) {
  return std::ranges::count(Client::AccountInfo.SpellDeck, spell) != 0;
}

// `Success` when nothing in the cached account speaks against the purchase.
OpResult CheckEquipmentPurchase(EquipmentId equipmentId) {
  const Equipment* item = Client::GameConfig.Equipments.Find(equipmentId);
  const bool isOwned = std::ranges::count(Client::AccountInfo.Equipments, equipmentId) != 0;
  // The null test must come before the IsAvailable read, and the lines below rely on it too. An
  // owned, unknown or unavailable item fails whatever the player's level or balance.
  if (isOwned || !item || !item->IsAvailable) return OpResult::Fail;
  // A VIP price lifts the level rule. With a requirement of 10 and a player at level 4, a plain
  // item gives HigherLevelRequired, while a VIP one goes on to the balance check.
  if (!item->Price.IsVip && Client::PlayerProfile.Level < item->LevelRequirement) {
    return OpResult::HigherLevelRequired;
  }
  const bool canPay = Client::AccountInfo.Resource.IsEnoughFor(item->Price);
  return canPay ? OpResult::Success : OpResult::NotEnoughResource;
}

// An empty slot counts as an item of no set.
std::optional<Equipment> WornItemOf(const EquipEquipmentResponse& response) {
  // The config is not asked about None. The slot is taken from the reply, so that
  // OnEquipmentEquipped knows which slot to set to no set.
  if (response.EquipmentId == EquipmentId::None) {
    return Equipment{EquipmentId::None, response.EquipmentSlot, EquipmentSetId::None};
  }
  const Equipment* item = Client::GameConfig.Equipments.Find(response.EquipmentId);
  // An id the config does not know gives an empty optional, which OnEquipmentEquipped turns into a
  // failure.
  return item ? std::optional(*item) : std::nullopt;
}

}  // namespace

void GameClient::IncreaseEnergy(bool isDebug) {
  _log.Debug("Increase energy request");
  // A full bar ends the call with a log line and no event, unlike the refusal in DecreaseEnergy.
  if (IsEnergyFull(AccountInfo().Resource, Client::GameConfig)) {
    _log.Warning("Energy is already at MAX value.");
    return;
  }
  Send(ClientGameOps::IncreaseEnergy, BoolRequest{isDebug});
}

void GameClient::OnEnergyIncreased(NetworkMessage& message) {
  const auto [result, energy] = ReadReply<IncreaseEnergyResponse>(message);
  if (result != OpResult::Success) {
    _log.Warning(fmt::format("OnEnergyIncreased failed with code: {}", result));
    return;
  }
  _log.Debug("Energy increased successfully.");
  // The time comes from the reply, not from the local clock, so the cached value follows the
  // server's.
  AccountInfo().EnergyLastIncreasedOn = energy->LastIncreasedOn;
  // Passing false keeps this energy from being saved as the last earned resource, which
  // EarnLastEarnedResource works from.
  EarnResource(Resource{.Energy = energy->Amount}, false);
}

void GameClient::DecreaseEnergy(uint8_t amount) {
  _log.Debug("Decrease energy request");
  // Only an empty bar is refused here. With 2 energy left and an amount of 5 the request still
  // goes out, and the server decides.
  if (AccountInfo().Resource.Energy == 0) {
    _log.Warning("Energy is already at MIN value.");
    EnergyDecreased.Raise(OpResult::Fail);
    return;
  }
  Send(ClientGameOps::DecreaseEnergy, ByteRequest{amount});
}

void GameClient::OnEnergyDecreased(NetworkMessage& message) {
  const auto [result, energy] = ReadReply<DecreaseEnergyResponse>(message);
  if (result != OpResult::Success) {
    _log.Warning(fmt::format("OnEnergyDecreased failed with code: {}", result));
    EnergyDecreased.Raise(OpResult::Fail);
    return;
  }
  _log.Debug("Energy decreased successfully.");
  AccountInfo().EnergyLastIncreasedOn = energy->LastIncreasedOn;
  // The charge is the amount in the reply, not the one DecreaseEnergy asked for.
  SpendResource(Resource{.Energy = energy->Amount});
  EnergyDecreased.Raise(result);
}

void GameClient::RefillEnergy() {
  _log.Debug("Refill energy request");
  if (AccountInfo().Resource.EnergyRefillCount == 0) {
    _log.Warning("User does NOT have refill rights");
    EnergyRefillUsed.Raise(OpResult::Fail);
    return;
  }
  Send(ClientGameOps::RefillEnergy, BasicRequest{});
}

void GameClient::OnRefillEnergyUsed(NetworkMessage& message) {
  const OpResult result = ReadResult(message);
  if (result == OpResult::Success) {
    _log.Debug("Energy refilled successfully.");
    // Offers a whole bar whatever is left in the current one, then takes one refill right. Both
    // steps wait for Success, so a failed refill uses up no right.
    EarnResource(Resource{.Energy = Client::GameConfig.MaximumEnergy}, false);
    SpendResource(Resource{.EnergyRefillCount = 1});
  } else {
    _log.Warning(fmt::format("OnRefillEnergyUsed failed with code: {}", result));
  }
  EnergyRefillUsed.Raise(result);
}

void GameClient::UsePowerUp(PowerUpType powerUpType, uint8_t /*levelId*/) {
  _log.Debug("UsePowerUp");
  Send(ClientGameOps::UsePowerUp, UsePowerUpRequest{powerUpType});
}

void GameClient::OnPowerUpUsed(NetworkMessage& message) {
  auto reply = ReadReply<ByteResponse>(message);
  const auto type = IdIn<PowerUpType>(reply);
  const PowerUp* powerUp = Client::GameConfig.PowerUps.Find(type);
  // A type missing from the config makes the reply a failure, so listeners are not told of a
  // success that the ledger did not book.
  reply.FailUnless(powerUp != nullptr);
  if (powerUp != nullptr && reply.Result == OpResult::Success) {
    Client::Ledger().UsePowerUp(*powerUp);
  } else {
    _log.Error(fmt::format("OnPowerUpUsed: {}", reply.Result));
  }
  PowerUpUsed.Raise(reply.Result, type);
}

void GameClient::BuyEquipment(EquipmentId equipmentId) {
  _log.Debug(fmt::format("Buy Equipment: {}", equipmentId));
  if (const OpResult check = CheckEquipmentPurchase(equipmentId); check != OpResult::Success) {
    EquipmentBought.Raise(check, EquipmentId::None);
    return;
  }
  Send(ClientGameOps::BuyEquipment, BuyEquipmentRequest{equipmentId});
}

void GameClient::OnEquipmentBought(NetworkMessage& message) {
  const auto [result, purchase] = ReadReply<BuyEquipmentResponse>(message);
  if (result != OpResult::Success) {
    _log.Error(fmt::format("OnEquipmentBought: {}", result));
    EquipmentBought.Raise(result, EquipmentId::None);
    return;
  }
  // Price and id come from the reply rather than from the config entry checked in BuyEquipment, so
  // the cache books what the server charged.
  SpendResource(purchase->Price);
  AddEquipment(purchase->EquipmentId);
  _log.Info(fmt::format("Equipment bought. EquipmentId: {}", purchase->EquipmentId));
  EquipmentBought.Raise(result, purchase->EquipmentId);
}

void GameClient::EquipEquipment(EquipmentSlot equipmentSlot, EquipmentId equipmentId) {
  _log.Debug(fmt::format("Equip Equipment: {}", equipmentId));
  Send(ClientGameOps::EquipEquipment, EquipEquipmentRequest{equipmentSlot, equipmentId});
}

void GameClient::OnEquipmentEquipped(NetworkMessage& message) {
  auto reply = ReadReply<EquipEquipmentResponse>(message);
  const auto item = reply.Response ? WornItemOf(*reply.Response) : std::nullopt;
  // Has to run before the result is tested: that test is also what guards the reads through item
  // further down.
  reply.FailUnless(item.has_value());
  if (reply.Result != OpResult::Success) {
    _log.Error(fmt::format("OnEquipmentEquipped: {}", reply.Result));
    // Apart from the result these arguments are fillers. Helmet does not mean that the helmet slot
    // was involved, so listeners must look at the result first.
    EquipmentEquipped.Raise(reply.Result, EquipmentSetId::None, EquipmentSlot::Helmet,
                            EquipmentId::None);
    return;
  }
  // The slot keeps the set id, not the equipment id. For an emptied slot that is
  // EquipmentSetId::None, which overwrites the former set.
  PlayerProfile().CharacterCustomization.ActiveEquipments[item->Slot] = item->SetId;
  _log.Info(fmt::format("Equipment equipped: {}", item->Id));
  EquipmentEquipped.Raise(reply.Result, item->SetId, item->Slot, item->Id);
}

void GameClient::BuyCardPack(CardPackId cardPackId) {
  const CardPack* pack = Client::GameConfig.CardPacks.Find(cardPackId);
  if (!pack) {
    CardPackBought.Raise(OpResult::Fail, cardPackId);
  } else if (IsFirstFreeCardPack(cardPackId) || AccountInfo().Resource.IsEnoughFor(pack->Price)) {
    Send(ClientGameOps::BuyCardPack, RequestFor(cardPackId));
  } else {
    CardPackBought.Raise(OpResult::NotEnoughResource, cardPackId);
  }
}

void GameClient::OnCardPackBought(NetworkMessage& message) {
  const auto [result, purchase] = ReadReply<BuyCardPackResponse>(message);
  const CardPackId cardPackId = purchase ? purchase->CardPackId : CardPackId::None;
  if (result == OpResult::Success) {
    // The free check is made afresh here and before AddCardPack, so it sees the account without
    // the new pack.
    if (!IsFirstFreeCardPack(cardPackId)) SpendResource(purchase->Value);
    AddCardPack(cardPackId, 1);
  } else {
    _log.Error(fmt::format("OnCardPackBought: {}", result));
  }
  CardPackBought.Raise(result, cardPackId);
}

void GameClient::OpenCardPack(CardPackId cardPackId) {
  // A pack id with no entry counts as zero packs, the same as an entry that has run down to 0.
  if (AccountInfo().CardPacks.ValueOr(cardPackId, 0) == 0) {
    CardPackOpened.Raise(OpResult::NoCardPackFound, CardPackId::None, {});
    return;
  }
  Send(ClientGameOps::OpenCardPack, RequestFor(cardPackId));
}

void GameClient::OnCardPackOpened(NetworkMessage& message) {
  const auto [result, pack] = ReadReply<OpenCardPackResponse>(message);
  if (result != OpResult::Success) {
    _log.Error(fmt::format("OnCardPackOpened: {}", result));
    CardPackOpened.Raise(result, CardPackId::None, {});
    return;
  }
  Client::Ledger().UseCardPack(pack->CardPackId);
  // Each listed card adds one copy, so a spell that appears twice in the pack is added twice. This
  // is done before the event, so listeners find the cards already in the account.
  for (const SpellId spell : pack->SpellCards) AddSpellCard(spell, true, 1);
  CardPackOpened.Raise(result, pack->CardPackId, pack->SpellCards);
}

// Only the branch that sends returns early. Both refusals fall through to the shared Fail event at
// the end, and a new refusal can join the chain in the same way.
void GameClient::InsertToSpellDeck(SpellId spell) {
  if (IsInDeck(spell)) {
    _log.Warning(fmt::format("User deck ALREADY contains: {}", spell));
  } else if (AccountInfo().SpellDeck.size() >= Client::GameConfig.MaximumSpellDeckSize) {
    _log.Warning("User deck size is at MAX size");
  } else {
    Send(ClientGameOps::InsertToSpellDeck, RequestFor(spell));
    return;
  }
  SpellInsertedToDeck.Raise(OpResult::Fail, spell);
}

void GameClient::OnSpellInsertedToDeck(NetworkMessage& message) {
  const auto reply = ReadReply<ByteResponse>(message);
  const auto spell = IdIn<SpellId>(reply);
  if (reply.Result != OpResult::Success) {
    _log.Warning(fmt::format("OnSpellInsertedToDeck failed with code: {}", reply.Result));
  } else if (!AccountInfo().SpellCards.Contains(spell)) {
    _log.Warning(fmt::format("User does NOT own: {}", spell));
  } else {
    // The spell may have entered the deck since the request was sent, so the check is repeated to
    // keep the deck free of duplicates. The event is raised either way.
    if (!IsInDeck(spell)) AccountInfo().SpellDeck.push_back(spell);
    SpellInsertedToDeck.Raise(OpResult::Success, spell);
    return;
  }
  SpellInsertedToDeck.Raise(OpResult::Fail, spell);
}

void GameClient::RemoveFromSpellDeck(SpellId spell) {
  if (AccountInfo().SpellDeck.empty()) {
    _log.Warning("User deck size is at MIN size");
  } else if (!IsInDeck(spell)) {
    _log.Warning(fmt::format("User deck does NOT contain: {}", spell));
  } else {
    Send(ClientGameOps::RemoveFromSpellDeck, RequestFor(spell));
    return;
  }
  SpellRemovedFromDeck.Raise(OpResult::Fail, spell);
}

void GameClient::OnSpellRemovedFromDeck(NetworkMessage& message) {
  const auto reply = ReadReply<ByteResponse>(message);
  const auto spell = IdIn<SpellId>(reply);
  if (reply.Result != OpResult::Success) {
    _log.Warning(fmt::format("OnSpellRemovedFromDeck failed with code: {}", reply.Result));
    SpellRemovedFromDeck.Raise(OpResult::Fail, spell);
    return;
  }
  // Removes every entry equal to the spell and does nothing if there is none, so no check is
  // needed first.
  std::erase(AccountInfo().SpellDeck, spell);
  SpellRemovedFromDeck.Raise(OpResult::Success, spell);
}

void GameClient::ExchangeCrystalForBanana(uint32_t crystalAmount) {
  _log.Debug("Give Crystal For Banana");
  // Only the hard currency is tested, since the crystals are what the player gives.
  if (!AccountInfo().Resource.IsEnoughFor(Currency{.Hard = crystalAmount})) {
    _log.Warning("Not enough crystals!", ExchangePrefix);
    ExchangedBananaForCrystal.Raise(OpResult::Fail, 0, 0);
    return;
  }
  Send(ClientGameOps::ExchangeCrystalForBanana, UIntRequest{crystalAmount});
}

void GameClient::OnExchangeCrystalForBanana(NetworkMessage& message) {
  const auto [result, exchange] = ReadReply<CurrencyResponse>(message);
  if (result != OpResult::Success) {
    _log.Error(fmt::format("OnExchangeCrystalForBanana error: {}", result), ExchangePrefix);
    ExchangedBananaForCrystal.Raise(result, 0, 0);
    return;
  }
  // Crystals come first and bananas second, both as stated in the reply. The cached balance is not
  // changed here.
  ExchangedBananaForCrystal.Raise(result, exchange->Value.Hard, exchange->Value.Soft);
}

}  // namespace zubo
