// The first step of start-up: asks the helper server where the master and content servers are.
#pragma once

#include <map>
#include <optional>

#include "foundation/prelude.h"
#include "models/enums/server_result.h"

namespace zubo {

enum class ClientEnvironment : int32_t { Local, Development, Test, Release };

// The helper server's answer.
struct ServerInfoDTO {
  // None for anything but a JSON object with a return code.
  static std::optional<ServerInfoDTO> Parse(std::string_view json);

  std::string MasterServerIp;
  int16_t MasterServerPort = 0;
  std::string CdnAddress;
  int ServerReturnCode = 0;
  // The bananas promised for updating.
  int ForceUpdatePrize = 0;
  std::string AvatarAddress;
  std::string OfferAddress;
};

// Why the helper server's answer has not come yet, for the entrance screen to show.
enum class ServerTrouble : uint8_t { None, NoNetwork, ServerError };

class ClientEnvironmentController : public Component {
 public:
  static inline Handle<ClientEnvironmentController> Instance;
  // With the prize for updating.
  static inline Event<int> UpdateRequiredRecieved;
  // After each request that failed in the network or with an HTTP error, and with `None` at each
  // answer.
  static inline Event<ServerTrouble> ServerTroubleChanged;

  // Tries until there is an answer. In the local environment, or with a tester's stored address,
  // it asks nobody and answers inside the call.
  void GetServerInfo();
  void SetServerInfo(const ServerInfoDTO& info);
  // Empty until the helper server has answered.
  std::string AssetBundleUrl() const;

  // Raised only with `Ok`.
  Event<ServerResult> ServerInfoReceived;

  zubo::ClientEnvironment ClientEnvironment = zubo::ClientEnvironment::Release;
  float ClientVersion = 0;
  // Ends with "/".
  std::string HelperServerUrl;
  std::string DevelopmentCdnAddress;

  std::string MasterServerIp;
  int16_t MasterServerPort = 0;
  std::string CdnAddress;
  std::string AvatarUrl;
  std::string OfferUrl;
  ServerResult ServerLoginResult = ServerResult::NotInitialized;
  bool IsDebugModeOn = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine RequestServerInfo();
  void Accept(const ServerInfoDTO& info);

  const QenLog _log{"ClientEnvironmentController", DebugLevels::Warning};
  std::map<zubo::ClientEnvironment, std::string> _assetBundleUrl;
};

}  // namespace zubo
