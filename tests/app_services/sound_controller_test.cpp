/*
 * Raises the events that the sound director listens to, or calls its handlers directly, and checks
 * which sounds were played, are audible or have stopped. The audio's state is shared by all of it,
 * so the tests clear the history or set the buses before each step whose result they read. Tables
 * carry most cases: some reset everything between rows, while others are sequences in which each
 * step starts from what the one before it left. The last test sends real touches through the
 * interface instead.
 */
#include "app_services/sound_controller.h"

#include "app_services/sound_settings.h"
#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"
#include "match_ui/campaign/victory/campaign_victory_panel_view.h"
#include "models/lobby/lobby_summary.h"
#include "race/campaign/campaign_character_controller.h"
#include "race/campaign/campaign_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/match/game_controller.h"
#include "race/scenery/player_controller.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/lobby_client.h"
#include "spells/effects/ice_spell.h"
#include "spells/effects/lightning_spell.h"
#include "spells/spell_controller.h"
#include "support/cached_account.h"
#include "support/ui_test.h"
#include "ui/kit/kit.h"
#include "ui/overlays/currency_overlay_manager.h"
#include "ui_framework/content_type.h"
#include "ui_framework/widgets/custom_audio_player.h"
#include "ui_framework/widgets/pointer_event_tracker.h"

namespace zubo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using enum ContentType;
using Names = std::vector<std::string_view>;

// A group of each bus that the director silences, by which to hear whether it is.
const std::map<std::string_view, std::string_view> ProbeOfBus{
    {"Emotions", "Emoji_Laugh"},           {"LevelEndScreen", "Score"},
    {"GUI Sounds", "Menu_ChangeItem"},     {"CharacterEffects", "ArmReach"},
    {"LevelSoundEffects", "Hazard_Flame"}, {"MultiplayerSpells", "ShieldSpell"},
    {"CampaignEffects", "Banana"}};

// A director alone, with no screens: the tests raise its events and call its handlers.
class SoundControllerTest : public UiTest {
 protected:
  // The director is added to an object of its own and initialized by hand, since no scene starts
  // it here. It must be initialized before a test raises anything, or its subscriptions would not
  // yet be there.
  SoundControllerTest() : _director(Object::Create("ZuBo").Add<SoundController>()) {
    _director.Initialize();
  }

  // A bus by its probe, or a group by itself.
  static std::string_view ProbeOf(std::string_view name) {
    // "Emotions" becomes "Emoji_Laugh", while a name that is no bus, such as "Menu_X2Shake", comes
    // back unchanged and is then played as a group.
    const auto probe = ProbeOfBus.find(name);
    return probe == ProbeOfBus.end() ? name : probe->second;
  }
  static void SetMuted(std::string_view name, bool isMuted) {
    // Buses and single groups are muted by different calls; being a key of the probe table is what
    // makes a name a bus.
    if (!ProbeOfBus.contains(name))
      return isMuted ? Audio::MuteGroup(name) : Audio::UnmuteGroup(name);
    isMuted ? Audio::MuteBus(name) : Audio::UnmuteBus(name);
  }
  // Plays the probe afresh and asks whether it can be heard. This leaves an entry in the history
  // and stops any copy already playing, so a test must read the history before it calls this.
  static bool IsHeard(std::string_view name) {
    const std::string_view probe = ProbeOf(name);
    Audio::Stop(probe);
    Audio::Play(probe);
    const bool isHeard = Audio::IsAudible(probe);
    Audio::Stop(probe);
    return isHeard;
  }
  // Returns the sounds in the order they were played and empties the history, so each call covers
  // just what came since the last one.
  static Names TakeHistory() {
    Names played(Audio::History().begin(), Audio::History().end());
    Audio::ClearHistory();
    return played;
  }

  SoundController& _director;
};

TEST_F(SoundControllerTest, WithNothingStoredBothVolumesAreFullAndSoAreThoseOfAnUnmute) {
  for (const float volume : {Audio::MasterVolume(), Audio::PlaylistVolume(),
                             SoundSettings::PreMuteSoundValue, SoundSettings::PreMuteMusicValue}) {
    EXPECT_EQ(volume, 1);
  }
  // The stored values take effect only when the settings are applied again. A stored 0 is a real
  // value and not a missing one: it becomes both the music's volume and the value an unmute would
  // go back to.
  Preferences::SetFloat("SoundValue", 0.25f);
  Preferences::SetFloat("MusicValue", 0);
  SoundSettings::Apply();
  EXPECT_EQ(Audio::MasterVolume(), 0.25f);
  EXPECT_EQ(SoundSettings::PreMuteSoundValue, 0.25f);
  EXPECT_EQ(Audio::PlaylistVolume(), 0);
  EXPECT_EQ(SoundSettings::PreMuteMusicValue, 0);
}

