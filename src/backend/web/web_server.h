// The backend's HTTPS server. Services add their routes to it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backend/web/certificate.h"
#include "engine/net/http_form.h"

namespace engine {
class ServerLoop;
}

namespace zubo::backend {

struct WebRequest {
  // Decoded, without the query. It comes from outside: never use it as a file's path.
  std::string Path;
  // The fields of a form post, in the order in which they were sent.
  engine::HttpForm Form;
  // The address under which the client reached this machine: the one to hand back to it.
  std::string Host;
};

struct WebResponse {
  static constexpr int Ok = 200;
  static constexpr int BadRequest = 400;
  static constexpr int Forbidden = 403;
  static constexpr int NotFound = 404;
  static constexpr int InternalError = 500;
  static constexpr int Unavailable = 503;

  int Status = Ok;
  std::string Body = {};
  std::string ContentType = "application/json";
};

// Routes run on the server's threads but under the loop's lock, so they may touch whatever the
// transport's handlers touch. One that throws is logged and answers 500.
class WebServer {
 public:
  using Route = std::function<WebResponse(const WebRequest&)>;

  // Takes the port at once, or throws. Port 0 picks a free one.
  WebServer(engine::ServerLoop& loop, const Certificate& certificate, const std::string& address,
            uint16_t port);
  ~WebServer();

  uint16_t Port() const;

  // A path that ends in "/" serves everything below it that has no route of its own. Adding a path
  // again replaces its route.
  void Get(const std::string& path, Route route);
  void Post(const std::string& path, Route route);

  // For tests of failure: requests for `path` get this answer and never reach their route.
  void Override(const std::string& path, WebResponse response);
  void ClearOverrides();

  void Start();
  // Waits for the routes that are running, so the caller must not hold the loop's lock.
  void Stop();

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace zubo::backend
