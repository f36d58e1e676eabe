// An HTTP server on loopback whose answers a test writes out, so that it can also fail or stall.
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>

#include <array>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/file_descriptor.h"

namespace zubo {

// One thread accepts connections and answers them one at a time, while the test scripts answers
// and reads the record from its own thread. The mutex guards the two containers they share.
class ScriptedHttpServer {
 public:
  struct Answer {
    int Status = 200;
    std::string Body;
    // Announced but never sent. The connection stays open.
    size_t WithheldBytes = 0;
  };

  ScriptedHttpServer() {
    // The port is left at zero, so the system picks a free one, and getsockname then writes it
    // back into address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_listener.Get(), generic, size) != 0 || listen(_listener.Get(), SOMAXCONN) != 0 ||
        getsockname(_listener.Get(), generic, &size) != 0) {
      throw std::runtime_error("Cannot listen on loopback");
    }
    _port = ntohs(address.sin_port);
    // Started last, when the socket is listening and the port is known.
    _thread = std::jthread([this] { Serve(); });
  }
  ~ScriptedHttpServer() { Stop(); }

  // Shutting the socket down makes the waiting accept fail, which ends Serve. The destructor may
  // repeat this after a test has done it.
  void Stop() const { shutdown(_listener.Get(), SHUT_RDWR); }
  std::string Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
  }
  // A path's answers are given in turn. After the last, it is not found.
  void Script(const std::string& path, std::deque<Answer> answers) {
    const std::scoped_lock lock(_mutex);
    _answers[path] = std::move(answers);
  }
  std::vector<std::string> Asked() {
    const std::scoped_lock lock(_mutex);
    return _asked;
  }

 private:
  void Serve() {
    // Holds every connection open until the server ends. Closing one early would turn a stall into
    // a broken transfer.
    std::deque<engine::FileDescriptor> clients;
    for (int client = 0; (client = accept(_listener.Get(), nullptr, nullptr)) >= 0;) {
      clients.emplace_back(client);
      std::array<char, 4096> request{};
      // The last byte stays zero, so the request can be read as a C string below.
      if (recv(client, request.data(), request.size() - 1, 0) <= 0) continue;
      const std::string_view target = request.data() + std::strlen("GET ");
      // "GET /a HTTP/1.1" gives "/a".
      const Answer answer = TakeAnswer(std::string(target.substr(0, target.find(' '))));
      const std::string bytes =
          fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                      answer.Status, answer.Body.size() + answer.WithheldBytes, answer.Body);
      // Without the flag, a client that has hung up would end the process with SIGPIPE.
      send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
  }

  Answer TakeAnswer(const std::string& path) {
    const std::scoped_lock lock(_mutex);
    // Recorded before the lookup, so requests that get a 404 are listed too.
    _asked.push_back(path);
    // A path without a script gets an empty queue here and is then not found.
    std::deque<Answer>& answers = _answers[path];
    if (answers.empty()) return {.Status = 404};
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }

  engine::FileDescriptor _listener{socket(AF_INET, SOCK_STREAM, 0)};
  uint16_t _port = 0;
  std::mutex _mutex;
  std::map<std::string, std::deque<Answer>> _answers;
  std::vector<std::string> _asked;
  // Declared last, so it is joined before the members it uses are destroyed. Stop must come first,
  // or the join would wait forever.
  std::jthread _thread;
};

}  // namespace zubo
