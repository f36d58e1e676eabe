// The state behind an `HttpRequest`: one libcurl transfer, timed by the engine's clock.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/http.h"
#include "engine/net/link_conditions.h"

struct curl_slist;

namespace engine {

class HttpTransfer {
 public:
  struct Plan {
    std::string Url;
    std::optional<std::string> FormBody = std::nullopt;
    HttpOptions Options = {};
    // Sees a successful answer's body before anyone else, and may turn it down with an error.
    std::function<std::optional<std::string>(const std::string&)> Inspect = {};
    // Makes the transfer succeed with this body, and the network is never asked.
    std::optional<std::string> KnownBody = std::nullopt;
  };

  struct Outcome {
    int StatusCode = 0;
    std::string Body = {};
    std::string Error = {};
  };

  HttpTransfer(Plan plan, TimeSpan now);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  const std::string& Url() const { return _plan.Url; }
  bool IsWaitingToStart() const { return !_easy && !_answer && !_isDone; }
  bool IsRunning() const { return _easy != nullptr; }
  bool IsDone() const { return _isDone; }
  float Progress() const;
  // Empty until the transfer is done.
  const Outcome& Result() const { return _result; }

  // Joins libcurl's `multi` handle. A null `certificate` stands for the system's roots.
  void Start(const std::shared_ptr<void>& multi, const std::string* certificate);
  // Takes libcurl's result code.
  void OnEnded(int code, TimeSpan now);
  // Publishes an answer that is due, or a time-out.
  void Update(TimeSpan now, const LinkConditions& conditions);

  bool IsDetached = false;

 private:
  static size_t OnBytes(const char* bytes, size_t size, size_t count, HttpTransfer* self);

  void SetRequestOptions(void* easy);
  void Finish(Outcome outcome);

  Plan _plan;
  TimeSpan _askedAt;
  TimeSpan _answeredAt;
  std::string _received;
  std::optional<Outcome> _answer;
  Outcome _result;
  bool _isDone = false;
  std::shared_ptr<curl_slist> _headers;
  std::shared_ptr<void> _easy;
};

}  // namespace engine
