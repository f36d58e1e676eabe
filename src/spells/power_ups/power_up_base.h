// A help that is bought for one stage. Most kinds are only a mark, which the stage's hazards read.
#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "models/economy/currency.h"
#include "models/enums/campaign_enums.h"

namespace zubo {

class CampaignController;

class PowerUpBase : public Component {
 public:
  static Sprite ImageOf(PowerUpType type);

  PowerUpType Type() const { return _type; }
  Currency Price() const;
  // These three are translated.
  std::string GetPowerUpTitle() const;
  std::string GetPowerUpDescription() const;
  std::string GetPowerUpBuyText() const;
  Sprite GetPowerUpImage() const { return ImageOf(_type); }

  virtual void Use() { SetUsed(); }
  // The racer has restarted in a stage in which this is used.
  virtual void OnUsedLevelStart() {}
  // In the stage being played.
  bool IsUsed() const;
  void SetUsed() const;
  // Each account has one free use of each kind.
  bool IsTrialUsed() const;
  void SetTrialUsed() const;

 protected:
  explicit PowerUpBase(PowerUpType type) : _type(type) {}

  static CampaignController& Campaign();

 private:
  PowerUpType _type;
};

template <PowerUpType Kind>
class MarkPowerUp final : public PowerUpBase {
 public:
  MarkPowerUp() : PowerUpBase(Kind) {}
};

using StopFirePowerUp = MarkPowerUp<PowerUpType::StopFire>;
using StopJawPowerUp = MarkPowerUp<PowerUpType::StopJaw>;
using NoBatsPowerUp = MarkPowerUp<PowerUpType::NoBats>;

// A pendulum that hangs still is no deadlier than a rock.
class StopSwingPowerUp final : public PowerUpBase {
 public:
  StopSwingPowerUp() : PowerUpBase(PowerUpType::StopSwing) {}
  void Use() override;
};

class ExtraTimePowerUp final : public PowerUpBase {
 public:
  ExtraTimePowerUp() : PowerUpBase(PowerUpType::ExtraTime) {}
  void Use() override;
};

}  // namespace zubo
