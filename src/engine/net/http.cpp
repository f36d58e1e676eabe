/*
 * Forwards the public HTTP calls to the HTTP system. Get and Post pack their arguments into a plan
 * and receive a handle, which answers its questions from the transfer that it shares with its
 * copies. Two values tell the kinds of failure apart: the error text and the status code.
 */
#include "engine/net/http.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/net/internal/http_system.h"
#include "engine/storage/files.h"

namespace engine {

bool HttpRequest::IsDone() const { return _transfer->IsDone(); }

float HttpRequest::Progress() const { return _transfer->Progress(); }

// An empty error is not enough, since a request that is still running has none either.
bool HttpRequest::Succeeded() const { return IsDone() && Error().empty(); }

// A time-out has a text and status 0; a 404 has a text and status 404, which makes it an HTTP
// error.
bool HttpRequest::IsNetworkError() const { return !Error().empty() && StatusCode() == 0; }

bool HttpRequest::IsHttpError() const { return !Error().empty() && StatusCode() != 0; }

int HttpRequest::StatusCode() const { return _transfer->Result().StatusCode; }

const std::string& HttpRequest::Body() const { return _transfer->Result().Body; }

const std::string& HttpRequest::Error() const { return _transfer->Result().Error; }

// The condition holds a share of the transfer, so awaiting a temporary handle does not abandon the
// request.
Wait HttpRequest::operator co_await() const {
  return Until([transfer = _transfer] { return transfer->IsDone(); });
}

void HttpRequest::Detach() const { _transfer->IsDetached = true; }

HttpRequest Http::Get(const std::string& url, const HttpOptions& options) {
  return GetSystem<HttpSystem>().Send({.Url = url, .Options = options});
}

HttpRequest Http::Post(const std::string& url, const HttpForm& form, const HttpOptions& options) {
  return GetSystem<HttpSystem>().Send({.Url = url, .FormBody = form.Encode(), .Options = options});
}

std::chrono::steady_clock::duration Http::AnswerWaits() {
  return GetSystem<HttpSystem>().AnswerWaits;
}

// The file is read now, so one that cannot be read throws here and not at a later request.
void Http::TrustCertificate(const std::string& url, const std::filesystem::path& certificate) {
  auto text = ReadFile(certificate);
  if (!text) {
    throw std::runtime_error(fmt::format("Cannot read the certificate {}", certificate.string()));
  }
  GetSystem<HttpSystem>().Trust(url, std::move(*text));
}

}  // namespace engine
