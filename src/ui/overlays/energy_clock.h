// When the next point of energy is due, for the countdowns that show it.
#pragma once

#include "server_client/client.h"

namespace zubo::EnergyClock {

inline bool IsFull() {
  return Client::AccountInfo.Resource.Energy >= Client::GameConfig.MaximumEnergy;
}

inline TimeSpan Interval() {
  return TimeSpan::FromMinutes(std::max<int>(Client::GameConfig.IncreaseEnergyInterval, 1));
}

// Negative when it is overdue.
inline TimeSpan TimeLeft() {
  return Client::AccountInfo.EnergyLastIncreasedOn + Interval() - Client::ServerTimeNow();
}

inline std::string Format(TimeSpan left) {
  return fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
}

}  // namespace zubo::EnergyClock
