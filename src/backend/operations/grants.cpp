/*
 * Adds rewards to accounts and sets off what a gained level brings: due offers, starter cards and
 * task progress. GrantReward is the common path, and it calls OpenWhatTheLevelAllows, which can
 * come back to GrantReward through the starter cards. PutAside stores a reward for a later claim
 * instead of granting it.
 */
#include "backend/operations/grants.h"

#include <optional>

#include "backend/operations/offers.h"
#include "backend/operations/tasks.h"
#include "models/messages/message_types.h"
#include "models/messages/operation_response.h"
#include "models/messages/reward_messages.h"

namespace zubo::backend {
namespace {

constexpr std::uint16_t StarterCardCount = 3;
constexpr SpellId StarterSpells[] = {SpellId::ShieldCommon, SpellId::IceCommon,
                                     SpellId::SpeedUpCommon};

// Nobody comes to online play without spells. A player still to be taught opens the first pack
// for free in the tutorial, which needs the deck empty until then; any other player gets these
// cards, once, in the deck on reaching the level without any.
std::optional<Reward> StarterCardsDue(Turn& turn, Account& account) {
  if (account.HadStarterCards) return std::nullopt;
  if (account.Profile.Level < turn.Realm().MinPvPLevel()) return std::nullopt;
  // Returning before the flag is set leaves the question open, so the cards can still come due
  // after the tutorial.
  if (turn.LedgerOf(account).AwaitsCardPackTutorial()) return std::nullopt;
  // Asking uses up the chance: an account that already has cards or packs is marked too, and gets
  // none later if it runs out. Setting the flag before anything is granted also makes a nested
  // call find nothing due.
  account.HadStarterCards = true;
  if (!account.Info.SpellCards.empty() || !account.Info.CardPacks.empty()) return std::nullopt;

  Reward cards;
  for (const SpellId spell : StarterSpells) cards.SpellCards.Add(spell, StarterCardCount);
  return cards;
}

void GiveStarterCards(Turn& turn, Account& account) {
  if (const auto cards = StarterCardsDue(turn, account)) GiveCardsAndItems(turn, account, *cards);
}

}  // namespace

void GrantReward(Turn& turn, Account& account, const Reward& reward) {
  const std::uint8_t levels = turn.LedgerOf(account).ClaimReward(reward).LevelsGained;
  // Runs after the claim, because offers and cards are chosen by the new level.
  if (levels > 0) OpenWhatTheLevelAllows(turn, account);
  CountLevelsGained(turn, account, levels);
}

void GiveCardsAndItems(Turn& turn, Account& account, const Reward& goods) {
  Reward only;
  only.SpellCards = goods.SpellCards;
  only.Equipments = goods.Equipments;
  // Goods that hold neither cards nor equipment cause no grant and no message.
  if (!only.HasValue()) return;
  GrantReward(turn, account, only);
  turn.Send(account.Id(), ClientGameOps::ClaimUnclaimedReward,
            OperationResponse<Reward>{OpResult::Success, only});
}

void PutAside(Turn& turn, Account& account, const UnclaimedRewardKey& key, const Reward& reward) {
  turn.LedgerOf(account).AddUnclaimedReward(key, reward);
  // Leaderboard rewards also count as a ranking for tasks; their key carries the leaderboard and
  // the rank.
  if (key.RewardSource == RewardSource::Leaderboard) {
    UserEventsTaskEvent ranked;
    ranked.EventType = UserEventTypes::LeaderboardRanking;
    ranked.Leaderboard = static_cast<LeaderboardId>(key.SourceSubIdentifier);
    ranked.Rank = key.SecondaryIdentifier;
    CountTask(turn, account, TaskType::UserEvents, ranked);
  }
  turn.Send(account.Id(), ClientGameOps::UnclaimedRewardGiven,
            UnclaimedRewardGivenEvent{{key, reward}});
}

void GiveStarterCardsAtLogin(Turn& turn, Account& account) {
  // Goes straight to the ledger, since GiveCardsAndItems would send a message.
  if (const auto cards = StarterCardsDue(turn, account)) turn.LedgerOf(account).ClaimReward(*cards);
}

void OpenWhatTheLevelAllows(Turn& turn, Account& account) {
  MakeDueOffers(turn, account);
  GiveStarterCards(turn, account);
}

}  // namespace zubo::backend
