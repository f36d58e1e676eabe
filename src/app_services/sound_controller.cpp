/*
 * Sets the controller up, switches whole buses and sound groups, and finds the click sound for a
 * touch. Set-up waits for the root's Initializing event and then makes the three sets of
 * subscriptions. Apart from them, OnFrame looks for a new touch, ClickTarget finds the control
 * under it and ClickSoundOf names its sound.
 */
#include "app_services/sound_controller.h"

#include "app_services/sound_settings.h"
#include "engine/audio/audio.h"
#include "engine/device/input.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "race/character/standalone_input_module_extended.h"
#include "race/zubo.h"
#include "ui_framework/widgets/custom_audio_player.h"
#include "ui_framework/widgets/switch.h"

namespace zubo {
namespace {

constexpr std::array GameBuses{"MultiplayerSpells", "CampaignEffects", "CharacterEffects",
                               "LevelSoundEffects"};
constexpr std::array LevelBuses{"CharacterEffects", "LevelSoundEffects", "MultiplayerSpells"};
constexpr std::array SpellGroups{"BatsSpellUse", "IceSpell",        "DrunkSpell",
                                 "ShieldSpell",  "SonicBlastSpell", "PvP_SpellCollect"};

bool IsControl(const Object& object) {
  return object.Find<Switch>() || object.Find<ui::Toggle>() || object.Find<ui::Button>();
}

// The control that a press on these hits means. A part of a control that takes the pointer
// itself, like a label with a link, stands for its parent.
Object* ClickTarget(const std::vector<Object*>& hits) {
  // Two passes, so a control that was hit itself wins over the parent of an earlier hit. With a
  // button's label first and a toggle second, the toggle is chosen. The second pass looks only one
  // level up.
  for (Object* hit : hits) {
    if (IsControl(*hit)) return hit;
  }
  for (Object* hit : hits) {
    if (hit->Parent() && IsControl(*hit->Parent())) return hit->Parent();
  }
  return nullptr;
}

// The order decides: a control's own clip comes before the common sounds and is returned even if
// the control is not interactable. An empty result means silence, as for a disabled button.
std::string_view ClickSoundOf(const Object& target) {
  if (const auto* custom = target.Find<CustomAudioPlayer>()) return custom->AudioClip;
  if (target.Find<Switch>()) return "Menu_ToggleButton";
  if (const auto* toggle = target.Find<ui::Toggle>()) {
    return toggle->IsInteractable() ? "Menu_ChangeTab" : "";
  }
  const auto* button = target.Find<ui::Button>();
  return button && button->IsInteractable() ? "Menu_ButtonCommon" : "";
}

}  // namespace

SoundController::SoundController()
    : _preDefinedSoundDictionary{{EpisodeType::River, "River_Atmosphere"},
                                 {EpisodeType::Swamp, "Swamp_Atmosphere"},
                                 {EpisodeType::Volcano, "Volcano_Atmosphere"},
                                 {EpisodeType::Horror, "Horror_Atmosphere"},
                                 {EpisodeType::Temple, "Temple_Atmosphere"}} {}

void SoundController::OnAttach() {
  // The event is shared by all roots, so the hosts are compared to react only to the root on this
  // component's own object.
  ZuBo::Initializing.Subscribe(this, [this](ZuBo& root) {
    if (&root.Host() == &Host()) Initialize();
  });
}

void SoundController::OnCreate() {
  SoundSettings::Apply();
  _spellManagerCurrentSelectedPackId = CardPackId::None;
}

void SoundController::Initialize() {
  SubscribeScreens();
  SubscribeGame();
  SubscribeMenus();
}

void SoundController::PauseGameSounds() {
  for (const char* bus : GameBuses) Audio::PauseBus(bus);
}

void SoundController::UnpauseGameSounds() {
  for (const char* bus : GameBuses) Audio::UnpauseBus(bus);
}

void SoundController::MuteLevelSoundEffects() {
  Audio::UnmuteBus("GUI Sounds");
  for (const char* bus : LevelBuses) Audio::MuteBus(bus);
  // Muting quiets the bus, while this ends the spell sounds that are already playing.
  Audio::StopBus("MultiplayerSpells");
}

void SoundController::UnmuteLevelSoundEffects() {
  Audio::MuteBus("GUI Sounds");
  Audio::StopBus("GUI Sounds");
  for (const char* bus : LevelBuses) Audio::UnmuteBus(bus);
}

void SoundController::MuteSoundEffectsAndMusic() {
  Audio::MuteEverything();
  Audio::PausePlaylist();
}

void SoundController::UnmuteSoundEffectsAndMusic() {
  Audio::UnmuteEverything();
  Audio::ResumePlaylist();
}

void SoundController::StopSpellSoundEffects() {
  for (const char* group : SpellGroups) Audio::Stop(group);
}

void SoundController::StopSpellSoundEffectsCampaign() {
  StopSpellSoundEffects();
  Audio::Stop("SpeedUpSpell");
}

// The action keeps only a view of the name, so the text must outlive the subscription, as a string
// literal does.
Action SoundController::Plays(std::string_view group) {
  return [group] { Audio::Play(group); };
}

Action SoundController::Stops(std::string_view group) {
  return [group] { Audio::Stop(group); };
}

void SoundController::OnFrame() {
  const std::span<const Touch> touches = Input::Touches();
  // Only the first touch counts, and only in the frame where it begins, so a held finger clicks
  // once and a second finger not at all.
  if (!touches.empty() && touches.front().Phase == TouchPhase::Began) PlayClickSound();
}

void SoundController::PlayClickSound() {
  const Object* target = ClickTarget(StandaloneInputModuleExtended::GetMousePointerRaycastResult());
  if (!target) return;
  if (const std::string_view sound = ClickSoundOf(*target); !sound.empty()) Audio::Play(sound);
}

}  // namespace zubo
