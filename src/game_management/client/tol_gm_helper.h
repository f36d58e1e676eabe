// What every exchange with the game-management service has in common.
#pragma once

#include "engine/net/http.h"
#include "game_management/kit_prelude.h"
#include "game_management/utils/json_value.h"

namespace TollikGM::TolGmHelper {

inline constexpr std::string_view ReturnCodeKey = "ServerReturnCode";

// True when the text is a JSON object whose return code is 0. `map` gets the object whatever its
// code, and null for any other text.
bool GetServerResult(const std::string& text, JsonValue& map);
bool GetServerResult(const std::string& text);

// Posts to a path under the tracker address.
HttpRequest Post(std::string_view path, const HttpForm& form,
                 std::optional<TimeSpan> timeOut = std::nullopt);

// The common form, followed by the player's id.
HttpForm CreatePlayerRequest();

bool IsStatusOk(const HttpRequest& request);

// Whether the service has taken a report, or turned it down for good: an answer without an HTTP
// error whose body is a JSON object with a return code, if any, other than -1. Anything else may
// be a proxy's page or a cut-off answer, so the report is kept and sent again.
bool IsReportTaken(const HttpRequest& request);

// Log lines for a request that went wrong.
std::string DescribeFailure(std::string_view what, const HttpRequest& request);
std::string DescribeRejection(std::string_view what, const HttpRequest& request);

// Whether the client is initialised; warns on `logger` when it is not.
bool RequireInitialized(const TolLog& logger, std::string_view prefix = {});

}  // namespace TollikGM::TolGmHelper