using Handler = void (*)(ContentType);
// The handlers are static members, so plain pointers to them can stand in the table and be called
// without a director.
constexpr Handler PanelOpened = &SoundController::PanelOnOpened;
constexpr Handler PanelClosed = &SoundController::PanelOnClosed;
constexpr Handler PopupOpened = &SoundController::PopupOnOpened;
constexpr Handler PopupClosed = &SoundController::PopupOnClosed;

// One row of the table: the handler, the screen it is given, and the changes it must make. A bus
// that a row leaves out is not checked, so an empty list makes no claim about it.
struct ScreenCase {
  Handler Call;
  ContentType Screen;
  // The exact sounds, in order; an empty list means that nothing may be played.
  Names Played;
  // Buses, or groups, that the screen lets be heard, and those that it silences.
  Names Heard;
  Names Unheard;
  // Groups that play before and must not after.
  Names Stopped;
  // Plays before, if named.
  std::string_view Song;
};

// Each case starts with everything heard and no song. Each expectation is a change: what must be
// heard starts silenced, and the other way round.
TEST_F(SoundControllerTest, EachScreenSetsItsMusicAndItsBuses) {
  // These buses belong together: opening a race lets them be heard and silences the interface's,
  // and closing it does the reverse. In the rows below, the menu's song starts if none or another
  // is playing, but is not started again over itself, as the second row shows.
  const Names levelBuses{"CharacterEffects", "LevelSoundEffects", "MultiplayerSpells"};
  const ScreenCase cases[] = {
      {PanelOpened, MainMenuPanel, {"AlternativeMainMenuMusic"}, {"Emotions"}, {}, {}, {}},
      {PanelOpened, MainMenuPanel, {}, {}, {}, {}, "AlternativeMainMenuMusic"},
      {PanelOpened, ItemsPanel, {}, {"Emotions"}, {}, {}, {}},
      {PanelOpened, CampaignMapPanel, {"AlternativeMainMenuMusic"}, {}, {}, {}, "PvPMusic"},
      {PanelOpened, LeagueSelectPanel, {"AlternativeMainMenuMusic"}, {}, {}, {}, {}},
      {PanelOpened, CampaignGamePanel, {}, levelBuses, {"GUI Sounds"}, {"Menu_ChangeItem"}, {}},
      {PanelOpened, MultiplayerGamePanel, {}, levelBuses, {"GUI Sounds"}, {}, {}},
      {PanelOpened, PvpLobbyPanel, {"PvPMusic", "PvP_Fire"}, {"Emotions"}, {}, {}, {}},
      {PanelOpened,
       MultiplayerVictoryPanel,
       {"PvP_LevelEndScreen"},
       {"LevelEndScreen", "Emotions"},
       {},
       {},
       {}},
      {PanelOpened,
       CampaignVictoryPanel,
       {"LevelEndScreen"},
       {"LevelEndScreen", "Menu_X2Shake", "Emotions"},
       {},
       {},
       {}},
      {PanelOpened, StoryPanel, {}, {}, {}, {}, {}},
      {PanelClosed, CampaignGamePanel, {}, {"GUI Sounds"}, levelBuses, {"SpeedUpSpell"}, {}},
      {PanelClosed, MultiplayerGamePanel, {}, {"GUI Sounds"}, levelBuses, {"IceSpell"}, {}},
      {PanelClosed, PvpLobbyPanel, {}, {}, {"Emotions"}, {"PvP_Fire", "Emoji_Laugh"}, {}},
      {PanelClosed,
       MultiplayerVictoryPanel,
       {},
       {},
       {"LevelEndScreen", "Emotions"},
       {"Emoji_Laugh"},
       {}},
      {PanelClosed, MainMenuPanel, {}, {}, {"Emotions"}, {"Emoji_Laugh"}, {}},
      {PanelClosed, ItemsPanel, {}, {}, {"Emotions"}, {"Emoji_Laugh"}, {}},
      {PanelClosed,
       CampaignVictoryPanel,
       {},
       {"GUI Sounds"},
       {"LevelEndScreen", "Menu_X2Shake", "Emotions"},
       {},
       {}},
      {PopupOpened, ChooseSpellsPopup, {}, {"GUI Sounds"}, levelBuses, {"ShieldSpell"}, {}},
      {PopupOpened, MatchResultPopup, {}, {"GUI Sounds"}, levelBuses, {}, {}},
      {PopupOpened, ExclusiveOfferPopup, {"Menu_ExclusiveOffer"}, {}, {}, {}, {}},
      {PopupOpened, SubscriptionOfferPopup, {"Menu_BananaGang"}, {}, {}, {}, {}},
      {PopupClosed, ChooseSpellsPopup, {}, levelBuses, {"GUI Sounds"}, {"Menu_ChangeItem"}, {}},
      {PopupClosed, ExclusiveOfferPopup, {}, {}, {}, {"Menu_ExclusiveOffer", "Menu_X2Shake"}, {}},
      {PopupClosed, SubscriptionOfferPopup, {}, {}, {}, {"Menu_BananaGang"}, {}},
  };
  for (size_t index = 0; index < std::size(cases); ++index) {
    const ScreenCase& screen = cases[index];
    SCOPED_TRACE(fmt::format("case {}: {}", index, screen.Screen));
    // The audio outlives each row, so what the last one muted or left playing is undone first.
    for (const auto& [bus, probe] : ProbeOfBus) {
      Audio::UnmuteBus(bus);
      Audio::StopBus(bus);
    }
    // This is a group that is muted by itself, so the loop over the buses does not bring it back.
    Audio::UnmuteGroup("Menu_X2Shake");
    Audio::StopPlaylist();
    // The opposite of the expected state is set up, so a handler that does nothing cannot pass.
    for (const std::string_view name : screen.Heard) SetMuted(name, true);
    for (const std::string_view name : screen.Unheard) SetMuted(name, false);
    for (const std::string_view group : screen.Stopped) Audio::Play(group);
    if (!screen.Song.empty()) Audio::PlaySong(screen.Song);
    // Clears away what the preparation itself has played, such as the groups to be stopped and the
    // song.
    Audio::ClearHistory();

    screen.Call(screen.Screen);
    // The history has to be read before the checks below, since IsHeard adds its own probes to it.
    EXPECT_THAT(TakeHistory(), ElementsAreArray(screen.Played));
    for (const std::string_view name : screen.Heard) EXPECT_TRUE(IsHeard(name)) << name;
    for (const std::string_view name : screen.Unheard) EXPECT_FALSE(IsHeard(name)) << name;
    for (const std::string_view group : screen.Stopped) {
      EXPECT_FALSE(Audio::IsPlaying(group)) << group;
    }
  }
}

