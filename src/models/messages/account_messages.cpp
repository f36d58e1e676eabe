/*
 * Fixes the field order of the account messages, with the account type cast to one byte where it
 * is sent.
 */
#include "models/messages/account_messages.h"

#include <utility>

#include "models/wire/field_forms.h"

namespace zubo {

void BaseConvertAccountRequest::Fields(Wire& wire) { wire(As<std::uint8_t>(AccountType), Id); }

// The base is filled as an aggregate, in the order of its members, so swapping AccountType and Id
// there would break this line.
ConvertAccountToGameServiceRequest::ConvertAccountToGameServiceRequest(std::string id)
    : BaseConvertAccountRequest{AccountType::GameService, std::move(id)} {}

void UseExistingAccountRequest::Fields(Wire& wire) {
  wire(As<std::uint8_t>(AccountType), PlatformUserId, GameServiceId, DeviceId, Token);
}

void FacebookUserProfile::Fields(Wire& wire) { wire(Id); }

void AddFacebookProfileRequest::Fields(Wire& wire) { wire(FacebookUserProfile); }

void SetPushInformationRequest::Fields(Wire& wire) { wire(PushUserId, PushToken); }

}  // namespace zubo
