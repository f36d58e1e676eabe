// When the next point of energy is due, for the countdowns that show it.
#pragma once

#include "models/account/energy_regrowth.h"
#include "server_client/client.h"

namespace zubo::EnergyClock {

inline bool IsFull() { return IsEnergyFull(Client::AccountInfo.Resource, Client::GameConfig); }

inline EnergyRegrowth RegrowthAt(DateTime now) {
  return EnergyRegrowthAt(now, Client::AccountInfo, Client::PlayerProfile, Client::GameConfig);
}

// Zero once a point is due.
inline TimeSpan TimeLeft() {
  const DateTime now = Client::ServerTimeNow();
  const EnergyRegrowth regrowth = RegrowthAt(now);
  return regrowth.Intervals > 0 ? TimeSpan::Zero() : regrowth.NextPointOn - now;
}

inline std::string Format(TimeSpan left) {
  return fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
}

}  // namespace zubo::EnergyClock