TEST_F(SoundControllerTest, EveryPopupButTheSettingsHalvesTheMusicWhileItIsOpen) {
  // A volume other than 1 shows that the music is halved from where it stands: 0.8 goes to 0.4 and
  // returns to 0.8.
  Audio::SetPlaylistVolume(0.8f);
  SoundController::PopupOnOpened(SettingsPopup);
  EXPECT_EQ(Audio::PlaylistVolume(), 0.8f);
  SoundController::PopupOnOpened(FriendsPopup);
  EXPECT_EQ(Audio::PlaylistVolume(), 0.4f);
  // Closing the settings must not give back a volume that their opening never took. If it did, the
  // music would be loud again while the other popup is still open.
  SoundController::PopupOnClosed(SettingsPopup);
  EXPECT_EQ(Audio::PlaylistVolume(), 0.4f);
  SoundController::PopupOnClosed(FriendsPopup);
  EXPECT_EQ(Audio::PlaylistVolume(), 0.8f);
}

TEST_F(SoundControllerTest, APauseHoldsTheGameSoundsAndLetsTheMenusBeHeard) {
  // One group from each of four buses: the character's, the level's, the spells' and the
  // campaign's.
  const Names game{"ArmReach", "Hazard_Flame", "ShieldSpell", "Banana"};
  for (const std::string_view group : game) Audio::Play(group);
  Audio::Play("Menu_ChangeItem");

  SoundController::PopupOnOpened(PausePopup);
  EXPECT_EQ(Audio::PlaylistVolume(), 0.5f);
  // Both checks are needed. A stopped sound would be inaudible too, but could not come back by
  // itself when the popup closes.
  for (const std::string_view group : game) {
    EXPECT_TRUE(Audio::IsPlaying(group)) << group;
    EXPECT_FALSE(Audio::IsAudible(group)) << group;
  }
  EXPECT_TRUE(Audio::IsAudible("Menu_ChangeItem"));

  SoundController::PopupOnClosed(PausePopup);
  EXPECT_EQ(Audio::PlaylistVolume(), 1);
  for (const std::string_view group : game) EXPECT_TRUE(Audio::IsAudible(group)) << group;
}

// Its sounds are heard again only when the next race or stage opens.
TEST_F(SoundControllerTest, TheMatchResultLeavesTheRaceMutedAfterItCloses) {
  SoundController::PopupOnOpened(MatchResultPopup);
  SoundController::PopupOnClosed(MatchResultPopup);
  // Closing the popup does not lift the mute that its opening set; the opening of the game panel
  // below does.
  EXPECT_FALSE(IsHeard("CharacterEffects"));
  SoundController::PanelOnOpened(MultiplayerGamePanel);
  EXPECT_TRUE(IsHeard("CharacterEffects"));
}

// A campaign racer that the scene never activates: only its events are raised.
class CampaignDeathTest : public SoundControllerTest {
 protected:
  // Announcing the racer is what makes the director listen to its events, so it happens once the
  // director of the base class is ready. Both objects are created inactive, because the tests need
  // only their events and not their behaviour.
  CampaignDeathTest()
      : _character(Object::CreateInactive("Racer").Add<CampaignCharacterController>()),
        _slot(Object::CreateInactive("Slot").Add<BotController>()) {
    GameController::PlayerInitialized.Raise(_character);
  }

  void Die(DeathReason reason) { _character.Died.Raise(reason, 0, _slot); }

  CampaignCharacterController& _character;
  BotController& _slot;
};

