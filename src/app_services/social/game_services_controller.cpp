/*
 * Signs the player in to the platform's game services and links the game account to that player
 * when the two ids differ. Authenticate leads to OnSignIn, which either raises the result at once
 * or sets _isLinking and waits for the game server's reply or for a disconnect. Both of those pass
 * through EndLinking, which takes off the handlers that the wait needed. The achievement,
 * leaderboard, score and sign-out calls go through CheckSignedIn first and then to _gpgs, which
 * works on the same services object.
 */
#include "app_services/social/game_services_controller.h"

#include "models/messages/connection_info.h"
#include "server_client/client.h"
#include "server_client/game_client.h"

namespace zubo {
namespace {

// An achievement must stand in this list to get an id in AndroidAchievements. The order does not
// matter, since the ids are keyed by the enum value.
constexpr AchievementId Mapped[] = {
    AchievementId::LevelUp,
    AchievementId::CollectStarsRiver,
    AchievementId::CollectStarsSwamp,
    AchievementId::CollectStarsVolcano,
    AchievementId::CollectStarsHorror,
    AchievementId::CollectStarsTemple,
    AchievementId::DieInSingleLevel,
    AchievementId::Die,
    AchievementId::CompleteCampWODying,
    AchievementId::CollectBanana,
    AchievementId::UsePowerUps,
    AchievementId::CompletePvP4th,
    AchievementId::CompletePvP2nd,
    AchievementId::CompletePvP1st,
    AchievementId::FinishPvPUnder60sec,
    AchievementId::FinishPvPWODying,
    AchievementId::FinishPvPWOSpellUse,
    AchievementId::FinishPvPWOSpellTarget,
    AchievementId::CastSpellsSingleMatch,
    AchievementId::CastSpellsCommon,
    AchievementId::CastSpellsRare,
    AchievementId::CastSpellsEpic,
    AchievementId::OpenCardPack,
    AchievementId::JoinPvPWFriends,
    AchievementId::HaveFriends,
    AchievementId::PartyInvCancelledByOthers,
    AchievementId::SendEmoji,
    AchievementId::DoubleRewards,
    AchievementId::SpendBanana,
    AchievementId::SpendCrystal,
    AchievementId::FirstInLeaderboard,
    AchievementId::TopTenInLeaderboard,
};

constexpr std::string_view NotSignedIn = "Player is not signed in to any game services";

}  // namespace

const QenLog GameServicesController::_log{"GameServicesController", DebugLevels::Warning};

// The map is built on the first call and then kept, so the returned reference stays valid and
// iterators from separate calls can be compared.
const std::map<AchievementId, std::string>& GameServicesController::AndroidAchievements() {
  // The ids that the services' console gave the game's achievements.
  static const std::map<AchievementId, std::string> ids = [] {
    std::map<AchievementId, std::string> byId;
    for (const AchievementId id : Mapped) {
      // The number is padded with zeros to nine digits: an enum value of 7 gives
      // ZUBO-ACH-000000007. The id thus follows the enum's numeric value, and renumbering
      // AchievementId would change what is sent to the services.
      byId.emplace(id, fmt::format("ZUBO-ACH-{:09}", static_cast<int>(id)));
    }
    return byId;
  }();
  return ids;
}

// Both members refer to the caller's object, which must outlive this controller.
GameServicesController::GameServicesController(platform::GameServices& services)
    : _services(services), _gpgs(services) {}

void GameServicesController::Authenticate() {
  _log.Debug("Authentication Initiated");
  // A player who is already signed in ends the call here, so neither a link check nor
  // GameServiceLoginCompleted follows.
  if (_services.IsSignedIn()) return;
  _services.Initialize();
  _services.Activate();
  // The outcome arrives through the callback, so the player's id is read in OnSignIn and not here.
  _services.SignIn(
      Bind(this, [this](bool success, const std::string& message) { OnSignIn(success, message); }));
}

void GameServicesController::OnSignIn(bool success, const std::string& message) {
  // A reference, not a copy: the test after the failure event sees whatever the profile holds once
  // the listeners have run. Empty means that the account has no link.
  const std::string& linked = Client::PlayerProfile.GameServiceUserId;
  if (!success) {
    GameServiceLoginCompleted.Raise(false);
    if (!linked.empty()) Client::Game()->LogoutFromGameService();
    _log.Error(fmt::format("Authentication is failed: {}", message));
    return;
  }
  const std::string playerId = _services.PlayerId();
  // With a stored id of "A", a sign-in as "A" is complete at once, while a sign-in as "B" asks for
  // a new link. The test for empty comes first so that an unlinked account asks for the link
  // whatever id the services return.
  if (linked.empty() || linked != playerId) {
    // The flag and both subscriptions come before the request, so that neither a quick reply nor a
    // lost connection can slip past unheard.
    _isLinking = true;
    GameClient::AccountConvertedWithGameService.Subscribe(
        this, &GameServicesController::OnAccountConvertedWithGameService);
    GameClient& game = *Client::Game();
    game.ConnectionStatusChanged.Subscribe(this,
                                           &GameServicesController::OnConnectionStatusChanged);
    game.ConvertAccountWithGameServiceId(playerId);
  } else {
    GameServiceLoginCompleted.Raise(true);
  }
  _log.Debug(fmt::format("Authentication is successful: {}", message));
}

// Undoes what OnSignIn set up for the wait. It runs from inside the very events that it
// unsubscribes from, so Event has to allow a handler to remove itself while it is being raised.
void GameServicesController::EndLinking() {
  _isLinking = false;
  GameClient::AccountConvertedWithGameService.Unsubscribe(
      this, &GameServicesController::OnAccountConvertedWithGameService);
  // The conversion event is static and needs no client, but the status event belongs to the client
  // object, which may be gone by now.
  if (const auto game = Client::Game()) {
    game->ConnectionStatusChanged.Unsubscribe(this,
                                              &GameServicesController::OnConnectionStatusChanged);
  }
}

void GameServicesController::OnConnectionStatusChanged(ConnectionStatus status) {
  // Other status changes during the wait are ignored, and so is a disconnect once the reply has
  // come.
  if (status != ConnectionStatus::Disconnected || !_isLinking) return;
  // The reply went with the connection: the sign-in ends unlinked, and the game goes on.
  EndLinking();
  GameServiceLoginCompleted.Raise(false);
}

void GameServicesController::OnAccountConvertedWithGameService(OpResult result,
                                                               const std::string& gameServiceId) {
  // Done before any result is raised, so listeners of GameServiceLoginCompleted already find
  // IsLinking() false.
  EndLinking();
  constexpr std::string_view prefix = "OnAccountConvertedWithGameService";
  if (result == OpResult::Success) {
    _log.Info(
        fmt::format("GameService account conversion SUCCESS. GameServiceId: {}", gameServiceId));
    GameServiceLoginCompleted.Raise(true);
  } else if (result == OpResult::Fail) {
    _log.Error(
        fmt::format("GameService account conversion FAILED. GameServiceId: {}", gameServiceId),
        prefix);
    GameServiceLoginCompleted.Raise(false);
  } else if (result == OpResult::UserExists) {
    _log.Warning(
        fmt::format("GameService account conversion failed with code UserExists. GameServiceId: {}",
                    gameServiceId),
        prefix);
  }
}

// Asks the services at every call instead of keeping a flag, and logs the refusal itself, so
// callers simply do nothing on false.
bool GameServicesController::CheckSignedIn() const {
  if (_services.IsSignedIn()) return true;
  _log.Error(NotSignedIn);
  return false;
}

void GameServicesController::ShowAchievements() {
  if (CheckSignedIn()) _gpgs.ShowAchievements();
}

void GameServicesController::ShowLeaderboard() {
  if (CheckSignedIn()) _gpgs.ShowLeaderboard();
}

void GameServicesController::IncrementAchievement(AchievementId id, int step) {
  if (CheckSignedIn()) _gpgs.IncrementAchievement(id, step);
}

void GameServicesController::PostScore(const std::string& scoreboardID, int score) {
  if (CheckSignedIn()) _gpgs.PostScore(scoreboardID, score);
}

void GameServicesController::SignOut() {
  if (CheckSignedIn()) _gpgs.SignOut();
}

// The methods of GPGSController make no sign-in check of their own; the outer methods of the same
// names make it before calling them.
void GameServicesController::GPGSController::ShowAchievements() {
  _log.Debug("Showing Achievements");
  _services.ShowAchievements();
}

void GameServicesController::GPGSController::ShowLeaderboard() {
  _log.Debug("Showing Leaderboard");
  _services.ShowLeaderboard(std::string(LeaderboardId),
                            [](const std::string& status) { _log.Info(status); });
}

void GameServicesController::GPGSController::IncrementAchievement(AchievementId id, int step) {
  _log.Debug(fmt::format("Incrementing Achievement {}", NameOf(id)));
  const auto found = AndroidAchievements().find(id);
  // An achievement outside Mapped ends here, with no request made.
  if (found == AndroidAchievements().end()) return;
  const std::string serviceId = found->second;
  // The callback holds its own copies of the id and step and uses only the static _log, so it does
  // not depend on the controller still existing when the answer comes.
  _services.IncrementAchievement(serviceId, step, [serviceId, step](bool success) {
    if (success) {
      // A step of 1 is logged as "1step" and a step of 3 as "3steps".
      _log.Info(fmt::format("{} has been incremented by {}step{}", serviceId, step,
                            step >= 2 ? "s" : ""));
    } else {
      _log.Error(fmt::format("{} couldn't be incremented", serviceId));
    }
  });
}

void GameServicesController::GPGSController::PostScore(const std::string& scoreboardID, int score) {
  _log.Debug("Posting Score");
  // As with achievements, the values are captured by copy because the answer may come after this
  // call has returned.
  _services.ReportScore(scoreboardID, score, [scoreboardID, score](bool success) {
    if (success) {
      _log.Info(fmt::format("Player has added {}score to {}", score, scoreboardID));
    } else {
      _log.Error(fmt::format("{} couldn't be updated", scoreboardID));
    }
  });
}

void GameServicesController::GPGSController::SignOut() { _services.SignOut(); }

}  // namespace zubo
