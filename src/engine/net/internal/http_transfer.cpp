/*
 * Carries one HTTP request from its plan to a published result. `Start` joins a configured handle
 * to the shared multi handle, `OnBytes` gathers the body, `OnEnded` turns libcurl's code into a
 * held answer, and `Update` publishes that through `Finish` once it is due. A known body is held
 * from construction and needs only `Update`. Callers pass in the time for delays and time-outs,
 * while libcurl's own connect and stall limits go by real time.
 */
#include "engine/net/internal/http_transfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <utility>

namespace engine {
namespace {

constexpr int StatusOk = 200;
constexpr int FirstErrorStatus = 400;
constexpr size_t MaxBodySize = size_t{256} << 20;
constexpr long MaxRedirects = 5;
constexpr long ConnectSeconds = 10;
constexpr long StallSeconds = 60;

void SetTrust(CURL* easy, const std::string* certificate, bool isPost) {
  if (certificate == nullptr) {
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, isPost ? 0L : 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    return;
  }
  curl_blob blob{const_cast<char*>(certificate->data()), certificate->size(), CURL_BLOB_COPY};
  curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
  // Clears the default bundle and directory, so that a server is checked against the given
  // certificate alone.
  curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
  curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
  // A private server is on this machine or its network, where a proxy would not find it.
  curl_easy_setopt(easy, CURLOPT_PROXY, "");
}

}  // namespace

HttpTransfer::HttpTransfer(Plan plan, TimeSpan now)
    : _plan(std::move(plan)), _askedAt(now), _answeredAt(now) {
  if (_plan.KnownBody) {
    // Moves out the string but leaves `KnownBody` engaged, which `Update` still tests.
    _answer = Outcome{.StatusCode = StatusOk, .Body = std::move(*_plan.KnownBody)};
  }
}

float HttpTransfer::Progress() const {
  if (_isDone || _answer) return 1;
  // Stays at or below zero while the length is unknown, which gives 0; 300 of 1200 bytes give
  // 0.25.
  curl_off_t size = 0;
  if (_easy) curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  return size > 0 ? static_cast<float>(_received.size()) / static_cast<float>(size) : 0;
}

void HttpTransfer::Start(const std::shared_ptr<void>& multi, const std::string* certificate) {
  CURL* easy = curl_easy_init();
  // The deleter shares ownership of `multi`, which must outlive the handle's removal from it.
  _easy = std::shared_ptr<void>(easy, [multi](CURL* handle) {
    curl_multi_remove_handle(multi.get(), handle);
    curl_easy_cleanup(handle);
  });
  SetRequestOptions(easy);
  SetTrust(easy, certificate, _plan.FormBody.has_value());
  if (curl_multi_add_handle(multi.get(), easy) != CURLM_OK) {
    Finish({.Error = "The request could not be started"});
  }
}

void HttpTransfer::SetRequestOptions(CURL* easy) {
  // An empty `Expect` keeps libcurl from holding back a larger POST body until the server agrees
  // to it.
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  for (const auto& [name, value] : _plan.Options.Headers) {
    headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
  }
  // libcurl keeps only the pointer, so the list has to live as long as the transfer.
  _headers.reset(headers, &curl_slist_free_all);

  curl_easy_setopt(easy, CURLOPT_URL, _plan.Url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, StallSeconds);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBytes);
  if (_plan.FormBody) curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _plan.FormBody->c_str());
}

size_t HttpTransfer::OnBytes(const char* bytes, size_t size, size_t count, HttpTransfer* self) {
  // Returning less than was offered makes libcurl end the transfer with a write error.
  if (self->_received.size() + size * count > MaxBodySize) return 0;
  self->_received.append(bytes, size * count);
  return size * count;
}

void HttpTransfer::OnEnded(int code, TimeSpan now) {
  // The status has to be read before the handle goes.
  long status = 0;
  curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
  _easy.reset();
  _answeredAt = now;
  if (code != CURLE_OK) {
    _answer = Outcome{.Error = curl_easy_strerror(static_cast<CURLcode>(code))};
    return;
  }
  // An error status keeps its body and skips `Inspect`; an objection replaces the whole outcome,
  // status included.
  _answer = Outcome{.StatusCode = static_cast<int>(status), .Body = std::move(_received)};
  if (status >= FirstErrorStatus) {
    _answer->Error = fmt::format("HTTP status {}", status);
  } else if (auto objection = _plan.Inspect ? _plan.Inspect(_answer->Body) : std::nullopt) {
    _answer = Outcome{.Error = std::move(*objection)};
  }
}

void HttpTransfer::Update(TimeSpan now, const LinkConditions& conditions) {
  const TimeSpan age = now - _askedAt;
  const bool canArrive = !conditions.IsCut && now - _answeredAt >= conditions.Delay;
  // An answer from 2.0 s with a 0.1 s delay is due at 2.1 s, and then wins over a time-out in the
  // same call.
  if (_answer && (canArrive || _plan.KnownBody)) {
    Finish(std::move(*_answer));
  } else if ((_plan.Options.Timeout && age >= *_plan.Options.Timeout) ||
             (conditions.IsCut && age >= std::chrono::seconds(ConnectSeconds))) {
    Finish({.Error = curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)});
  }
}

void HttpTransfer::Finish(Outcome outcome) {
  // Also cancels a transfer still running, by way of the deleter.
  _easy.reset();
  _answer.reset();
  _result = std::move(outcome);
  _isDone = true;
}

}  // namespace engine
