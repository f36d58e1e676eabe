/*
 * Runs one place of the podium: the racer, the prize window, the friend button and, for the local
 * player, the count of gained experience. `InitializeZubo` notes level and experience, claims the
 * prize, fills the window and turns the slot on; `OnEnable` then starts the count. The count's
 * steps fill the level circle, and a full circle raises `LeveledUp`, on which `OnLeveledUp` pauses
 * the count, plays the level change and resumes it. That order matters: the figures have to be
 * noted before the claim and the gain set before the slot is enabled.
 */
#include "match_ui/online/result/multiplayer_victory_player.h"

#include "engine/animation/skeleton_graphic.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/coroutine_controller.h"
#include "foundation/display/color_templates.h"
#include "foundation/formatting/format_extension.h"
#include "match_ui/online/result/place_rewards.h"
#include "models/account/account_helper.h"
#include "models/messages/friend_messages.h"
#include "progression/equipment_controller.h"
#include "progression/party_lobby_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/kit/push_button.h"
#include "ui/menus/reward_info.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/general_information_params.h"
#include "ui_framework/widgets/layout_helper.h"

namespace zubo {
namespace {

// Ids from here on belong to people; `OnInviteButtonClicked` treats lower ones as bots.
constexpr int64_t FirstPlayerId = 1000;
constexpr Color LocalBackground{0.05882353f, 1, 0.972549f, 1};
constexpr Color OpponentBackground{0.25490198f, 0.25490198f, 0.25490198f, 1};
constexpr Color LevelUpColor{1, 0.92156863f, 0.015686275f, 1};
constexpr float HiddenScale = 0;
constexpr float CountedScale = 1.2f;
constexpr float LevelUpRise = 30;
constexpr float LevelUpSeconds = 1;
constexpr float LevelHold = 0.25f;
constexpr float LevelSettle = 0.3f;
constexpr float LevelTextScale = 0.5f;

// The league that was raced in. It can differ from the league of the player's leaderboard, from
// which the window takes its prize.
LeagueId CurrentLeague() { return ZuBo::Instance()->PartyLobbyController->CurrentLeague; }

// Compares with a tolerance, since the fill is a rounded quotient: 0.9999995 passes, 0.9999 does
// not. Near 1 the first term, at least 0.000001, decides. A fill well above 1 would fail, so the
// test relies on the circle holding at full.
bool ReachesOne(float fill) {
  const float tolerance =
      std::max(0.000001f * std::max(std::abs(fill), 1.0f), 8 * std::numeric_limits<float>::min());
  return std::abs(fill - 1) < tolerance;
}

}  // namespace

// Notes the resting colour and height, which the level-up tweens change and later have to find
// again.
void MultiplayerVictoryPlayer::OnCreate() {
  _levelTextPrevColor = _levelText->Tint();
  _levelUpTextDefaultPositionY = _levelUpText->Bounds().AnchoredPosition().y;
}

// False as long as no racer has been assigned, so `HolderInfo` has to be set before anything here
// asks.
bool MultiplayerVictoryPlayer::IsLocalPlayer() const {
  return HolderInfo && HolderInfo->PlayerProfile.UserId == Client::PlayerProfile.UserId;
}

// A friendship or an open invitation in either direction hides the button, as does the player's
// own slot.
bool MultiplayerVictoryPlayer::ShouldShowInviteButton(const PlayerProfile& profile) const {
  if (IsLocalPlayer()) return false;
  const SocialInfo& social = Client::SocialInfo;
  return !social.GetFriend(profile.UserId) && !social.GetReceivedInvitation(profile.UserId) &&
         !social.GetSentInvitation(profile.UserId);
}

void MultiplayerVictoryPlayer::InitializeZubo(const PlayerProfile& profile, int ranking) {
  // Comes first: `IsLocalPlayer` below, and in the methods called from here, reads it.
  HolderInfo = LobbyPeerSummary{.PlayerProfile = profile};
  if (IsLocalPlayer()) {
    const League* league = Client::GameConfig.Leagues.Find(CurrentLeague());
    const Reward* place = PlaceReward(league, ranking);
    // Level and experience from before the claim. The circle starts from them, and `OnEnable`
    // compares this level with the client's to learn whether one was gained.
    _lastLevel = Client::PlayerProfile.Level;
    _lastExperience = static_cast<float>(Client::AccountInfo.Experience);
    // The cast holds levels up to 255; a higher one would wrap round and ask for the wrong level.
    _requiredExperienceToNextLevel =
        GameClient::GetExperienceRequirementForLevel(static_cast<uint8_t>(_lastLevel));
    // A level without a requirement shows an empty circle instead of dividing by zero.
    _levelCircle->SetFillAmount(
        _requiredExperienceToNextLevel > 0 ? _lastExperience / _requiredExperienceToNextLevel : 0);
    if (place) {
      // The badges of the place are the result popup's to credit.
      Reward reward(*place);
      // Cleared on a copy, so the league's configured reward keeps its badges.
      reward.Resource.Currency.Pvp = 0;
      reward.Score = 0;
      Client::Game()->ClaimReward(reward);
    } else {
      _log.Error(
          fmt::format("No reward for the place {} in the league {}.", ranking, CurrentLeague()));
    }
    GameClient::EquipmentEquipped.Subscribe(WhileEnabled(this),
                                            [this](auto... args) { OnEquipmentEquipped(args...); });
  }
  // Set on each assignment, as the slot may have held another racer before.
  _addFriendButton->Host().SetActive(ShouldShowInviteButton(profile));
  PlayerNickNameText->SetText(profile.UserName);
  EquipmentController::EquipEquipments(*PlayerSkeletonAnimation, profile.CharacterCustomization);
  _initialPosition = _informationContainer->LocalPosition();
  SetInformationWindow(ranking);
  // Enabled only now, since `OnEnable` counts up to the gain that `SetInformationWindow` has just
  // set.
  Host().SetActive(true);
  // The prize row is laid out again once the slot is active and its text is in place.
  CoroutineController::DoAfterFixedUpdate(this, [this] {
    LayoutHelper::ForceRebuildLayoutImmediate(
        Handle<Object>(_localPrizeAmountText->Host().Parent()));
  });
}

// Made once and kept for later showings; `SetInformationWindow` sets it back to 0 for each of
// them.
void MultiplayerVictoryPlayer::MakeExperienceNumber() {
  if (!_experienceQenNumber) {
    _experienceQenNumber = std::make_unique<QenNumber>(_localExperienceRewardText, 1.5f, 1.5f, 1,
                                                       QenNumberType::Experience);
  }
}

void MultiplayerVictoryPlayer::SetInformationWindow(int ranking) {
  // The count runs when the slot is shown, whatever the window can tell.
  MakeExperienceNumber();
  _experienceQenNumber->KillAnimationsAndSet(0);
  // The early returns below leave this at 0, so `OnEnable` does not count up the gain of an
  // earlier race.
  _gainedExperience = 0;
  const League* display = LeagueOfBoard(Client::PlayerProfile.CurrentLeaderboard);
  if (!display) return _log.Error("League not found!");
  const Reward* place = PlaceReward(display, ranking);
  const std::vector<RewardInfo> infos = place ? GetInfos(*place) : std::vector<RewardInfo>();
  if (infos.empty()) {
    return _log.Error(
        fmt::format("Prize info is not set correctly for League: {}", CurrentLeague()));
  }
  const std::vector<RewardInfo> firstInfos = GetInfos(display->Rewards.front());
  // The first place's icon serves for all places; the place's own stands in when the first has
  // none.
  const Sprite icon = firstInfos.empty() ? infos.front().IconSprite : firstInfos.front().IconSprite;
  // `place` is set here, because a null one gives empty `infos` and has already returned.
  const Currency& currency = place->Resource.Currency;
  // One currency is shown, soft before hard: 500 soft and 5 hard read "500", 0 soft and 5 hard
  // read "5".
  const std::string amount =
      FormatExtension::Grouped(currency.Soft != 0 ? currency.Soft : currency.Hard);

  if (IsLocalPlayer()) {
    _localPrizeAmountText->SetText(amount);
    _localPrizeImage->SetSprite(icon);
    // Experience comes from the league that was raced in, the same one whose reward
    // `InitializeZubo` claims, and not from `display`.
    const Reward* entered = PlaceReward(Client::GameConfig.Leagues.Find(CurrentLeague()), ranking);
    _gainedExperience = entered ? entered->Experience : 0;
    if (AccountHelper::IsDoubleXpActive(Client::ServerTimeNow(), Client::AccountInfo,
                                        Client::PlayerProfile)) {
      // Applies to the figure counted here, so 40 shows as 80; the reward handed to `ClaimReward`
      // carries the plain amount.
      _gainedExperience *= 2;
    }
    _localExperienceRewardText->SetText(FormatExtension::Grouped(_gainedExperience));
    _experienceQenNumber->KillAnimationsAndSet(0);
    _levelUpCount = 0;
    _levelUpText->Host().SetActive(false);
    _levelText->SetText(std::to_string(_lastLevel));
    _localPlayerRewardContainer->SetActive(true);
    _opponentRewardContainer->SetActive(false);
    _informationBackground->SetTint(LocalBackground);
  } else {
    _opponentPrizeAmountText->SetText(amount);
    _opponentPrizeImage->SetSprite(icon);
    _localPlayerRewardContainer->SetActive(false);
    _opponentRewardContainer->SetActive(true);
    _informationBackground->SetTint(OpponentBackground);
  }
}

void MultiplayerVictoryPlayer::OnEnable() {
  GameClient::InvitedAsFriend.Subscribe(
      WhileEnabled(this),
      [this](const InvitedAsFriendEvent& event) { GameClientOnInvitedAsFriend(event); });
  // Opponents' slots listen for invitations and have no count to run.
  if (!IsLocalPlayer() || !_experienceQenNumber) return;
  LeveledUp.Subscribe(WhileEnabled(this), [this](int level) { OnLeveledUp(level); });
  _experienceQenNumber->ValueChanged.Subscribe(WhileEnabled(this),
                                               [this] { OnExperienceQenNumberUpdate(); });
  _experienceQenNumber->Started.Subscribe(WhileEnabled(this), [this] { OnExperienceCountStart(); });
  // Started after the subscriptions, so that the count's start and first steps are heard.
  _experienceQenNumber->ChangeTo(_gainedExperience);
  // Without a gained level a full circle raises nothing.
  _leveledUp = _lastLevel < Client::PlayerProfile.Level;
}

// Cancels the tweens, whose completions would otherwise go on changing labels and resume the
// count, and halts the count itself.
void MultiplayerVictoryPlayer::OnDisable() {
  for (const Tween& tween : _tweens) tween.Cancel();
  _tweens.clear();
  if (_experienceQenNumber) _experienceQenNumber->Pause();
  _informationContainer->SetLocalPosition(_initialPosition);
}

// Prepares one count: no experience is used up by level-ups yet, and the end is listened for until
// it comes.
void MultiplayerVictoryPlayer::OnExperienceCountStart() {
  _experienceDelta = 0;
  _experienceQenNumber->ReachedTarget.Subscribe(
      WhileEnabled(this), &MultiplayerVictoryPlayer::OnExperienceCountComplete);
  Object& text = _localExperienceRewardText->Host();
  text.SetActive(true);
  text.SetLocalScale(1);
  // With nothing to gain the text stays at its normal size; otherwise it grows from nothing to 1.2
  // for as long as the count rises.
  if (_experienceQenNumber->CurrentAnimationValue() == _gainedExperience) return;
  text.SetLocalScale(HiddenScale);
  _tweens.push_back(Tween::Scale(text, CountedScale, _experienceQenNumber->IncreaseTime));
}

void MultiplayerVictoryPlayer::OnExperienceQenNumberUpdate() {
  if (_requiredExperienceToNextLevel <= 0) return;
  const auto value = static_cast<double>(_experienceQenNumber->CurrentAnimationValue());
  // The fill is the old experience plus the counted part, less what earlier level-ups used. With
  // 80 of 100 at the start, a count of 10 gives 0.9, and a count of 30 gives 1.1, which the circle
  // holds at 1.
  _levelCircle->SetFillAmount(static_cast<float>((_lastExperience + value - _experienceDelta) /
                                                 _requiredExperienceToNextLevel));
  // The circle holds at full, which is where a level is gained.
  if (_leveledUp && ReachesOne(_levelCircle->FillAmount())) {
    // From level 7 the first full circle raises 8 and the next 9. The handler empties the circle,
    // so the following step does not raise the same level again.
    LeveledUp.Raise(_lastLevel + _levelUpCount + 1);
    ++_levelUpCount;
  }
}

void MultiplayerVictoryPlayer::OnExperienceCountComplete() {
  // The next count subscribes anew in `OnExperienceCountStart`; one left here would make its end
  // be handled twice.
  _experienceQenNumber->ReachedTarget.Unsubscribe(
      WhileEnabled(this), &MultiplayerVictoryPlayer::OnExperienceCountComplete);
  // The last step of a count tells no value, and may be the one that fills the circle.
  OnExperienceQenNumberUpdate();
}

// Moves the circle on to the new level, then plays the change while the count waits.
void MultiplayerVictoryPlayer::OnLeveledUp(int newLevel) {
  ui::Label& levelUp = *_levelUpText;
  // An earlier level-up left the text faded out and 30 higher, so both are put back before it is
  // shown.
  levelUp.SetAlpha(1);
  levelUp.Bounds().SetAnchoredPosition(
      {levelUp.Bounds().AnchoredPosition().x, _levelUpTextDefaultPositionY});
  levelUp.Host().SetActive(true);

  // Counted from where the level was reached: a step of the count may run past that point, and
  // what it ran past belongs to the new level.
  _experienceDelta += _requiredExperienceToNextLevel - _lastExperience;
  // With 80 of 100 at the start, the delta is now 20 and the old experience 0. If the new level
  // needs 200, a count of 30 gives (0 + 30 - 20) / 200 = 0.05: the 10 beyond the limit are kept.
  _lastExperience = 0;
  _requiredExperienceToNextLevel =
      GameClient::GetExperienceRequirementForLevel(static_cast<uint8_t>(newLevel));
  _levelCircle->SetFillAmount(0);
  // Resumed by the last step of the number's animation below, 1 + 0.25 + 0.3 = 1.55 seconds later,
  // so that several level-ups play one after another.
  _experienceQenNumber->Pause();

  _tweens.push_back(
      Tween::MoveLocalY(levelUp, levelUp.Host().LocalPosition().y + LevelUpRise, LevelUpSeconds));
  _tweens.push_back(Tween::Alpha(levelUp, 0, LevelUpSeconds));
  // The number grows to full size, changes to the new level at its largest, holds, and shrinks
  // back. The steps are chained through completions because the text may change only at the peak.
  Object& level = _levelText->Host();
  _tweens.push_back(
      Tween::Scale(level, 1, LevelUpSeconds)
          .Ease(Ease::OutCirc)
          .OnComplete(WhileEnabled(this), [this, newLevel] {
            _levelText->SetText(std::to_string(newLevel));
            _tweens.push_back(
                Tween::Scale(_levelText->Host(), LevelTextScale, LevelSettle)
                    .Delay(LevelHold)
                    .Ease(Ease::InOutBack)
                    .OnComplete(WhileEnabled(this), [this] { _experienceQenNumber->Resume(); }));
          }));
  // The colour keeps the same times as the size, so both come to rest together.
  _tweens.push_back(Tween::Tint(*_levelText, LevelUpColor, LevelUpSeconds)
                        .Ease(Ease::OutCirc)
                        .OnComplete(WhileEnabled(this), [this] {
                          _tweens.push_back(
                              Tween::Tint(*_levelText, _levelTextPrevColor, LevelSettle)
                                  .Delay(LevelHold)
                                  .Ease(Ease::OutBack));
                        }));
}

// Asks first. Yes sends the invitation and hides the button at once, without waiting for the
// server; No closes the popup and leaves the button for another try.
void MultiplayerVictoryPlayer::OnInviteButtonClicked() {
  if (!HolderInfo) return;
  // Name and id are copied into the answer's action, so it concerns the racer who was asked about
  // even if the slot changes.
  const std::string name = HolderInfo->PlayerProfile.UserName;
  const int64_t userId = HolderInfo->PlayerProfile.UserId;
  LocalizationParameters& parameters = *ZuBo::Instance()->LocalizationParameters;
  parameters.Set("PlayerID", name);
  GeneralInformationParams ask(
      Localization::Translate("GeneralInformations/Social/AddFriend", parameters),
      Localization::Translate("GeneralInformations/Social/AddFriend_Desc"),
      {{.Text = Localization::Translate("GeneralInformations/Yes"),
        .Color = ColorTemplates::UI::LightGreen,
        .Action = Bind(this,
                       [this, name, userId] {
                         // A bot cannot answer, so its invitation is only told as sent.
                         if (userId >= FirstPlayerId) {
                           Client::Game()->InviteAsFriend(name);
                         } else {
                           Client::Game()->FireFriendInviteSentEvent(name);
                         }
                         _addFriendButton->Host().SetActive(false);
                         Nav::Popup()->Close();
                       })},
       {.Text = Localization::Translate("GeneralInformations/No"),
        .Color = ColorTemplates::UI::LightRed,
        .Action = [] { Nav::Popup()->Close(); }}});
  ask.ForceShow = true;
  Nav::Popup()->Register(std::move(ask));
}

// When this racer invites the player first, an invitation in the other direction has no more use,
// by the same rule as in `ShouldShowInviteButton`.
void MultiplayerVictoryPlayer::GameClientOnInvitedAsFriend(const InvitedAsFriendEvent& event) {
  if (event.InviterPlayerProfile.UserId == GetUserId()) _addFriendButton->Host().SetActive(false);
}

// Subscribed for the local player's slot alone. The racer on the podium changes a piece only after
// the server has accepted it.
void MultiplayerVictoryPlayer::OnEquipmentEquipped(OpResult result, EquipmentSetId set,
                                                   EquipmentSlot slot, EquipmentId /*id*/) {
  if (result != OpResult::Success) return;
  EquipmentController::EquipEquipment(*PlayerSkeletonAnimation, slot, set);
}

}  // namespace zubo
