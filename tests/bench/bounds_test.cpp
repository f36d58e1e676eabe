#include "bench/bounds.h"

#include <gmock/gmock.h>

#include <fstream>

#include "bench/startup.h"
#include "engine/storage/temp_folder.h"

namespace zubo::bench {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;

// Every bounded figure at its bound, and one that has none.
FigureLines AtTheBounds() {
  FigureLines figures;
  for (const Bound& bound : Bounds()) figures.emplace_back(bound.Figure, bound.AtMost);
  figures.emplace_back("menu_cpu_percent", 400);
  return figures;
}

double& ValueOf(FigureLines& figures, std::string_view name) {
  return std::ranges::find(figures, name, &FigureLines::value_type::first)->second;
}

std::vector<std::string> TextsOf(const std::vector<Excess>& excesses) {
  std::vector<std::string> texts;
  for (const Excess& excess : excesses) texts.push_back(excess.Text());
  return texts;
}

TEST(BoundsTest, NamesEachFigureOverItsBoundOrNotMeasured) {
  FigureLines figures = AtTheBounds();
  EXPECT_THAT(Excesses(figures), IsEmpty());

  ValueOf(figures, "stage_frame_p99_ms") = 17.3;
  ValueOf(figures, "menu_peak_rss_mib") = 156.5;
  std::erase_if(figures, [](const auto& line) { return line.first == "menu_s"; });
  const std::vector<Excess> excesses = Excesses(figures);
  EXPECT_THAT(TextsOf(excesses),
              ElementsAre("stage_frame_p99_ms reads 17.300, over its bound of 17.2",
                          "menu_peak_rss_mib reads 156.500, over its bound of 156",
                          "menu_s was not measured"));
  // Only a time may read over its bound within the slack, and only by as much as it allows.
  EXPECT_THAT(excesses[0].IsWithin(0.25), true);
  EXPECT_THAT(excesses[0].IsWithin(0.001), false);
  EXPECT_THAT(excesses[1].IsWithin(0.25), false);
  EXPECT_THAT(excesses[2].IsWithin(0.25), false);
}

TEST(BoundsTest, AnotherRunLowersOnlyTheBoundedFiguresAndFillsThoseMissing) {
  const FigureLines first = {{"campaign_frame_cpu_ms", 20}, {"online_frame_cpu_ms", 31},
                             {"frame_cpu_ms", 31},          {"campaign_frame_p99_ms", 12},
                             {"menu_cpu_percent", 90},      {"menu_s", 2.9}};
  const FigureLines second = {{"campaign_frame_cpu_ms", 28}, {"online_frame_cpu_ms", 26},
                              {"frame_cpu_ms", 28},          {"campaign_frame_p99_ms", 10},
                              {"menu_cpu_percent", 80},      {"menu_s", 3.0},
                              {"first_frame_s", 0.2}};
  // The worse of the two scenarios is made again of what each kept, not the least of the two.
  EXPECT_THAT(
      LeastOfBounded(first, second),
      ElementsAre(Pair("campaign_frame_cpu_ms", 20), Pair("online_frame_cpu_ms", 26),
                  Pair("frame_cpu_ms", 26), Pair("campaign_frame_p99_ms", 10),
                  Pair("menu_cpu_percent", 90), Pair("menu_s", 2.9), Pair("first_frame_s", 0.2)));
}

// The harness's own reckoning: the intervals between the pictures presented within the while, their
// median and the one at 99% by its index, and the process's CPU over them for each.
TEST(BoundsTest, PresentedPicturesAreReckonedAsTheHarnessReckonsThem) {
  const engine::TempFolder folder;
  const std::filesystem::path log = folder.Path() / "presented";
  {
    std::ofstream file(log);
    // Before the while, then 201 pictures 1/60 s apart but for two 50 ms after the last, 20 ms of
    // CPU each, and one after the while.
    file << "99.0 1.0\n";
    double seconds = 100;
    for (int picture = 0; picture <= 200; ++picture) {
      seconds += picture == 50 || picture == 150 ? 0.050 : 1.0 / 60;
      file << fmt::format("{:.6f} {:.6f}\n", seconds, 2 + 0.020 * picture);
    }
    file << "110.0 9.0\n";
  }
  const std::optional<PresentedFigures> figures = PresentedBetween(log, 100, 9);
  ASSERT_TRUE(figures);
  EXPECT_NEAR(figures->P50Ms, 1000.0 / 60, 1e-3);
  EXPECT_NEAR(figures->P99Ms, 50, 1e-3);
  EXPECT_NEAR(figures->CpuMs, 20, 1e-3);
  EXPECT_NEAR(figures->Fps, 200 / (198 / 60.0 + 0.100), 1e-3);

  EXPECT_FALSE(PresentedBetween(log, 200, 7));
}

}  // namespace
}  // namespace zubo::bench
