/*
 * Lays out the session messages on the wire, each field list serving both directions, so
 * reordering one changes the protocol.
 */
#include "models/messages/session_messages.h"

#include "models/wire/codec.h"
#include "models/wire/field_forms.h"

namespace zubo {

void LoginRequest::Fields(Wire& wire) { wire(DeviceId, Token); }

std::optional<GameConfig> LoginResponse::GameConfig() const {
  // Every call decodes the bytes again, so keep the result when it is needed more than once.
  return Decode<zubo::GameConfig>(EncodedConfig);
}

void LoginResponse::Fields(Wire& wire) {
  wire(Token, ConnectionInfo);
  // The configuration stays encoded here, so a malformed one does not disturb the token and
  // connection fields.
  wire.ByteArray(EncodedConfig);
}

void LogoutRequest::Fields(Wire& wire) { wire(Packed(UserId)); }

void GameReadyResponse::Fields(Wire& wire) {
  wire(CountDownSeconds, Counted<std::int32_t>(OtherConnectedUsers));
}

void GameConfigUpdatedEvent::Fields(Wire& wire) { wire(GameConfig); }

void AuthenticationRequest::Fields(Wire& wire) { wire(Token, ClientVersion, PlatformType); }

void AuthenticationResponse::Fields(Wire& wire) {
  wire(PlayerProfile, SocialInfo, AccountInfo, ServerTime);
}

}  // namespace zubo
