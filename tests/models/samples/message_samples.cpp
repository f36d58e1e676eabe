/*
 * Builds the table of message samples: each entry pairs a name and a filled message with the bytes
 * expected for it in hexadecimal. Records that recur inside messages come from the helper
 * functions as a value and its text, and an entry puts the value in the message and the text at
 * the matching place among the bytes. Building an entry encodes its message at once and keeps that
 * result beside the expected bytes. The entries are independent of one another, but within a text
 * the order of the groups is the order of the fields on the wire.
 */
#include "models/messages/account_messages.h"
#include "models/messages/campaign_messages.h"
#include "models/messages/friend_messages.h"
#include "models/messages/league_messages.h"
#include "models/messages/operation_response.h"
#include "models/messages/reward_messages.h"
#include "models/messages/session_messages.h"
#include "models/messages/store_messages.h"
#include "models/samples/nested_records.h"
#include "models/samples/wire_sample.h"
#include "support/equipment_named.h"

namespace zubo {

// The width of a value belongs to the message, not to its type, so a text can't be carried over
// from a neighbouring entry. WorkerNecklace is de010000 in BuyEquipmentRequest and de01 in
// BuyEquipmentResponse, and AdReason::Energy is 05000000 in StartWatchAdRequest but 05 in
// WatchedAdResponse. Counts vary too: a list of one profile starts with #01 in
// AddPlatformFriendsResponse and with #01000000 in PlayerProfilesResponse.
WireSamples MessageSamples() {
  // The texts of these shared records begin and end with a blank, so they can be joined to
  // literals without one. Without it "#01" and a following "0d" would fuse into "#010d", a count
  // of two bytes.
  const auto [currency, currencyText] = SomeCurrency();
  const auto [reward, rewardText] = SomeReward();
  const auto [profile, profileText] = SomeProfile();
  // In a reply the result takes one byte, and the next byte is 01 when the body is absent and 00
  // when it follows. Success with a ByteResponse of 7 is therefore 00 00 07. A BasicResponse as
  // the body still writes its own result in four bytes, hence 34 00 01000000.
  const auto [progress, progressText] = SomeProgress();
  using ByteReply = OperationResponse<ByteResponse>;
  // Some integers have a variable length. Up to 240 they take one byte (f0), and 241 is the first
  // to need two (f101). With two bytes the value is 240 + 256 * (lead - f1) + next, so f3f8 is 240
  // + 512 + 248 = 1000. Lead f9 means 2288 plus two bytes, high one first: f9f70f is 65535. Leads
  // fa, fb and ff precede three, four and eight little-endian bytes. The short -2 is widened to 32
  // bits first. DecreaseEnergyResponse writes 250 as a plain fa, where ByteRequest gives f1 0a.
  return {
      {"BasicRequest", BasicRequest{}, ""},
      {"BasicResponse", BasicResponse{OpResult::DatabaseError}, "ff000000"},
      {"Bool", BoolRequest{true}, "01"},
      {"Byte", ByteRequest{250}, "f1 0a"},
      {"Short", ShortRequest{-2}, "fb feffffff"},
      {"UShort", UShortRequest{65535}, "f9 f70f"},
      {"Int", IntRequest{-1}, "fb ffffffff"},
      {"UInt", UIntRequest{67824}, "fa f00801"},
      {"Long", LongRequest{-1}, "ff ffffffffffffffff"},
      {"String", StringRequest{"abc"}, "#0300 616263"},
      {"CurrencyResponse", CurrencyResponse{currency}, currencyText},
      {"IntArrayResponse", IntArrayResponse{{5, 6}}, "#02000000 05000000 06000000"},
      {"UserRequest", UserRequest{1000, 2}, "f3f8 02"},
      {"ReplyWithoutBody", ByteReply{OpResult::Fail, std::nullopt}, "01 01"},
      {"ReplyWithBody", ByteReply{OpResult::Success, ByteResponse{7}}, "00 00 07"},
      {"ReplyAroundBasicResponse",
       OperationResponse<BasicResponse>{OpResult::UserExists, BasicResponse{OpResult::Fail}},
       "34 00 01000000"},

      {"LoginRequest", LoginRequest{"d", "tk"}, "#0100 64 #0200 746b"},
      {"LoginResponse", LoginResponse{"t", SomeEndpoint().Value, {1, 2}},
       "#0100 74" + SomeEndpoint().Text + "#0200 0102"},
      {"LogoutRequest", LogoutRequest{241}, "f101"},
      {"GameReadyResponse", GameReadyResponse{.OtherConnectedUsers = {profile}},
       "ffffffff #01000000" + profileText},
      {"GameConfigUpdatedEvent", GameConfigUpdatedEvent{SomeConfig().Value}, SomeConfig().Text},
      {"AuthenticationRequest", AuthenticationRequest{"", 1.5, PlatformType::Android},
       "#0000 000000000000f83f 02000000"},
      {"AuthenticationResponse",
       AuthenticationResponse{profile, SomeSocialInfo().Value, SomeAccount().Value, UnixDate(256)},
       profileText + SomeSocialInfo().Text + SomeAccount().Text + "00010000"},

      {"ConvertAccountToPlatformRequest",
       ConvertAccountToPlatformRequest{AccountType::Facebook, "f"}, "0a #0100 66"},
      {"ConvertAccountToGameServiceRequest", ConvertAccountToGameServiceRequest("abc"),
       "28 #0300 616263"},
      {"UseExistingAccountRequest",
       UseExistingAccountRequest{AccountType::Steam, "a", "b", "c", "d"},
       "14 #0100 61 #0100 62 #0100 63 #0100 64"},
      {"AddFacebookProfileRequest", AddFacebookProfileRequest{{"f"}}, "#0100 66"},
      {"SetPushInformationRequest", SetPushInformationRequest{"a", "b"}, "#0100 61 #0100 62"},

      {"FinishCampaignLevelRequest", FinishCampaignLevelRequest{13, 75, 9, 2}, "0d 4b00 09 02"},
      {"FinishCampaignLevelResponse",
       FinishCampaignLevelResponse{progress, {{1000, progress}}, 5, 900, 30, 699, 40, 9, 75},
       progressText + "#01 e803000000000000" + progressText +
           "05 84030000 1e000000 bb020000 28 09 4b00"},
      {"UsePowerUpRequest", UsePowerUpRequest{PowerUpType::TutanBird}, "04000000"},
      {"IncreaseEnergyRequest", IncreaseEnergyRequest{241, true}, "f101 01"},
      {"EnergyResponse", DecreaseEnergyResponse{250, UnixDate(2)}, "fa 02000000"},

      {"StartWatchAdRequest", StartWatchAdRequest{AdReason::Energy}, "05000000"},
      {"WatchedAdResponse", WatchedAdResponse{AdReason::Energy, reward}, "05" + rewardText},
      {"RefreshDailyQuestResponse", RefreshDailyQuestResponse{SomeDailyQuest().Value},
       SomeDailyQuest().Text},
      {"QuestRewardClaimResponse", QuestRewardClaimResponse{QuestRewardKey(false, 1), reward},
       "14 01 00" + rewardText},
      {"AchievementRewardClaimResponse",
       AchievementRewardClaimResponse{{AchievementId::LevelUp, 4}, currency},
       "01 04" + currencyText},
      {"UnclaimedRewardGivenEvent",
       UnclaimedRewardGivenEvent{{{RewardSource::ForcedUpdate, 1, 2}, reward}},
       "1e 01 02" + rewardText},

      {"BuyEquipmentRequest", BuyEquipmentRequest{EquipmentNamed("WorkerNecklace")}, "de010000"},
      {"BuyEquipmentResponse", BuyEquipmentResponse{EquipmentNamed("WorkerNecklace"), currency},
       "de01" + currencyText},
      {"EquipEquipmentRequest",
       EquipEquipmentRequest{EquipmentSlot::Back, EquipmentNamed("PharaohBack")},
       "3c000000 3c010000"},
      {"EquipEquipmentResponse", EquipEquipmentResponse{EquipmentSlot::Back, EquipmentId::None},
       "3c00 0000"},
      {"BuyCardPackResponse", BuyCardPackResponse{currency, CardPackId::Frog}, currencyText + "0a"},
      {"OpenCardPackResponse",
       OpenCardPackResponse{CardPackId::Dragon, {SpellId::IceRare, SpellId::IceRare, SpellId{200}}},
       "1e #03 0c 0c c8"},
      {"BuyInAppProductRequest", BuyInAppProductRequest("r", InAppProductType::RemoveAds, 2, "EUR"),
       "#01000000 #0100 72 14 0000000000000040 #0300 455552"},
      {"RenewSubscriptionResponse", RenewSubscriptionResponse{SomeSubscription().Value},
       SomeSubscription().Text},
      {"OffersActivatedEvent",
       OffersActivatedEvent{{SomeInAppProduct().Value}, {SomeStoreProduct().Value}},
       "#01" + SomeInAppProduct().Text + "#01" + SomeStoreProduct().Text},

      {"InviteFriendRequest", InviteFriendRequest{1000, "a"}, "f3f8 #0100 61"},
      {"InvitedAsFriendEvent", InvitedAsFriendEvent{profile}, profileText},
      {"RespondFriendInvitationRequest", RespondFriendInvitationRequest{1000, true}, "f3f8 01"},
      {"FriendInvitationRespondEvent", FriendInvitationRespondEvent{profile, false},
       profileText + "00"},
      {"AddPlatformFriendsRequest", AddPlatformFriendsRequest{{"a", ""}}, "#02 #0100 61 #0000"},
      {"AddPlatformFriendsResponse", AddPlatformFriendsResponse{{profile}}, "#01" + profileText},
      {"AddedAsPlatformFriendEvent", AddedAsPlatformFriendEvent{profile}, profileText},
      {"GetFriendsRequest", GetFriendsRequest{FriendFilter::Online}, "01"},
      {"PlayerProfilesResponse", PlayerProfilesResponse{{profile}}, "#01000000" + profileText},
      {"FriendProfileUpdatedEvent", FriendProfileUpdatedEvent{profile}, profileText},
      {"RemovedFromFriendsEvent", RemovedFromFriendsEvent{240}, "f0"},

      {"EnterLeagueRequest", EnterLeagueRequest{LeagueId::Fantastic}, "32000000"},
      {"GetLeaderboardRequest", GetLeaderboardRequest{LeaderboardId::Amateur, true}, "0a 01"},
      {"GetLeaderboardResponse", GetLeaderboardResponse{LeaderboardId::Amateur, false, {profile}},
       "0a 00 #01000000" + profileText},
      {"LeaderboardTimerUpdatedEvent",
       LeaderboardTimerUpdatedEvent{LeaderboardId::Novice, UnixDate(1)}, "14 01000000"},
  };
}

}  // namespace zubo
