// What the stand-ins of the social network and of the game services are told to do. Tests and
// journeys set it; a change takes effect at the next call.
#pragma once

#include <cstdint>
#include <string>

namespace zubo {

struct SocialScript {
  enum class Answer : uint8_t {
    // The login dialog waits for the player.
    Ask,
    // The player picks the user named by `User`.
    Pick,
    Cancel,
    // The network cannot be reached.
    Fail,
  };

  Answer NextLogin = Answer::Ask;
  std::string User;
  // The game services' sign-in: Pick signs in the player of `GameServicesPlayer`, Ask does too;
  // with none named, the device's own player, who has no name.
  Answer NextSignIn = Answer::Pick;
  std::string GameServicesPlayer;

  // Until `ResetEngine`.
  static SocialScript& Current();
  static void Change(SocialScript script);
};

}  // namespace zubo
