// The game server's requests about accounts, by topic. Each topic's file binds its own.
#pragma once

#include "backend/servers/game_server.h"
#include "models/messages/basic_messages.h"
#include "models/messages/message_types.h"

namespace zubo::backend {

// A client's countdown may end this much before ours, and it does not ask a second time.
inline constexpr TimeSpan ClockTolerance = std::chrono::seconds(3);

// What a list in an account can carry.
inline constexpr std::size_t MostListEntries = 255;

void ServeAllOperations(GameServer& server);

void ServeProfile(GameServer& server);
void ServeAccountLinks(GameServer& server);
void ServeCampaign(GameServer& server);
void ServeEnergy(GameServer& server);
void ServeRewards(GameServer& server);
void ServeQuests(GameServer& server);
void ServeEquipment(GameServer& server);
void ServeSpellCards(GameServer& server);
void ServeStore(GameServer& server);
void ServeFriends(GameServer& server);
void ServeTesters(GameServer& server);

}  // namespace zubo::backend
