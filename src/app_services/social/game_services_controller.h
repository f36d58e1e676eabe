// Signs the player in to the platform's game services, links the game account to that player on
// the game server, and offers the services' achievements, leaderboard and score posts.
#pragma once

#include <map>
#include <string>

#include "foundation/prelude.h"
#include "models/enums/op_result.h"
#include "models/enums/quest_enums.h"
#include "platform/game_services.h"

namespace zubo {

enum class ConnectionStatus : int32_t;

class GameServicesController : public Component {
 public:
  // True when signed in with the link in place; false when the sign-in or the link failed.
  static inline Event<bool> GameServiceLoginCompleted;
  // The services' id for each of the game's achievements; the spell collections have none.
  static const std::map<AchievementId, std::string>& AndroidAchievements();
  // The game's one leaderboard on the services.
  static constexpr std::string_view LeaderboardId = "ZUBO-LDB-000000001";

  explicit GameServicesController(platform::GameServices& services);

  void Authenticate();
  void ShowAchievements();
  void ShowLeaderboard();
  void IncrementAchievement(AchievementId id, int step);
  void PostScore(const std::string& scoreboardID, int score);
  void SignOut();

  bool IsSignedIn() const { return _services.IsSignedIn(); }
  // The signed-in player's id, or empty.
  std::string PlayerId() const { return _services.PlayerId(); }
  std::string PlayerName() const { return _services.PlayerName(); }
  // The link is asked for, and its reply has not come.
  bool IsLinking() const { return _isLinking; }

 private:
  // The calls that are the services' own.
  class GPGSController {
   public:
    explicit GPGSController(platform::GameServices& services) : _services(services) {}
    void ShowAchievements();
    void ShowLeaderboard();
    void IncrementAchievement(AchievementId id, int step);
    void PostScore(const std::string& scoreboardID, int score);
    void SignOut();

   private:
    platform::GameServices& _services;
  };

  bool CheckSignedIn() const;
  void OnSignIn(bool success, const std::string& message);
  void OnAccountConvertedWithGameService(OpResult result, const std::string& gameServiceId);
  void OnConnectionStatusChanged(ConnectionStatus status);
  void EndLinking();

  static const QenLog _log;
  platform::GameServices& _services;
  GPGSController _gpgs;
  bool _isLinking = false;
};

}  // namespace zubo
