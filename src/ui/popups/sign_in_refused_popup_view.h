// The entrance scene's notice that the game server turned the login down, shown while the game
// tries again and gone at the first success.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/op_result.h"

namespace zubo {

class DisconnectNotice;

class SignInRefusedPopupView : public Component {
 public:
  // Stays active on the canvas, to hear the refusals; the notice itself shows only after one.
  static SignInRefusedPopupView& Build(Object& canvas);

 private:
  void OnCreate() override;
  void OnRefused(OpResult result);
  void OnAuthenticated(bool isSuccess);

  Handle<Object> _popup;
  Handle<DisconnectNotice> _notice;
};

}  // namespace zubo
