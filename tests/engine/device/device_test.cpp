/*
 * Checks that the device id is kept with the data folder and that only suitable addresses are
 * opened.
 */
#include "engine/device/device.h"

#include "engine/core/statics.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheIdBelongsToTheDataFolderAndOutlastsItsSettings) {
  const std::string id = Device::UniqueId();
  Preferences::DeleteAll();
  // Resetting between the two reads shows that the id is not merely remembered by the running
  // engine.
  ResetEngine();
  EXPECT_EQ(Device::UniqueId(), id);

  ResetEngine();
  DataFolder::SetPath(_dataFolder.Path() / "another");
  EXPECT_NE(Device::UniqueId(), id);
}

TEST_F(DeviceTest, OnlyWebAndMailAddressesAreOpened) {
  std::vector<std::string> opened;
  Device::UrlOpened.Subscribe(Forever,
                              [&opened](const std::string& url) { opened.push_back(url); });
  // The refused addresses must not raise the event either, so the list holds just the web address.
  for (const char* url : {"file:///bin/sh", "--help", "https://example.com/"}) Device::OpenUrl(url);
  EXPECT_THAT(opened, testing::ElementsAre("https://example.com/"));
}

}  // namespace
}  // namespace engine
