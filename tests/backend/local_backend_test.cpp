/*
 * Starts, stops and restarts the local backend to check what it holds exclusively, what it keeps
 * on disk and how it answers when a route fails. The fixture has one backend running already,
 * which the first test uses as the rival for folder and port.
 */
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "support/backend_test.h"

namespace zubo::backend {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;
using LocalBackendTest = BackendTest;

TEST_F(LocalBackendTest, ASecondBackendGetsNeitherTheFolderNorThePort) {
  const TempFolder other;
  EXPECT_THAT([&] { LocalBackend({.DataDir = Backend().GetOptions().DataDir}); },
              ThrowsMessage<std::runtime_error>(HasSubstr("is in use")));
  // This one gets a folder of its own, so the port is the only thing left to clash over.
  EXPECT_THAT([&] { LocalBackend({.DataDir = other.Path(), .Port = Backend().Web().Port()}); },
              ThrowsMessage<std::runtime_error>(HasSubstr("Cannot listen")));
}

TEST_F(LocalBackendTest, TheCertificateIsKeptUnlessItIsDamagedAndItsKeyIsPrivate) {
  const auto file = Backend().CertificateFile();
  const auto first = ReadFile(file);
  StopBackend();
  StartBackend();
  EXPECT_EQ(ReadFile(file), first);
  EXPECT_EQ(std::filesystem::status(file.parent_path() / "certificate.key").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  StopBackend();
  // The file is replaced while the backend is stopped, so the next start has to cope with it. A
  // request that succeeds shows that it did.
  WriteFileAtomically(file, "damaged");
  StartBackend();
  const HttpRequest request = Http::Get(Backend().Url() + "getServerTime");
  RunFrames();
  EXPECT_TRUE(request.Succeeded());
}

TEST_F(LocalBackendTest, ARouteThatThrowsAnswers500AndTellsTheClientNothing) {
  // The exception's text must turn up among the faults on the backend's side, while the client
  // gets an empty body.
  Backend().Web().Get("/broken", [](auto&) -> WebResponse { throw std::runtime_error("inside"); });
  const HttpRequest request = Http::Get(Backend().Url() + "broken");
  RunFrames();
  EXPECT_EQ(request.StatusCode(), 500);
  EXPECT_EQ(request.Body(), "");
  EXPECT_THAT(TakeFaults(), testing::ElementsAre("inside"));
}

}  // namespace
}  // namespace zubo::backend
