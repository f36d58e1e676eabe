/*
 * Runs HTTP requests and cached downloads against the fixture's backend and checks what a caller
 * gets back. The route under /files/ answers with the current `_file` and counts its hits in
 * `_downloads`, so a test can change the bytes behind one URL and tell a fresh download from a
 * cached one. Requests make progress while frames run, so results are read after Finish or another
 * run of frames.
 */
#include "engine/net/http.h"

#include "engine/net/download_cache.h"
#include "engine/net/network.h"
#include "engine/storage/crypto.h"
#include "support/backend_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using zubo::backend::Certificate;
using zubo::backend::WebRequest;
using zubo::backend::WebResponse;

class HttpTest : public zubo::BackendTest {
 protected:
  HttpTest() {
    Backend().Web().Get("/files/", [this](const WebRequest&) {
      ++_downloads;
      return WebResponse{.Body = _file};
    });
  }

  HttpRequest Finish(HttpRequest request) {
    RunFrames();
    EXPECT_TRUE(request.IsDone());
    return request;
  }

  std::string _fileUrl = Backend().Url() + "files/one";
  std::string _file = "first";
  int _downloads = 0;
};

// The url and form are taken by value because the coroutine lives on after the call that made it,
// and references to the caller's temporaries would dangle. The answer is a plain pointer, so its
// target must outlive the routine.
Routine PostAndKeepAnswer(std::string url, HttpForm form, std::string* answer) {
  const HttpRequest request = Http::Post(url, form);
  co_await request;
  *answer = request.Body();
}

TEST_F(HttpTest, AFormArrivesInOrderOverTlsAndARoutineGetsTheAnswer) {
  HttpForm received;
  Backend().Web().Post("/form", [&received](const WebRequest& request) {
    received = request.Form;
    return WebResponse{.Body = "thanks"};
  });
  const std::string large(50'000, '{');
  HttpForm form;
  form.Add("z", "a&b=c +%é").Add("a", 4.99f).Add("flag", true).Add("empty", "").Add("large", large);

  std::string answer;
  RoutineHandle::Start(PostAndKeepAnswer(Backend().Url() + "form", form, &answer),
                       Lifetime::Forever());
  RunFrames();
  EXPECT_EQ(answer, "thanks");
  // "z" stays ahead of "a", so fields keep the order of Add rather than being sorted. The float
  // arrives as "4.99", true as "1", and an empty value still keeps its field.
  const std::vector<HttpForm::Field> expected = {
      {"z", "a&b=c +%é"}, {"a", "4.99"}, {"flag", "1"}, {"empty", ""}, {"large", large}};
  EXPECT_EQ(received.Fields(), expected);
}

TEST_F(HttpTest, ACertificateIsTrustedForItsOwnServerAndNameAlone) {
  const TempFolder folder;
  // This certificate has the right name but is not the one the backend presents. Once it is
  // registered for `_fileUrl`, requests there fail, and the zero count shows that they fail before
  // the route runs.
  const Certificate stranger = Certificate::LoadOrMake(folder.Path(), {"127.0.0.1"});
  const std::string sameServerByName =
      fmt::format("https://localhost:{}/files/one", Backend().Web().Port());
  EXPECT_TRUE(Finish(Http::Get(sameServerByName)).IsNetworkError());

  Http::TrustCertificate(_fileUrl, stranger.PublicFile);
  EXPECT_TRUE(Finish(Http::Get(_fileUrl)).IsNetworkError());
  EXPECT_EQ(_downloads, 0);

  const Certificate misnamed = Certificate::LoadOrMake(folder.Path(), {"192.0.2.1"});
  zubo::backend::WebServer server(Backend().Loop(), misnamed, "127.0.0.1", 0);
  server.Start();
  const std::string url = fmt::format("https://127.0.0.1:{}/", server.Port());
  Http::TrustCertificate(url, misnamed.PublicFile);
  EXPECT_TRUE(Finish(Http::Get(url)).IsNetworkError());
}

TEST_F(HttpTest, AnErrorStatusIsToldFromANetworkFailure) {
  const HttpRequest missing = Finish(Http::Get(Backend().Url() + "nothing"));
  EXPECT_TRUE(missing.IsHttpError());
  EXPECT_FALSE(missing.IsNetworkError());
  EXPECT_EQ(missing.StatusCode(), 404);

  StopBackend();
  const HttpRequest refused = Finish(Http::Get(_fileUrl));
  EXPECT_TRUE(refused.IsNetworkError());
  EXPECT_FALSE(refused.IsHttpError());
  EXPECT_TRUE(Finish(Http::Get("file:///etc/hostname")).IsNetworkError());
}

TEST_F(HttpTest, TimeOutsFollowTheEnginesClock) {
  Network::Conditions().Delay = 6s;
  // The answer is due at 6 s. At 4.9 s nothing has ended, at 5.1 s the 5 s limit has passed, and
  // at 6.1 s the request without that limit has its body.
  const HttpRequest impatient = Http::Get(_fileUrl, {.Timeout = 5s});
  const HttpRequest patient = Http::Get(_fileUrl);
  RunSeconds(4.9);
  EXPECT_FALSE(impatient.IsDone());
  RunSeconds(0.2);
  EXPECT_TRUE(impatient.IsNetworkError());
  RunSeconds(1);
  EXPECT_EQ(patient.Body(), "first");
}

TEST_F(HttpTest, ADroppedRequestIsAbandonedUnlessItWasDetached) {
  // The returned temporary dies at the end of this statement, before a frame has run, so the one
  // download counted below belongs to the detached request.
  static_cast<void>(Http::Get(_fileUrl));
  Http::Get(_fileUrl).Detach();
  RunFrames();
  EXPECT_EQ(_downloads, 1);
}

TEST_F(HttpTest, TheCacheDownloadsEachVersionOnceAndRefusesOtherBytes) {
  const auto load = [this](const char* version) {
    return Finish(DownloadCache::LoadOrDownload(_fileUrl, HashOf(version)));
  };
  EXPECT_EQ(load("first").Body(), "first");
  RestartClient();
  EXPECT_EQ(load("first").Body(), "first");
  EXPECT_EQ(_downloads, 1);

  // The server still sends "first", whose hash differs from the one asked for. The load fails and
  // the good entry stays. Once the server sends "second", the new version takes the place of the
  // old one for that URL.
  EXPECT_FALSE(load("second").Succeeded());
  EXPECT_TRUE(DownloadCache::IsCached(_fileUrl, HashOf("first")));

  _file = "second";
  EXPECT_EQ(load("second").Body(), "second");
  EXPECT_FALSE(DownloadCache::IsCached(_fileUrl, HashOf("first")));
}

}  // namespace
}  // namespace engine
