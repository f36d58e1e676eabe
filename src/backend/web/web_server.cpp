#include "backend/web/web_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/net/server_loop.h"

namespace zubo::backend {
namespace {

// Each thread serves one connection at a time, and a slow one holds its thread until its
// deadline: enough of them that a few slow clients leave room for everyone else.
constexpr size_t ThreadCount = 32;
constexpr size_t MaxRequestSize = size_t{4} << 20;

// From the start of a connection's handshake until its request has been read. The library's
// time-out is for each read alone, and a client that sends a byte at a time never trips it.
constexpr std::chrono::seconds LongestRequest(10);
constexpr std::chrono::milliseconds DeadlineCheckInterval(100);

using SteadyClock = std::chrono::steady_clock;

// The connections whose requests have not yet been read, with the time by which they must be.
// It is shared by every server of the process, since the library's hook for the end of a
// connection is too.
class Deadlines {
 public:
  // Never destroyed: the library may free a connection's state as the process ends.
  static Deadlines& Shared() {
    static auto* const shared = new Deadlines();
    return *shared;
  }

  void Begin(const SSL* connection) {
    const std::scoped_lock lock(_mutex);
    _entries.try_emplace(connection, SSL_get_fd(connection), SteadyClock::now() + LongestRequest);
  }

  void End(const SSL* connection) {
    const std::scoped_lock lock(_mutex);
    _entries.erase(connection);
  }

  // The socket stays open until its connection has ended, which waits for this lock, so it
  // cannot be another's by now. Its thread then sees the end of the stream and lets it go.
  void CutOverdue() {
    const std::scoped_lock lock(_mutex);
    const auto now = SteadyClock::now();
    for (auto entry = _entries.begin(); entry != _entries.end();) {
      if (entry->second.second > now) {
        ++entry;
        continue;
      }
      ::shutdown(entry->second.first, SHUT_RDWR);
      entry = _entries.erase(entry);
    }
  }

 private:
  Deadlines() { SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &Forget); }

  // Runs as each connection's state is freed, before its socket is closed.
  static void Forget(void* parent, void* /*data*/, CRYPTO_EX_DATA* /*all*/, int /*index*/,
                     long /*argument*/, void* /*pointer*/) {
    Shared().End(static_cast<const SSL*>(parent));
  }

  std::mutex _mutex;
  std::map<const SSL*, std::pair<int, SteadyClock::time_point>> _entries;
};

// The connection whose handshake this thread made, and whose request it then serves.
thread_local const SSL* servedConnection = nullptr;

void OnHandshakeStep(const SSL* connection, int where, int /*result*/) {
  if ((where & SSL_CB_HANDSHAKE_START) == 0 || servedConnection == connection) return;
  servedConnection = connection;
  Deadlines::Shared().Begin(connection);
}

// Once the request is in, what remains is the answer, which the library's write time-out bounds.
void EndDeadline() {
  if (servedConnection != nullptr)
    Deadlines::Shared().End(std::exchange(servedConnection, nullptr));
}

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
    EndDeadline();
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
  std::jthread Watch;
  bool HasStarted = false;
};

WebServer::WebServer(engine::ServerLoop& loop, const Certificate& certificate,
                     const std::string& address, uint16_t port)
    : _state(std::make_unique<State>(loop, certificate)) {
  httplib::SSLServer& server = _state->Server;
  server.new_task_queue = [] { return new httplib::ThreadPool(ThreadCount); };
  Deadlines::Shared();
  SSL_CTX_set_info_callback(server.ssl_context(), &OnHandshakeStep);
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
  _state->Watch = std::jthread([](const std::stop_token& stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
      wake.wait_for(lock, stop, DeadlineCheckInterval, [] { return false; });
      Deadlines::Shared().CutOverdue();
    }
  });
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
  _state->Watch = {};
}

}  // namespace zubo::backend
