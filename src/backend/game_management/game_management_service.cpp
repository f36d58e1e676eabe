/*
 * Answers game clients' posts under "/tracker" and their questions for the time. A post must name
 * a known path, carry the service key and have that path's fields before it is kept; a
 * registration is then answered from the settings file, and other reports with a bare success.
 * Kept reports live in one queue, bounded by count and by bytes, from which the oldest are dropped
 * first. The settings file is read for each registration or lookup, so an edit takes effect
 * without a restart.
 */
#include "backend/game_management/game_management_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/json_depth.h"
#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "engine/storage/crypto.h"
#include "engine/storage/files.h"

namespace zubo::backend {
namespace {

using Json = nlohmann::json;

constexpr std::string_view TrackerPath = "/tracker";
constexpr size_t KeptReportCount = 1000;
// A client's report is a few short fields; the kept ones together may not grow without end.
constexpr size_t MostReportBytes = 64 * 1024;
// Filled by 128 reports of the largest size, so with big reports this limit is met long before the
// count of 1000.
constexpr size_t MostKeptReportBytes = 8 * 1024 * 1024;
constexpr size_t PlayerIdDigits = 12;

constexpr std::string_view DefaultSettings = R"({
  "countryCode": "US",
  "abTestId": 1,
  "abTestGroup": 1,
  "gameSettings": {
    "minClientVersion": 0,
    "trackProgress": true,
    "liveTuneEnabled": false,
    "legacyMarketingEnabled": false
  },
  "settings": {
    "pvpTutorialLevel": 5,
    "rateUsEnabled": true,
    "interstitialCooldown": 30
  }
}
)";

// Keyed by the path after "/tracker". A path that is not listed here is refused as not found, and
// each listed field must be present besides "secretKey", which is checked apart.
const std::map<std::string_view, std::vector<std::string_view>> RequiredFields = {
    {"/initialize", {"platform", "deviceId", "clientVersion"}},
    {"/performance", {"deviceModel", "deviceOs", "qualitySetting", "initialFps", "finalFps"}},
    {"/updatePlayerProgress", {"playerId", "progress"}},
    {"/payment", {"playerId", "isSubscription", "receipt", "userInitiated"}},
    {"/updatePlayerAppsFlyerAttributes", {"playerId", "conversionData"}},
    {"/updatePlayerPushAttributes", {"playerId", "pushToken"}},
    {"/updatePlayerAbTestAttributes", {"playerId", "abTestId", "abTestGroup"}},
    {"/updatePlayerAdvertiserId", {"playerId", "advertiserId"}},
    {"/updateSessionData", {"playerId", "sessionData", "mediation"}},
    {"/updateSessionDataSuccess", {"keys"}},
    {"/updateSession", {"playerId", "duration"}},
};

// Sets the return code last, so a member of that name in the given answer is overwritten.
WebResponse Accept(Json answer = Json::object()) {
  answer["ServerReturnCode"] = 0;
  return {.Body = answer.dump()};
}

WebResponse Refuse(int status) { return {.Status = status, .Body = R"({"ServerReturnCode":-1})"}; }

// Derived, so that an install keeps its id without the service keeping its device's.
int64_t PlayerIdOf(const std::string& deviceId) {
  // Twelve hexadecimal digits are 48 bits, which fit easily into the signed 64-bit result. Adding
  // 1 keeps the id from being 0: the digits 00000000000a give 11.
  return std::stoll(engine::HashOf(deviceId).substr(0, PlayerIdDigits), nullptr, 16) + 1;
}

int64_t UnixMilliseconds() {
  const engine::TimeSpan sinceEpoch = engine::Clock::UtcNow() - engine::DateTime::UnixEpoch();
  return sinceEpoch.Ticks() / engine::TimeSpan::TicksPerMillisecond;
}

WebResponse TellTime(const WebRequest&) {
  // The time goes out as a string here, but as a number in the answer to a registration.
  return {.Body = Json{{"timestamp", std::to_string(UnixMilliseconds())}}.dump()};
}

std::string ConfiguredServiceKey() {
  const auto path = engine::Assets::Folder() / "config/service_kit.json";
  // A missing file is parsed as empty text. That gives a discarded value, as malformed JSON does,
  // and a discarded value contains no key, so both end in the exception below.
  const Json config = Json::parse(engine::ReadFile(path).value_or(""), nullptr, false);
  if (!config.contains("secretKey")) {
    throw std::runtime_error(fmt::format("{} gives no service key", path.string()));
  }
  return config["secretKey"];
}

// Must give the same size when a report is kept and when it is dropped, or the running total
// drifts; kept forms are therefore not to be changed.
size_t SizeOf(const engine::HttpForm& form) {
  size_t size = 0;
  for (const auto& [name, value] : form.Fields()) size += name.size() + value.size();
  return size;
}

