/*
 * Sells and opens card packs and edits the spell deck. Buying only adds a pack to the account;
 * opening it uses it up, draws its cards and counts the opening for tasks. The deck handlers
 * change the order and choice of spells but not the cards owned. At login, players who are due
 * starter cards receive them here.
 */
#include <algorithm>

#include "backend/operations/grants.h"
#include "backend/operations/operations.h"
#include "backend/operations/tasks.h"
#include "models/common/list_extensions.h"
#include "models/messages/store_messages.h"

namespace zubo::backend {
namespace {

Outcome<BuyCardPackResponse> BuyCardPack(Call call, const ByteRequest& request) {
  Account& account = call.Player();
  // The byte is cast unchecked, and the configuration lookup below refuses values that name no
  // pack.
  BuyCardPackResponse sale{.CardPackId = static_cast<CardPackId>(request.Value)};
  const CardPack* pack = call.Config().CardPacks.Find(sale.CardPackId);
  if (!pack) return {OpResult::Fail, sale};
  // The first free pack skips both the level test and the payment. Its reply keeps the default
  // Value, and no spending is counted.
  if (!call.Ledger().IsFirstFreeCardPack(sale.CardPackId, call.Turn.Realm().MinPvPLevel())) {
    if (account.Profile.Level < pack->LevelRequirement) {
      return {OpResult::HigherLevelRequired, sale};
    }
    // A pack is added only once this has succeeded.
    if (!account.Info.Resource.Spend(pack->Price)) return {OpResult::NotEnoughResource, sale};
    sale.Value = pack->Price;
    CountSpending(call.Turn, account, Resource{pack->Price});
  }
  call.Ledger().AddCardPack(sale.CardPackId, 1);
  return {OpResult::Success, sale};
}

// Gives the pack's own rarity, which DrawCards hands to the drop table along with the slot's;
// packs not named here count as common.
Rarity RarityOf(CardPackId pack) {
  if (pack == CardPackId::Dragon) return Rarity::Epic;
  return pack == CardPackId::Gorilla ? Rarity::Rare : Rarity::Common;
}

std::vector<SpellId> DrawCards(const Turn& turn, const CardPack& pack) {
  std::vector<Rarity> slots(pack.MinEpicCount, Rarity::Epic);
  slots.insert(slots.end(), pack.MinRareCount, Rarity::Rare);
  // Fills up with common slots: one epic, two rare and five cards in total give epic, rare, rare,
  // common, common. It also cuts: if the total were two, epic and rare would remain, so the pack's
  // card count holds in either case.
  slots.resize(pack.CardCount, Rarity::Common);
  // Without the shuffle, the epic and rare slots would come first in each pack.
  ListExtensions::Shuffle(slots, turn.Random());

  std::vector<SpellId> cards;
  cards.reserve(slots.size());
  for (const Rarity slot : slots) {
    cards.push_back(turn.Realm().SpellDrops.Draw(RarityOf(pack.CardPackId), slot, turn.Random()));
  }
  return cards;
}

Outcome<OpenCardPackResponse> OpenCardPack(Call call, const ByteRequest& request) {
  const CardPack* pack = call.Config().CardPacks.Find(static_cast<CardPackId>(request.Value));
  AccountLedger ledger = call.Ledger();
  // UseCardPack takes the pack away, so it stands last in the condition and its failure means that
  // the player has none. The draw comes after it, and one pack is opened once.
  if (!pack || !ledger.UseCardPack(pack->CardPackId)) return {OpResult::NoCardPackFound};
  const std::vector<SpellId> cards = DrawCards(call.Turn, *pack);
  for (const SpellId card : cards) ledger.AddSpellCard(card, true, 1);
  UserEventsTaskEvent opened;
  opened.EventType = UserEventTypes::OpenCardPack;
  opened.CardPack = pack->CardPackId;
  CountTask(call.Turn, call.Player(), TaskType::UserEvents, opened);
  return {OpResult::Success, OpenCardPackResponse{pack->CardPackId, cards}};
}

Outcome<ByteResponse> InsertToDeck(Call call, const ByteRequest& request) {
  AccountInfo& info = call.Player().Info;
  const auto spell = static_cast<SpellId>(request.Value);
  const bool isFull = info.SpellDeck.size() >= call.Config().MaximumSpellDeckSize;
  const bool isInDeck = std::ranges::count(info.SpellDeck, spell) != 0;
  // A spell has to be owned, can be in the deck once, and needs a free place.
  if (isFull || isInDeck || !info.SpellCards.Contains(spell)) return {OpResult::Fail, request};
  info.SpellDeck.push_back(spell);
  return {OpResult::Success, request};
}

Outcome<ByteResponse> RemoveFromDeck(Call call, const ByteRequest& request) {
  // The number of erased entries tells whether the spell was in the deck; zero makes the request
  // fail.
  const auto removed =
      std::erase(call.Player().Info.SpellDeck, static_cast<SpellId>(request.Value));
  return {removed != 0 ? OpResult::Success : OpResult::Fail, request};
}

}  // namespace

void ServeSpellCards(GameServer& server) {
  server.Serve(ClientGameOps::BuyCardPack, BuyCardPack);
  server.Serve(ClientGameOps::OpenCardPack, OpenCardPack);
  server.Serve(ClientGameOps::InsertToSpellDeck, InsertToDeck);
  server.Serve(ClientGameOps::RemoveFromSpellDeck, RemoveFromDeck);
  // Login is a second moment to look for due cards, besides a gain in level.
  server.OnLogin(
      [](Turn& turn, UserId player) { GiveStarterCardsAtLogin(turn, turn.Get(player)); });
}

}  // namespace zubo::backend