TEST_F(CampaignDeathTest, TheDeathSoundTellsHowAndInWhichEpisode) {
  struct Case {
    DeathReason Reason;
    EpisodeType Episode;
    Names Played;
  };
  // Fire sounds the same in each episode tried, while water depends on it: acid in the swamp, lava
  // in the volcano and plain water in the other two. The remaining reasons, a pendulum and the
  // time running out, share one impact whatever the episode.
  const Case cases[] = {
      {DeathReason::Fire, EpisodeType::River, {"Volcano_Burn"}},
      {DeathReason::Fire, EpisodeType::Swamp, {"Volcano_Burn"}},
      {DeathReason::Water, EpisodeType::Swamp, {"Swamp_Acid", "Swamp_Blushing"}},
      {DeathReason::Water, EpisodeType::Volcano, {"Volcano_BurnInLava"}},
      {DeathReason::Water, EpisodeType::River, {"River_Water"}},
      {DeathReason::Water, EpisodeType::Temple, {"River_Water"}},
      {DeathReason::Pendulum, EpisodeType::Swamp, {"StoneImpact"}},
      {DeathReason::Time, EpisodeType::Volcano, {"StoneImpact"}},
  };
  for (const Case& death : cases) {
    SCOPED_TRACE(fmt::format("{} in {}", death.Reason, death.Episode));
    // The death event does not name the episode, so the director has to know it from the last
    // level started.
    CampaignLevelController::LevelStarted.Raise(death.Episode, 1);
    // A spell's sound is left running to show that the death cuts it off. The history is cleared
    // after it, so it is not taken for a sound of the death.
    Audio::Play("SpeedUpSpell");
    Audio::ClearHistory();
    Die(death.Reason);
    EXPECT_THAT(TakeHistory(), ElementsAreArray(death.Played));
    EXPECT_FALSE(Audio::IsPlaying("SpeedUpSpell"));
  }
}

TEST_F(CampaignDeathTest, InTheSwampsWaterTheBlushComesAThirdOfASecondLater) {
  CampaignLevelController::LevelStarted.Raise(EpisodeType::Swamp, 4);
  // The second sound is asked for at once with a delay, which is why the table above finds both in
  // the history without a frame passing. Here the delay itself is measured: after 0.25 seconds it
  // is still silent, and after 0.35 it has begun.
  Die(DeathReason::Water);
  EXPECT_TRUE(Audio::IsAudible("Swamp_Acid"));
  RunSeconds(0.25);
  EXPECT_FALSE(Audio::IsAudible("Swamp_Blushing"));
  RunSeconds(0.1);
  EXPECT_TRUE(Audio::IsAudible("Swamp_Blushing"));
}

TEST_F(CampaignDeathTest, ARacerIsHeardOnceHoweverOftenItIsAdmittedAndNotAfterItGoes) {
  // The fixture has already announced this racer. Were it subscribed a second time, each event
  // below would play its sound twice.
  GameController::PlayerInitialized.Raise(_character);
  _character.Tumbled.Raise(_character);
  _character.RopeThrown.Raise(_character);
  _character.BananaGathered.Raise(_slot.Host());
  EXPECT_THAT(TakeHistory(), ElementsAre("Turn", "ArmReach", "Banana"));

  // After this the racer's events must no longer reach the director, although the object still
  // exists here and can still raise them.
  CampaignController::PlayerBeingDestroyed.Raise(_character);
  _character.Tumbled.Raise(_character);
  Die(DeathReason::Fire);
  EXPECT_THAT(TakeHistory(), IsEmpty());
}

TEST_F(SoundControllerTest, EachSpellIsHeardWhereItActsAndTheDrunkOneOnlyByItsVictim) {
  // The local player gets the id 77, so in the table 77 is the player and 78 somebody else. That
  // matters for the drunk spell, which is silent when another is its victim.
  CachedProfile().UserId = 77;
  Object& victim = Object::Create("Victim");
  struct Case {
    SpellId Spell;
    int64_t Affected;
    Names Played;
    // Whether the end of the spell's animation stops it.
    bool EndsWithAnimation;
  };
  const Case cases[] = {
      {SpellId::DrunkRare, 77, {"DrunkSpell"}, true},
      {SpellId::DrunkEpic, 78, {}, false},
      {SpellId::ShieldCommon, 78, {"ShieldSpell"}, true},
      {SpellId::GhostEpic, 78, {"GhostSpell"}, true},
      {SpellId::SpeedUpRare, 77, {"SpeedUpSpell"}, true},
      {SpellId::BatsEpic, 78, {"BatsSpellUse"}, false},
      {SpellId::SonicBlastCommon, 78, {"SonicBlastSpell"}, false},
      {SpellId::IceCommon, 78, {}, false},
      {SpellId::LightningEpic, 78, {}, false},
  };
  for (const Case& spell : cases) {
    SCOPED_TRACE(fmt::format("{} on {}", spell.Spell, spell.Affected));
    // Ice and lightning play nothing from this event; their sounds come from events of their own,
    // which the test of placement raises.
    SpellController::EffectedFromSpell.Raise(5, spell.Spell, spell.Affected, &victim);
    // The history is only looked at here and not yet emptied, because the loop below needs its
    // names to check and stop each sound.
    EXPECT_THAT(Audio::History(), ElementsAreArray(spell.Played));
    SpellController::SpellAnimationEnded.Raise(spell.Spell);
    for (const std::string_view group : TakeHistory()) {
      // The two must differ: a sound that ends with the animation is no longer playing, and one
      // that does not, such as that of the bats, still is.
      EXPECT_NE(Audio::IsPlaying(group), spell.EndsWithAnimation);
      Audio::Stop(group);
    }
  }
}

