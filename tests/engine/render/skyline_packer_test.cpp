#include "engine/render/skyline_packer.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

struct Placed {
  PixelSize Corner;
  PixelSize Size;
};

bool Overlap(const Placed& a, const Placed& b) {
  return a.Corner.x < b.Corner.x + b.Size.x && b.Corner.x < a.Corner.x + a.Size.x &&
         a.Corner.y < b.Corner.y + b.Size.y && b.Corner.y < a.Corner.y + a.Size.y;
}

// Reserves each in turn, and checks that each fits the room and overlaps none before it.
std::vector<Placed> PackAll(SkylinePacker& packer, PixelSize room,
                            const std::vector<PixelSize>& sizes) {
  std::vector<Placed> placed;
  for (const PixelSize& size : sizes) {
    const std::optional<PixelSize> corner = packer.Reserve(size);
    if (!corner) {
      ADD_FAILURE() << "no room for " << size.x << "x" << size.y << " after " << placed.size();
      break;
    }
    const Placed here{*corner, size};
    EXPECT_GE(corner->x, 0);
    EXPECT_GE(corner->y, 0);
    EXPECT_LE(corner->x + size.x, room.x);
    EXPECT_LE(corner->y + size.y, room.y);
    for (const Placed& before : placed) EXPECT_FALSE(Overlap(before, here)) << placed.size();
    placed.push_back(here);
  }
  return placed;
}

constexpr PixelSize SheetRoom{1536, 1024};

// The miniatures of an online race of four, in the order in which they come: the interface's main
// page, the racers' page, the racers' equipment, the rope, and the spell icons. On shelves they
// took 1536 by 960 texels.
const std::vector<PixelSize> RaceMiniatures{
    {510, 122}, {512, 296}, {158, 168}, {156, 180}, {158, 180}, {154, 180}, {160, 180}, {158, 180},
    {160, 180}, {140, 180}, {154, 180}, {160, 180}, {160, 178}, {144, 56},  {492, 468}};

TEST(SkylinePackerTest, KeepsWhatItHandsOutApartWithinASmallExtent) {
  struct Case {
    const char* What;
    std::vector<PixelSize> Sizes;
    PixelSize MostExtent;
  };
  const Case cases[] = {
      {"the race's miniatures", RaceMiniatures, {1344, 768}},
      {"a racer and its equipment",
       {{512, 296}, {158, 180}, {158, 180}, {158, 180}, {158, 180}, {158, 180}, {144, 56}},
       {832, 512}},
      {"equal ones fill the room", std::vector<PixelSize>(30, {512, 100}), {1536, 1000}},
  };
  for (const Case& c : cases) {
    SkylinePacker packer(SheetRoom, 64);
    PackAll(packer, SheetRoom, c.Sizes);
    EXPECT_LE(packer.Extent().x, c.MostExtent.x) << c.What;
    EXPECT_LE(packer.Extent().y, c.MostExtent.y) << c.What;
  }
}

// One that fits nowhere leaves the others' places free for those that still fit.
TEST(SkylinePackerTest, RefusesWhatNoPlaceFitsAndStillFillsTheRest) {
  SkylinePacker packer({256, 256});
  ASSERT_EQ(packer.Reserve({200, 200}), PixelSize(0, 0));
  EXPECT_EQ(packer.Reserve({100, 100}), std::nullopt);
  EXPECT_EQ(packer.Reserve({300, 10}), std::nullopt);
  EXPECT_EQ(packer.Extent(), PixelSize(200, 200));
  const std::vector<Placed> placed = PackAll(packer, {256, 256}, {{56, 200}, {256, 56}});
  ASSERT_EQ(placed.size(), 2U);
  EXPECT_EQ(placed[0].Corner, PixelSize(200, 0));
  EXPECT_EQ(placed[1].Corner, PixelSize(0, 200));
  EXPECT_EQ(packer.Reserve({2, 2}), std::nullopt);
}

}  // namespace
}  // namespace engine
