#include "ui/popups/leaderboard/leaderboard_tab_item.h"

#include "app_services/assets_container.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "foundation/comparers/league_id_leaderboard_id_converter.h"
#include "foundation/display/color_utility.h"
#include "ui_framework/widgets/layout_helper.h"

namespace zubo {
namespace {

constexpr float InactiveDivisor = 1.5f;

}  // namespace

void LeaderboardTabItem::OnCreate() {
  ToggleTurnedOn.Subscribe(this, &LeaderboardTabItem::OnToggleTurnedOn);
}

void LeaderboardTabItem::OnStart() {
  // The player turns a tab on; turning it off is the other tabs' doing.
  Toggle->Changed.Subscribe(this, [this](bool isOn) {
    if (isOn) ChangeState(true);
  });
}

void LeaderboardTabItem::SetLeaderboard(LeagueId league) {
  _leaderboardId = LeagueIdLeaderboardIdConverter::Convert(league);
  LeagueName->SetText(Localization::Translate("Leagues/" + NameOf(league)));
  LeagueImage->SetSprite(AssetsContainer::GetLeagueLogo(league));
}

void LeaderboardTabItem::SetLeaderboard(LeaderboardId id) {
  SetLeaderboard(LeagueIdLeaderboardIdConverter::Convert(id));
}

void LeaderboardTabItem::ChangeState(bool active) {
  if (Toggle->IsOn() == active) StateChange(active);
}

void LeaderboardTabItem::ForceChangeState(bool active) {
  Toggle->SetOnSilently(active);
  StateChange(active);
}

void LeaderboardTabItem::StateChange(bool active) {
  Toggle->SetInteractable(!active);
  LeagueName->Host().SetActive(active);
  LayoutHelper::ForceRebuildLayoutImmediate(Handle<Object>(&Host()), true);
  if (Object* parent = Host().Parent()) {
    LayoutHelper::ForceRebuildLayoutImmediate(Handle<Object>(parent), true);
  }
  const Color league =
      AssetsContainer::GetLeagueColor(LeagueIdLeaderboardIdConverter::Convert(_leaderboardId));
  const float divisor = active ? 1 : InactiveDivisor;
  for (const Handle<ui::Graphic>& part : ColorizedParts) {
    part->SetTint({league.R / divisor, league.G / divisor, league.B / divisor, league.A / divisor});
  }
  if (!active) return;
  ToggleTurnedOn.Raise(_leaderboardId);
  LeaderboardChanged.Raise(_leaderboardId);
}

void LeaderboardTabItem::OnToggleTurnedOn(LeaderboardId id) {
  const Color league = AssetsContainer::GetLeagueColor(LeagueIdLeaderboardIdConverter::Convert(id));
  const ColorUtility::Hsv tone = ColorUtility::ToHsv(ColorSV);
  Background->SetTint(ColorUtility::FromHsv({ColorUtility::ToHsv(league).H, tone.S, tone.V}));
  if (id != _leaderboardId) ForceChangeState(false);
}

}  // namespace zubo