// The testers' file, or a discarded value when it cannot be read or nests too deeply to build.
Json ParseSettings(std::string_view text) {
  // Checked on the raw text, before the parser builds anything from it.
  if (engine::NestsTooDeeply(text)) {
    engine::Log::Warning("game_management.json nests deeper than {} levels.", engine::MaxJsonDepth);
    return Json(Json::value_t::discarded);
  }
  return Json::parse(text, nullptr, false);
}

}  // namespace

GameManagementService::GameManagementService(WebServer& web, const std::filesystem::path& folder)
    : _settingsFile(folder / "game_management.json"), _serviceKey(ConfiguredServiceKey()) {
  // An existing file is left alone, so that testers' edits outlast a restart.
  if (!std::filesystem::exists(_settingsFile)) {
    engine::WriteFileAtomically(_settingsFile, DefaultSettings);
  }
  web.Get("/getServerTime", &TellTime);
  // The handler holds a pointer to this object, which must therefore stay in place for as long as
  // the web server may call it.
  web.Post(fmt::format("{}/", TrackerPath),
           [this](const WebRequest& request) { return OnTrackerPost(request); });
}

int GameManagementService::RemoteSetting(std::string_view key, int fallback) const {
  return RemoteSettingIn(engine::ReadFile(_settingsFile).value_or(""), key, fallback);
}

int GameManagementService::RemoteSettingIn(std::string_view settings, std::string_view key,
                                           int fallback) {
  const Json file = ParseSettings(settings);
  const Json::json_pointer path(fmt::format("/settings/{}", key));
  // A discarded file, a missing key and a value of another type all end in the fallback: 30.5 or
  // "30" is not taken for 30.
  return file.contains(path) && file[path].is_number_integer() ? file[path].get<int>() : fallback;
}

std::vector<engine::HttpForm> GameManagementService::Reports(std::string_view path) const {
  std::vector<engine::HttpForm> forms;
  for (const WebRequest& report : _reports) {
    // Kept requests hold their full path, so the prefix is cut off before comparing:
    // "/tracker/payment" is found as "/payment".
    if (report.Path.substr(TrackerPath.size()) == path) forms.push_back(report.Form);
  }
  return forms;
}

// The checks run from path to key to fields to size, and a post that fails one of them is not
// kept. The path comes first because it decides which fields are required.
WebResponse GameManagementService::OnTrackerPost(const WebRequest& request) {
  const std::string path = request.Path.substr(TrackerPath.size());
  const auto required = RequiredFields.find(path);
  if (required == RequiredFields.end()) return Refuse(WebResponse::NotFound);
  const auto key = request.Form.Find("secretKey");
  if (!key || !engine::SecretsMatch(*key, _serviceKey)) return Refuse(WebResponse::Forbidden);
  const auto isSent = [&request](auto field) { return request.Form.Find(field).has_value(); };
  if (!std::ranges::all_of(required->second, isSent)) return Refuse(WebResponse::BadRequest);
  const size_t size = SizeOf(request.Form);
  if (size > MostReportBytes) return Refuse(WebResponse::BadRequest);
  _reports.push_back(request);
  _keptReportBytes += size;
  // Drops as many old reports as it takes to meet both limits. A single report is far smaller than
  // the byte limit, so the one just added stays.
  while (_reports.size() > KeptReportCount || _keptReportBytes > MostKeptReportBytes) {
    _keptReportBytes -= SizeOf(_reports.front().Form);
    _reports.pop_front();
  }
  // The lookup cannot come back empty, because "deviceId" is among the required fields of
  // "/initialize".
  return path == "/initialize" ? Register(*request.Form.Find("deviceId")) : Accept();
}

WebResponse GameManagementService::Register(const std::string& deviceId) const {
  // A file that has vanished since the start is replaced by the defaults; one that is there but
  // malformed is refused.
  return RegistrationFrom(engine::ReadFile(_settingsFile).value_or(std::string(DefaultSettings)),
                          deviceId);
}

WebResponse GameManagementService::RegistrationFrom(std::string_view settings,
                                                    const std::string& deviceId) {
  Json answer = ParseSettings(settings);
  // Covers a discarded value as well as valid JSON of another kind, such as a list, to which no
  // members could be added.
  if (!answer.is_object()) {
    engine::Log::Warning("game_management.json is no JSON object.");
    return Refuse(WebResponse::InternalError);
  }
  for (const char* nested : {"gameSettings", "settings"}) {
    // Clients get these two as strings that hold JSON, not as nested objects: {"a":1} is sent as
    // "{\"a\":1}". One that the file lacks becomes the string "{}".
    answer[nested] = answer.value(nested, Json::object()).dump();
  }
  // Set after the file's members are in place, so that the file cannot override the id or the
  // time.
  answer["playerId"] = PlayerIdOf(deviceId);
  answer["serverTime"] = UnixMilliseconds();
  return Accept(std::move(answer));
}

}  // namespace zubo::backend
