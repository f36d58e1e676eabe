// Stands in for the platform's game services: it starts signed out, signs the local player in
// with an id that stays the same for that player, tells the local backend of each sign-in and
// sign-out, and records its screens, achievements and scores. `SocialScript` tells it how
// sign-ins go.
#pragma once

#include "foundation/prelude.h"
#include "platform/game_services.h"
#include "stand_ins/stand_in_recorder.h"

namespace zubo {

class GameServicesStandIn final : public Component, public platform::GameServices {
 public:
  // `backendUrl` ends with a slash; empty tells no backend.
  explicit GameServicesStandIn(std::string backendUrl);

  // The id that the named player signs in with.
  static std::string PlayerIdOf(std::string_view player);

  bool IsSignedIn() const override { return !_playerId.empty(); }
  std::string PlayerId() const override { return _playerId; }
  std::string PlayerName() const override { return _playerName; }
  void Initialize() override;
  void Activate() override;
  void SignIn(std::function<void(bool, const std::string&)> callback) override;
  void SignOut() override;
  void ShowAchievements() override;
  void ShowLeaderboard(const std::string& leaderboardId,
                       std::function<void(const std::string&)> callback) override;
  void IncrementAchievement(const std::string& achievementId, int steps,
                            std::function<void(bool)> callback) override;
  void ReportScore(const std::string& leaderboardId, long score,
                   std::function<void(bool)> callback) override;

 private:
  void Later(Action action) const;

  std::string _backendUrl;
  StandInRecorder _recorder{"game_services"};
  std::string _playerId;
  std::string _playerName;
};

}  // namespace zubo
