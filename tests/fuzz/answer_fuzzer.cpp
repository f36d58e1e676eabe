// Reads arbitrary bytes as each answer that the game takes from a server, and as the sealed token
// in its data folder: the helper server's address record, the game-management service's settings
// and any of its JSON, and the token. The first byte picks the reader.
//
// JSON that is accepted must serialize to JSON that reads back as the same text.
#include <cstdlib>
#include <vector>

#include "app_services/startup/client_environment_controller.h"
#include "engine/core/log.h"
#include "engine/storage/crypto.h"
#include "fuzz/picked_reader.h"
#include "game_management/client/tol_gm_game_settings.h"
#include "game_management/utils/json_value.h"

namespace {

using fuzz::Reader;
using TollikUtils::JsonValue;

constexpr std::string_view TokenSecret = "a secret of the device, unguessable";

void ReadServerInfo(const std::string& bytes) { (void)zubo::ServerInfoDTO::Parse(bytes); }

void ReadGameSettings(const std::string& bytes) {
  if (const auto settings = TollikGM::TolGmGameSettings::Parse(bytes)) {
    TollikGM::TolGmGameSettings merged;
    merged.CopyFrom(*settings);
  }
}

void ReadJson(const std::string& bytes) {
  const auto json = JsonValue::Parse(bytes);
  if (!json) return;
  const std::string text = json->Serialize();
  const auto again = JsonValue::Parse(text);
  if (!again || again->Serialize() != text) std::abort();
  for (const JsonValue& item : json->Items()) (void)item.ToText();
  (void)json->Find("settings");
}

void ReadToken(const std::string& bytes) {
  if (const auto token = engine::Unseal(bytes, TokenSecret)) {
    if (engine::Unseal(engine::Seal(*token, TokenSecret), TokenSecret) != token) std::abort();
  }
}

constexpr Reader Readers[] = {ReadServerInfo, ReadGameSettings, ReadJson, ReadToken};

std::vector<fuzz::Seed> Seeds() {
  return {
      {0, R"({"ServerReturnCode": 0, "MasterServerIp": "127.0.0.1", "MasterServerPort": 5000,
              "CdnAddress": "https://cdn/", "ForceUpdatePrize": 75})"},
      {1, R"({"minClientVersion": 1.5, "trackProgress": true, "appStoreId": "123"})"},
      {2, R"({"settings": {"a": [1, 2.5, "x", null, true]}, "n": -3e2})"},
      {3, engine::Seal("0123456789abcdef", TokenSecret)},
  };
}

}  // namespace

FUZZ_PICKED_READERS(Readers, Seeds)
