// The outside services: what their stand-ins are told to do, what they were sent, and how the
// game is started for testers.
#include <fstream>
#include <nlohmann/json.hpp>

#include "backend/game_management/game_management_service.h"
#include "backend/local_backend.h"
#include "drive/command_table.h"
#include "engine/device/device.h"
#include "engine/storage/data_folder.h"
#include "service_kit/ads/tol_ad.h"
#include "stand_ins/analytics/services_script.h"
#include "stand_ins/social/social_script.h"

namespace zubo::drive {
namespace {

using Json = nlohmann::ordered_json;

// A service that has been sent nothing may have no file yet: the stream then yields no line and
// the result is empty, not an error.
std::vector<Json> Recorded(const std::string& service) {
  std::vector<Json> lines;
  std::ifstream stream(DataFolder::Path() / "stand_ins" / (service + ".jsonl"));
  for (std::string line; std::getline(stream, line);) {
    // With exceptions switched off, a line that isn't valid JSON becomes a discarded value instead
    // of ending the command. It keeps its place in the list, and ExpectEvents passes it over
    // because it is no object.
    lines.push_back(Json::parse(line, nullptr, false));
  }
  return lines;
}

// Searches the raw text of each line without parsing it, so the text must be spelled as it is in
// the file, with its quotation marks and spacing. A line counts once however often it holds the
// text.
size_t CountRecorded(const std::string& service, const std::string& text) {
  std::ifstream stream(DataFolder::Path() / "stand_ins" / (service + ".jsonl"));
  size_t count = 0;
  for (std::string line; std::getline(stream, line);) count += line.find(text) != line.npos;
  return count;
}

// One impression of the ad layer, with the revenue given in US dollars.
void TrackImpression(Driver& driver, const Step& step) {
  // The frame that follows gives the game one step to react to the impression, and throws if a
  // fault was logged meanwhile.
  TollikAds::TolAd::ImpressionTracked.Raise({.AdUnit = "rewarded_video",
                                             .AdNetwork = "StandIn",
                                             .Revenue = step.Number(0),
                                             .AdFormat = "rewarded_video"});
  driver.RunFrame();
}

// Changes one setting and keeps the others: it takes a copy of the current script, edits it and
// puts the whole copy back. A wrong word throws before the last line, so the script in force stays
// as it was.
void ScriptServices(Driver& /*driver*/, const Step& step) {
  ServicesScript script = ServicesScript::Current();
  const std::string& setting = step.Arguments[0];
  const std::string value = step.Rest(1);
  // Called only by the two review settings, since it throws on words such as "fail" that are right
  // for the others.
  const auto reviewError = [&] {
    if (value == "none") return platform::ReviewErrorCode::NoError;
    if (value == "store-not-found") return platform::ReviewErrorCode::StoreNotFound;
    if (value == "internal") return platform::ReviewErrorCode::InternalError;
    throw JourneyError("a review error is none, store-not-found or internal");
  };
  if (setting == "push-ids") {
    // Any word but "none" sets both identifiers to the fixed values; they are set or emptied
    // together. The settings below that test for "fail" are as lenient: any other word means
    // success.
    script.PushUserId = value == "none" ? "" : "push-user-1";
    script.PushToken = value == "none" ? "" : "push-token-secret";
  } else if (setting == "push-post") {
    script.PushPostFails = value == "fail";
  } else if (setting == "review-request") {
    script.ReviewRequestError = reviewError();
  } else if (setting == "review-launch") {
    script.ReviewLaunchError = reviewError();
  } else if (setting == "conversion") {
    // The JSON comes from the words of the step, joined by single spaces. {"a":1} arrives
    // unchanged, because a word loses its quotation marks only if it begins with one.
    script.ConversionData = value == "fail" ? "" : value;
  } else if (setting == "social") {
    script.SocialFails = value == "fail";
  } else {
    throw JourneyError("push-ids, push-post, review-request, review-launch, conversion or social");
  }
  ServicesScript::Change(script);
}

// Shared by the logins and the sign-ins, so that both commands take the same four words.
SocialScript::Answer AnswerOf(const std::string& word) {
  if (word == "ask") return SocialScript::Answer::Ask;
  if (word == "pick") return SocialScript::Answer::Pick;
  if (word == "cancel") return SocialScript::Answer::Cancel;
  if (word == "fail") return SocialScript::Answer::Fail;
  throw JourneyError("ask, pick NAME, cancel or fail");
}

// How the next logins of the social network and sign-ins of the game services go.
void ScriptSocial(Driver& /*driver*/, const Step& step) {
  SocialScript script = SocialScript::Current();
  script.NextLogin = AnswerOf(step.Arguments[0]);
  // The user is replaced only by "pick"; after the other answers the script still holds the name
  // picked before.
  if (script.NextLogin == SocialScript::Answer::Pick) script.User = step.Rest(1);
  SocialScript::Change(script);
}

// Works on the same script as ScriptSocial but on other fields. Since each starts from the current
// script, neither command undoes the other.
void ScriptGameServices(Driver& /*driver*/, const Step& step) {
  SocialScript script = SocialScript::Current();
  script.NextSignIn = AnswerOf(step.Arguments[0]);
  if (script.NextSignIn == SocialScript::Answer::Pick) script.GameServicesPlayer = step.Rest(1);
  SocialScript::Change(script);
}

// The count must match exactly. A count of 0 checks that nothing of the kind was sent, and also
// passes when the service has no file.
void ExpectRecorded(Driver& /*driver*/, const Step& step) {
  const std::string text = step.Rest(2);
  const auto expected = static_cast<size_t>(step.Number(1));
  const size_t count = CountRecorded(step.Arguments[0], text);
  if (count != expected) {
    throw JourneyError(fmt::format("{} lines of {} hold it", count, step.Arguments[0]));
  }
}

// "NAME | key = value | key = *": the event and every one of its parameters, in their order; a
// star takes any value.
struct ExpectedEvent {
  std::string Name;
  std::vector<std::pair<std::string, std::string>> Parameters;
  // The line as it was written, kept for the message when the event isn't found.
  std::string Line;
};

// Strips spaces only, not tabs. "  a b " has its first other character at 2 and its last at 4, so
// 4 - 2 + 1 = 3 characters remain: "a b". Text with nothing but spaces gives an empty string,
// which ReadTable uses to recognise blank lines.
std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::vector<ExpectedEvent> ReadTable(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw JourneyError("cannot read " + file.string());
  std::vector<ExpectedEvent> events;
  for (std::string line; std::getline(stream, line);) {
    // Blank lines and those that begin with # are left out, so a table can hold notes.
    if (Trimmed(line).empty() || Trimmed(line).starts_with('#')) continue;
    ExpectedEvent event{.Line = line};
    size_t start = 0;
    // Splits the line at each bar; the first part is the name, the others are parameters. In "A |
    // b = 1", of 9 characters, the bar is at 2, so the first part is "A" and start becomes 3. No
    // bar follows, so the second part ends at 9, start becomes 10 and the loop stops. A bar at the
    // very end still gives one more, empty part, which throws for want of an equals sign.
    for (bool isName = true; start <= line.size(); isName = false) {
      const size_t end = std::min(line.find('|', start), line.size());
      const std::string part = Trimmed(std::string_view(line).substr(start, end - start));
      start = end + 1;
      if (isName) {
        event.Name = part;
        continue;
      }
      // Only the first equals sign divides, so a value may contain others: "a=b=c" is the key "a"
      // with the value "b=c".
      const size_t equals = part.find('=');
      if (equals == part.npos) throw JourneyError("no '=' in " + part);
      event.Parameters.emplace_back(Trimmed(part.substr(0, equals)),
                                    Trimmed(part.substr(equals + 1)));
    }
    events.push_back(std::move(event));
  }
  return events;
}

// Strings lose their quotation marks and everything else is written as JSON, so the 5 of a table
// matches both the number 5 and the string "5".
std::string TextOf(const Json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// Recorded lines keep their fields under "parameters" or, failing that, "values"; with neither,
// the event counts as having none. The line must be an object, which ExpectEvents checks first.
Json ParametersOf(const Json& line) {
  if (line.contains("parameters")) return line["parameters"];
  return line.value("values", Json::object());
}

// Empty when the recorded event is the one expected, field by field; else what differs.
std::string Difference(const ExpectedEvent& expected, const Json& line) {
  const Json parameters = ParametersOf(line);
  std::vector<std::string> keys;
  for (const auto& [key, value] : parameters.items()) keys.push_back(key);
  std::vector<std::string> expectedKeys;
  for (const auto& [key, value] : expected.Parameters) expectedKeys.push_back(key);
  // The order counts too, as the ordered JSON type keeps the keys as they were recorded. This
  // check also guarantees that every key looked up below exists, which the lookup in a constant
  // object requires.
  if (keys != expectedKeys) return "was sent with " + parameters.dump();
  for (const auto& [key, value] : expected.Parameters) {
    if (value != "*" && TextOf(parameters[key]) != value) {
      return fmt::format("has {} = {}", key, parameters[key].dump());
    }
  }
  return {};
}

// The recorded events must hold the table's, in its order; others may come between them.
void ExpectEvents(Driver& /*driver*/, const Step& step) {
  // The origin of a step reads "FILE:NUMBER: LINE", so what precedes the first colon is the path
  // of the journey file. The table is looked up beside the file in which the step is written, even
  // if another journey includes that one.
  const std::filesystem::path folder =
      std::filesystem::path(step.Origin.substr(0, step.Origin.find(':'))).parent_path();
  const std::vector<ExpectedEvent> table = ReadTable(folder / step.Arguments[1]);
  const std::vector<Json> recorded = Recorded(step.Arguments[0]);
  size_t next = 0;
  for (const ExpectedEvent& expected : table) {
    std::string firstDifference;
    bool isFound = false;
    // The increment also runs after a match, which leaves next on the line behind the one found.
    for (; next < recorded.size() && !isFound; ++next) {
      const Json& line = recorded[next];
      if (!line.is_object() || line.value("name", "") != expected.Name) continue;
      const std::string difference = Difference(expected, line);
      isFound = difference.empty();
      // Keeps the difference of the first event with the right name, to be reported if no later
      // one fits either.
      if (firstDifference.empty()) firstDifference = difference;
    }
    if (!isFound) {
      throw JourneyError(fmt::format("not recorded in order: {}\n  {}", expected.Line,
                                     firstDifference.empty() ? "no such event" : firstDifference));
    }
  }
}

// The posts that the game-management service accepted at that path ("/payment").
void ExpectReports(Driver& driver, const Step& step) {
  backend::LocalBackend* backend = driver.GetGame().Backend();
  if (!backend) throw JourneyError("the backend is not running");
  // Counts the reports at that path, whatever they contain.
  const size_t count = backend->GameManagement().Reports(step.Arguments[0]).size();
  if (count != static_cast<size_t>(step.Number(1))) {
    throw JourneyError(fmt::format("the service took {} such reports", count));
  }
}

// How long the device's ping takes from now on.
void SetPingTime(Driver& /*driver*/, const Step& step) {
  Device::Overrides().PingTime = TimeSpan::FromMilliseconds(step.Number(0));
}

void RestartAs(Driver& driver, const Step& step) {
  const std::string& who = step.Arguments[0];
  // Checked before anything changes, so that a misspelt word doesn't restart the game as a player.
  if (who != "developer" && who != "player") throw JourneyError("developer or player");
  // Has to precede the restart, which launches the client anew.
  driver.GetGame().SetIsDeveloper(who == "developer");
  driver.Restart();
}

void AllowTesters(Driver& driver, const Step& step) {
  backend::LocalBackend* backend = driver.GetGame().Backend();
  if (!backend) throw JourneyError("the backend is not running");
  // Changes the settings of the running backend directly, without a restart.
  backend->Settings().AllowsTesterOperations = step.IsOn(0);
}

}  // namespace

void AddServiceCommands(CommandTable& table) {
  table.Add("impression USD", "the ad layer tracks an impression worth that much", TrackImpression);
  // The settings and values listed here are spelled out again in ScriptServices, which does the
  // checking; a new one has to be added in both places.
  table.Add("services SETTING VALUE...",
            "push-ids none|set, push-post fail|ok, review-request|review-launch "
            "none|store-not-found|internal, conversion JSON|fail, social fail|ok",
            ScriptServices);
  table.Add("social ask|pick|cancel|fail [NAME...]",
            "the social network's next logins: its dialog asks, or the player picks that user, "
            "cancels, or the network fails",
            ScriptSocial);
  table.Add("game-services ask|pick|cancel|fail [NAME...]",
            "the game services' next sign-ins: as that player, cancelled, or failed",
            ScriptGameServices);
  table.Add("expect-recorded SERVICE COUNT TEXT...",
            "so many lines in stand_ins/SERVICE.jsonl hold the text", ExpectRecorded);
  table.Add("expect-events SERVICE FILE",
            "the service was sent the events of the table, in order, field by field", ExpectEvents);
  table.Add("expect-reports PATH COUNT",
            "the game-management service took so many posts at that path, such as /payment",
            ExpectReports);
  table.Add("ping MILLISECONDS", "the device's ping takes that long", SetPingTime);
  table.Add("restart-as developer|player", "launches the game again, with or without --developer",
            RestartAs);
  table.Add("testers on|off", "the backend allows tester operations, or refuses them",
            AllowTesters);
}

}  // namespace zubo::drive
