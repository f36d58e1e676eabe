// Shows the update popup when server discovery, run again from the main scene, asks for an update.
#pragma once

#include "app_services/startup/client_environment_controller.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {

class UpdateRequiredController : public Component {
  void OnCreate() override {
    ClientEnvironmentController::UpdateRequiredRecieved.Subscribe(this, [this](int prize) {
      ClientEnvironmentController::UpdateRequiredRecieved.UnsubscribeAll(this);
      Nav::Popup()->Register(UpdateRequiredPopupParams(prize));
    });
  }
};

}  // namespace zubo
