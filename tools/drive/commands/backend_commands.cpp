// Shortcuts to a later state of the account, and the switches of the backend.
#include <limits>
#include <nlohmann/json.hpp>

#include "backend/game_management/game_management_service.h"
#include "backend/local_backend.h"
#include "backend/operations/grants.h"
#include "backend/servers/turn.h"
#include "backend/web/web_server.h"
#include "drive/command_table.h"
#include "engine/core/parse_number.h"
#include "engine/storage/files.h"
#include "models/catalogue/equipment.h"
#include "models/common/web_pages.h"
#include "models/economy/store_receipt.h"
#include "server_client/client.h"
#include "server_client/game_client.h"

namespace zubo::drive {
namespace {

// The client shows new resources only a second after the reply.
constexpr double SecondsToTakeEffect = 1.2;

// Takes the argument at `index` as a whole number of type T, or the fallback if the step has no
// such argument. With the fallback given and T left out, as in SetResources, T is the type of the
// value held, so the argument is parsed as that same type. Text that cannot be parsed fails the
// journey and is not replaced by the fallback.
template <std::integral T>
T Whole(const Step& step, size_t index, T fallback = 0) {
  if (index >= step.Arguments.size()) return fallback;
  const std::optional<T> number = engine::ParseNumber<T>(step.Arguments[index]);
  if (!number) throw JourneyError(step.Arguments[index] + " is not a whole number that fits");
  return *number;
}

// The backend is looked up anew for each command and not kept, since the game may be running
// without one; the commands that need it then fail here, before they change anything.
backend::LocalBackend& BackendOf(Driver& driver) {
  backend::LocalBackend* backend = driver.GetGame().Backend();
  if (!backend) throw JourneyError("the backend is not running");
  return *backend;
}

// Must come before a command uses Client::Game(), the account or the player's id, all of which are
// read without a further check. It plays the game on for up to PatienceSeconds, so a journey may
// give such a command straight after the start.
void AwaitLogin(Driver& driver) {
  if (!driver.RunUntil(Client::HasAccount, PatienceSeconds)) {
    throw JourneyError("the client has not logged in");
  }
}

// Goes through the client, as the developer options do, so that its copy of the account follows.
CommandTable::Handler AsTester(void (*request)(GameClient&, const Step&)) {
  // The handler keeps only the function pointer, by value, so it can outlive this call. The
  // request reads its arguments after the login, so a bad number is reported only then. The run of
  // 1.2 seconds at the end lets the next step see the new values.
  return [request](Driver& driver, const Step& step) {
    AwaitLogin(driver);
    request(*Client::Game(), step);
    driver.RunSeconds(SecondsToTakeEffect);
  };
}

// The level must fit a uint8_t, so 255 is the highest that can be passed on.
void SetLevel(GameClient& client, const Step& step) {
  client.UpdatePlayerLevel(Whole<uint8_t>(step, 0));
}

void SetStages(GameClient& client, const Step& step) {
  client.UpdateCampaignProgresses(Whole<uint8_t>(step, 0));
}

// One request carries all the resources, so what the step does not name is filled in from the
// account that the client holds. "set-resources 500 20" sends 500 and 20 with the energy and
// refills as they are; "set-resources 500 20 3" changes the energy too. The Pvp currency has no
// argument and is passed on as held.
void SetResources(GameClient& client, const Step& step) {
  const Resource& held = Client::AccountInfo.Resource;
  client.DebugUpdateResource(Whole<uint32_t>(step, 0), Whole<uint32_t>(step, 1), held.Currency.Pvp,
                             Whole(step, 2, held.Energy), Whole(step, 3, held.EnergyRefillCount));
}

void CompleteTutorials(GameClient& client, const Step& /*step*/) { client.CompleteTutorial(); }
void ResetDailyReward(GameClient& client, const Step& /*step*/) { client.ResetDailyReward(); }
void DeleteAccount(GameClient& client, const Step& /*step*/) { client.DeleteAccount(); }

void GiveCards(GameClient& client, const Step& step) {
  // A name can be a valid SpellId and still be missing from the loaded configuration, so both are
  // checked before the request is made.
  const auto spell = ParseEnum<SpellId>(step.Arguments[0]);
  if (!spell || !Client::GameConfig.Spells.Contains(*spell)) throw JourneyError("no such spell");
  client.GiveSpellCards(*spell, Whole<uint16_t>(step, 1));
}

// Reads the client's copy of the account, so it turns true only once the client has heard of the
// item.
bool Owns(EquipmentId id) { return std::ranges::count(Client::AccountInfo.Equipments, id) != 0; }

// A slot with no entry counts as None, so that a bare slot compares equal to the None that Dress
// wants for it.
EquipmentSetId WornIn(EquipmentSlot slot) {
  return Client::PlayerProfile.CharacterCustomization.ActiveEquipments.ValueOr(
      slot, EquipmentSetId::None);
}

// Gives the set's items as a tester and puts them on as a player does, each slot that the set
// leaves bare emptied, so that the racer wears the set alone.
void Dress(Driver& driver, const Step& step) {
  const auto setId = ParseEnum<EquipmentSetId>(step.Arguments[0]);
  // None is refused by name on the next line, even if the table should hold an entry for it.
  const EquipmentSet* set = setId ? EquipmentSetHelper::EquipmentSets().Find(*setId) : nullptr;
  if (!set || *setId == EquipmentSetId::None) throw JourneyError("no such set");
  AwaitLogin(driver);
  GameClient& client = *Client::Game();

  // The items have to be in the account before they are put on, hence the wait between the two. If
  // they do not arrive within PatienceSeconds, the step fails without having touched the outfit.
  std::vector<EquipmentId> items;
  for (const auto& [slot, id] : set->Equipments) items.push_back(id);
  client.GiveEquipments(items);
  if (!driver.RunUntil([&] { return std::ranges::all_of(items, Owns); }, PatienceSeconds)) {
    throw JourneyError("the backend gave no items: it allows no tester operations");
  }

  // These are the slots that Dress sets, compares and empties. A slot that is not listed here is
  // neither changed nor checked, even if the set has an item for it.
  constexpr std::array Slots{EquipmentSlot::Helmet, EquipmentSlot::Glasses, EquipmentSlot::Necklace,
                             EquipmentSlot::Belt,   EquipmentSlot::Jacket,  EquipmentSlot::Back};
  // What each slot should end up with: this set if it has an item for the slot, else None. A set
  // with only a helmet and a belt therefore wants None in the other four.
  const auto wanted = [&](EquipmentSlot slot) {
    return set->Equipments.Contains(slot) ? set->SetId : EquipmentSetId::None;
  };
  for (const EquipmentSlot slot : Slots) {
    // Slots that are already right send no request, so dressing in the set that is worn sends none
    // at all and the wait below ends at once.
    if (WornIn(slot) == wanted(slot)) continue;
    const EquipmentId* id = set->Equipments.Find(slot);
    client.EquipEquipment(slot, id ? *id : EquipmentId::None);
  }
  // Asks for all the slots together, as the answers to the separate requests may come in at
  // different times. It compares sets and not single items, as WornIn does.
  const auto isDressed = [&] {
    return std::ranges::all_of(Slots,
                               [&](EquipmentSlot slot) { return WornIn(slot) == wanted(slot); });
  };
  if (!driver.RunUntil(isDressed, PatienceSeconds)) throw JourneyError("the outfit was refused");
}

// A receipt of the platform's store, signed as the store signs it, as one from an earlier run
// arrives: the goods come with the next login. A subscription is renewed for a year.
void Buy(Driver& driver, const Step& step) {
  // Counts through the whole run of the program, so that each purchase has its own transaction:
  // "journey-receipt-1", then "journey-receipt-2", also when the same product is bought twice.
  static int receipts = 0;
  const auto product = ParseEnum<InAppProductType>(step.Arguments[0]);
  if (!product) throw JourneyError("no such product");
  // Taken before the login is awaited, so that a missing backend fails the step at once.
  const std::string key = BackendOf(driver).Settings().StoreSigningKey;
  AwaitLogin(driver);
  // The configuration is looked up only after the login; a product that the enum knows but the
  // configuration does not is refused here.
  const InAppProduct* definition = Client::GameConfig.InAppProducts.Find(*product);
  if (!definition) throw JourneyError("the game sells no such product");
  const DateTime now = Clock::UtcNow();
  StoreReceipt receipt{.ProductId = definition->ItemKey(),
                       .TransactionId = fmt::format("journey-receipt-{}", ++receipts),
                       .AccountId = std::to_string(Client::PlayerProfile.UserId),
                       .PurchasedAt = now.Ticks()};
  // 52 weeks are 364 days. Other products keep RenewsUntil at its default.
  if (definition->IsAutoRenewableSubscription()) {
    receipt.RenewsUntil = (now + TimeSpan(std::chrono::weeks(52))).Ticks();
  }
  // Signing comes after the last field is set and before the text is taken; a field added to the
  // receipt has to be filled in above this line.
  receipt.Sign(key);
  // The price and the currency are the same for every product, whatever the store would ask for
  // it.
  Client::Game()->BuyInAppProduct(receipt.Text(), *product, 0.99, "USD");
  driver.RunSeconds(SecondsToTakeEffect);
}

// The game-management service tells it at the next registration, which is at the start.
void SetCountry(Driver& driver, const Step& step) {
  // Works on the file and not on the running service, and keeps the other settings in it. A file
  // that cannot be read counts as an empty object. The `false` makes the parser return a discarded
  // value for broken JSON instead of throwing; that is no object, so the check below reports it
  // and the file stays as it was.
  const std::filesystem::path& file = BackendOf(driver).GameManagement().SettingsFile();
  nlohmann::json settings =
      nlohmann::json::parse(engine::ReadFile(file).value_or("{}"), nullptr, false);
  if (!settings.is_object()) throw JourneyError(file.string() + " is no JSON object");
  // "none" takes the key out altogether, which does nothing if it is not there. Any other word is
  // written as given, with no check that it is a country code.
  if (step.Arguments[0] == "none") {
    settings.erase("countryCode");
  } else {
    settings["countryCode"] = step.Arguments[0];
  }
  engine::WriteFileAtomically(file, settings.dump());
}

// Like the next three, it sets a field of the running backend directly and waits for no login, so
// it can also be given while the client is unable to log in.
void SetMaintenance(Driver& driver, const Step& step) {
  BackendOf(driver).Settings().IsUnderMaintenance = step.IsOn(0);
}

void MakeOffers(Driver& driver, const Step& step) {
  BackendOf(driver).Settings().MakesOffers = step.IsOn(0);
}

void TeachNewPlayers(Driver& driver, const Step& step) {
  BackendOf(driver).Settings().TeachesNewPlayers = step.IsOn(0);
}

// With the largest double as the least version, any ordinary version number is too low. "off" sets
// 0 and does not bring back an earlier value.
void RequireUpdate(Driver& driver, const Step& step) {
  BackendOf(driver).Settings().LeastClientVersion =
      step.IsOn(0) ? std::numeric_limits<double>::max() : 0;
}

void DamageBundle(Driver& driver, const Step& step) {
  backend::WebServer& web = BackendOf(driver).Web();
  // The switch is the second argument here, as the name comes first. ClearOverrides is given no
  // path, so NAME plays no part in "off".
  if (!step.IsOn(1)) return web.ClearOverrides();
  // The path is that of the Android bundles; NAME is appended as it stands and has to match the
  // requested file exactly.
  web.Override("/content/bundles/Android/" + step.Arguments[0], {.Body = "damaged"});
}

// Changes the player's account on the backend alone, as a day of play would have; the client
// hears of it at its next login, so a restart follows.
void ChangeAccount(Driver& driver, const std::function<void(backend::Account&)>& change) {
  // The login comes first because the player's id, by which the account is found, is read from the
  // client's profile.
  AwaitLogin(driver);
  const int64_t player = Client::PlayerProfile.UserId;
  // The change runs inside a turn of the backend's realm, and `change` and `player` are captured
  // by reference, which holds as long as the function is called before Run returns. A turn that
  // reports false fails the step.
  const bool done = backend::Turn::Run(BackendOf(driver).Realm(),
                                       [&](backend::Turn& turn) { change(turn.Get(player)); });
  if (!done) throw JourneyError("the backend did not take the change");
}

void FinishQuests(Driver& driver, const Step& /*step*/) {
  ChangeAccount(driver, [](backend::Account& account) {
    for (const auto& quest : account.Info.DailyQuest.Quests) {
      // Progress is only ever raised: 2 of 5 becomes 5, while 7 of 5 stays 7.
      quest->Progress = std::max(quest->Progress, quest->Task().TargetValue);
    }
  });
}

// The day's set holds these quests from the start, in place of those drawn for it, whatever
// the seed; its reward and its end stay.
void SetQuests(Driver& driver, const Step& step) {
  const ServerConfig& config = BackendOf(driver).Realm().Config;
  // All the names are resolved before the account is touched, so one unknown quest fails the step
  // and leaves the day's set as it was. The definitions come from the backend's own configuration,
  // not from the client's.
  std::vector<std::shared_ptr<QuestProgress>> quests;
  for (const std::string& name : step.Arguments) {
    const auto id = ParseEnum<QuestId>(name);
    const QuestDefinition* definition = id ? config.Quests.Find(*id) : nullptr;
    if (!definition) throw JourneyError("no such quest: " + name);
    quests.push_back(std::make_shared<QuestProgress>(*definition));
  }
  ChangeAccount(driver, [&](backend::Account& account) {
    DailyQuest& daily = account.Info.DailyQuest;
    // The new quests take over the end of the day's set, so that they run out together with it.
    // Clearing IsClaimed makes the set count as unclaimed again, even if the player had already
    // taken the day's reward.
    for (const auto& quest : quests) quest->ExpiresOn = daily.ExpiresOn;
    daily.Quests = quests;
    daily.IsClaimed = false;
  });
}

void ReachTier(Driver& driver, const Step& step) {
  const auto id = ParseEnum<AchievementId>(step.Arguments[0]);
  if (!id) throw JourneyError("no such achievement");
  ChangeAccount(driver, [&](backend::Account& account) {
    const auto achievement = account.Info.AchievementProgressses.ValueOr(*id, nullptr);
    // An achievement without tiers is refused too, since front() below needs at least one.
    if (!achievement || achievement->SubTargets().empty()) {
      throw JourneyError("the player has no such achievement in progress");
    }
    // The first tier is the front of the list. With a first tier of 10, progress of 4 becomes 10
    // and progress of 25 stays.
    achievement->Progress = std::max(achievement->Progress, achievement->SubTargets().front());
  });
}

// The web site's pages answer that the server is unavailable.
void SetPages(Driver& driver, const Step& step) {
  backend::WebServer& web = BackendOf(driver).Web();
  // "on" is the normal state and lifts the overrides; "off" puts one on each of the three pages.
  if (step.IsOn(0)) return web.ClearOverrides();
  for (const std::string_view path :
       {WebPages::SupportPath, WebPages::PrivacyPolicyPath, WebPages::TermsOfUsePath}) {
    web.Override(std::string(path), {.Status = backend::WebResponse::Unavailable});
  }
}

// As the backend keeps a prize for a place on a leaderboard, a quest's reward or the gift for
// updating, and tells the player at once: LEADERBOARD is a name for a prize, and else 0.
void PutAsideReward(Driver& driver, const Step& step) {
  const auto source = ParseEnum<RewardSource>(step.Arguments[0]);
  if (!source || *source == RewardSource::None) throw JourneyError("no such source of rewards");
  // Only a leaderboard prize reads the second argument. For other sources it must still be given,
  // to keep SOFT and HARD in their places, but its text is ignored.
  std::uint8_t sub = 0;
  if (*source == RewardSource::Leaderboard) {
    const auto leaderboard = ParseEnum<LeaderboardId>(step.Arguments[1]);
    if (!leaderboard || *leaderboard == LeaderboardId::None) throw JourneyError("no such board");
    sub = engine::ToUnderlying(*leaderboard);
  }
  const Reward reward(Currency{.Soft = Whole<uint32_t>(step, 2), .Hard = Whole<uint32_t>(step, 3)});
  // Goes up with each call, so that two rewards from the same source get different keys: the first
  // has rank 1, the second rank 2.
  static std::uint8_t rank = 0;
  const UnclaimedRewardKey key{*source, sub, ++rank};
  backend::LocalBackend& backend = BackendOf(driver);
  AwaitLogin(driver);
  const backend::UserId player = Client::PlayerProfile.UserId;
  // The reward is kept within one turn on the backend, and a turn that reports false fails the
  // step. The run afterwards gives the client time to show it.
  const bool isKept = backend::Turn::Run(backend.Realm(), [&](backend::Turn& turn) {
    backend::PutAside(turn, turn.Get(player), key, reward);
  });
  if (!isKept) throw JourneyError("the backend kept no reward");
  driver.RunSeconds(SecondsToTakeEffect);
}

}  // namespace

// The usage text sets how many arguments a step may have, and the handlers rely on it when they
// read step.Arguments without checking the size. "set-resources SOFT HARD [ENERGY] [REFILLS]"
// allows two to four, which is why only the last two have fallbacks. Whoever changes a usage must
// check the indexes in its handler.
void AddBackendCommands(CommandTable& table) {
  table.Add("finish-quests", "brings the day's quests to their targets; restart to see it",
            FinishQuests);
  table.Add("set-quests QUEST...", "gives the player these quests for the day; restart to see it",
            SetQuests);
  table.Add("reach-tier ACHIEVEMENT", "brings it to its first tier; restart to see it", ReachTier);
  table.Add("set-level LEVEL", "sets the player's level", AsTester(SetLevel));
  table.Add("set-stages COUNT", "sets how many stages are unlocked", AsTester(SetStages));
  table.Add("set-resources SOFT HARD [ENERGY] [REFILLS]", "sets the bananas, crystals and energy",
            AsTester(SetResources));
  // AsTester wraps the plain requests to the client. Handlers that are passed as they are await
  // the login themselves where they need one.
  table.Add("complete-tutorials", "all of them, with level 10 and 15 stages",
            AsTester(CompleteTutorials));
  table.Add("reset-daily-reward", "makes the daily reward due", AsTester(ResetDailyReward));
  table.Add("put-aside SOURCE LEADERBOARD SOFT HARD",
            "keeps a reward for the player, as a leaderboard, a quest or an update does",
            PutAsideReward);
  table.Add("delete-account", "a restart then begins a new one", AsTester(DeleteAccount));
  table.Add("give-cards SPELL COUNT", "puts spell cards into the deck", AsTester(GiveCards));
  table.Add("dress SET", "gives the items of Aztec, Zorro... and puts them on, nothing else",
            Dress);
  table.Add("buy PRODUCT", "pays for Weekly, RemoveAds... in the store, as in an earlier run", Buy);
  table.Add("country CODE|none", "where the game-management service places the player", SetCountry);
  table.Add("maintenance on|off", "turns everybody away from the backend", SetMaintenance);
  table.Add("offers on|off", "whether a new level puts up the offers that it allows", MakeOffers);
  table.Add("tutorials on|off", "whether a new account is shown the tutorials", TeachNewPlayers);
  table.Add("require-update on|off", "the helper server refuses this version", RequireUpdate);
  table.Add("damage-bundle NAME on|off", "the content server sends it damaged", DamageBundle);
  table.Add("pages on|off", "whether the web site's pages can be had", SetPages);
}

}  // namespace zubo::drive
