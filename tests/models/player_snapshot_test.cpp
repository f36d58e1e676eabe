/*
 * Checks how motion is packed into 16-bit floats and how a state between two snapshots is worked
 * out. Packing drops the extra bits, and widening a half and packing it again must restore it.
 */
#include "models/lobby/player_snapshot.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "models/wire/half_float.h"

namespace zubo {

namespace {

TEST(HalfFloat, Truncates) {
  // The step at 1000.8 is 0.5, so truncation gives 1000.5. 65535 stays finite at 65504, while
  // 70000 becomes infinity. The last NaN loses its only payload bit and turns into infinity.
  const std::pair<float, std::uint16_t> cases[] = {
      {3e-8F, 0x0000},        {-0.0F, 0x8000}, {0x1.Fp-24F, 0x0001},
      {0x1.FFFp-15F, 0x03FF}, {0.1F, 0x2E66},  {1000.8F, 0x63D1},
      {-1000.8F, 0xE3D1},     {65535, 0x7BFF}, {70000, 0x7C00},
      {-INFINITY, 0xFC00},    {NAN, 0x7E00},   {std::bit_cast<float>(0x7F800001), 0x7C00},
  };
  for (const auto& [value, half] : cases) {
    EXPECT_EQ(FloatToHalf(value), half) << value;
  }
}

TEST(HalfFloat, EveryHalfWidensExactly) {
  EXPECT_EQ(HalfToFloat(0x0001), 0x1p-24F);
  EXPECT_EQ(HalfToFloat(0x7BFF), 65504);
  EXPECT_EQ(HalfToFloat(0xFC00), -INFINITY);
  for (int half = 0; half <= UINT16_MAX; ++half) {
    // Comparing bits as integers also covers NaN, which would not equal itself as a float.
    ASSERT_EQ(FloatToHalf(HalfToFloat(half)), half);
  }
}

TEST(PlayerSnapshot, LerpClampsTheMotionButNotTheTime) {
  const PlayerSnapshot start{{0, 10}, {3, 4}, {2, 0}, CharacterState::Tumble, 1000};
  const PlayerSnapshot end{{8, 20}, {5, 6}, {6, 4}, CharacterState::Tumble, 1100};
  const struct {
    float T;
    engine::Vec2 Position, Velocity;
    std::int64_t Timestamp;
  } cases[] = {
      {0.25F, {2, 12.5F}, {3, 1}, 1025},
      {1.5F, {8, 20}, {6, 4}, 1150},
      {-1, {0, 10}, {2, 0}, 900},
  };
  // Timestamps follow T beyond its ends: 1000 + 1.5 * 100 = 1150, while the position stops at the
  // end.
  for (const auto& [t, position, velocity, timestamp] : cases) {
    const PlayerSnapshot between = PlayerSnapshot::Lerp(start, end, t);
    EXPECT_EQ(between.CharacterPosition, position) << t;
    EXPECT_EQ(between.Velocity, velocity) << t;
    EXPECT_EQ(between.OwnerTimestamp, timestamp) << t;
    // The rope and the state are not interpolated but left at zero and Idle.
    EXPECT_EQ(between.RopePosition, engine::Vec2(0, 0));
    EXPECT_EQ(between.CharacterState, CharacterState::Idle);
  }
}

TEST(PlayerSnapshot, AStepThatNoIntegerHoldsStaysAtTheStart) {
  // Four times this distance does not fit in 64 bits.
  EXPECT_EQ(PlayerSnapshot::LongLerp(5, INT64_MAX, 4), 5);
  EXPECT_EQ(PlayerSnapshot::LongLerp(5, 6, NAN), 5);
}

}  // namespace

}  // namespace zubo
