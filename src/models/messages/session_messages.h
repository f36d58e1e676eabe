// The messages that open a session: the master server's login and the game server's authentication.
#pragma once

#include <optional>

#include "models/account/account_info.h"
#include "models/account/social_info.h"
#include "models/config/game_config.h"
#include "models/messages/connection_info.h"

namespace zubo {

struct LoginRequest {
  std::string DeviceId;
  std::string Token;

  void Fields(Wire& wire);
};

struct LoginResponse {
  std::string Token;
  zubo::ConnectionInfo ConnectionInfo;
  // An encoded `GameConfig`, of at most 65535 bytes.
  std::vector<std::uint8_t> EncodedConfig;

  // Decodes the configuration anew; nothing when it is malformed.
  std::optional<zubo::GameConfig> GameConfig() const;

  void Fields(Wire& wire);
};

struct LogoutRequest {
  std::int64_t UserId = 0;

  void Fields(Wire& wire);
};

struct GameReadyResponse {
  std::int32_t CountDownSeconds = -1;
  std::vector<PlayerProfile> OtherConnectedUsers;

  void Fields(Wire& wire);
};

struct GameConfigUpdatedEvent {
  zubo::GameConfig GameConfig;

  void Fields(Wire& wire);
};

struct AuthenticationRequest {
  std::string Token;
  double ClientVersion = 0;
  zubo::PlatformType PlatformType{};

  void Fields(Wire& wire);
};

struct AuthenticationResponse {
  zubo::PlayerProfile PlayerProfile;
  zubo::SocialInfo SocialInfo;
  zubo::AccountInfo AccountInfo;
  DateTime ServerTime;

  void Fields(Wire& wire);
};

}  // namespace zubo
