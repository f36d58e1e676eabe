/*
 * Fills a league's card from the catalogue and the player's account, and answers its buttons.
 * SetHolder does the main work: it writes the texts and icons, derives three tones from the
 * league's colour, then chooses between open, coming soon and locked by level. The tones have to
 * be set before SetTone and SetTicketButton, which read them. A claimed reward with tickets for
 * this league runs SetHolder again, so the whole card is refreshed by one path.
 */
#include "ui/menus/league/league_cell_item.h"

#include "app_services/assets_container.h"
#include "engine/text/localization.h"
#include "foundation/display/color_templates.h"
#include "foundation/formatting/format_extension.h"
#include "models/catalogue/league.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/kit/kit.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/panel_params.h"
#include "ui_framework/params/popup_params.h"
#include "ui_framework/widgets/layout_helper.h"
#include "ui_framework/widgets/pointer_event_tracker.h"

namespace zubo {
namespace {

constexpr float SomeBrightFactor = 0.8f;
constexpr float LeastBrightFactor = 0.45f;
constexpr float PressSeconds = 0.5f;

uint8_t ToByte(float channel) {
  // Clamping first keeps the rounded result within 0 to 255, so the cast cannot wrap.
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

// Each channel's byte is scaled in single precision and truncated, as the league's tones are.
Color Dimmed(Color color, float factor) {
  const auto channel = [factor](float value) {
    // At a factor of 0.8, a channel of 0.5 rounds to byte 128, scales to 102.4 and is cut to 102,
    // which gives 0.4. Alpha is not carried over; the result is opaque.
    return static_cast<float>(static_cast<uint8_t>(factor * ToByte(value))) / 255;
  };
  return {channel(color.R), channel(color.G), channel(color.B), 1};
}

// Hard currency wins when both amounts are set; an amount of zero shows as soft currency.
bool PaysCrystals(const Currency& amount) { return amount.Hard != 0; }

void ShowAmount(const Currency& amount, ui::Image& icon, ui::Label& text) {
  icon.SetSprite(PaysCrystals(amount) ? AssetsContainer::HardCurrencyIcon()
                                      : AssetsContainer::SoftCurrencyIcon());
  text.SetText(FormatExtension::Grouped(PaysCrystals(amount) ? amount.Hard : amount.Soft));
}

void RebuildParentLater(const Component& child) {
  // It is the parent that is laid out again, since a label with a new text may need its neighbours
  // moved.
  LayoutHelper::ForceRebuildLayoutImmediate(Handle<Object>(child.Host().Parent()), true);
}

}  // namespace

Object& LeagueCellItem::InfoButtonTransform() const { return _infoButton->Host(); }

void LeagueCellItem::OnEnable() {
  // These subscriptions are tied to the enabled span, whereas the buttons' clicks are subscribed
  // once in Build.
  GameClient::RewardClaimed.Subscribe(WhileEnabled(this), &LeagueCellItem::OnRewardClaimed);
  _pointerEventTracker->MouseDown.Subscribe(WhileEnabled(this), &LeagueCellItem::OnClicked);
  _pointerEventTracker->MouseUpped.Subscribe(WhileEnabled(this), &LeagueCellItem::OnMouseUpped);
}

void LeagueCellItem::SetHolder(const League* league) {
  if (!league) return _container->SetActive(false);

  // OnInfoPressed switches the button off, and filling the card makes it usable again.
  _infoButton->SetInteractable(true);
  // A league missing from the account counts as zero tickets.
  const uint16_t tickets = Client::AccountInfo.Tickets.ValueOr(league->LeagueId, 0);
  _ticketCountText->SetText(FormatExtension::Grouped(tickets));
  LeagueType = league->LeagueId;
  _leagueName->SetText(Localization::Translate(fmt::format("Leagues/{}", LeagueType)));

  // A league without rewards shows nothing won rather than reading past its list.
  const Reward first = league->Rewards.empty() ? Reward() : league->Rewards.front();
  ShowAmount(first.Resource.Currency, *_firstPlaceRewardImage, *_firstPlaceReward);
  _scoreReward->SetText(FormatExtension::Grouped(first.Score));
  if (IsDefined(LeagueType)) _leagueHead->SetSprite(AssetsContainer::GetLeagueLogo(LeagueType));
  _players->SetText(FormatExtension::Grouped(league->OnlineUserCount));

  const Color* color = ColorTemplates::DictionarizedColors::LeagueColors.Find(LeagueType);
  if (color) {
    // Without a known colour the earlier tones stay, which are white on a new card.
    SetColorPattern(*color);
  } else {
    _log.Error("Leauge color was not found.");
  }

  // A held ticket takes precedence over the currency fee, and the entry then costs one ticket
  // however many there are.
  if (tickets > 0) {
    _entryFee->SetText("1");
    _entryFeeCurrencyImage->SetSprite(AssetsContainer::TicketIcon());
    if (color) _entryFeeCurrencyImage->SetTint(*color);
  } else {
    // The card may have shown a tinted ticket before, so the tint goes back to white for the
    // currency icon.
    _entryFeeCurrencyImage->SetTint({1, 1, 1, 1});
    ShowAmount(league->EntranceFee, *_entryFeeCurrencyImage, *_entryFee);
  }
  RebuildParentLater(*_entryFee);

  const uint8_t level = Client::PlayerProfile.Level;
  // Availability is tested before the level, so a closed league says coming soon to everyone. Both
  // level limits are inclusive: with a minimum of 5 and a maximum of 10, levels 5 to 10 may enter,
  // 4 sees the required level and 11 the maximum.
  if (!league->IsAvailable) {
    SetAvailability(false);
    _infoText->SetText(Localization::Translate("CommonTerms/COMINGSOON"));
    SetTone(_leastBrightColor);
    SetTicketButton(false);
    _glowImage->Host().SetActive(false);
  } else if (level > league->MaxLevelRequirement) {
    ShowLockReason("LeagueMaxLevel", league->MaxLevelRequirement,
                   "Update 1.1/LeagueSelect/MaxLevel");
  } else if (level < league->MinLevelRequirement) {
    ShowLockReason("LevelReq", league->MinLevelRequirement, "Update 1.1/RequiredLevel");
  } else {
    SetAvailability(true);
    _glowImage->Host().SetActive(true);
    _glowImage->SetTint(_mostBrightColor);
    SetTone(_mostBrightColor);
    SetTicketButton(true);
  }

  // Shown only once everything is filled in, and the reward rows are laid out after that.
  _container->SetActive(true);
  RebuildParentLater(*_scoreReward);
  RebuildParentLater(*_firstPlaceReward);
}

void LeagueCellItem::ShowLockReason(std::string_view parameter, int value, std::string_view term) {
  SetAvailability(false);
  LocalizationParameters& parameters = *ZuBo::Instance()->LocalizationParameters;
  // The value has to be in the shared parameters before the term is translated with them.
  parameters.Set(parameter, value);
  _infoText->SetText(Localization::Translate(term, parameters));
  _glowImage->Host().SetActive(false);
  SetTone(_someBrightColor);
  SetTicketButton(false);
}

void LeagueCellItem::SetColorPattern(Color color) {
  _mostBrightColor = color;
  _someBrightColor = Dimmed(color, SomeBrightFactor);
  _leastBrightColor = Dimmed(color, LeastBrightFactor);
}

void LeagueCellItem::SetAvailability(bool isAvailable) {
  _enterButton->SetInteractable(isAvailable);
  // The two fields share one place on the card, so exactly one is active.
  _contentField->SetActive(isAvailable);
  _notAvailableField->SetActive(!isAvailable);
}

void LeagueCellItem::SetTicketButton(bool isActive) {
  _ticketButton->SetInteractable(isActive);
  const Color tone = isActive ? _mostBrightColor : _leastBrightColor;
  _ticketButtonBackgroundImage->SetTint(tone);
  _ticketButtonTicketImage->SetTint(tone);
}

void LeagueCellItem::SetTone(Color color) {
  const auto paint = [](const std::vector<Handle<ui::Graphic>>& parts, Color tone) {
    // Only the colour changes; each part keeps its own alpha, so a plate built at 0.35 stays that
    // faint in every tone.
    for (const Handle<ui::Graphic>& part : parts) part->SetTint(tone.WithAlpha(part->Tint().A));
  };
  paint(_colorizedParts, color);
  paint(_notAffectedColorizedParts, _mostBrightColor);
}

void LeagueCellItem::OnEnterClicked() {
  Nav::Panel()->ChangePanel(LeaguePanelParams(LeagueType));
  EnterClicked.Raise(LeagueType);
}

void LeagueCellItem::OnInfoPressed() {
  // Blocks a second press until the card is filled again or another holder of the button enables
  // it.
  _infoButton->SetInteractable(false);
  InfoClicked.Raise(*this);
}

void LeagueCellItem::OnTicketClicked() {
  Nav::Popup()->Register(StorePopupParams(StoreTab::Ticket, LeagueType, NavigationType::Queue));
}

void LeagueCellItem::OnRewardClaimed(const Reward& reward) {
  // Rewards without tickets for this league change nothing shown here.
  if (!reward.Tickets.Contains(LeagueType)) return;
  const League* league = Client::GameConfig.Leagues.Find(LeagueType);
  if (!league) return _log.Error(fmt::format("The league {} is not in the catalogue.", LeagueType));
  SetHolder(league);
}

void LeagueCellItem::OnClicked() { ScaleTo(_scaledScale); }

void LeagueCellItem::OnMouseUpped() { ScaleTo({1, 1}); }

void LeagueCellItem::ScaleTo(Vec2 scale) {
  // A release may come within the half second of the press, and two tweens would then both set the
  // scale.
  _currentTween.Cancel();
  _currentTween =
      Tween::Scale(Host(), scale, PressSeconds).OnComplete(this, [this] { _currentTween = {}; });
}

// A null league passes through as well and hides the card inside the cell.
void LeagueColumnView::SetData(const League* league) { LeagueCellItemCell->SetHolder(league); }

}  // namespace zubo
