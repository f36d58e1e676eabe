/*
 * Pins down the byte format of the messages, from whole records to single fields. Three tests run
 * over AllWireSamples(), where Rewrite reads bytes and writes them again, or yields nothing when
 * they cannot be read; most others feed hand-written hex through DecodeHex or alter the output of
 * Encode. Reading bad input must give an empty result, while writing a value that the format
 * cannot hold must throw std::logic_error.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "models/account/social_info.h"
#include "models/lobby/lobby_events.h"
#include "models/lobby/lobby_requests.h"
#include "models/messages/account_messages.h"
#include "models/messages/session_messages.h"
#include "models/messages/store_messages.h"
#include "models/quests/task_utilities.h"
#include "models/samples/nested_records.h"
#include "models/samples/wire_sample.h"
#include "support/equipment_named.h"

namespace zubo {

namespace {

template <class T>
std::optional<T> DecodeHex(const std::string& text) {
  return Decode<T>(Hex(text).Data);
}

TEST(Wire, EveryRecordIsWrittenAndReadAsWorkedOutByHand) {
  for (const WireSample& sample : AllWireSamples()) {
    EXPECT_EQ(sample.Written, sample.Expected.Data) << sample.Name;
    EXPECT_EQ(sample.Rewrite(sample.Expected.Data), sample.Expected.Data) << sample.Name;
  }
}

TEST(Wire, EveryPrefixOfAMessageFails) {
  for (const WireSample& sample : AllWireSamples()) {
    const Bytes& whole = sample.Expected.Data;
    // Starts with no bytes at all and ends one byte short of the whole message.
    for (auto end = whole.begin(); end != whole.end(); ++end) {
      const Bytes prefix(whole.begin(), end);
      ASSERT_FALSE(sample.Rewrite(prefix)) << sample.Name << " cut to " << prefix.size();
    }
  }
}

TEST(Wire, EveryCountAboveTheBytesLeftFails) {
  for (const WireSample& sample : AllWireSamples()) {
    for (const auto [offset, width] : sample.Expected.Counts) {
      // The largest count that is positive at this width, with fewer bytes than that after it.
      Bytes bytes = sample.Expected.Data;
      // Counts are little-endian, so the last byte is the highest: two bytes become FF 7F, or
      // 32767. With 7F on top the count stays positive; a negative one would read as empty and not
      // fail.
      std::fill_n(&bytes[offset], width, 0xFF);
      bytes[offset + width - 1] = 0x7F;
      if (width == 1) {
        // A sample may well have 127 bytes left, so the message is cut to offset + 127 bytes,
        // which leaves at most 126 after the count.
        bytes.resize(std::min<std::size_t>(bytes.size(), offset + 0x7F));
      }
      EXPECT_FALSE(sample.Rewrite(bytes)) << sample.Name << " at " << offset;
    }
  }
}

TEST(Wire, ARepeatedKeyFails) {
  const std::string profile = SomeProfile().Text;
  EXPECT_FALSE(DecodeHex<CharacterCustomization>("02000000 0a01 0a02"));
  EXPECT_FALSE(DecodeHex<SocialInfo>("0200" + profile + profile + "0000 0000"));
  // Keys must differ within one list, but the same profile may stand in two of them.
  EXPECT_TRUE(DecodeHex<SocialInfo>("0100" + profile + "0100" + profile + "0000"));
}

TEST(Wire, ANegativeCountReadsNoEntries) {
  Bytes bytes = Encode(GameConfig{.MaximumEnergy = 30});
  EXPECT_EQ(bytes.size(), 39 + Encode(Reward{}).size() + Encode(Currency{}).size());
  // The first two bytes are the count of the empty Equipments. As FFFF it is -1, and the fields
  // after it must still be found where they were.
  bytes[0] = bytes[1] = 0xFF;
  const GameConfig config = Decode<GameConfig>(bytes).value();
  EXPECT_TRUE(config.Equipments.empty());
  EXPECT_EQ(config.MaximumEnergy, 30);
}

TEST(Wire, AMapOfValuesIsKeyedByTheirIds) {
  const GameConfig config = DecodeHex<GameConfig>(SomeConfig().Text).value();
  EXPECT_EQ(config.Leagues.Keys(), std::vector{LeagueId::Novice});
  EXPECT_EQ(config.Spells.Keys(), std::vector{SpellId::IceEpic});
  EXPECT_EQ(config.CardPacks.Keys(), std::vector{CardPackId::Gorilla});
  EXPECT_EQ(config.Leaderboards.Keys(), std::vector{LeaderboardId::Fantastic});
}

TEST(Wire, AWidenedFieldKeepsItsLowBits) {
  // Both fields take four bytes and begin with 3c 01. What lies above the bits their types hold is
  // dropped, so the trailing ffff must not change the value.
  const auto request = DecodeHex<EquipEquipmentRequest>("3c010000 3c01ffff").value();
  EXPECT_EQ(request.Slot, EquipmentSlot::Back);
  EXPECT_EQ(request.Id, EquipmentNamed("PharaohBack"));
  EXPECT_EQ(DecodeHex<ByteRequest>("f1 11")->Value, 1);

  // These three are wider in memory than on the wire, and read back unsigned.
  EXPECT_EQ(DecodeHex<UseCurrentAccountRequest>("ff #0000")->AccountType, AccountType{255});
  EXPECT_EQ(
      DecodeHex<SendPlayerDiedPartyLobbyRequest>("84" + std::string(32, '0') + "ff")->DeathReason,
      DeathReason{255});
  auto task = std::make_shared<LobbyEventsTask>();
  // 268 is 0x10C; the one byte written for it keeps 0x0C, which is 12.
  task->EmotionType = EmotionType{256 + 12};
  EXPECT_EQ(Encode(QuestDefinition{.Task = task}).at(9), 12);
}

TEST(Wire, ATaskIsReadAsItsKindOrNotAtAll) {
  const auto read = [](const std::string& text) {
    const Hex hex(text);
    engine::MessageReader reader(hex.Data);
    return TaskUtilities::ReadTask(reader);
  };
  EXPECT_EQ(read("0c 01000000 05 00 00 01 02 09")->As<LevelEventsTask>().LevelId, 9);
  // This text and the next differ just in the first byte, the kind, and neither gives a task; the
  // last one is a byte shorter than they are.
  EXPECT_EQ(read("00 01000000 00 00 00 00"), nullptr);
  EXPECT_EQ(read("10 01000000 00 00 00 00"), nullptr);
  EXPECT_EQ(read("01 01000000 00 00 00"), nullptr);
}

TEST(Wire, ADateOutOfRangeFailsTheMessage) {
  // Read as little-endian numbers, the two dates differ by one, with low halves ending in 3fff and
  // 4000, so the first is the largest accepted.
  EXPECT_TRUE(DecodeHex<DailyQuest>("00" + SomeReward().Text + "ff3f37f47528ca6b 00"));
  EXPECT_FALSE(DecodeHex<DailyQuest>("00" + SomeReward().Text + "004037f47528ca6b 00"));
}

// A name that no rename allows would run across the screens that show it, so a profile that holds
// one is not read, and the log says which field was wrong.
TEST(Wire, AProfileWithANameTooLongFailsAndSaysWhy) {
  const auto nameBytes = [](size_t length) {
    engine::MessageWriter writer;
    writer.WriteString(std::string(length, 'n'));
    return writer.TakeBytes();
  };
  const std::vector<std::uint8_t> longest = nameBytes(MostUserNameBytes);
  std::vector<std::uint8_t> bytes =
      Encode(PlayerProfile{.UserId = 7, .UserName = std::string(MostUserNameBytes, 'n')});
  EXPECT_TRUE(Decode<PlayerProfile>(bytes));

  // The search is for the whole encoded name, length included, so the longer name can take its
  // place without leaving a stale length behind.
  const auto at = std::ranges::search(bytes, longest).begin();
  // Erasing from end() would be undefined, so a name that is not found stops the test here.
  ASSERT_NE(at, bytes.end());
  const std::vector<std::uint8_t> tooLong = nameBytes(32'767);
  bytes.insert(bytes.erase(at, at + static_cast<std::ptrdiff_t>(longest.size())), tooLong.begin(),
               tooLong.end());
  // The reader is made here and passed in, because the reason for the failure is asked of it
  // afterwards.
  engine::MessageReader reader(bytes);
  EXPECT_FALSE(Decode<PlayerProfile>(reader));
  EXPECT_EQ(reader.FailureReason(), "PlayerProfile.UserName has 32767 bytes, more than 64");
}

TEST(Wire, WhatACountCannotCarryIsNotWritten) {
  OpenCardPackResponse response{.SpellCards = std::vector<SpellId>(255)};
  // 255 ids of one byte each leave two bytes, one of them the count. The next card makes 256,
  // which one byte cannot count.
  EXPECT_EQ(Encode(response).size(), 257);
  response.SpellCards.emplace_back();
  EXPECT_THROW(Encode(response), std::logic_error);
  EXPECT_THROW(Encode(AchievementDefinition{}), std::logic_error);
  EXPECT_THROW(Encode(LoginResponse{.EncodedConfig = Bytes(65536)}), std::logic_error);
}

TEST(Wire, TheLoginReplyDecodesItsConfiguration) {
  LoginResponse response{.EncodedConfig = Encode(SomeConfig().Value)};
  EXPECT_EQ(response.GameConfig().value().MaximumEnergy, 6);
  response.EncodedConfig.pop_back();
  EXPECT_FALSE(response.GameConfig());
}

TEST(Wire, AReceiptIsCutIntoChunksThatCanTravel) {
  // The é takes two bytes in UTF-8, which makes 30001 in all. A cut at 30000 would split it, so
  // the first chunk ends at 29999 and the letter goes whole into the second.
  const std::string straddling = std::string(29999, 'a') + "é";
  const std::pair<std::string, std::vector<std::size_t>> cases[] = {
      {"", {}},
      {std::string(30000, 'a'), {30000}},
      {std::string(75000, 'a'), {30000, 30000, 15000}},
      {straddling, {29999, 2}},
  };
  for (const auto& [receipt, expected] : cases) {
    const auto request = Clone(BuyInAppProductRequest(receipt, InAppProductType::Weekly, 1, "EUR"));
    std::vector<std::size_t> lengths;
    for (const std::string& chunk : request.ReceiptData) {
      lengths.push_back(chunk.size());
    }
    EXPECT_EQ(lengths, expected);
    EXPECT_EQ(request.Receipt(), receipt);
  }
}

}  // namespace

}  // namespace zubo