// Each event's object starts out of earshot and is then brought to the listener: a sound placed at
// it stays out of earshot, one that follows it comes along, and one that is not placed is heard
// both times.
TEST_F(SoundControllerTest, EachSoundIsHeardWhereItsEventPlacesIt) {
  Audio::SetListener(Object::Create("Listener"));
  CachedProfile().UserId = 77;
  auto& racer = Object::CreateInactive("Racer").Add<CampaignCharacterController>();
  GameController::PlayerInitialized.Raise(racer);
  // Two checks tell the three apart, one with the object far away and one after it has come close.
  // Everywhere is audible both times, WhereItStarted neither time, and WithItsObject only the
  // second.
  enum class Heard : uint8_t { Everywhere, WhereItStarted, WithItsObject };
  using enum Heard;
  // Makes an action that casts the given spell on whatever target the loop supplies, so spells and
  // other events fit in one table.
  const auto spell = [](SpellId id, int64_t affected) {
    return [id, affected](Object& target) {
      SpellController::EffectedFromSpell.Raise(5, id, affected, &target);
    };
  };
  const std::tuple<std::string_view, Heard, std::function<void(Object&)>> cases[] = {
      {"ShieldSpell", WithItsObject, spell(SpellId::ShieldRare, 78)},
      {"BatsSpellUse", WithItsObject, spell(SpellId::BatsCommon, 78)},
      {"SpeedUpSpell", WithItsObject, spell(SpellId::SpeedUpEpic, 77)},
      {"GhostSpell", WithItsObject, spell(SpellId::GhostRare, 78)},
      {"SonicBlastSpell", WhereItStarted, spell(SpellId::SonicBlastRare, 78)},
      {"DrunkSpell", Everywhere, spell(SpellId::DrunkCommon, 77)},
      {"IceSpell", WhereItStarted, [](Object& t) { IceSpell::IceSpellLaunched.Raise(t, t); }},
      {"IceSpellFlight", WithItsObject, [](Object& t) { IceSpell::IceSpellLaunched.Raise(t, t); }},
      {"IceSpellHit", WithItsObject, [](Object& t) { IceSpell::IceSpellHit.Raise(t); }},
      {"LightningSpell_Hit", WhereItStarted,
       [](Object& t) { LightningSpell::LightningStruck.Raise(t); }},
      {"TutanBird", WithItsObject, [&](Object& t) { racer.StartedFlyingWithTutan.Raise(t); }},
      {"Banana", WhereItStarted, [&](Object& t) { racer.BananaGathered.Raise(t); }},
      // Not the player's own racer, and so heard from where it is.
      {"Turn", WhereItStarted,
       [&](Object& t) {
         // This event hands over the racer and not the target, so the racer is first put where the
         // target is, to start out of earshot like the rest.
         racer.Host().SetPosition(t.Position());
         racer.Tumbled.Raise(racer);
       }},
  };
  for (const auto& [group, heard, raise] : cases) {
    SCOPED_TRACE(group);
    Object& target = Object::Create("Target");
    // At 100 units the object is out of the listener's range. It must be there before the event is
    // raised, since a placed sound takes its position at that moment.
    target.SetPosition({100, 0});
    raise(target);
    EXPECT_EQ(Audio::IsAudible(group), heard == Everywhere);
    target.SetPosition({0, 0});
    // A sound that follows its object catches up when a frame runs, not at the moment the position
    // is set.
    RunFrames();
    EXPECT_EQ(Audio::IsAudible(group), heard != WhereItStarted);
    // Stops whatever was played and not only the group of this row: the launch of an ice spell
    // starts two sounds, and the other would run on into the next row.
    for (const std::string_view played : TakeHistory()) Audio::Stop(played);
    target.Destroy();
  }
}

