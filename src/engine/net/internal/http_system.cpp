/*
 * Drives the HTTP transfers on one shared curl multi handle. Send only queues a transfer. In the
 * network phase Run drops those that nobody holds, starts the waiting ones, lets curl work,
 * updates each and then removes the finished ones. Await sleeps until there is traffic, and
 * MoveAlong lets curl work outside Run. On a virtual clock a start also waits for its answer,
 * which puts the transfers in a fixed order.
 */
#include "engine/net/internal/http_system.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <utility>

#include "engine/core/clock.h"
#include "engine/net/network.h"

namespace engine {
namespace {

constexpr int PollMilliseconds = 10;

// Gives empty text for a URL that curl cannot parse or that lacks the part. The default-port flag
// fills in a port that is left out, so an https URL without one gives 443 and names the same
// server as one that spells it out.
std::string PartOfUrl(const std::string& url, CURLUPart part) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  char* text = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) {
    return {};
  }
  return std::unique_ptr<char, decltype(&curl_free)>(text, &curl_free).get();
}

std::string ServerOfUrl(const std::string& url) {
  return PartOfUrl(url, CURLUPART_HOST) + ":" + PartOfUrl(url, CURLUPART_PORT);
}

}  // namespace

std::string PathOfUrl(const std::string& url) { return PartOfUrl(url, CURLUPART_PATH); }

HttpSystem::HttpSystem() : _multi(curl_multi_init(), &curl_multi_cleanup) {
  // OpenSSL writes to sockets without guarding against a peer that has hung up.
  std::signal(SIGPIPE, SIG_IGN);
}

HttpRequest HttpSystem::Send(HttpTransfer::Plan plan) {
  _transfers.push_back(std::make_shared<HttpTransfer>(std::move(plan), Clock::Uptime()));
  return HttpRequest(_transfers.back());
}

// A later certificate for the same host and port replaces the earlier one.
void HttpSystem::Trust(const std::string& url, std::string certificate) {
  _certificatesByServer.insert_or_assign(ServerOfUrl(url), std::move(certificate));
}

void HttpSystem::Run(Phase phase) {
  if (phase != Phase::Network || _transfers.empty()) return;
  // A count of 1 means that only this list still holds the transfer, so no handle is left to read
  // its result.
  std::erase_if(_transfers, [](const auto& transfer) {
    return transfer.use_count() == 1 && !transfer->IsDetached;
  });
  const LinkConditions& conditions = Network::Conditions();
  // While the link is cut nothing starts or moves, but the transfers still get their update below.
  if (!conditions.IsCut) {
    StartWaitingTransfers();
    Pump();
  }
  for (const auto& transfer : _transfers) {
    transfer->Update(Clock::Uptime(), conditions);
  }
  // This gives up only the system's share; a handle that is still held keeps the result.
  std::erase_if(_transfers, [](const auto& transfer) { return transfer->IsDone(); });
}

bool HttpSystem::IsBusy() const {
  return std::ranges::any_of(_transfers,
                             [](const auto& transfer) { return transfer->IsRunning(); });
}

// Waits on curl's own connections and the given sockets together, so whichever is ready first ends
// the wait. Nothing is read here.
void HttpSystem::Await(std::span<const int> sockets, std::chrono::milliseconds most) {
  std::vector<curl_waitfd> extra;
  extra.reserve(sockets.size());
  for (const int socket : sockets) {
    extra.push_back({.fd = socket, .events = CURL_WAIT_POLLIN, .revents = 0});
  }
  curl_multi_poll(_multi.get(), extra.data(), static_cast<unsigned>(extra.size()),
                  static_cast<int>(most.count()), nullptr);
}

// True only when a transfer has ended, not when one has merely received more data.
bool HttpSystem::MoveAlong() { return IsBusy() && !Network::Conditions().IsCut && Pump() > 0; }

void HttpSystem::StartWaitingTransfers() {
  for (const auto& transfer : _transfers) {
    if (transfer->IsWaitingToStart()) {
      const auto trusted = _certificatesByServer.find(ServerOfUrl(transfer->Url()));
      transfer->Start(_multi, trusted != _certificatesByServer.end() ? &trusted->second : nullptr);
      // One at a time, so that the server too sees them in the same order in every run.
      if (Clock::IsVirtual()) WaitForAnswer(*transfer);
    }
  }
}

int HttpSystem::Pump() {
  int count = 0;
  int ended = 0;
  curl_multi_perform(_multi.get(), &count);
  // One round can end several transfers, so the messages are read until none is left.
  while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
    HttpTransfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->OnEnded(message->data.result, Clock::Uptime());
    ++ended;
  }
  return ended;
}

// Pumps once before the first wait to get the request under way. The deadline is in real time,
// because the virtual clock cannot measure this wait. A transfer that is still running at the
// deadline stays in the list.
void HttpSystem::WaitForAnswer(const HttpTransfer& transfer) {
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + Network::Conditions().Patience;
  Pump();
  while (transfer.IsRunning() && std::chrono::steady_clock::now() < deadline) {
    // A wait lasts at most 10 ms, so the deadline is checked again soon even if nothing arrives.
    curl_multi_poll(_multi.get(), nullptr, 0, PollMilliseconds, nullptr);
    Pump();
  }
  AnswerWaits += std::chrono::steady_clock::now() - start;
}

}  // namespace engine
