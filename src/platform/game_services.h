// What the game needs of the platform's game services: sign the local player in and out, and post
// achievements and scores. It starts signed out, and each sign-in always calls back, on the main
// thread and never inside the call.
#pragma once

#include <functional>
#include <string>

namespace platform {

class GameServices {
 public:
  GameServices() = default;
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;
  virtual ~GameServices() = default;

  virtual bool IsSignedIn() const = 0;
  // Empty while signed out. The same player keeps the same id.
  virtual std::string PlayerId() const = 0;
  // The signed-in player's name on the services, or empty.
  virtual std::string PlayerName() const = 0;
  // With the default configuration of the game's entry on the services.
  virtual void Initialize() = 0;
  // Makes the services the platform's active social platform.
  virtual void Activate() = 0;
  // Interactive. The callback is told whether it worked, and a message.
  virtual void SignIn(std::function<void(bool, const std::string&)> callback) = 0;
  virtual void SignOut() = 0;
  virtual void ShowAchievements() = 0;
  // The all-time span; the callback is told the screen's closing status.
  virtual void ShowLeaderboard(const std::string& leaderboardId,
                               std::function<void(const std::string&)> callback) = 0;
  virtual void IncrementAchievement(const std::string& achievementId, int steps,
                                    std::function<void(bool)> callback) = 0;
  virtual void ReportScore(const std::string& leaderboardId, long score,
                           std::function<void(bool)> callback) = 0;
};

}  // namespace platform