// The score may be announced again while it counts; the level-up holds the experience's count.
TEST_F(SoundControllerTest, EachVictoryCounterSoundsFromItsStartToItsFinish) {
  using Victory = CampaignVictoryPanelView;
  const auto started = [](QenNumberType type) {
    return [type] { Victory::QenNumberStarted.Raise(type); };
  };
  const auto finished = [](QenNumberType type) {
    return [type] { Victory::QenNumberFinished.Raise(type); };
  };
  const auto star = [](int star) { return [star] { Victory::StarReached.Raise(star); }; };
  // One event and the state it must leave. The lists name only what is checked after that step, so
  // a sound that goes on through several steps need not be repeated in each.
  struct Step {
    std::function<void()> Raise;
    Names Played;
    Names Heard;
    // Still playing, but unheard.
    Names Held;
    Names Stopped;
  };
  // The steps form one sequence, and their order matters. A score that is already counting is not
  // started again; the level-up leaves the experience's countdown playing but unheard; a finish of
  // type None ends the score and the deaths together. Bananas and a fourth star have no sound.
  const Step steps[] = {
      {started(QenNumberType::Score), {"Score"}, {"Score"}, {}, {}},
      {started(QenNumberType::Score), {}, {"Score"}, {}, {}},
      {started(QenNumberType::DeathCount), {"DeathCount"}, {"Score", "DeathCount"}, {}, {}},
      {finished(QenNumberType::Score), {}, {"DeathCount"}, {}, {"Score"}},
      {finished(QenNumberType::DeathCount), {}, {}, {}, {"DeathCount"}},
      {started(QenNumberType::Experience), {"XpCountdown"}, {"XpCountdown"}, {}, {}},
      {[] { Victory::LeveledUp.Raise(4); }, {"LevelUp"}, {"LevelUp"}, {"XpCountdown"}, {}},
      {finished(QenNumberType::Experience), {"XpCountdownEnd"}, {}, {}, {"XpCountdown"}},
      {started(QenNumberType::Banana), {}, {}, {}, {}},
      {started(QenNumberType::Score), {"Score"}, {}, {}, {}},
      {started(QenNumberType::DeathCount), {"DeathCount"}, {}, {}, {}},
      {finished(QenNumberType::None), {}, {}, {}, {"Score", "DeathCount"}},
      {star(1), {"LevelEndScreenFirstStar"}, {}, {}, {}},
      {star(2), {"LevelEndScreenSecondStar"}, {}, {}, {}},
      {star(3), {"LevelEndScreenThirdStar"}, {}, {}, {}},
      {star(4), {}, {}, {}, {}},
      {[] {
         // This is no counter's sound. It is started to show that the interruption reaches beyond
         // the counters and stops the character's sounds as well.
         Audio::Play("ArmReach");
         Victory::QenNumberStarted.Raise(QenNumberType::Score);
         Victory::InterruptVictoryPanelSoundEffects.Raise();
       },
       {"ArmReach", "Score"},
       {},
       {},
       {"ArmReach", "Score"}},
  };
  for (size_t step = 0; step < std::size(steps); ++step) {
    SCOPED_TRACE(fmt::format("step {}", step));
    steps[step].Raise();
    // Taking the history after each step keeps the next comparison to that step's own sounds. The
    // sounds themselves are left running, since later steps rely on them.
    EXPECT_THAT(TakeHistory(), ElementsAreArray(steps[step].Played));
    for (const std::string_view group : steps[step].Heard) {
      EXPECT_TRUE(Audio::IsAudible(group)) << group;
    }
    for (const std::string_view group : steps[step].Held) {
      EXPECT_TRUE(Audio::IsPlaying(group)) << group;
      EXPECT_FALSE(Audio::IsAudible(group)) << group;
    }
    for (const std::string_view group : steps[step].Stopped) {
      EXPECT_FALSE(Audio::IsPlaying(group)) << group;
    }
  }
}

// The energy bar reports each step of its fill, and is heard once for all of them.
TEST_F(SoundControllerTest, ACurrencyCountsWithTheSoundOfItsWayUntilItsCountEnds) {
  using Overlay = CurrencyOverlayManager;
  // The flag gives the direction: true plays the increase and false the decrease.
  Overlay::CurrencyAnimationStarted.Raise(QenNumberType::Banana, true);
  Overlay::CurrencyAnimationStarted.Raise(QenNumberType::Crystal, false);
  for (int step = 0; step < 3; ++step) {
    Overlay::CurrencyAnimationStarted.Raise(QenNumberType::Energy, true);
  }
  // Experience has no sound here, so the list below holds three names for six events: one for
  // bananas, one for crystals, one for the three steps of energy and none for this.
  Overlay::CurrencyAnimationStarted.Raise(QenNumberType::Experience, true);
  EXPECT_THAT(TakeHistory(),
              ElementsAre("Menu_BananaIncrease", "Menu_CrystalDecrease", "Menu_EnergyIncrease"));

  Overlay::CurrencyAnimationFinished.Raise(QenNumberType::Banana);
  // Each count stops its own sound: the end of the bananas leaves the crystals' sound playing
  // until theirs ends too.
  EXPECT_FALSE(Audio::IsPlaying("Menu_BananaIncrease"));
  EXPECT_TRUE(Audio::IsPlaying("Menu_CrystalDecrease"));
  Overlay::CurrencyAnimationFinished.Raise(QenNumberType::Crystal);
  EXPECT_FALSE(Audio::IsPlaying("Menu_CrystalDecrease"));
  // The energy's sound plays out.
  Overlay::CurrencyAnimationFinished.Raise(QenNumberType::Energy);
  EXPECT_TRUE(Audio::IsPlaying("Menu_EnergyIncrease"));
}

