// The lines by which the start is timed from outside.
#include "engine/storage/temp_folder.h"
#include "support/game_process.h"

namespace zubo {
namespace {

constexpr double Patience = 60;

TEST(StartLogTest, TheMenuIsSaidToBeDrawnOnceBeforeItHasOpened) {
  const engine::TempFolder data;
  GameProcess game(data.Path());
  ASSERT_TRUE(game.WaitForLine("Main menu shown", Patience)) << game.Output();
  const std::string& log = game.Output();
  // If this line is missing, find gives npos, the largest size_t, so the comparison with drawn
  // below fails as well.
  const size_t firstFrame = log.find("First frame shown");
  const size_t drawn = log.find("Main menu drawn");
  // Stops the test here because with npos, drawn + 1 would wrap to 0 and the last search would
  // prove nothing.
  ASSERT_NE(drawn, std::string::npos) << log;
  EXPECT_LT(firstFrame, drawn);
  EXPECT_LT(drawn, log.find("Main menu shown"));
  EXPECT_EQ(log.find("Main menu drawn", drawn + 1), std::string::npos) << "said twice";
}

}  // namespace
}  // namespace zubo
