// The result of a server operation.
#pragma once

#include <cstdint>

namespace zubo {

// Carries the outcome of an operation in one byte. Success is zero, so a value-initialised result
// reads as a success, and the numbers are written out so that a new one leaves the others
// unchanged.
enum class OpResult : std::uint8_t {
  Success = 0,
  Fail = 1,
  NotEnoughResource = 2,
  AlreadyAtMaximumResource = 3,
  EarlierThanExpected = 4,
  HigherLevelRequired = 10,
  AccountAlreadyInMemory = 20,
  PlayerPeerIsNull = 21,
  NoUserFound = 50,
  TargetUserIsOffline = 51,
  UserExists = 52,
  NoLobbyFound = 70,
  AlreadyStartedMatch = 71,
  FriendAlreadyInvited = 90,
  FriendInvitationNotFound = 91,
  FriendAlreadyExists = 92,
  FriendAlreadyInInvitationList = 93,
  NoFriendFound = 94,
  NoCardPackFound = 95,
  NoGameServerFound = 100,
  UnderMaintenance = 101,
  DatabaseError = 255,
};

}  // namespace zubo
