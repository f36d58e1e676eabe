// The messages that link an account to an outside identity or store its push ids.
#pragma once

#include "models/common/record.h"
#include "models/enums/account_enums.h"

namespace zubo {

// The aliases below are this same type under other names, so overloads or template specialisations
// can't tell them apart, and a new field here reaches them all.
struct BaseConvertAccountRequest {
  zubo::AccountType AccountType{};
  std::string Id;

  void Fields(Wire& wire);
};

using ConvertAccountToPlatformRequest = BaseConvertAccountRequest;
using UseCurrentAccountRequest = BaseConvertAccountRequest;

// It adds no fields, so it travels just like its base. The default constructor leaves the account
// type at its zero value; the one that takes an id sets GameService.
struct ConvertAccountToGameServiceRequest : BaseConvertAccountRequest {
  ConvertAccountToGameServiceRequest() = default;
  explicit ConvertAccountToGameServiceRequest(std::string id);
};

// The replies echo the requests.
using BaseConvertAccountResponse = BaseConvertAccountRequest;
using ConvertAccountToFacebookResponse = BaseConvertAccountResponse;
using UseCurrentAccountResponse = BaseConvertAccountResponse;

struct UseExistingAccountRequest {
  zubo::AccountType AccountType{};
  std::string PlatformUserId;
  std::string GameServiceId;
  std::string DeviceId;
  std::string Token;

  void Fields(Wire& wire);
};

struct FacebookUserProfile {
  std::string Id;

  void Fields(Wire& wire);
};

struct AddFacebookProfileRequest {
  // The member hides the type's name inside this struct, so the type is written with its
  // namespace.
  zubo::FacebookUserProfile FacebookUserProfile;

  void Fields(Wire& wire);
};

struct SetPushInformationRequest {
  std::string PushUserId;
  std::string PushToken;

  void Fields(Wire& wire);
};

using SetPushInformationResponse = SetPushInformationRequest;

}  // namespace zubo
