// Offers the daily reward once the game is ready, when a day has passed since the last one was
// claimed, and holds the pictures and colours of the calendar's days.
#pragma once

#include "engine/render/sprite.h"
#include "foundation/log/qen_log.h"
#include "foundation/prelude.h"

namespace zubo {

enum class ContentType : uint8_t;

class DailyRewardController : public Component {
 public:
  static constexpr Color DefaultNextClaimsColor{0.2f, 0.57f, 0.94f, 1};
  static constexpr Color DefaultClaimedColor{0.38f, 0.77f, 0.2f, 1};

  const Sprite& SoftCurrencySprite() const { return _softCurrencySprite; }
  const Sprite& HardCurrencySprite() const { return _hardCurrencySprite; }
  const Sprite& FrogDeckSprite() const { return _frogDeckSprite; }
  const Sprite& GorillaDeckSprite() const { return _gorillaDeckSprite; }
  const Sprite& DragonDeckSprite() const { return _dragonDeckSprite; }
  // The cells of the days still to come, and of those claimed.
  Color NextClaimsColor() const { return _nextClaimsColor; }
  Color ClaimedColor() const { return _claimedColor; }

 private:
  void OnCreate() override;

  void OnGameReady();
  void CheckDailyReward();
  void OnPanelOpened(ContentType panel);
  static void QueuePopup();

  Sprite _softCurrencySprite;
  Sprite _hardCurrencySprite;
  Sprite _frogDeckSprite;
  Sprite _gorillaDeckSprite;
  Sprite _dragonDeckSprite;
  Color _nextClaimsColor = DefaultNextClaimsColor;
  Color _claimedColor = DefaultClaimedColor;
  // Set by a restart after an account conversion, so that the next readiness offers nothing.
  bool _shouldBlockDailyAfterAuthentication = false;
  QenLog _log{"DailyRewardController", DebugLevels::Debug};
};

}  // namespace zubo
