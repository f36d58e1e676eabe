#include "backend/web/web_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <map>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/net/server_loop.h"

namespace zubo::backend {
namespace {

constexpr size_t ThreadCount = 4;
constexpr size_t MaxRequestSize = size_t{4} << 20;

using Routes = std::map<std::string, WebServer::Route>;

const WebServer::Route* FindRoute(const Routes& routes, const std::string& path) {
  // Backwards, a path comes before each of its prefixes, and a longer prefix before a shorter one.
  for (auto entry = routes.rbegin(); entry != routes.rend(); ++entry) {
    const std::string& known = entry->first;
    if (known == path || (known.ends_with('/') && path.starts_with(known))) return &entry->second;
  }
  return nullptr;
}

WebRequest Describe(const httplib::Request& request, const std::string& body) {
  const std::string host = request.get_header_value("Host");
  return {request.path, engine::HttpForm::Decode(body), host.substr(0, host.rfind(':'))};
}

// The library's default would let two backends share one port without either noticing.
void AllowQuickRestart(socket_t socket) {
  const int yes = 1;
  ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

struct WebServer::State {
  State(engine::ServerLoop& loop, const Certificate& certificate)
      : Loop(loop), Server(certificate.PublicFile.c_str(), certificate.KeyFile.c_str()) {}

  void Answer(const Routes& routes, const WebRequest& request, httplib::Response& response) const {
    const auto lock = Loop.Lock();
    WebResponse answer{.Status = WebResponse::NotFound};
    if (const auto found = Overrides.find(request.Path); found != Overrides.end()) {
      answer = found->second;
    } else if (const Route* route = FindRoute(routes, request.Path)) {
      answer.Status = WebResponse::InternalError;
      engine::Guarded([&] { answer = (*route)(request); });
    }
    response.status = answer.Status;
    response.set_content(answer.Body, answer.ContentType);
  }

  // Read here, because the library refuses to take in a form of more than 8 KB by itself.
  void AnswerPost(const httplib::Request& request, httplib::Response& response,
                  const httplib::ContentReader& read) const {
    std::string body;
    const auto append = [&body](const char* bytes, size_t size) {
      return body.append(bytes, size).size() <= MaxRequestSize;
    };
    if (request.is_multipart_form_data() || !read(append)) {
      response.status = WebResponse::BadRequest;
      return;
    }
    Answer(Posts, Describe(request, body), response);
  }

  engine::ServerLoop& Loop;
  httplib::SSLServer Server;
  uint16_t Port = 0;
  Routes Gets;
  Routes Posts;
  std::map<std::string, WebResponse> Overrides;
  std::thread Thread;
  bool HasStarted = false;
};

WebServer::WebServer(engine::ServerLoop& loop, const Certificate& certificate,
                     const std::string& address, uint16_t port)
    : _state(std::make_unique<State>(loop, certificate)) {
  httplib::SSLServer& server = _state->Server;
  server.new_task_queue = [] { return new httplib::ThreadPool(ThreadCount); };
  server.set_socket_options(&AllowQuickRestart);
  server.set_tcp_nodelay(true);
  // An idle connection would hold a thread, and with it `Stop`, for seconds.
  server.set_keep_alive_max_count(1);
  server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    _state->Answer(_state->Gets, Describe(request, {}), response);
  });
  server.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& read) {
    _state->AnswerPost(request, response, read);
  });

  const int bound = port == 0                            ? server.bind_to_any_port(address)
                    : server.bind_to_port(address, port) ? port
                                                         : -1;
  if (bound <= 0) {
    throw std::runtime_error(fmt::format("Cannot listen on {}:{} (HTTPS)", address, port));
  }
  _state->Port = static_cast<uint16_t>(bound);
}

WebServer::~WebServer() {
  // The library gives the port back only when a running server stops.
  if (!_state->HasStarted) {
    _state->Gets.clear();
    _state->Posts.clear();
    Start();
  }
  Stop();
}

uint16_t WebServer::Port() const { return _state->Port; }

void WebServer::Get(const std::string& path, Route route) {
  const auto lock = _state->Loop.Lock();
  _state->Gets.insert_or_assign(path, std::move(route));
}

void WebServer::Post(const std::string& path, Route route) {
  const auto lock = _state->Loop.Lock();
  _state->Posts.insert_or_assign(path, std::move(route));
}

void WebServer::Override(const std::string& path, WebResponse response) {
  const auto lock = _state->Loop.Lock();
  _state->Overrides.insert_or_assign(path, std::move(response));
}

void WebServer::ClearOverrides() {
  const auto lock = _state->Loop.Lock();
  _state->Overrides.clear();
}

void WebServer::Start() {
  _state->HasStarted = true;
  _state->Thread = std::thread([this] { _state->Server.listen_after_bind(); });
  // The library ignores a stop that comes before its thread has begun to listen.
  while (!_state->Server.is_running()) {
    std::this_thread::yield();
  }
}

void WebServer::Stop() {
  if (_state->Thread.joinable()) {
    _state->Server.stop();
    _state->Thread.join();
  }
}

}  // namespace zubo::backend
