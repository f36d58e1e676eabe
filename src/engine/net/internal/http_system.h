// Moves every HTTP transfer along in the frame's network phase.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/net/internal/http_transfer.h"

namespace engine {

// On a virtual clock a frame waits for the answers that are under way, so that no time-out
// overtakes one and each takes exactly one frame.
class HttpSystem : public System {
 public:
  std::chrono::steady_clock::duration AnswerWaits{};

  HttpSystem();

  HttpRequest Send(HttpTransfer::Plan plan);
  void Trust(const std::string& url, std::string certificate);

  void Run(Phase phase) override;

  // Whether a transfer is under way, whose sockets `Await` watches too.
  bool IsBusy() const;
  // Until one of those sockets or `sockets` has something to read, or for `most`.
  void Await(std::span<const int> sockets, std::chrono::milliseconds most);
  // Between frames: what the transfers under way have received is taken in, and they are ended
  // when complete, which the next frame's network phase hands on. Whether one ended.
  bool MoveAlong();

 private:
  void StartWaitingTransfers();
  // How many transfers ended.
  int Pump();
  void WaitForAnswer(const HttpTransfer& transfer);

  std::shared_ptr<void> _multi;
  std::map<std::string, std::string> _certificatesByServer;
  std::vector<std::shared_ptr<HttpTransfer>> _transfers;
};

// The path of an address, without its server.
std::string PathOfUrl(const std::string& url);

}  // namespace engine
