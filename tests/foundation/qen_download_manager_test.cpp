/*
 * Drives the download queue against a scripted server on loopback. Each test writes the answers
 * for its paths, queues requests and lets engine time run. It then compares two records: the paths
 * the server was asked for, which reveal retries and cache hits, and the events the downloader
 * raised, which the fixture turns into short strings. Answers are used up in turn, so a script
 * must hold one for every attempt expected to get something other than a 404.
 */
#include "foundation/download/qen_download_manager.h"

#include "engine/device/device.h"
#include "engine/net/network.h"
#include "engine/storage/crypto.h"
#include "engine/storage/files.h"
#include "engine/storage/temp_folder.h"
#include "foundation/scripted_http_server.h"
#include "support/engine_test.h"

namespace zubo {
namespace {

using testing::ElementsAre;

// Goes through a file to get encoded PNG bytes. The width identifies the picture later, when the
// fixture reports it as "1 wide" or "2 wide".
ScriptedHttpServer::Answer Picture(int width) {
  const TempFolder folder;
  Bitmap({width, 1}).Save(folder.Path() / "picture.png");
  return {.Body = *ReadFile(folder.Path() / "picture.png")};
}

class DownloaderTest : public EngineTest {
 protected:
  DownloaderTest() {
    _downloader.DownloadCompleted.Subscribe(
        Forever,
        [this](const QenDownloadRequestPtr&, const std::optional<QenDownloadedFile>& file) {
          _heard.push_back(file ? fmt::format("{} wide", file->Texture2D->Width()) : "no file");
        });
    _downloader.ConnectionLost.Subscribe(Forever, [this] { _heard.emplace_back("lost"); });
  }

  QenDownloadRequestPtr RequestFor(std::string_view path, bool isSilenced = false) {
    // The 100 is the size that a request adds to a batch's totals, whatever the server really
    // sends.
    return std::make_shared<QenDownloadRequest>(_server.Url(path), 1, 100, isSilenced);
  }
  bool RunUntilHeard(size_t count) {
    return RunUntil([&] { return _heard.size() >= count; }, 60);
  }

  ScriptedHttpServer _server;
  QenDownloadManager& _downloader = Object::Create("Downloader").Add<QenDownloadManager>();
  std::vector<std::string> _heard;
};

TEST_F(DownloaderTest, DownloadsEachRequestOnceInOrder) {
  _server.Script("/a", {Picture(1), Picture(2)});
  _server.Script("/text", {{.Body = "not a picture"}});
  _server.Script("/quiet", {Picture(3)});
  const auto first = RequestFor("/a");
  for (const auto& request :
       {first, RequestFor("/text"), first, RequestFor("/a"), RequestFor("/quiet", true)}) {
    _downloader.DownloadFile(request);
  }
  RunSeconds(2);
  EXPECT_THAT(_server.Asked(), ElementsAre("/a", "/text", "/a", "/quiet"));
  EXPECT_THAT(_heard, ElementsAre("1 wide", "no file", "2 wide", "no file"));
  EXPECT_EQ(first->CurrentProgress(), 1);
}

TEST_F(DownloaderTest, TriesThreeTimesAndThenGoesOn) {
  // Three failures use up the tries for /bad and raise "lost", and the queue moves on. The fourth
  // answer is left for ContinueDownloadAndCache, which takes up the failed request again.
  _server.Script("/bad", {{500}, {500}, {500}, Picture(1)});
  _server.Script("/flaky", {{503}, {503}, Picture(2)});
  _downloader.DownloadFile(RequestFor("/bad"));
  _downloader.DownloadFile(RequestFor("/flaky"));
  ASSERT_TRUE(RunUntilHeard(2));
  EXPECT_THAT(_server.Asked(), ElementsAre("/bad", "/bad", "/bad", "/flaky", "/flaky", "/flaky"));
  _downloader.ContinueDownloadAndCache();
  ASSERT_TRUE(RunUntilHeard(3));
  EXPECT_THAT(_heard, ElementsAre("lost", "2 wide", "1 wide"));
}

TEST_F(DownloaderTest, AbandonsATransferThatStallsAtTheStartOrMidway) {
  Network::Conditions().Patience = 300ms;
  // The first answer announces 100 bytes and sends none, the second stops after 50 of 100, and the
  // third is complete. As that is still within three tries, no "lost" is heard.
  _server.Script(
      "/a",
      {{.WithheldBytes = 100}, {.Body = std::string(50, 'x'), .WithheldBytes = 50}, Picture(4)});
  _downloader.DownloadFile(RequestFor("/a"));
  RunSeconds(6.9);
  EXPECT_EQ(_server.Asked().size(), 1);
  RunSeconds(13.5);
  EXPECT_EQ(_server.Asked().size(), 2);
  EXPECT_EQ(_downloader.CurrentProgress(), 0.5f);
  RunSeconds(2);
  EXPECT_THAT(_heard, ElementsAre("4 wide"));
}

TEST_F(DownloaderTest, WaitsForTheNetworkButGivesUpOnADeadServer) {
  _server.Script("/a", {Picture(1)});
  Device::Overrides().Reachability = NetworkReachability::NotReachable;
  _downloader.DownloadFile(RequestFor("/a"));
  RunSeconds(30);
  // Waiting while unreachable uses up no tries: nothing is sent and nothing is reported lost.
  EXPECT_THAT(_server.Asked(), testing::IsEmpty());
  Device::Overrides().Reachability.reset();
  ASSERT_TRUE(RunUntilHeard(1));
  _server.Stop();
  _downloader.DownloadFile(RequestFor("/a"));
  ASSERT_TRUE(RunUntilHeard(2));
  EXPECT_THAT(_heard, ElementsAre("1 wide", "lost"));
}

TEST_F(DownloaderTest, ABundleIsFetchedOnceAndThenComesFromTheCache) {
  // With one answer scripted, a second fetch would get a 404. The hash passed below is that of
  // this body, and the name River is asked for in lower case.
  _server.Script("/river", {{.Body = "bytes"}});
  for (int i = 0; i < 2; ++i) {
    _downloader.DownloadFile(std::make_shared<AssetBundleDownloadRequest>(
        _server.Url("/"), AssetBundleInfo("Stage", "River"), HashOf("bytes")));
  }
  ASSERT_TRUE(RunUntilHeard(2));
  EXPECT_THAT(_heard, ElementsAre("no file", "no file"));
  EXPECT_THAT(_server.Asked(), ElementsAre("/river"));
}

TEST_F(DownloaderTest, ABatchIsAnsweredOnceWithWhatArrived) {
  _server.Script("/a", {Picture(1)});
  std::vector<size_t> answers;
  _downloader.AllDownloadsAreCompleted.Subscribe(
      Forever,
      [&](const QenDownloadManager::Results& results) { answers.push_back(results.size()); });
  EXPECT_TRUE(_downloader.DownloadFiles({RequestFor("/a"), RequestFor("/missing")}));
  // A batch is refused while another is running, and leaves the totals alone: they stay at 200.
  EXPECT_FALSE(_downloader.DownloadFiles({RequestFor("/a")}));
  EXPECT_EQ(_downloader.GetTotalDownloadSize(), 200);
  RunSeconds(2);
  EXPECT_EQ(_downloader.GetDownloadedFileSize(), 100);
  // An empty batch is accepted and answered at once, with no results.
  EXPECT_TRUE(_downloader.DownloadFiles({}));
  EXPECT_THAT(answers, ElementsAre(1, 0));
}

}  // namespace
}  // namespace zubo
