// The real main scene, with the means to set the account up on both sides.
#pragma once

#include "server_client/game_client.h"
#include "support/cached_account.h"
#include "support/main_scene_test.h"

namespace zubo {

class MenusTest : public MainSceneTest {
 protected:
  void SetUp() override {
    Launch();
    RunSeconds(1);
  }

  static Resource& Held() { return CachedAccount().Resource; }

  void SetResources(uint32_t bananas, uint32_t crystals, uint8_t energy, uint8_t refills = 0) {
    Client::Game()->DebugUpdateResource(bananas, crystals, 0, energy, refills);
    RunSeconds(5);
  }

  void SetLevel(uint8_t level) {
    Client::Game()->UpdatePlayerLevel(level);
    RunSeconds(1);
  }

  // Its close callback is noted in `_outcomes`.
  void Show(Request<PopupParams> popup) {
    popup->CloseCallback = [this](bool isSuccess) { _outcomes.push_back(isSuccess); };
    Nav::Popup()->Register(std::move(popup));
    RunSeconds(1);
  }

  void TapAndWait(std::string_view selector, float seconds = 1) {
    Tap(selector);
    RunSeconds(seconds);
  }

  void Reconnect() {
    Client::Game()->ReConnect(true);
    RunSeconds(10);
  }

  std::vector<bool> _outcomes;
};

}  // namespace zubo
