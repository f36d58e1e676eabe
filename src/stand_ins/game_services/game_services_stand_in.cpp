/*
 * Holds one signed-in player, with an empty `_playerId` meaning signed out, and answers the calls
 * that take a callback through deferred work instead of calling back directly. A sign-in takes its
 * outcome from the script, sets the player's id and name, posts the id to the backend and calls
 * back only after that post has ended. Scores and achievements are recorded and nothing more;
 * their answer is whether a player is signed in.
 */
#include "stand_ins/game_services/game_services_stand_in.h"

#include "engine/device/device.h"
#include "engine/storage/crypto.h"
#include "foundation/coroutine_controller.h"
#include "stand_ins/social/sign_in_post.h"
#include "stand_ins/social/social_script.h"

namespace zubo {

GameServicesStandIn::GameServicesStandIn(std::string backendUrl)
    : _backendUrl(std::move(backendUrl)) {}

std::string GameServicesStandIn::PlayerIdOf(std::string_view player) {
  // The id is a "g" and the first 16 characters of the hash, so equal input gives an equal id, and
  // an id made here is never empty.
  return "g" + engine::HashOf(player).substr(0, 16);
}

void GameServicesStandIn::Later(Action action) const {
  CoroutineController::DoAfterGivenTime(0, Bind(this, std::move(action)));
}

void GameServicesStandIn::Initialize() { _recorder.Record("Initialize"); }

void GameServicesStandIn::Activate() { _recorder.Record("Activate"); }

void GameServicesStandIn::SignIn(std::function<void(bool, const std::string&)> callback) {
  _recorder.Record("SignIn");
  const SocialScript& script = SocialScript::Current();
  // Ask counts as Pick, since this class has no dialog to show. Cancel and Fail both refuse and
  // differ only in the message.
  const bool signsIn = script.NextSignIn == SocialScript::Answer::Pick ||
                       script.NextSignIn == SocialScript::Answer::Ask;
  const std::string message = signsIn ? "Signed in"
                              : script.NextSignIn == SocialScript::Answer::Cancel
                                  ? "Cancelled by the player"
                                  : "The service cannot be reached";
  std::optional<engine::HttpRequest> told;
  if (signsIn) {
    // The device's own player has no name to offer.
    _playerName = script.GameServicesPlayer;
    // Set before the backend is told, so `IsSignedIn` is already true while the callback still
    // waits.
    _playerId = PlayerIdOf(_playerName.empty() ? engine::Device::UniqueId() : _playerName);
    told = PostSignIn(_backendUrl, AccountType::GameService, _playerId);
  }
  _recorder.Record("SignedIn",
                   {{"success", signsIn}, {"playerId", StandInRecorder::Redacted(_playerId)}});
  // A refused sign-in has no request to wait for and calls back a frame later. It leaves an
  // earlier player signed in.
  StartRoutine(AfterTold(std::move(told), [callback = std::move(callback), signsIn, message] {
    callback(signsIn, message);
  }));
}

void GameServicesStandIn::SignOut() {
  _recorder.Record("SignOut");
  // Tested before the id is cleared below; a sign-out with nobody signed in is recorded but not
  // posted.
  if (!_playerId.empty()) PostSignOut(_backendUrl, AccountType::GameService);
  _playerId.clear();
  _playerName.clear();
}

void GameServicesStandIn::ShowAchievements() { _recorder.Record("ShowAchievements"); }

void GameServicesStandIn::ShowLeaderboard(const std::string& leaderboardId,
                                          std::function<void(const std::string&)> callback) {
  _recorder.Record("ShowLeaderboard", {{"leaderboardId", leaderboardId}});
  Later([callback = std::move(callback)] { callback("Closed"); });
}

void GameServicesStandIn::IncrementAchievement(const std::string& achievementId, int steps,
                                               std::function<void(bool)> callback) {
  _recorder.Record("IncrementAchievement", {{"achievementId", achievementId}, {"steps", steps}});
  // `IsSignedIn` is read when the action runs, so a sign-out in between makes the answer false.
  Later([this, callback = std::move(callback)] { callback(IsSignedIn()); });
}

void GameServicesStandIn::ReportScore(const std::string& leaderboardId, long score,
                                      std::function<void(bool)> callback) {
  // `Field` takes a double or an int but no long, which would be ambiguous without the cast.
  _recorder.Record("ReportScore",
                   {{"leaderboardId", leaderboardId}, {"score", static_cast<double>(score)}});
  Later([this, callback = std::move(callback)] { callback(IsSignedIn()); });
}

}  // namespace zubo
