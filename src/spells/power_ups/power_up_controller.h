// Offers the campaign's power-ups, buys them from the server, and has them act.
#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "models/economy/currency.h"
#include "models/enums/campaign_enums.h"
#include "models/enums/op_result.h"

namespace zubo {

class CampaignLevelController;
class PowerUpBase;

class PowerUpController final : public Component {
 public:
  struct Place {
    int Total = 0;
    // -1 for a kind that is not offered.
    int Index = -1;
  };

  // The server has confirmed the use, and the power-up has acted.
  static inline Event<PowerUpType> PowerUpUsed;

  // Adds the controller to `host`, and the power-ups with their bird below it.
  static PowerUpController& Build(Object& host);

  // The kinds that a stage offers, less those used in the stage being played.
  std::vector<PowerUpType> GetAvailableTypesOnLevel(EpisodeType episode, int level) const;
  // Among the kinds that the current stage offers.
  Place GetIndexPowerUpOnLevel(PowerUpType type) const;
  // Null for a kind that the scene lacks.
  PowerUpBase* GetPowerUp(PowerUpType type) const;
  Currency GetPowerUpPrice(PowerUpType type) const;
  // In the stage being played.
  bool IsPowerUpUsed(PowerUpType type) const;
  // Whether the free first use is still to be had.
  bool CheckForTrial(PowerUpType type) const;
  void UseTrial(PowerUpType type) const;

  void ShowPowerUpPopup(PowerUpType type);
  void HidePowerUpPopUp() const;
  // Buys the kind whose popup was opened last.
  void OnUsePowerUpClick();
  // Has a kind act that is paid for.
  void UsePowerUp(PowerUpType type) const;
  void ApplyAlreadyUsedPowerUps() const;

  std::vector<Handle<PowerUpBase>> PowerUps;
  // That of the last episode which was started in the campaign.
  Handle<zubo::CampaignLevelController> CampaignLevelController;

 private:
  void OnEnable() override;

  void OnEpisodeStarted();
  void OnPowerUpUsed(OpResult result, PowerUpType type);
  void OfferCurrency(PowerUpType type);

  PowerUpType _currentPowerUpType{};
  // Asked for and not answered yet.
  std::vector<PowerUpType> _requested;
};

}  // namespace zubo
