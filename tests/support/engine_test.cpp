#include "support/engine_test.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/storage/data_folder.h"

namespace engine {
namespace {

int FramesIn(double seconds) { return RoundToInt(seconds / Time::Frame.TotalSeconds()); }

}  // namespace

EngineTest::EngineTest()
    : _listener([this](LogChannel channel, std::string_view line) {
        const std::scoped_lock lock(_logMutex);
        _untaken.emplace_back(channel, line);
        _wholeLog.append(line).push_back('\n');
      }) {
  Log::SetLeastPrinted(LogChannel::Fault);
  ResetEngine();
  DataFolder::SetPath(_dataFolder.Path());
  Random::SeedAll(1);
}

EngineTest::~EngineTest() {
  ResetEngine();
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
  if (HasFailure()) fmt::print(stderr, "The log of this test:\n{}", WholeLog());
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    _clock.Advance(Time::Frame);
    FrameLoop::RunFrame();
  }
}

void EngineTest::RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left == 0) return false;
    RunFrames();
  }
  return true;
}

std::vector<std::string> EngineTest::TakeLog(LogChannel channel) {
  const std::scoped_lock lock(_logMutex);
  std::vector<std::string> lines;
  for (const auto& [written, line] : _untaken) {
    if (written == channel) lines.push_back(line);
  }
  std::erase_if(_untaken, [&](const auto& entry) { return entry.first == channel; });
  return lines;
}

std::string EngineTest::WholeLog() {
  const std::scoped_lock lock(_logMutex);
  return _wholeLog;
}

void WidenByHeldLevels(std::optional<LevelRange>& levels, const TexturePtr& page) {
  for (const HeldPage& copy : Renderer::HeldPages(1)) {
    if (copy.Page.lock() != page) continue;
    levels = levels ? LevelRange{std::min(levels->Finest, copy.Levels.Finest),
                                 std::max(levels->Coarsest, copy.Levels.Coarsest)}
                    : copy.Levels;
  }
}

}  // namespace engine
