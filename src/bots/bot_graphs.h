// The bots' state machines, made by name as the match controllers ask for them.
#pragma once

#include <string_view>

#include "engine/animation/state_graph.h"

namespace zubo::ZuBoAI::BotGraphs {

// Online bots: they race, avoid pendulums and bats, go for spell boxes and cast spells.
inline constexpr std::string_view TestStateMachine = "StateMachines/TestStateMachine";
// The campaign's rival: the same, without spells.
inline constexpr std::string_view CampaignStateMachine = "StateMachines/CampaignStateMachine";

// Each call makes new states, since a state keeps the data of one bot. A name that is not known is
// a fault, and gives an empty graph.
engine::StateGraph Make(std::string_view name);

}  // namespace zubo::ZuBoAI::BotGraphs
