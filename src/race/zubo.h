// The root component of the main scene, through which the controllers find each other. It also owns
// the game type, and passes on the application's signals.
#pragma once

#include <optional>
#include <vector>

#include "foundation/app_focus.h"
#include "foundation/prelude.h"
#include "race/game_type.h"

namespace engine {
class LocalizationParameters;
}

namespace zubo {

class AccountConversionController;
class AchievementController;
class AvatarController;
class BotController;
class BotEmojiController;
class CampaignController;
class DetailedProfileController;
class EpisodeController;
class EquipmentController;
class FacebookController;
class GameServicesController;
class FollowCamera;
class GameController;
class HTMLScreen;
class InAppController;
class LeaderboardController;
class LeaguesController;
class MultiplayerController;
class NotEnoughCurrencyController;
class OfferController;
class OpponentController;
class PartyLobbyController;
class PlayerController;
class PowerUpController;
class PurchaseResultController;
class QuestController;
class SocialController;
class UIController;
enum class ContentType : uint8_t;

class ZuBo : public Component {
 public:
  // The game is ready for the popups that show once a day.
  static inline Event<> GameReady;
  static inline Event<zubo::GameType> GameTypeChanged;
  // With whether the game has the focus now, and for how many seconds it was away.
  static inline Event<bool, float>& GameFocusChanged = AppFocus::Changed;
  // Inside the root's creation, once its controllers are initialised and before the push service
  // is: the observers above the root that live on its object, such as the sound director, start
  // listening then.
  static inline Event<ZuBo&> Initializing;

  // Null when the scene has none.
  static ZuBo* Instance();

  zubo::GameType GameType() const { return _gameType; }
  // Destroys the old type's match controller at once, and adds a fresh one for the new type.
  void ChangeGameType(zubo::GameType gameType);
  // The online controller in an online game, and else the campaign's. Null when that is gone.
  zubo::GameController* GameController() const;
  PlayerController* Player1() const;
  BotController* Bot2() const;
  bool HasFocus() const { return !_hasLostFocus; }

  Handle<FollowCamera> PlayerCamera;
  Handle<engine::LocalizationParameters> LocalizationParameters;
  Handle<zubo::CampaignController> CampaignController;
  Handle<zubo::MultiplayerController> MultiplayerController;
  Handle<UIController> UiController;
  Handle<zubo::PowerUpController> PowerUpController;
  Handle<zubo::EpisodeController> EpisodeController;
  Handle<zubo::EquipmentController> EquipmentController;
  Handle<zubo::PartyLobbyController> PartyLobbyController;
  Handle<zubo::LeaderboardController> LeaderboardController;
  Handle<zubo::AvatarController> AvatarController;
  Handle<zubo::NotEnoughCurrencyController> NotEnoughCurrencyController;
  Handle<zubo::LeaguesController> LeaguesController;
  Handle<zubo::BotEmojiController> BotEmojiController;
  Handle<zubo::SocialController> SocialController;
  Handle<zubo::AccountConversionController> AccountConversionController;
  Handle<zubo::DetailedProfileController> DetailedProfileController;
  Handle<zubo::FacebookController> FacebookController;
  Handle<zubo::GameServicesController> GameServicesController;
  Handle<HTMLScreen> HtmlScreen;
  Handle<zubo::InAppController> InAppController;
  Handle<zubo::PurchaseResultController> PurchaseResultController;
  Handle<zubo::OfferController> OfferController;
  Handle<zubo::QuestController> QuestController;
  Handle<zubo::AchievementController> AchievementController;

  // The first player is the local one, and the first opponent also carries the campaign's ghost.
  std::vector<Handle<PlayerController>> Players;
  std::vector<Handle<OpponentController>> Opponents;
  std::vector<Handle<BotController>> Bots;

  int TargetFrameRate = 60;
  // Fixed at creation.
  bool IsFirstSession = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnFocusChanged(bool hasFocus) override;
  void OnPauseChanged(bool isPaused) override { OnFocusChanged(!isPaused); }

  void OnPanelOpening(ContentType panel);
  void OnMenuDrawn();
  void OnLevelDrawn();
  void OnPanelOpened(ContentType panel);
  void StartFirstStage();

  const QenLog _log{"ZuBo", DebugLevels::Info};
  zubo::GameType _gameType = zubo::GameType::None;
  bool _hasLostFocus = false;
  bool _hasShownLevel = false;
  std::optional<DateTime> _focusLostTime;
};

}  // namespace zubo
