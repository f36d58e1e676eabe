/*
 * Pins the byte layout that MessageWriter produces and MessageReader accepts, including how a
 * reader behaves once a read has failed.
 */
#include <gtest/gtest.h>

#include "engine/net/message_reader.h"
#include "engine/net/message_writer.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Up to 240 the value is its own byte. Up to 2287, 2287 - 240 = 2047 = 7 * 256 + 255 gives 241 + 7
// = 248, then 255. Up to 67823, 249 leads value - 2288 with the high byte first. From 67824 on,
// the lead byte sets the length and the value follows low byte first.
TEST(MessageEncoding, PackedIntegersChangeFormAtEachBoundary) {
  const std::pair<std::uint64_t, Bytes> cases[] = {
      {240, {240}},
      {241, {241, 1}},
      {2287, {248, 255}},
      {2288, {249, 0, 0}},
      {2289, {249, 0, 1}},
      {67823, {249, 255, 255}},
      {67824, {250, 0xF0, 0x08, 0x01}},
      {0xFFFFFF, {250, 255, 255, 255}},
      {0x1000000, {251, 0, 0, 0, 1}},
      {1ULL << 32, {252, 0, 0, 0, 0, 1}},
      {1ULL << 40, {253, 0, 0, 0, 0, 0, 1}},
      {1ULL << 48, {254, 0, 0, 0, 0, 0, 0, 1}},
      {1ULL << 56, {255, 0, 0, 0, 0, 0, 0, 0, 1}},
  };
  for (const auto& [value, bytes] : cases) {
    MessageWriter writer;
    writer.WritePacked(value);
    EXPECT_EQ(writer.TakeBytes(), bytes) << value;

    MessageReader reader(bytes);
    EXPECT_EQ(reader.ReadPacked64(), value);
    EXPECT_EQ(reader.Remaining(), 0);
    reader.Rewind();
    reader.ReadPacked32();
    EXPECT_EQ(reader.Failed(), value > UINT32_MAX) << value;
  }
}

TEST(MessageEncoding, AnOverrunFailsEveryLaterReadUntilARewind) {
  // The first two bytes are read as the length 0xFFFE, or 65534, with one byte left. The failure
  // sticks, so the next read gives 0 although the 2 is still there.
  const Bytes bytes{0xFE, 0xFF, 2};
  MessageReader reader(bytes);
  EXPECT_TRUE(reader.ReadByteArray().empty());
  EXPECT_TRUE(reader.Failed());
  EXPECT_EQ(reader.Read<std::uint8_t>(), 0);

  reader.Rewind();
  EXPECT_EQ(reader.Read<std::int16_t>(), -2);
  EXPECT_TRUE(reader.Read<bool>());
  EXPECT_FALSE(reader.Failed());
}

TEST(MessageEncoding, AStringHasHalfTheRoomOfAByteArray) {
  MessageWriter writer;
  EXPECT_THROW(writer.WriteString(std::string(32768, 'a')), std::length_error);
  writer.WriteString(std::string(32767, 'a'));
  writer.WriteByteArray(Bytes(32768));

  MessageReader reader(writer.Bytes());
  EXPECT_EQ(reader.ReadString().size(), 32767);
  // The byte array's length, 32768, is one past what a string may have, so the reader enforces the
  // limit too.
  EXPECT_TRUE(reader.ReadString().empty());
  EXPECT_TRUE(reader.Failed());
}

}  // namespace
}  // namespace engine
