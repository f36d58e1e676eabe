/*
 * Plays the sounds of characters, spells, the lobby and the match result. SubscribeGame hooks the
 * lasting events once; two of them, a character's initialisation and the joining of a party, add
 * further subscriptions that are removed when the character is destroyed or the lobby is left.
 * Handlers choose a group from the small tables and functions at the top, then decide whether it
 * follows an object, stays at a point or has no place. Death sounds depend on _currentEpisode,
 * which is shared with the rest of the class.
 */
#include "app_services/sound_controller.h"
#include "engine/audio/audio.h"
#include "foundation/coroutine_controller.h"
#include "match_ui/online/emoji/emoji_manager.h"
#include "match_ui/online/lobby/lobby_manager.h"
#include "match_ui/online/result/match_result_popup_view.h"
#include "match_ui/online/spell_choice/choose_spells_popup_view.h"
#include "race/campaign/campaign_character_controller.h"
#include "race/campaign/campaign_controller.h"
#include "race/online/multiplayer_controller.h"
#include "race/scenery/follow_camera.h"
#include "race/scenery/player_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "spells/effects/ice_spell.h"
#include "spells/effects/lightning_spell.h"
#include "spells/effects/timeless_shield.h"
#include "spells/spell_controller.h"

namespace zubo {
namespace {

// In seconds, counted from the request for the first sound, since both are requested together.
constexpr float SecondDeathSoundDelay = 0.3f;

// Null when the scene has no player camera; sounds that would follow it are then unplaced.
Object* PlayerCamera() {
  const ZuBo* root = ZuBo::Instance();
  return root && root->PlayerCamera ? &root->PlayerCamera->Host() : nullptr;
}

// A null target is allowed and gives an unplaced sound with the same options, so callers pass on
// what they have without a check.
VoiceId PlayFollowing(std::string_view group, Object* target, PlayOptions options = {}) {
  return target ? Audio::PlayFollowing(group, *target, options) : Audio::Play(group, options);
}

// False as well when there is no root or no first player yet; the character's sound is then placed
// at its own position.
bool IsLocalCharacter(const CharacterController& character) {
  const ZuBo* root = ZuBo::Instance();
  return root && root->Player1() && character.PlayerController == root->Player1();
}

// The local racer's sounds go with the camera, so that they are heard at full strength.
void PlayFromCharacter(std::string_view group, CharacterController& character) {
  if (IsLocalCharacter(character)) {
    PlayFollowing(group, PlayerCamera());
  } else {
    Audio::PlayAt(group, character.Host().Position());
  }
}

// A death's sound and, in the swamp's water, a second one that comes after it.
std::pair<std::string_view, std::string_view> DeathSoundsOf(DeathReason reason,
                                                            EpisodeType episode) {
  // The episode matters only for water. Fire sounds the same everywhere, and every reason other
  // than fire and water gives the stone impact. Water in an episode without a line of its own,
  // such as Temple, falls through to the river's sound.
  if (reason == DeathReason::Fire) return {"Volcano_Burn", {}};
  if (reason != DeathReason::Water) return {"StoneImpact", {}};
  if (episode == EpisodeType::Swamp) return {"Swamp_Acid", "Swamp_Blushing"};
  if (episode == EpisodeType::Volcano) return {"Volcano_BurnInLava", {}};
  return {"River_Water", {}};
}

// How OnEffectedFromSpell plays a sound: moving with the target, fixed at the place where the
// target is at that moment, or without a place and for the affected player alone.
enum class Placement : uint8_t { Following, At, Unplaced };

// One row covers a spell in all its rarities, from First to Last with both ends included. This
// needs the rarities of a spell to be consecutive in SpellId, with no other spell's value between
// them.
struct SpellSound {
  SpellId First;
  SpellId Last;
  std::string_view Group;
  Placement Placed;
  // Whether the sound lasts until the spell's animation ends.
  bool EndsWithAnimation;
};

// The drunk spell is heard only by its victim, and so follows nothing.
constexpr std::array SpellSounds{
    SpellSound{SpellId::ShieldCommon, SpellId::ShieldEpic, "ShieldSpell", Placement::Following,
               true},
    SpellSound{SpellId::BatsCommon, SpellId::BatsEpic, "BatsSpellUse", Placement::Following, false},
    SpellSound{SpellId::SpeedUpCommon, SpellId::SpeedUpEpic, "SpeedUpSpell", Placement::Following,
               true},
    SpellSound{SpellId::DrunkCommon, SpellId::DrunkEpic, "DrunkSpell", Placement::Unplaced, true},
    SpellSound{SpellId::GhostCommon, SpellId::GhostEpic, "GhostSpell", Placement::Following, true},
    SpellSound{SpellId::SonicBlastCommon, SpellId::SonicBlastEpic, "SonicBlastSpell", Placement::At,
               false},
};

// Null for a spell without a row, which the callers treat as nothing to do. Ice and lightning are
// played from their own events instead. The pointer leads into a constant table and so never
// expires.
const SpellSound* SoundOf(SpellId spell) {
  const auto match = std::ranges::find_if(SpellSounds, [spell](const SpellSound& sound) {
    return sound.First <= spell && spell <= sound.Last;
  });
  return match == SpellSounds.end() ? nullptr : &*match;
}

// The position is taken by value, so the routine does not need the struck object after it has
// started. It waits on this one voice and not on the whole group, so another strike does not
// prolong it.
Routine PlayUntilFinished(std::string_view group, Vec2 position) {
  const VoiceId voice = Audio::PlayAt(group, position);
  co_await Until([voice] { return !Audio::IsPlaying(voice); });
}

}  // namespace

// Handlers that must be taken off again are subscribed elsewhere, in OnPlayerInitialized and
// OnJoinedToParty; the subscriptions made here stay for the component's life.
void SoundController::SubscribeGame() {
  GameController::PlayerInitialized.Subscribe(this, &SoundController::OnPlayerInitialized);
  CampaignController::PlayerBeingDestroyed.Subscribe(this,
                                                     &SoundController::OnPlayerBeingDestroyed);
  MultiplayerController::PlayerBeingDestroyed.Subscribe(this,
                                                        &SoundController::OnPlayerBeingDestroyed);

  SpellController::EffectedFromSpell.Subscribe(this, &SoundController::OnEffectedFromSpell);
  SpellController::SpellAnimationEnded.Subscribe(this, &SoundController::OnSpellAnimationEnded);
  // The shield's row in SpellSounds also stops this group when the animation ends, so whichever
  // event comes first silences it.
  TimelessShield::TimelessShieldFaded.Subscribe(this, Stops("ShieldSpell"));
  LightningSpell::CloudsFormed.Subscribe(this, [] {
    // Clouds that form while the sound is still running do not start it a second time.
    if (!Audio::IsPlaying("LightningSpell_Clouds")) Audio::Play("LightningSpell_Clouds");
  });
  LightningSpell::LightningStruck.Subscribe(this, &SoundController::OnLightningStruck);
  IceSpell::IceSpellLaunched.Subscribe(this, &SoundController::OnIceSpellLaunched);
  IceSpell::IceSpellHit.Subscribe(this, &SoundController::OnIceSpellHit);

  GameClient::JoinedToParty.Subscribe(this, &SoundController::OnJoinedToParty);
  LobbyManager::PlayerPaidBanana.Subscribe(this, Plays("PvP_PlayersPayBanana"));
  LobbyManager::PaymentCompleted.Subscribe(this, Plays("PvP_BananaFall"));
  LobbyManager::PedestalLanded.Subscribe(this, [] {
    Audio::Stop("PvP_Fire");
    Audio::Play("PvP_StonePedestal");
  });
  ChooseSpellsPopupView::ChooseSpellsPopupClosed.Subscribe(this, Plays("PvP_Start"));
  EmojiManager::EmojiAnimationStarted.Subscribe(this, &SoundController::OnEmojiAnimationStarted);
  EmojiManager::EmotionBoardClosed.Subscribe(this, Plays("Menu_PopUpClose"));

  using Result = MatchResultPopupView;
  Result::LeaderBoardItemPicked.Subscribe(this, Plays("PVP_MatchResultItemChoose"));
  Result::LeaderBoardItemDropped.Subscribe(this, Plays("PVP_MatchResultItemDrop"));
  // The scroll and the badge count each have a pair of events, and their sounds run from the first
  // until the second stops them.
  Result::LeaderBoardItemScrollStarted.Subscribe(this, Plays("PVP_MatchResultItemScroll"));
  Result::LeaderBoardItemScrollStopped.Subscribe(this, Stops("PVP_MatchResultItemScroll"));
  Result::LeaderBoardBadgeCountingStarted.Subscribe(this,
                                                    Plays("PVP_MatchResultItemCountIncrease"));
  Result::LeaderBoardBadgeCountingStopped.Subscribe(this,
                                                    Stops("PVP_MatchResultItemCountIncrease"));
  Result::LeaderBoardItemSlided.Subscribe(this, Plays("PVP_MatchResultItemSlide"));
}

// A racer that a later match admits again is heard once, not once for each admission.
void SoundController::OnPlayerInitialized(CharacterController& character) {
  // Removing before adding relies on Unsubscribe accepting a handler that is not there, as for a
  // character seen for the first time. It also matters for the lobby's two death events, which are
  // static: admitting four racers one after another leaves one subscription to each event, not
  // four, and a death is handled once.
  OnPlayerBeingDestroyed(character);
  character.Tumbled.Subscribe(this, &SoundController::OnTumbled);
  character.RopeThrown.Subscribe(this, &SoundController::OnRopeThrown);
  // The type of the character decides the source of its death: a campaign character raises its own
  // event, while the others are heard of through the lobby with a user id.
  if (auto* campaign = dynamic_cast<CampaignCharacterController*>(&character)) {
    campaign->Died.Subscribe(this, &SoundController::OnCampaignCharacterDied);
    campaign->StartedFlyingWithTutan.Subscribe(this, &SoundController::OnStartedFlyingWithTutan);
    campaign->BananaGathered.Subscribe(this, &SoundController::OnBananaGathered);
  } else {
    // The lobby tells of the other clients' racers; those that this client drives, it reports.
    PartyLobbyClient::PlayerDied.Subscribe(this, &SoundController::OnRacerDied);
    PartyLobbyClient::DeathReported.Subscribe(this, &SoundController::OnRacerDied);
  }
}

// The mirror of OnPlayerInitialized. A subscription added there needs its removal here, or a
// character that is admitted again would sound twice.
void SoundController::OnPlayerBeingDestroyed(CharacterController& character) {
  character.Tumbled.Unsubscribe(this, &SoundController::OnTumbled);
  character.RopeThrown.Unsubscribe(this, &SoundController::OnRopeThrown);
  if (auto* campaign = dynamic_cast<CampaignCharacterController*>(&character)) {
    campaign->Died.Unsubscribe(this, &SoundController::OnCampaignCharacterDied);
    campaign->StartedFlyingWithTutan.Unsubscribe(this, &SoundController::OnStartedFlyingWithTutan);
    campaign->BananaGathered.Unsubscribe(this, &SoundController::OnBananaGathered);
  } else {
    PartyLobbyClient::PlayerDied.Unsubscribe(this, &SoundController::OnRacerDied);
    PartyLobbyClient::DeathReported.Unsubscribe(this, &SoundController::OnRacerDied);
  }
}

void SoundController::OnTumbled(CharacterController& character) {
  PlayFromCharacter("Turn", character);
}

void SoundController::OnRopeThrown(CharacterController& character) {
  PlayFromCharacter("ArmReach", character);
}

// Defined in this source file, so only code in this file can call it. The caller's function gets
// one or two calls: water in the swamp gives "Swamp_Acid" at once and "Swamp_Blushing" 0.3 seconds
// later, while fire gives "Volcano_Burn" alone.
template <class Play>
void SoundController::PlayDeathSounds(DeathReason reason, const Play& play) const {
  const auto [first, second] = DeathSoundsOf(reason, _currentEpisode);
  play(first, PlayOptions{});
  if (!second.empty()) play(second, PlayOptions{.Delay = SecondDeathSoundDelay});
}

void SoundController::OnCampaignCharacterDied(DeathReason reason, int /*region*/,
                                              PlayerControllerBase& /*player*/) {
  // The campaign variant also stops the speed-up sound, which the one used for racers leaves
  // alone.
  StopSpellSoundEffectsCampaign();
  // The camera is looked up once, so both sounds of a death follow the same object. Without a
  // camera they are unplaced.
  PlayDeathSounds(reason, [camera = PlayerCamera()](std::string_view group, PlayOptions options) {
    PlayFollowing(group, camera, options);
  });
}

void SoundController::OnStartedFlyingWithTutan(Object& bird) {
  Audio::PlayFollowing("TutanBird", bird);
}

void SoundController::OnBananaGathered(Object& banana) {
  Audio::PlayAt("Banana", banana.Position());
}

void SoundController::OnRacerDied(int64_t userId, DeathReason reason) {
  // Comes before the lookups, so the spell sounds stop even when the racer cannot be found.
  StopSpellSoundEffects();
  const ZuBo* root = ZuBo::Instance();
  if (!root || !root->MultiplayerController) {
    return _log.Error("ZuBo.Instance.MultiplayerController.Players is NULL!");
  }
  // Held in a local because the iterator found below points into it and is used until the end of
  // the method.
  const std::vector<Handle<PlayerControllerBase>> players =
      root->MultiplayerController->Players.Values();
  const auto dying = std::ranges::find_if(players, [userId](const auto& player) {
    // Empty slots and players without a profile are passed over before the id is compared.
    return player && player->PlayerProfile && player->PlayerProfile->UserId == userId;
  });
  if (dying == players.end()) return _log.Error("playerController is NULL!");

  // The player's own death follows the camera; any other racer's is heard from where the body is.
  if (userId == Client::PlayerProfile.UserId) {
    PlayDeathSounds(reason, [camera = PlayerCamera()](std::string_view group, PlayOptions options) {
      PlayFollowing(group, camera, options);
    });
    return;
  }
  // The slot stays where it was made, while its racer runs the course.
  const PlayerControllerBase& player = **dying;
  // A slot without a character falls back to the slot's own position.
  const Object& body =
      player.CharacterController ? player.CharacterController->Host() : player.Host();
  // The position is captured now, so a delayed second sound still comes from the place of death
  // even if the body has moved by then.
  PlayDeathSounds(reason, [at = body.Position()](std::string_view group, PlayOptions options) {
    Audio::PlayAt(group, at, options);
  });
}

void SoundController::OnEffectedFromSpell(int64_t /*casterId*/, SpellId spell,
                                          int64_t affectedUserId, Object* target) {
  const SpellSound* sound = SoundOf(spell);
  if (!sound) return;
  switch (sound->Placed) {
    case Placement::Following: PlayFollowing(sound->Group, target); break;
    case Placement::At:
      // Without a target there is no point to play at, so the sound is unplaced.
      target ? Audio::PlayAt(sound->Group, target->Position()) : Audio::Play(sound->Group);
      break;
    case Placement::Unplaced:
      if (affectedUserId == Client::PlayerProfile.UserId) Audio::Play(sound->Group);
      break;
  }
}

void SoundController::OnSpellAnimationEnded(SpellId spell) {
  const SpellSound* sound = SoundOf(spell);
  // Sounds whose row says false, such as "BatsSpellUse", are left to run out by themselves.
  if (sound && sound->EndsWithAnimation) Audio::Stop(sound->Group);
}

// On the shared host, since the cloud and its bolt go before the sound has ended.
void SoundController::OnLightningStruck(Object& bolt) {
  CoroutineController::Instance().StartChildCoroutine(
      PlayUntilFinished("LightningSpell_Hit", bolt.Position()));
}

// The launch sound stays where the sender stood, while the flight sound moves with the projectile.
// OnIceSpellHit ends both.
void SoundController::OnIceSpellLaunched(Object& sender, Object& projectile) {
  Audio::PlayAt("IceSpell", sender.Position());
  Audio::PlayFollowing("IceSpellFlight", projectile);
}

void SoundController::OnIceSpellHit(Object& target) {
  // Both are stopped before the hit is played, so that the impact does not overlap with the
  // flight.
  Audio::Stop("IceSpell");
  Audio::Stop("IceSpellFlight");
  Audio::PlayFollowing("IceSpellHit", target);
}

// A party that is joined again does not make each friend's arrival sound twice.
void SoundController::OnJoinedToParty(const std::shared_ptr<PartyLobbySummary>& /*summary*/) {
  // Called here as plain clean-up. The result is not used by that method, so an empty one will do.
  OnLeftFromLobby({});
  LobbyClient::PlayerJoined.Subscribe(this, &SoundController::OnFriendJoined);
  LobbyClient::BotPlayerJoined.Subscribe(this, &SoundController::OnFriendJoined);
  LobbyClient::LeftFromLobby.Subscribe(this, &SoundController::OnLeftFromLobby);
}

// Serves people and bots alike, since both events are subscribed to it.
void SoundController::OnFriendJoined(const LobbyPeerSummary& /*peer*/) {
  Audio::Play("PvP_FriendJoin");
}

// Must remove everything that OnJoinedToParty adds. When LeftFromLobby itself raises it, it takes
// its own handler off during the call.
void SoundController::OnLeftFromLobby(OpResult /*result*/) {
  LobbyClient::PlayerJoined.Unsubscribe(this, &SoundController::OnFriendJoined);
  LobbyClient::BotPlayerJoined.Unsubscribe(this, &SoundController::OnFriendJoined);
  LobbyClient::LeftFromLobby.Unsubscribe(this, &SoundController::OnLeftFromLobby);
}

void SoundController::OnEmojiAnimationStarted(PlayerHolderManager& /*holder*/,
                                              EmotionType emotion) {
  // The group's name is built from the emotion's formatted text, so a change in how EmotionType is
  // printed also changes which group is asked for. None stays silent.
  if (emotion != EmotionType::None) Audio::Play(fmt::format("Emoji_{}", emotion));
}

}  // namespace zubo
