#include "game_management/client/tol_gm_helper.h"

#include "game_management/client/tol_gm.h"

namespace TollikGM::TolGmHelper {
namespace {

constexpr int StatusOk = 200;
constexpr int RejectionCode = -1;

const TolLog helperLog("TolGmHelper", DebugLevels::Info);

}  // namespace

bool GetServerResult(const std::string& text, JsonValue& map) {
  const auto parsed = JsonValue::Parse(text);
  map = parsed && parsed->IsObject() ? *parsed : JsonValue();
  if (!parsed) {
    helperLog.Warning("Response CAN NOT be parsed: " + text);
    return false;
  }
  const auto code = map.Find(ReturnCodeKey);
  if (code && code->As<int>() == 0) return true;
  const std::string detail = code ? fmt::format("{} result[\"ServerReturnCode\"] = {}",
                                                code->As<int>().value_or(0), code->ToText())
                                  : "-1";
  helperLog.Error("Server Error! ServerReturnCode: " + detail);
  return false;
}

bool GetServerResult(const std::string& text) {
  JsonValue unused;
  return GetServerResult(text, unused);
}

HttpRequest Post(std::string_view path, const HttpForm& form, std::optional<TimeSpan> timeOut) {
  return Http::Post(TolGm::TolGmTrackerUrl().append(path), form, {.Timeout = timeOut});
}

HttpForm CreatePlayerRequest() { return TolGm::CreateRequest().Add("playerId", TolGm::PlayerId()); }

bool IsStatusOk(const HttpRequest& request) { return request.StatusCode() == StatusOk; }

bool IsReportTaken(const HttpRequest& request) {
  JsonValue map;
  GetServerResult(request.Body(), map);
  return request.Succeeded() && map.IsObject() && map.IsAbsentOr<int>(ReturnCodeKey) &&
         map.Get<int>(ReturnCodeKey) != RejectionCode;
}

std::string DescribeFailure(std::string_view what, const HttpRequest& request) {
  return fmt::format("{} FAILED!\nresponseCode: {}\nerror: {}\ntext: {}", what,
                     request.StatusCode(), request.Error(), request.Body());
}

std::string DescribeRejection(std::string_view what, const HttpRequest& request) {
  return fmt::format("{} REJECTED! responseCode: {} errorCode: {}", what, request.StatusCode(),
                     request.Body());
}

bool RequireInitialized(const TolLog& logger, std::string_view prefix) {
  if (!TolGm::IsInitialized()) logger.Warning("Tollik GM is NOT initialized yet!", prefix);
  return TolGm::IsInitialized();
}

}  // namespace TollikGM::TolGmHelper
