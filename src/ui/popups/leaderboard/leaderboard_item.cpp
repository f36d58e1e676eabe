/*
 * Builds and fills one row of the leaderboard. Template makes the parts once, and SetData fills
 * them again whenever the list uses the row for another player or board. The tones are static and
 * shared by the rows, so SetColorsFor has to run for a league before its rows are filled. A tap
 * asks for the details of the player last given to SetData.
 */
#include "ui/popups/leaderboard/leaderboard_item.h"

#include "app_services/assets_container.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/display/color_utility.h"
#include "foundation/formatting/format_extension.h"
#include "progression/profiles/detailed_profile_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "ui/kit/kit.h"
#include "ui/menus/avatar_view.h"
#include "ui/menus/league/league_leader_board_item.h"
#include "ui_framework/nav.h"
#include "ui_framework/widgets/layout_helper.h"

namespace zubo {
namespace {

using namespace kit;

constexpr float AvatarSize = 86;
constexpr float OtherSaturation = 0.4f;
constexpr float OtherShade = 0.4f;
constexpr float ClientShade = 0.7f;
// Gold, silver and bronze.
constexpr Color CupColors[] = {Color::Hex(0xffd83d), Color::Hex(0xd7e0ea), Color::Hex(0xe0955a)};

}  // namespace

ui::CellTemplate<LeaderboardItem> LeaderboardItem::Template() {
  return {.Kind = "LeaderboardItem", .Size = Height, .Build = [](Object& parent) -> auto& {
            auto& row = ui::Add<LeaderboardItem>(parent, "LeaderboardItem");
            ui::BoxOf(row).SetHeight(Height);
            row._lbItemBackground = AddPlate(row, "Background", Plate::White);
            row._lbItemBackground->Bounds().Stretch({0, 4});
            // Stretched over the row, so that the tap is not limited to the picture or the name.
            auto& playerButton = ui::Add<ui::Button>(row, "PlayerButton");
            playerButton.Bounds().Stretch();
            playerButton.Clicked.Subscribe(&row, [&row] { row.OnPlayerIdClicked(); });

            ui::StackLayout& line = ui::AddRow(row, "Line", 6, {12, 0, 16, 0});
            line.Bounds().Stretch();
            // The pill with the number and the cup are centred in the same place. SetCupPlacement
            // shows one and hides the other.
            ui::Box& rank = ui::AddBox(line, "Rank").SetSize({86, 80});
            ui::Image& pill = AddPlate(rank, "RankPlate", Plate::Pill, {80, 58});
            pill.Bounds().Pin(Anchor::Center);
            // Only the pill takes the plain league colour through UpdateColors. The background and
            // the ring get darker tones from SetCurrentUserBackgroundColor.
            row._colorizedParts.push_back(pill);
            row._rankText = AddText(pill, "RankText", Outlined(FontSize::Small));
            row._rankText->Bounds().Stretch({8, 4});
            row._rankCupImage = AddIcon(rank, "RankCup", "ui/icon_trophy", 74);
            row._rankCupImage->Bounds().Pin(Anchor::Center);

            ui::Box& avatarPlace =
                ui::AddBox(line, "AvatarPlace").SetSize({AvatarSize, AvatarSize});
            row._avatarOuter = ui::AddImage(avatarPlace, "Ring", "ui/disc");
            // Reaches 5 beyond the picture's place on each side, 96 against 86, and so shows as a
            // ring around it.
            row._avatarOuter->Bounds().Stretch(-5);
            row._avatarImage = AvatarView::Build(avatarPlace.Host(), "Avatar", AvatarSize);

            const LeaderboardColumns columns = AddLeaderboardColumns(line);
            row._userName = columns.UserName;
            row._userScore = columns.Score;
            row._rewardImage = columns.PrizeIcon;
            row._rewardText = columns.Prize;
            return row;
          }};
}

void LeaderboardItem::SetColor(Color color) {
  SetColorsFor(color);
  UpdateColors();
}

// Keeps the hue but sets saturation to 0.4 and darkens for other players, and only darkens for the
// player's own row. Orange (1, 0.5, 0) gives (0.7, 0.35, 0) for the own row; for others it first
// becomes (1, 0.8, 0.6), then (0.4, 0.32, 0.24). Only the shared values change here; existing rows
// keep their tints until they are filled or updated.
void LeaderboardItem::SetColorsFor(Color color) {
  CurrentPaletteColor = color;
  ColorUtility::Hsv hsv = ColorUtility::ToHsv(color);
  hsv.S = OtherSaturation;
  const Color other = ColorUtility::FromHsv(hsv);
  OtherBgColor = {other.R * OtherShade, other.G * OtherShade, other.B * OtherShade, 1};
  ClientBgColor = {color.R * ClientShade, color.G * ClientShade, color.B * ClientShade, 1};
}

void LeaderboardItem::UpdateColors() {
  for (const Handle<ui::Graphic>& part : _colorizedParts) part->SetTint(CurrentPaletteColor);
}

void LeaderboardItem::SetCurrentUserBackgroundColor(int64_t userId) {
  const Color background = userId == Client::PlayerProfile.UserId ? ClientBgColor : OtherBgColor;
  _lbItemBackground->SetTint(background);
  _avatarOuter->SetTint(background);
}

void LeaderboardItem::SetCupPlacement(int32_t rank) {
  // Ranks 1 to 3 use CupColors 0 to 2. Any other rank, 0 included, shows as a number, and the
  // check keeps the index below within the array.
  const bool hasCup = rank >= 1 && rank <= 3;
  _rankCupImage->Host().SetActive(hasCup);
  // The label's parent is the pill, so the plate goes away together with the number.
  _rankText->Host().Parent()->SetActive(!hasCup);
  if (hasCup) {
    _rankCupImage->SetTint(CupColors[rank - 1]);
  } else {
    _rankText->SetText(std::to_string(rank));
  }
}

void LeaderboardItem::SetData(const LeaderboardItemData& item, LeaderboardId id) {
  const PlayerProfile& profile = item.PlayerProfile;
  _playerProfile = profile;
  // The pill's colour changes with the board and not with the player, so it is tinted again only
  // when the row moves to another board.
  if (id != _leaderboardId) {
    UpdateColors();
    _leaderboardId = id;
  }
  _userId = profile.UserId;
  // The own row takes picture and name from the local profile. Rank, score and prize still come
  // from the board's entry.
  const PlayerProfile& own = Client::PlayerProfile;
  const bool isOwn = profile.UserId == own.UserId;
  _avatarImage->Show(isOwn ? own : profile);
  _userName->SetText(isOwn ? own.UserName : profile.UserName);
  NameOwnNumbers(*_rankText, *_userScore, isOwn);

  // A board missing from the config gives an empty Currency, shown as a soft amount.
  const Leaderboard* leaderboard = Client::GameConfig.Leaderboards.Find(_leaderboardId);
  const Currency prize = leaderboard
                             ? LeaderboardController::CalculatePrize(*leaderboard, profile.PvPRank)
                             : Currency();
  // The currency is chosen by the board's total prize, so a rank that wins nothing still shows the
  // icon of its board.
  const bool paysCrystals = leaderboard && leaderboard->TotalPrize.Hard != 0;
  _rewardText->SetText(FormatExtension::Grouped(paysCrystals ? prize.Hard : prize.Soft));
  _rewardImage->SetSprite(paysCrystals ? AssetsContainer::HardCurrencyIcon()
                                       : AssetsContainer::SoftCurrencyIcon());
  _userScore->SetText(FormatExtension::Grouped(profile.PvPScore));
  SetCurrentUserBackgroundColor(profile.UserId);
  SetCupPlacement(profile.PvPRank);
  // Done after both the amount and the icon are set, so that their line is measured with the new
  // contents.
  LayoutHelper::ForceRebuildLayoutImmediate(Handle<Object>(_rewardText->Host().Parent()));
}

// The callback ignores its result, so the leaderboard is registered to come back whatever that is.
// It captures nothing of the row, which may be showing another player by then.
void LeaderboardItem::OnPlayerIdClicked() const {
  ZuBo::Instance()->DetailedProfileController->RequestProfileDetailsToShowById(
      _userId,
      [](bool) { Nav::Popup()->Register(ContentType::LeaderboardPopup, NavigationType::Stack); },
      true);
}

}  // namespace zubo
