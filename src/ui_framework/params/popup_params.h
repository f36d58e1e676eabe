// The requests of the popups that need data.
#pragma once

#include "models/account/account_info.h"
#include "models/account/detailed_player_profile.h"
#include "models/catalogue/offer.h"
#include "models/lobby/party_messages.h"
#include "ui_framework/content_params.h"

namespace zubo {

// For popups whose key and navigation type are known when compiling. The constructor passes on
// nothing else, so a request that hands the base an opening animation or a navigation type chosen
// at run time derives from `PopupParams` directly.
template <ContentType Key, NavigationType Navigation = NavigationType::Queue>
struct FixedPopupParams : PopupParams {
  FixedPopupParams() : PopupParams(Key, Navigation) {}
};

// One shape for the four shortages below. `Amount` is unsigned for bananas and crystals, and
// signed for PvP and stars. The differing keys make each alias a type of its own, so a banana
// request can't be passed where a crystal one is expected, though both hold a `uint32_t`.
template <class Amount, ContentType Key, NavigationType Navigation>
struct NotEnoughParams : FixedPopupParams<Key, Navigation> {
  explicit NotEnoughParams(Amount neededAmount) : NeededAmount(neededAmount) {}

  Amount NeededAmount;
};

using NotEnoughBananaParams =
    NotEnoughParams<uint32_t, ContentType::NotEnoughBananaPopup, NavigationType::Queue>;
using NotEnoughCrystalParams =
    NotEnoughParams<uint32_t, ContentType::NotEnoughCrystalsPopup, NavigationType::Stack>;
using NotEnoughPvpParams =
    NotEnoughParams<int32_t, ContentType::NotEnoughPvpPopup, NavigationType::Queue>;
using NotEnoughStarsParams =
    NotEnoughParams<int32_t, ContentType::NotEnoughStarsPopup, NavigationType::Stack>;

struct PowerUpParams : FixedPopupParams<ContentType::PowerUpPopup> {
  explicit PowerUpParams(zubo::PowerUpType powerUpType) : PowerUpType(powerUpType) {}

  zubo::PowerUpType PowerUpType;
};

struct LobbyInvitationReceivedParams : FixedPopupParams<ContentType::InvitationReceivedPopup> {
  explicit LobbyInvitationReceivedParams(zubo::InvitedToPartyEvent invitation)
      : InvitedToPartyEvent(std::move(invitation)) {}

  zubo::InvitedToPartyEvent InvitedToPartyEvent;
};

struct FriendsParams : FixedPopupParams<ContentType::FriendsPopup> {
  // Counting on from -1 makes List 0, Requests 1 and Add 2, so Invite has to be told apart before
  // the value can serve as an index.
  enum class Tab : int32_t { Invite = -1, List, Requests, Add };

  explicit FriendsParams(Tab activeTab) : ActiveTab(activeTab) {}

  Tab ActiveTab;
};

// Takes no arguments: the opener sets the fields after making it, and a prize left alone is 0.
struct LeaderboardParams : FixedPopupParams<ContentType::LeaderboardPopup> {
  DateTime NextResetTime;
  int64_t TotalPrize = 0;
};

struct DailyQuestPopupParams : FixedPopupParams<ContentType::QuestPopup> {
  explicit DailyQuestPopupParams(DailyQuest dailyQuest) : QuestProgresses(std::move(dailyQuest)) {}

  DailyQuest QuestProgresses;
};

struct ChooseSpellsPopupParams : FixedPopupParams<ContentType::ChooseSpellsPopup> {
  explicit ChooseSpellsPopupParams(bool debug) : Debug(debug) {}

  bool Debug;
};

struct UnclaimedRewardsPopupParams : FixedPopupParams<ContentType::UnclaimedRewardsPopup> {
  // Given the account's unclaimed rewards, taken over so that later ones gather there anew.
  explicit UnclaimedRewardsPopupParams(OrderedMap<UnclaimedRewardKey, Reward> unclaimedRewards)
      : UnclaimedRewards(std::move(unclaimedRewards)) {}

  OrderedMap<UnclaimedRewardKey, Reward> UnclaimedRewards;
};

// Numbered from Offer at 0 to Vip at 5. A tab put in the middle shifts those after it: one added
// before Ticket would turn its 4 into 5.
enum class StoreTab : int32_t { Offer, Crystal, Banana, Cards, Ticket, Vip };

// The opener picks the navigation type at run time, which the template argument of
// `FixedPopupParams` can't carry. A league is asked for whichever tab is to open.
struct StorePopupParams : PopupParams {
  StorePopupParams(StoreTab activeStoreTab, LeagueId activeTicketItem,
                   zubo::NavigationType navigationType)
      : PopupParams(ContentType::StorePopup, navigationType),
        ActiveStoreTab(activeStoreTab),
        ActiveTicketItem(activeTicketItem) {}

  StoreTab ActiveStoreTab;
  LeagueId ActiveTicketItem;
};

struct ProfilePopupParams : PopupParams {
  ProfilePopupParams(zubo::DetailedPlayerProfile profile, zubo::NavigationType navigationType)
      : PopupParams(ContentType::ProfilePopup, navigationType),
        DetailedPlayerProfile(std::move(profile)) {}

  zubo::DetailedPlayerProfile DetailedPlayerProfile;
};

struct UpdateRequiredPopupParams
    : FixedPopupParams<ContentType::UpdateRequiredPopup, NavigationType::Stack> {
  explicit UpdateRequiredPopupParams(int rewardBananaAmount)
      : RewardBananaAmount(rewardBananaAmount) {}

  int RewardBananaAmount;
};

// Hands the animation and the force flag on to the base as well. With an empty animation,
// `PopupView::OpenPopup` falls back to its own scale-in.
struct MatchResultPopupParams : PopupParams {
  MatchResultPopupParams(zubo::LeaderboardId leaderboardId, int order,
                         OpeningAnimation customOpeningAnimation, bool forceShow)
      : PopupParams(ContentType::MatchResultPopup, NavigationType::Stack,
                    std::move(customOpeningAnimation), forceShow),
        LeaderboardId(leaderboardId),
        Order(order) {}

  zubo::LeaderboardId LeaderboardId;
  int Order;
};

struct ExclusiveOfferParams : FixedPopupParams<ContentType::ExclusiveOfferPopup> {
  explicit ExclusiveOfferParams(zubo::Offer offer) : Offer(std::move(offer)) {}

  zubo::Offer Offer;
};

struct SubscriptionOfferParams : FixedPopupParams<ContentType::SubscriptionOfferPopup> {
  // Set in the body because the `FixedPopupParams` constructor has no argument for it.
  SubscriptionOfferParams() { ForceShow = true; }
};

}  // namespace zubo
