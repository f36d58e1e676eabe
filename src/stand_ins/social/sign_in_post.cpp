#include "stand_ins/social/sign_in_post.h"

#include "engine/device/device.h"
#include "engine/net/http.h"

namespace zubo {
namespace {

constexpr auto Timeout = std::chrono::seconds(10);

void Post(const std::string& url, engine::HttpForm form) {
  if (url.empty()) return;
  engine::Http::Post(url, form, {.Timeout = engine::TimeSpan(Timeout)}).Detach();
}

}  // namespace

void PostSignIn(const std::string& backendUrl, AccountType service, const std::string& userId) {
  engine::HttpForm form;
  form.Add("service", static_cast<int>(service))
      .Add("deviceId", engine::Device::UniqueId())
      .Add("userId", userId);
  Post(backendUrl.empty() ? "" : backendUrl + "services/signIn", std::move(form));
}

void PostSignOut(const std::string& backendUrl, AccountType service) {
  engine::HttpForm form;
  form.Add("service", static_cast<int>(service)).Add("deviceId", engine::Device::UniqueId());
  Post(backendUrl.empty() ? "" : backendUrl + "services/signOut", std::move(form));
}

}  // namespace zubo
