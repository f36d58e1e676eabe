// The one place that turns what happens in the game into sound: it applies the stored volumes,
// chooses each screen's music, lowers it under popups, pauses or mutes buses for pauses, races and
// ads, clicks for every touched control, and plays the sounds of the game's and screens' events.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app_services/menu_selection_sounds.h"
#include "foundation/numbers/qen_number_type.h"
#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"
#include "models/enums/equipment_enums.h"
#include "models/enums/league_enums.h"
#include "models/enums/lobby_enums.h"
#include "models/enums/spell_enums.h"

namespace zubo {

class CharacterController;
class PlayerControllerBase;
class PlayerHolderManager;
class ZuBo;
struct LobbyPeerSummary;
struct PartyLobbySummary;
enum class ContentType : uint8_t;
enum class OpResult : uint8_t;

// Lives on the root object of the main scene, and initialises itself while the root does. Every
// subscription ends with the component.
class SoundController : public Component {
 public:
  // While one is set, the next selection of its kind is the screen's own, and so is silent. The
  // flags live where the screens that set them can reach them.
  static inline bool& SpellPanelFirstOpenedTab = MenuSelectionSounds::SpellPanelFirstOpenedTab;
  static inline bool& StorePanelFirstOpenedQualityToggle =
      MenuSelectionSounds::StorePanelFirstOpenedQualityToggle;
  static inline bool& StorePanelFirstOpenedQuantityToggle =
      MenuSelectionSounds::StorePanelFirstOpenedQuantityToggle;

  SoundController();

  void Initialize();

  // The buses and groups that pauses, races and ads silence.
  static void PauseGameSounds();
  static void UnpauseGameSounds();
  // While a race runs, its sounds are heard and the menus' are not.
  static void MuteLevelSoundEffects();
  static void UnmuteLevelSoundEffects();
  static void MuteSoundEffectsAndMusic();
  static void UnmuteSoundEffectsAndMusic();
  static void StopSpellSoundEffects();
  static void StopSpellSoundEffectsCampaign();

  static void PanelOnOpened(ContentType panel);
  static void PanelOnClosed(ContentType panel);
  // Each popup but the settings halves the music on opening and doubles it on closing.
  static void PopupOnOpened(ContentType popup);
  static void PopupOnClosed(ContentType popup);

  // The handlers of screens that this build lacks, for them to be subscribed to when they come.
  void OnEquipmentSlotSelected(EquipmentSlot slot);
  // Null when no item is selected.
  void OnEquipmentSelected(Component* item);
  void OnTicketQuantityChanged(uint8_t index);
  void OnTicketQualityChanged(LeagueId league);
  void OnSpellPackQuantityChanged(uint8_t index);
  void OnSpellPackQualityChanged(CardPackId pack);
  static void OnSpellShopTabClicked();
  static void OnSpellCardSelected(const Component* card);
  // With the pack of the selected item, if there is one.
  void OnCardPackSelected(std::optional<CardPackId> pack);

 private:
  void OnAttach() override;
  void OnCreate() override;
  void OnFrame() override;

  // For events that only start or stop a sound.
  static Action Plays(std::string_view group);
  static Action Stops(std::string_view group);
  static void PlayClickSound();

  // Characters. What is unsubscribed again is a method, whose address names the subscription.
  void OnPlayerInitialized(CharacterController& character);
  void OnPlayerBeingDestroyed(CharacterController& character);
  void OnTumbled(CharacterController& character);
  void OnRopeThrown(CharacterController& character);
  void OnCampaignCharacterDied(DeathReason reason, int region, PlayerControllerBase& player);
  void OnStartedFlyingWithTutan(Object& bird);
  void OnBananaGathered(Object& banana);
  void OnRacerDied(int64_t userId, DeathReason reason);

  // Spells
  static void OnEffectedFromSpell(int64_t casterId, SpellId spell, int64_t affectedUserId,
                                  Object* target);
  static void OnSpellAnimationEnded(SpellId spell);
  static void OnLightningStruck(Object& bolt);
  static void OnIceSpellLaunched(Object& sender, Object& projectile);
  static void OnIceSpellHit(Object& target);

  // Lobby
  void OnJoinedToParty(const std::shared_ptr<PartyLobbySummary>& summary);
  void OnFriendJoined(const LobbyPeerSummary& peer);
  void OnLeftFromLobby(OpResult result);
  static void OnEmojiAnimationStarted(PlayerHolderManager& holder, EmotionType emotion);

  // Screens
  void OnLevelStarted(EpisodeType episode, int level);
  static void OnQenNumberStarted(QenNumberType type);
  static void OnQenNumberFinished(QenNumberType type);
  static void OnLeveledUp(int level);
  static void OnStarReached(int star);
  static void OnInterruptVictoryPanelSoundEffects();
  static void OnShakeStarted();
  static void OnCurrencyAnimationStarted(QenNumberType type, bool isRising);
  static void OnCurrencyAnimationFinished(QenNumberType type);
  static void OnEquipmentEquipped(OpResult result, EquipmentSetId set, EquipmentSlot slot,
                                  EquipmentId id);

  void SubscribeScreens();
  void SubscribeGame();
  void SubscribeMenus();
  // Plays the campaign's death sounds through `play`, which places each.
  template <class Play>
  void PlayDeathSounds(DeathReason reason, const Play& play) const;

  const std::map<EpisodeType, std::string> _preDefinedSoundDictionary;
  EpisodeType _currentEpisode = EpisodeType::None;
  std::optional<EquipmentSlot> _equipmentCurrentSelectedSlot;
  Handle<Component> _equipmentCurrentSelectedItem;
  CardPackId _spellManagerCurrentSelectedPackId = CardPackId::None;
  CardPackId _storeCurrentSelectedPackId = CardPackId::None;
  LeagueId _storeCurrentSelectedLeagueId{};
  uint8_t _spellPackQuantity = 0;
  uint8_t _ticketQuantity = 0;
  const QenLog _log{"SoundController", DebugLevels::Error};

  static inline const StaticReset _reset{[] {
    SpellPanelFirstOpenedTab = StorePanelFirstOpenedQualityToggle =
        StorePanelFirstOpenedQuantityToggle = false;
  }};
};

}  // namespace zubo
