// Links a guest's account to an outside service, and restarts the game's session when that switches
// it.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

// TODO(AccountConversionController): the conversion and the soft restart.
class AccountConversionController : public Component {
 public:
  // After the authentication that ends a soft restart.
  static inline Event<> GameRestartedAfterAuthentication;
};

}  // namespace zubo
