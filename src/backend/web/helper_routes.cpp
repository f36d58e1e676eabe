/*
 * Answers a starting client's request with the master server's address and the base addresses for
 * content. Refusals for bad fields or an old version still carry a JSON body with a result code,
 * whereas maintenance is told by the HTTP status alone. The settings are read on each request, so
 * a switch takes effect at once.
 */
#include "backend/web/helper_routes.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "backend/web/content_routes.h"
#include "engine/core/parse_number.h"
#include "models/enums/server_result.h"

namespace zubo::backend {
namespace {

using Json = nlohmann::json;

WebResponse Answer(ServerResult result, Json fields = Json::object()) {
  fields["ServerReturnCode"] = static_cast<int>(result);
  return {.Body = fields.dump()};
}

WebResponse GetServer(const WebRequest& request, const Realm& realm, std::uint16_t webPort) {
  if (realm.Settings.IsUnderMaintenance) return {.Status = WebResponse::Unavailable};

  // A value that is not a number gets the same answer as a missing one.
  const auto environment = engine::ParseNumber<int>(request.Form.Find("environment").value_or(""));
  if (!environment) return Answer(ServerResult::MissingEnvironment);
  const auto versionText = request.Form.Find("clientVersion");
  if (!versionText) return Answer(ServerResult::MissingClientVersion);
  const auto version = engine::ParseNumber<double>(*versionText);
  // NaN must be stopped here: it compares false with everything and would pass the version check
  // below.
  if (!version || !std::isfinite(*version)) return Answer(ServerResult::InvalidVersionInfo);
  // With a least version of 1.5, a client at 1.4 is told to update and one at 1.5 goes on.
  if (*version < realm.Settings.LeastClientVersion) {
    const Currency& prize = realm.Config.Game.ForcedUpdateReward.Resource.Currency;
    return Answer(ServerResult::ClientUpdateRequired, {{"ForceUpdatePrize", prize.Soft}});
  }

  // Built from the host the client itself used, so the addresses work from where it is.
  const auto addressOf = [&](std::string_view path) {
    return fmt::format("https://{}:{}{}", request.Host, webPort, path);
  };
  return Answer(ServerResult::Ok, {{"ClientVersion", *version},
                                   {"Environment", *environment},
                                   {"MasterServerIp", request.Host},
                                   {"MasterServerPort", realm.Master->Port()},
                                   {"CdnAddress", addressOf(BundlesPath)},
                                   {"ForceUpdatePrize", 0},
                                   {"AvatarAddress", addressOf(AvatarsPath)},
                                   {"OfferAddress", addressOf(OffersPath)}});
}

}  // namespace

void AddHelperRoutes(WebServer& web, const Realm& realm) {
  // The port is copied now, but the realm is held by reference and must outlive the routes.
  web.Post("/getServer", [&realm, port = web.Port()](const WebRequest& request) {
    return GetServer(request, realm, port);
  });
}

}  // namespace zubo::backend