TEST_F(SoundControllerTest, ArrivalsAreHeardFromJoiningAPartyUntilLeavingItsLobby) {
  const LobbyPeerSummary peer;
  // A player and a bot arrive, so one call makes two sounds while the director is listening and
  // none while it is not.
  const auto arrive = [&] {
    LobbyClient::PlayerJoined.Raise(peer);
    LobbyClient::BotPlayerJoined.Raise(peer);
  };
  arrive();
  EXPECT_THAT(TakeHistory(), IsEmpty());
  const auto party = std::make_shared<PartyLobbySummary>();
  GameClient::JoinedToParty.Raise(party);
  // Joining is announced twice on purpose. If each announcement added a subscription, the two
  // arrivals that follow would make four sounds instead of two.
  GameClient::JoinedToParty.Raise(party);
  arrive();
  EXPECT_THAT(TakeHistory(), ElementsAre("PvP_FriendJoin", "PvP_FriendJoin"));
  LobbyClient::LeftFromLobby.Raise(OpResult::Success);
  arrive();
  EXPECT_THAT(TakeHistory(), IsEmpty());
}

TEST_F(SoundControllerTest, ASelectionSoundsOnlyWhenItChangesAndAnEquipOnlyWhenItWorked) {
  // The director remembers the last slot. The first helmet and the belt are changes and sound, the
  // repeated helmet is not, so three calls give two sounds.
  _director.OnEquipmentSlotSelected(EquipmentSlot::Helmet);
  _director.OnEquipmentSlotSelected(EquipmentSlot::Helmet);
  _director.OnEquipmentSlotSelected(EquipmentSlot::Belt);
  EXPECT_THAT(TakeHistory(), ElementsAre("Menu_ChangeTab", "Menu_ChangeTab"));

  // The director only compares which item is selected, so any component can stand for one.
  // Selecting nothing is silent, and so is selecting the same item again.
  Component& item = Object::Create("Item").Add<CustomAudioPlayer>();
  _director.OnEquipmentSelected(nullptr);
  _director.OnEquipmentSelected(&item);
  _director.OnEquipmentSelected(&item);
  EXPECT_THAT(TakeHistory(), ElementsAre("Menu_ChangeItem"));

  // The sound follows the slot and not the item, which is why an empty id will do. The slot Back
  // plays the sound named after a jacket, and a refused equip plays none.
  const auto equip = [](OpResult result, EquipmentSlot slot) {
    GameClient::EquipmentEquipped.Raise(result, EquipmentSetId::Aztec, slot, EquipmentId{});
  };
  equip(OpResult::Success, EquipmentSlot::Glasses);
  equip(OpResult::Success, EquipmentSlot::Back);
  equip(OpResult::Fail, EquipmentSlot::Helmet);
  EXPECT_THAT(TakeHistory(), ElementsAre("Items_GlassesEquipped", "Items_JacketEquipped"));
}

// A store tab sets a switch before it selects a toggle itself; the player's later changes sound.
TEST_F(SoundControllerTest, TheSelectionsThatAStoreMakesOnOpeningAreSilent) {
  using Step = std::pair<std::function<void()>, Names>;
  SoundController& store = _director;
  // Sets both flags as a store tab does on opening. Each is used up by the first selection of its
  // kind, so quality and quantity each get one silent change.
  const auto opens = [] {
    SoundController::StorePanelFirstOpenedQualityToggle = true;
    SoundController::StorePanelFirstOpenedQuantityToggle = true;
  };
  // The steps build on one another, because the director keeps the last values. For spell packs
  // the cards sound apart from the button: the silent first selection of 1 still lets them fall,
  // going down to 0 plays the button and the ascent, and going up to 2 plays the button and the
  // fall. Repeating a value is silent.
  const Step steps[] = {
      {opens, {}},
      {[&] { store.OnTicketQualityChanged(LeagueId::Novice); }, {}},
      {[&] { store.OnTicketQuantityChanged(2); }, {}},
      {[&] { store.OnTicketQuantityChanged(2); }, {}},
      {[&] { store.OnTicketQuantityChanged(0); }, {"Menu_QuantityButton"}},
      {[&] { store.OnTicketQualityChanged(LeagueId::Novice); }, {}},
      {[&] { store.OnTicketQualityChanged(LeagueId::Amateur); }, {"Menu_StoreTicket"}},
      {opens, {}},
      {[&] { store.OnSpellPackQualityChanged(CardPackId::Frog); }, {}},
      {[&] { store.OnSpellPackQuantityChanged(1); }, {"Menu_StoreCardsFalling"}},
      {[&] { store.OnSpellPackQuantityChanged(0); },
       {"Menu_QuantityButton", "Menu_StoreCardsAscending"}},
      {[&] { store.OnSpellPackQuantityChanged(2); },
       {"Menu_QuantityButton", "Menu_StoreCardsFalling"}},
      {[&] { store.OnSpellPackQuantityChanged(2); }, {}},
      {[&] { store.OnSpellPackQualityChanged(CardPackId::Gorilla); }, {"Deck_GorillaSelect"}},
      {[&] { store.OnSpellPackQualityChanged(CardPackId::Gorilla); }, {}},
  };
  for (size_t step = 0; step < std::size(steps); ++step) {
    // The first half of a step is the action. Its sounds are taken right after it, so the silent
    // opening steps cannot hide a sound that would then appear in a later one.
    steps[step].first();
    EXPECT_THAT(TakeHistory(), ElementsAreArray(steps[step].second)) << "step " << step;
  }
}

