// Stands in for the game-management service: registers installs, hands out the remote settings and
// the time, and takes reports.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "backend/web/web_server.h"

namespace zubo::backend {

class GameManagementService {
 public:
  // Clients must send the "secretKey" of the asset "config/service_kit.json".
  GameManagementService(WebServer& web, const std::filesystem::path& folder);

  // A JSON object for testers to edit, whose members go into the answer to every registration. It
  // is written with defaults when it is missing, and read anew each time.
  const std::filesystem::path& SettingsFile() const { return _settingsFile; }
  // A whole number among the file's "settings", as clients are told it.
  int RemoteSetting(std::string_view key, int fallback) const;

  // The same from the text of such a file, which may be anything.
  static int RemoteSettingIn(std::string_view settings, std::string_view key, int fallback);
  // The answer to an install's registration that such a file makes.
  static WebResponse RegistrationFrom(std::string_view settings, const std::string& deviceId);

  // The latest accepted posts to a path under "/tracker" ("/payment"), oldest first. They hold
  // secrets, and so are only ever kept in memory.
  std::vector<engine::HttpForm> Reports(std::string_view path) const;

 private:
  WebResponse OnTrackerPost(const WebRequest& request);
  WebResponse Register(const std::string& deviceId) const;

  std::filesystem::path _settingsFile;
  std::string _serviceKey;
  std::deque<WebRequest> _reports;
  size_t _keptReportBytes = 0;
};

}  // namespace zubo::backend
