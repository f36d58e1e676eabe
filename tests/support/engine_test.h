// The base of tests that run the engine: a fresh world on a virtual clock, with the log captured.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/storage/temp_folder.h"

namespace engine {

// The test fails if a fault is reported that it does not take with `TakeFaults`.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  // Runs frames until the condition holds. False if it still doesn't after the time given.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

  // The lines of one channel since they were last taken.
  std::vector<std::string> TakeLog(LogChannel channel);
  std::vector<std::string> TakeFaults() { return TakeLog(LogChannel::Fault); }
  // Every line of the test so far, taken or not.
  std::string WholeLog();

  VirtualClock _clock;
  TempFolder _dataFolder;

 private:
  std::mutex _logMutex;
  std::vector<std::pair<LogChannel, std::string>> _untaken;
  std::string _wholeLog;
  LogListener _listener;
};

// Widens `levels` by those that the driver held `page` with in the frame just drawn.
void WidenByHeldLevels(std::optional<LevelRange>& levels, const TexturePtr& page);

}  // namespace engine