TEST_F(SoundControllerTest, TheSpellShopsFirstPackIsSilentAndItsTabsClickOnlyWhileItOpens) {
  SoundController::SpellPanelFirstOpenedTab = true;
  SoundController::OnSpellShopTabClicked();
  // No selection at all plays nothing, and the first real pack after it is silent as well, so the
  // single tab click is all that the history holds.
  _director.OnCardPackSelected(std::nullopt);
  _director.OnCardPackSelected(CardPackId::Frog);
  EXPECT_THAT(TakeHistory(), ElementsAre("Menu_ChangeTab"));
  // This second click must add nothing; the list below begins with the dragon, the first pack
  // chosen after the opening one.
  SoundController::OnSpellShopTabClicked();
  _director.OnCardPackSelected(CardPackId::Dragon);
  SoundController::OnSpellCardSelected(nullptr);
  // Any component will do as a card, since only its being there matters here; a null one, as in
  // the line before, is silent.
  SoundController::OnSpellCardSelected(&_director);
  EXPECT_THAT(TakeHistory(), ElementsAre("Deck_DragonSelect", "Menu_ChangeItem"));
}

// One touch of each control, through the real hit test.
TEST_F(SoundControllerTest, ATouchedControlClicksOnceAfterItsKind) {
  ui::StackLayout& buttons = ui::AddRow(Root(), "Buttons", 40);
  buttons.Bounds().Pin(ui::Anchor::Top, {0, -150});
  kit::AddButton(buttons, "Plain", "");
  kit::AddButton(buttons, "Locked", "").SetLocked(true);
  // A custom player on the control replaces the usual click with its own clip. The next button has
  // such a player without a clip, and so makes no sound at all.
  kit::AddButton(buttons, "Custom", "").Host().Add<CustomAudioPlayer>().AudioClip = "Menu_Tooltip";
  kit::AddButton(buttons, "Silent", "").Host().Add<CustomAudioPlayer>();
  ui::StackLayout& toggles = ui::AddRow(Root(), "Toggles", 40);
  kit::AddTab(toggles, "Tab", "");
  // A tab that cannot be interacted with stands for the one already selected: touching it again
  // must not click.
  kit::AddTab(toggles, "SelectedTab", "").SetInteractable(false);
  kit::AddSwitch(toggles, "Switch");
  // A label that takes the pointer itself, where it stands out above its button.
  kit::PushButton& parent = kit::AddButton(Root(), "Parent", "");
  parent.Bounds().Pin(ui::Anchor::Bottom, {200, 200});
  ui::Label& label = kit::AddText(parent, "Label", kit::Outlined(kit::FontSize::Body));
  label.SetText("New");
  // The label is moved up from the button's top edge, so a touch at its centre lands on the label
  // and not on the button's own area.
  label.Bounds().Pin(ui::Anchor::Top, {0, 60}, {120, 60});
  // The tracker makes the label take the pointer, yet the click still has to sound as the
  // button's, found through the label's parent.
  label.Host().Add<PointerEventTracker>();
  // A surface that takes touches but is no control, to show that a touch by itself makes no click.
  ui::AddBlocker(Root(), "Blocker").Pin(ui::Anchor::Bottom, {-300, 200}, {200, 120});

  const std::pair<const char*, Names> touches[] = {
      {"Plain", {"Menu_ButtonCommon"}},
      {"Locked", {}},
      {"Custom", {"Menu_Tooltip"}},
      {"Silent", {}},
      {"Tab", {"Menu_ChangeTab"}},
      {"SelectedTab", {}},
      {"Switch", {"Menu_ToggleButton"}},
      {"Parent/Label", {"Menu_ButtonCommon"}},
      {"Blocker", {}},
  };
  // The frames let the layout settle, because the robot taps where each control then stands. The
  // history is cleared afterwards, so only the touches count.
  RunFrames();
  Audio::ClearHistory();
  for (const auto& [control, sounds] : touches) {
    _robot.TapAt(ui::Robot::CenterOf(control));
    // Gives the touch a few frames to be pressed, released and handled before its sounds are
    // taken; a second click within them would show up as an extra name.
    RunFrames(3);
    EXPECT_THAT(TakeHistory(), ElementsAreArray(sounds)) << control;
  }
}

}  // namespace
}  // namespace zubo
