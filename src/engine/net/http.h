// HTTP requests that run beside the frames and that routines can await.
//
//   const HttpRequest request = Http::Post(url, form, {.Timeout = 5s});
//   co_await request;
//   if (request.Succeeded()) Use(request.Body());
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/net/http_form.h"
#include "engine/scene/routine.h"

namespace engine {

struct HttpOptions {
  // For the whole request, in real time. None waits for as long as the connection holds.
  std::optional<TimeSpan> Timeout = std::nullopt;
  std::vector<std::pair<std::string, std::string>> Headers = {};
};

// A request under way or finished. Copies share it, and dropping the last one abandons it. It
// finishes only in a frame's network phase.
class HttpRequest {
 public:
  explicit HttpRequest(std::shared_ptr<class HttpTransfer> transfer)
      : _transfer(std::move(transfer)) {}

  bool IsDone() const;
  // How much of the answer has arrived, 0 to 1.
  float Progress() const;

  // Done, with neither kind of error.
  bool Succeeded() const;
  // No answer: no connection, a certificate that was refused, a time-out.
  bool IsNetworkError() const;
  // An answer with a status of 400 or more.
  bool IsHttpError() const;

  // 0 without an answer.
  int StatusCode() const;
  const std::string& Body() const;
  // Describes either kind of error; empty otherwise.
  const std::string& Error() const;

  Wait operator co_await() const;

  // Lets the request run to its end with nobody holding it.
  void Detach() const;

 private:
  std::shared_ptr<HttpTransfer> _transfer;
};

// Certificates are always checked. Bodies go out whole: never chunked, never after a
// "100-continue" handshake.
class Http {
 public:
  [[nodiscard]] static HttpRequest Get(const std::string& url, const HttpOptions& options = {});
  [[nodiscard]] static HttpRequest Post(const std::string& url, const HttpForm& form,
                                        const HttpOptions& options = {});

  // Checks the server of `url` (its host and port, and no other) against the certificate in this
  // PEM file in place of the system's roots, until `ResetEngine()`.
  static void TrustCertificate(const std::string& url, const std::filesystem::path& certificate);
  // On a virtual clock a frame awaits the answer to each request that it starts, so that runs
  // repeat; on the real one a request runs beside the frames. How long those waits have taken,
  // in real time, since the engine started.
  static std::chrono::steady_clock::duration AnswerWaits();
};

}  // namespace engine
