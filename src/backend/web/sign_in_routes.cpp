/*
 * Records and forgets which outside user a device is signed in as, per service. Both routes check
 * their fields before touching the realm, and answer BadRequest if one is unusable.
 */
#include "backend/web/sign_in_routes.h"

#include "engine/core/parse_number.h"
#include "engine/storage/crypto.h"

namespace zubo::backend {
namespace {

constexpr std::size_t LongestField = 128;

std::optional<AccountType> ServiceOf(const WebRequest& request) {
  const auto number = engine::ParseNumber<int>(request.Form.Find("service").value_or(""));
  if (!number) return std::nullopt;
  // The cast accepts any number, so the comparison below is what limits callers to the two outside
  // services.
  const auto service = static_cast<AccountType>(*number);
  if (service != AccountType::Facebook && service != AccountType::GameService) return std::nullopt;
  return service;
}

std::optional<std::string> FieldOf(const WebRequest& request, std::string_view name) {
  std::optional<std::string> value = request.Form.Find(name);
  // Absent, empty and overlong values are all refused alike: 128 bytes pass, 129 do not.
  if (!value || value->empty() || value->size() > LongestField) return std::nullopt;
  return value;
}

}  // namespace

void AddSignInRoutes(WebServer& web, Realm& realm) {
  web.Post(std::string(SignInPath), [&realm](const WebRequest& request) -> WebResponse {
    const auto service = ServiceOf(request);
    const auto device = FieldOf(request, "deviceId");
    const auto user = FieldOf(request, "userId");
    if (!service || !device || !user) return {.Status = WebResponse::BadRequest};
    // The device is known by its hash. Signing out must hash the same way, or it would not find
    // this entry.
    realm.SocialSignIns.Record(*service, engine::HashOf(*device), *user);
    return {.Body = "{}"};
  });
  web.Post(std::string(SignOutPath), [&realm](const WebRequest& request) -> WebResponse {
    const auto service = ServiceOf(request);
    const auto device = FieldOf(request, "deviceId");
    if (!service || !device) return {.Status = WebResponse::BadRequest};
    realm.SocialSignIns.Forget(*service, engine::HashOf(*device));
    return {.Body = "{}"};
  });
}

}  // namespace zubo::backend
