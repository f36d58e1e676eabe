#include "backend/operations/grants.h"

#include "backend/operations/offers.h"
#include "models/messages/message_types.h"
#include "models/messages/reward_messages.h"

namespace zubo::backend {
namespace {

constexpr std::uint16_t StarterCardCount = 3;
constexpr SpellId StarterSpells[] = {SpellId::ShieldCommon, SpellId::IceCommon,
                                     SpellId::SpeedUpCommon};

// Nobody comes to online play without spells. Most get them from the free first pack, which is on
// offer only to those without a card; these are for whoever has passed it by.
void GiveStarterCards(Turn& turn, Account& account) {
  if (account.HadStarterCards) return;
  const int minPvPLevel = turn.Realm().MinPvPLevel();
  if (account.Profile.Level < minPvPLevel) return;
  if (turn.LedgerOf(account).IsFirstFreeCardPack(CardPackId::Frog, minPvPLevel)) return;
  account.HadStarterCards = true;
  if (!account.Info.SpellCards.empty() || !account.Info.CardPacks.empty()) return;

  Reward cards;
  for (const SpellId spell : StarterSpells) cards.SpellCards.Add(spell, StarterCardCount);
  PutAside(turn, account, {}, cards);
}

}  // namespace

void GrantReward(Turn& turn, Account& account, const Reward& reward) {
  if (turn.LedgerOf(account).ClaimReward(reward).LevelsGained > 0) {
    OpenWhatTheLevelAllows(turn, account);
  }
}

void PutAside(Turn& turn, Account& account, const UnclaimedRewardKey& key, const Reward& reward) {
  turn.LedgerOf(account).AddUnclaimedReward(key, reward);
  turn.Send(account.Id(), ClientGameOps::UnclaimedRewardGiven,
            UnclaimedRewardGivenEvent{{key, reward}});
}

void OpenWhatTheLevelAllows(Turn& turn, Account& account) {
  MakeDueOffers(turn, account);
  GiveStarterCards(turn, account);
}

}  // namespace zubo::backend
