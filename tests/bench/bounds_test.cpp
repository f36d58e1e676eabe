#include "bench/bounds.h"

#include <gmock/gmock.h>

#include <cmath>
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
  ValueOf(figures, "campaign_frame_cpu_ms") = 27.1;
  ValueOf(figures, "menu_peak_rss_mib") = 156.5;
  ValueOf(figures, "stage_frame_cpu_ms") = std::nan("");
  ValueOf(figures, "first_stage_peak_rss_mib") = 0;
  std::erase_if(figures, [](const auto& line) { return line.first == "menu_s"; });
  const std::vector<Excess> excesses = Excesses(figures);
  EXPECT_THAT(TextsOf(excesses),
              ElementsAre("stage_frame_cpu_ms was not measured",
                          "campaign_frame_cpu_ms reads 27.100, over its bound of 27",
                          "stage_frame_p99_ms reads 17.300, over its bound of 17.2",
                          "first_stage_peak_rss_mib was not measured",
                          "menu_peak_rss_mib reads 156.500, over its bound of 156",
                          "menu_s was not measured"));
  // Only a time on the clock may read over its bound within the slack, and only by as much as it
  // allows: not the CPU, the memory, nor what was not measured.
  std::vector<bool> within;
  for (const Excess& excess : excesses) within.push_back(excess.IsWithin(0.25));
  EXPECT_THAT(within, ElementsAre(false, false, true, false, false, false));
  EXPECT_FALSE(excesses[2].IsWithin(0.001));
}

TEST(BoundsTest, AnotherRunKeepsEachTimesLeastAndEachMemorysMost) {
  const FigureLines first = {{"campaign_frame_cpu_ms", 20},
                             {"online_frame_cpu_ms", 31},
                             {"frame_cpu_ms", 31},
                             {"campaign_frame_p99_ms", 12},
                             {"peak_rss_mib", 150},
                             {"menu_cpu_percent", 90},
                             {"menu_s", 2.9}};
  const FigureLines second = {{"campaign_frame_cpu_ms", 28},
                              {"online_frame_cpu_ms", 26},
                              {"frame_cpu_ms", 28},
                              {"campaign_frame_p99_ms", 10},
                              {"peak_rss_mib", 152},
                              {"menu_cpu_percent", 80},
                              {"menu_s", 3.0},
                              {"first_frame_s", 0.2}};
  // An unbounded figure keeps the first run's, and one that the first lacks is taken from the
  // second; the worse of the two scenarios is made again of what each kept.
  EXPECT_THAT(LeastOfBounded(first, second),
              ElementsAre(Pair("campaign_frame_cpu_ms", 20), Pair("online_frame_cpu_ms", 26),
                          Pair("frame_cpu_ms", 26), Pair("campaign_frame_p99_ms", 10),
                          Pair("peak_rss_mib", 152), Pair("menu_cpu_percent", 90),
                          Pair("menu_s", 2.9), Pair("first_frame_s", 0.2)));
}

// The harness's own reckoning: the intervals between the pictures presented within the while, their
// median and the one at 99% by its index, and the process's CPU over them for each.
TEST(BoundsTest, PresentedPicturesAreReckonedAsTheHarnessReckonsThem) {
  const engine::TempFolder folder;
  const auto write = [&](std::string_view name, const std::vector<double>& intervals) {
    const std::filesystem::path log = folder.Path() / name;
    std::ofstream file(log);
    // One before the while and one after it; between them a picture after each interval, with
    // 20 ms of CPU each.
    file << "99.0 1.0\n";
    double seconds = 100.01;
    file << fmt::format("{:.6f} {:.6f}\n", seconds, 2.0);
    for (size_t picture = 0; picture < intervals.size(); ++picture) {
      seconds += intervals[picture] / 1000;
      file << fmt::format("{:.6f} {:.6f}\n", seconds, 2 + 0.020 * static_cast<double>(picture + 1));
    }
    file << "110.0 9.0\n";
    return log;
  };
  // 200 intervals at 60 a second but for three late ones: the harness's p99 is the middle one.
  std::vector<double> intervals(200, 1000.0 / 60);
  intervals[40] = 40;
  intervals[90] = 60;
  intervals[150] = 50;
  const std::filesystem::path steady = write("steady", intervals);
  const std::optional<PresentedFigures> figures = PresentedBetween(steady, 100, 9);
  ASSERT_TRUE(figures);
  EXPECT_NEAR(figures->P50Ms, 1000.0 / 60, 1e-3);
  EXPECT_NEAR(figures->P99Ms, 50, 1e-3);
  EXPECT_NEAR(figures->CpuMs, 20, 1e-3);
  EXPECT_NEAR(figures->Fps, 200 / (197 / 60.0 + 0.150), 1e-3);

  // Of an even number, the median lies halfway between the two in the middle.
  const std::optional<PresentedFigures> uneven =
      PresentedBetween(write("uneven", {30, 10, 40, 20}), 100, 9);
  ASSERT_TRUE(uneven);
  EXPECT_NEAR(uneven->P50Ms, 25, 1e-3);

  EXPECT_FALSE(PresentedBetween(steady, 200, 7));
}

}  // namespace
}  // namespace zubo::bench
