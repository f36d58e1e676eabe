/*
 * Covers which log calls get through and how their lines look. Output is observed in two ways: a
 * listener that sees lines as they are printed, and TakeLog, which hands over what one channel has
 * gathered.
 */
#include "foundation/prelude.h"
#include "support/engine_test.h"

namespace zubo {
namespace {

using testing::ElementsAre;
using QenLogTest = EngineTest;

TEST_F(QenLogTest, TheSwitchAndTheThresholdDecideWhatIsPrinted) {
  // None lets through all but Special, and Special lets through nothing else. An exception ranks
  // below an error, so the Error threshold drops x. With the switch off, even Special is silent.
  const std::tuple<bool, DebugLevels, std::string> cases[] = {
      {false, DebugLevels::None, ""},      {false, DebugLevels::Special, ""},
      {true, DebugLevels::None, "diwxec"}, {true, DebugLevels::Info, "iwxec"},
      {true, DebugLevels::Error, "ec"},    {true, DebugLevels::Special, "s"}};
  for (const auto& [isOn, threshold, expected] : cases) {
    std::string printed;
    // Each message is a single letter that ends its line, so the last char tells which call
    // printed it.
    const LogListener listener([&](LogChannel, std::string_view line) { printed += line.back(); });
    QenLog::IsDebugModeOn = isOn;
    const QenLog log("A", threshold);
    log.Debug("d");
    log.Info("i");
    log.Warning("w");
    log.Exception("x");
    log.Error("e");
    log.Special("s");
    log.Crashlytics(1, "c");
    EXPECT_EQ(printed, expected) << NameOf(threshold);
  }
}

TEST_F(QenLogTest, FormatsLines) {
  QenLog::IsDebugModeOn = true;
  const QenLog log("PopupManager", DebugLevels::Debug);
  log.Debug("Closing...");
  log.Warning("Closing...", "Close");
  log.Crashlytics(43, "IconProduct is null");
  // An empty name leaves out the brackets, and Info carries no level tag as Debug does.
  QenLog("", DebugLevels::Info).Info("nameless");

  EXPECT_THAT(TakeLog(LogChannel::Plain),
              ElementsAre("[DEBUG] [PopupManager] : Closing...", ": nameless"));
  EXPECT_THAT(TakeLog(LogChannel::Warning), ElementsAre("[PopupManager] [Close]: Closing..."));
  EXPECT_THAT(TakeLog(LogChannel::Error),
              ElementsAre("[PopupManager] : [CrashlyticsIssue: #43] : IconProduct is null"));
}

}  // namespace
}  // namespace zubo
