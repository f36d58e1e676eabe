// Whether this is a new player's first run, which goes straight into the first stage.
#pragma once

#include "engine/storage/preferences.h"
#include "server_client/client.h"

namespace zubo::FirstSession {

inline constexpr std::string_view Key = "IsFirstSession";

inline bool IsPending() {
  return Preferences::GetInt(Key, 1) == 1 && Client::AccountInfo.MaxAchievedLevel() == 1;
}

inline void MarkBegun() { Preferences::SetInt(Key, 0); }

}  // namespace zubo::FirstSession
