/*
 * Serves the player's own settings, such as name, picture, push data, tutorials and main hand, and
 * shows the details of other players. The setters write directly into the calling account and
 * mostly echo the request as their reply. Names are the exception: they are trimmed, checked for
 * form and tested for being taken before they are stored.
 */
#include <algorithm>
#include <cctype>

#include "backend/operations/operations.h"
#include "models/account/detailed_player_profile.h"
#include "models/common/letter_case.h"
#include "models/messages/account_messages.h"

namespace zubo::backend {
namespace {

constexpr std::size_t ShortestName = 4;
constexpr std::size_t LongestName = 12;

// Removes spaces at both ends and keeps those inside: "  Ann Lee " becomes "Ann Lee". For text of
// spaces alone, find_last_not_of gives npos, and adding 1 wraps to 0, so the whole text is erased.
std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text.erase(0, text.find_first_not_of(' '));
}

// Expects a trimmed name, since spaces are allowed letters and would count towards the length,
// which is measured in bytes.
bool IsAllowedName(const std::string& name) {
  const auto isAllowed = [](unsigned char letter) {
    // The bound at 'z' shuts out the bytes of non-ASCII letters, which isalnum might accept in
    // some locales. The unsigned parameter matters, as isalnum is undefined for negative values.
    return letter == '_' || letter == ' ' || (letter <= 'z' && std::isalnum(letter) != 0);
  };
  // Folding the case first keeps a reserved name from passing in other letters.
  const bool isReserved = PlayerProfile{.UserName = FoldCase(name)}.HasDummyName();
  return name.size() >= ShortestName && name.size() <= LongestName && !isReserved &&
         std::ranges::all_of(name, isAllowed);
}

Outcome<StringResponse> ChangeUserName(Call call, const StringRequest& request) {
  const std::string name = Trimmed(request.Value);
  if (!IsAllowedName(name)) return {OpResult::Fail, request};
  // A free name falls back to the sender's id, so both a free name and the player's own pass this
  // test.
  if (call.Turn.FindByName(name).value_or(call.Sender) != call.Sender) {
    return {OpResult::UserExists, request};
  }
  call.Player().Profile.UserName = name;
  return {OpResult::Success, StringResponse{name}};
}

BoolResponse ChangeUseProfilePic(Call call, const BoolRequest& request) {
  call.Player().Profile.UseProfilePic = request.Value;
  return request;
}

SetPushInformationResponse SetPushInformation(Call call, const SetPushInformationRequest& request) {
  call.Player().Info.PushUserId = request.PushUserId;
  call.Player().Info.PushToken = request.PushToken;
  return request;
}

Outcome<ByteResponse> CompleteTutorial(Call call, const ByteRequest& request) {
  std::vector<std::uint8_t>& completed = call.Player().Info.CompletedTutorials;
  // Repeating a completed tutorial succeeds and adds nothing, even when the list is full, because
  // this test comes before the size test.
  if (std::ranges::count(completed, request.Value) != 0) return {OpResult::Success, request};
  if (completed.size() == MostListEntries) return {OpResult::Fail, request};
  completed.push_back(request.Value);
  return {OpResult::Success, request};
}

Outcome<BoolResponse> SetMainHand(Call call, const BoolRequest& request) {
  call.Player().Info.IsLeftHanded = request.Value;
  return {OpResult::Success, request};
}

Outcome<DetailedPlayerProfile> GetDetailedProfile(Call call, const LongRequest& request) {
  // Bots are kept by the realm and not as accounts, and their details are worked out for the
  // present moment.
  if (const Bot* bot = call.Turn.Realm().Bots.Find(request.Value)) {
    return {OpResult::Success, bot->DetailsAt(call.Turn.Now())};
  }
  const Account* account = call.Turn.Find(request.Value);
  if (!account) return {OpResult::NoUserFound};
  return {OpResult::Success,
          DetailedPlayerProfile(account->Info, call.Turn.Presented(account->Profile))};
}

}  // namespace

void ServeProfile(GameServer& server) {
  server.Serve(ClientGameOps::UserNameChange, ChangeUserName);
  server.Serve(ClientGameOps::ChangeUseProfilePic, ChangeUseProfilePic);
  server.Serve(ClientGameOps::SetPushInformation, SetPushInformation);
  server.Serve(ClientGameOps::CompleteTutorial, CompleteTutorial);
  server.Serve(ClientGameOps::SetMainHand, SetMainHand);
  server.Serve(ClientGameOps::GetDetailedPlayerProfile, GetDetailedProfile);
}

}  // namespace zubo::backend
