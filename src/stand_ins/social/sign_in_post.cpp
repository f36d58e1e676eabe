/*
 * Posts sign-ins and sign-outs to the backend as forms, and holds a sign-in's callback back until
 * its post has ended. An empty backend address becomes an empty url, for which `Post` sends
 * nothing and returns no request.
 */
#include "stand_ins/social/sign_in_post.h"

#include "engine/device/device.h"
#include "engine/net/http.h"

namespace zubo {
namespace {

constexpr auto Timeout = std::chrono::seconds(10);

std::optional<engine::HttpRequest> Post(const std::string& url, engine::HttpForm form) {
  if (url.empty()) return std::nullopt;
  engine::HttpRequest request =
      engine::Http::Post(url, form, {.Timeout = engine::TimeSpan(Timeout)});
  // `PostSignOut` drops the returned request at once, so it must not depend on being held.
  request.Detach();
  return request;
}

}  // namespace

std::optional<engine::HttpRequest> PostSignIn(const std::string& backendUrl, AccountType service,
                                              const std::string& userId) {
  engine::HttpForm form;
  form.Add("service", static_cast<int>(service))
      .Add("deviceId", engine::Device::UniqueId())
      .Add("userId", userId);
  // The address is tested before the path is joined on; "services/signIn" alone would pass the
  // empty check in `Post`.
  return Post(backendUrl.empty() ? "" : backendUrl + "services/signIn", std::move(form));
}

void PostSignOut(const std::string& backendUrl, AccountType service) {
  engine::HttpForm form;
  form.Add("service", static_cast<int>(service)).Add("deviceId", engine::Device::UniqueId());
  Post(backendUrl.empty() ? "" : backendUrl + "services/signOut", std::move(form));
}

Routine AfterTold(std::optional<engine::HttpRequest> told, std::function<void()> then) {
  if (told) {
    co_await *told;
  } else {
    co_await NextFrame();
  }
  then();
}

}  // namespace zubo
