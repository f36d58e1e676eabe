/*
 * Builds leaderboard rows and fills them with a player's data. The template makes a row's widgets
 * and stores handles to them; the owner of the list then calls SetColor and after it SetData on
 * the row it fills. SetData finishes by choosing the background, which for the player's own row is
 * the shade SetColor derived, so that order matters. The own row is recognised by comparing user
 * ids with the client's profile. The heading reuses the row's spacing, padding and column sizes,
 * which keeps its icons over the numbers.
 */
#include "ui/menus/league/league_leader_board_item.h"

#include "app_services/assets_container.h"
#include "foundation/display/color_utility.h"
#include "foundation/formatting/format_extension.h"
#include "progression/leaderboard_controller.h"
#include "progression/profiles/detailed_profile_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "ui/kit/kit.h"
#include "ui/menus/avatar_view.h"
#include "ui_framework/widgets/layout_helper.h"

namespace zubo {
namespace {

using namespace kit;

constexpr float AvatarSize = 90;
constexpr float OwnRowSaturation = 0.4f;
constexpr float OwnRowValue = 0.4f;

using ColorUtility::FromHsv;
using ColorUtility::ToHsv;

// The background of the player's own row on a board of the league's colour: that colour, muted.
Color OwnRowColor(Color league) {
  // For pure red {1, 0, 0} the saturation drops from 1 to 0.4, which gives {1, 0.6, 0.6}; the
  // scaling below then makes it {0.4, 0.24, 0.24}.
  ColorUtility::Hsv hsv = ToHsv(league);
  hsv.S *= OwnRowSaturation;
  const Color muted = FromHsv(hsv);
  // Scaling the three channels alike darkens the colour without shifting its hue. Alpha is fixed
  // at 1, so the own row is opaque whatever alpha the league's colour has.
  return {muted.R * OwnRowValue, muted.G * OwnRowValue, muted.B * OwnRowValue, 1};
}

}  // namespace

// Repaints the coloured parts only. The background keeps its old tint until
// SetCurrentUserBackgroundColor runs, so a row given a new colour needs that call afterwards.
void LeaderboardRow::SetColor(Color color) {
  _currentPaletteColor = color;
  _clientBgColor = OwnRowColor(color);
  UpdateColors();
}

void LeaderboardRow::UpdateColors() {
  for (const Handle<ui::Graphic>& part : _colorizedParts) part->SetTint(_currentPaletteColor);
}

void LeaderboardRow::SetCurrentUserBackgroundColor(int64_t userId) {
  const Color background = userId == Client::PlayerProfile.UserId ? _clientBgColor : _otherBgColor;
  _lbItemBackground->SetTint(background);
  _avatarOuter->SetTint(background);
}

// The columns right of the name, from the right edge: the prize, then the score. They are kept
// tight, so that the name has the room to be written as large as the numbers.
constexpr ui::Insets RowPadding{12, 0, 16, 0};
constexpr float RowSpacing = 6;
constexpr Vec2 ScoreSize{104, 60};
constexpr float PrizeIconSize = 40;
constexpr Vec2 PrizeTextSize{84, 60};
// One size for the name and the numbers beside it, so that they read as one line.
constexpr float RowFontSize = 38;

ui::CellTemplate<LeagueLeaderBoardItem> LeagueLeaderBoardItem::Template() {
  return {.Kind = "LeaderboardRow", .Size = Height, .Build = [](Object& parent) -> auto& {
            auto& row = ui::Add<LeagueLeaderBoardItem>(parent, "LeaderboardRow");
            ui::BoxOf(row).SetHeight(Height);
            row._lbItemBackground = AddPlate(row, "Background", Plate::White);
            row._lbItemBackground->Bounds().Stretch({0, 6});
            auto& playerButton = ui::Add<ui::Button>(row, "PlayerButton");
            playerButton.Bounds().Stretch();
            // The click reads the row's user id when it happens, not when the row is built, so a
            // row filled again opens the profile of the player it shows now.
            playerButton.Clicked.Subscribe(&row, [&row] { row.OnPlayerIdClicked(); });

            ui::StackLayout& line = ui::AddRow(row, "Line", RowSpacing, RowPadding);
            line.Bounds().Stretch();
            ui::Image& rankPlate = AddPlate(line, "Rank", Plate::Pill, {80, 60});
            row._orderText = AddText(rankPlate, "RankText", Outlined(FontSize::Small));
            row._orderText->Bounds().Stretch({10, 4});
            row._colorizedParts.push_back(rankPlate);

            ui::Box& avatarPlace =
                ui::AddBox(line, "AvatarPlace").SetSize({AvatarSize, AvatarSize});
            row._avatarOuter = ui::AddImage(avatarPlace, "Ring", "ui/disc");
            // The negative inset lets the ring stand out 6 units around the avatar, 102 across
            // against 90.
            row._avatarOuter->Bounds().Stretch(-6);
            row._avatarImage = AvatarView::Build(avatarPlace.Host(), "Avatar", AvatarSize);

            // The line places its children in the order they are added, so the columns must come
            // after the rank and the avatar.
            const LeaderboardColumns columns = AddLeaderboardColumns(line);
            row._userName = columns.UserName;
            row._userScore = columns.Score;
            row._rewardImage = columns.PrizeIcon;
            row._rewardText = columns.Prize;
            return row;
          }};
}

LeaderboardColumns AddLeaderboardColumns(ui::Parent line) {
  ui::Label& name = AddText(line, "UserName", LeftAligned(Outlined(RowFontSize)));
  // The name takes the width that is left over, which pushes the fixed columns to the right edge.
  // Only because those widths are fixed do the numbers line up from row to row.
  name.Bounds().SetHeight(60).SetGrow();
  ui::Label& score = AddText(line, "ScoreText", Outlined(RowFontSize));
  score.Bounds().SetSize(ScoreSize);
  ui::Image& icon = AddIcon(line, "PrizeIcon", "ui/icon_banana", PrizeIconSize);
  ui::Label& prize = AddText(line, "PrizeText", LeftAligned(Outlined(RowFontSize)));
  prize.Bounds().SetSize(PrizeTextSize);
  return {name, score, icon, prize};
}

// Both cases set a name, because a row that showed the player before may now show someone else and
// must lose the own names.
void NameOwnNumbers(ui::Label& rank, ui::Label& score, bool isOwn) {
  rank.Host().SetName(isOwn ? "OwnRankText" : "RankText");
  score.Host().SetName(isOwn ? "OwnScoreText" : "ScoreText");
}

void LeagueLeaderBoardItem::OnPlayerIdClicked() const {
  ZuBo::Instance()->DetailedProfileController->RequestProfileDetailsToShowById(_userId);
}

void LeagueLeaderBoardItem::AddHeading(ui::Box& heading) {
  ui::StackLayout& line = ui::AddRow(heading, "Line", RowSpacing, RowPadding);
  line.Bounds().Stretch();
  // Stands in for everything left of the score and pushes the two boxes to the right edge, as the
  // growing name does in a row.
  ui::AddSpacer(line);
  AddIcon(ui::AddBox(line, "Score").SetSize(ScoreSize), "Icon", "catalogue/icon_badge", 56);
  // One box spans the prize's icon, the gap and the text: 40 + 6 + 84 = 130 wide.
  ui::AddBox(line, "Prize").SetSize({PrizeIconSize + RowSpacing + PrizeTextSize.x, 60});
  AddIcon(line.Host().FindChild("Prize")->Get<ui::Box>(), "Icon", "ui/icon_trophy", 56);
}

void LeagueLeaderBoardItem::SetData(const LeaderboardItemData& item) {
  const PlayerProfile& own = Client::PlayerProfile;
  const PlayerProfile& profile = item.PlayerProfile;
  const bool isOwn = profile.UserId == own.UserId;
  _userId = profile.UserId;
  // The player's own picture and name are the freshest here, whatever the board says.
  _avatarImage->Show(isOwn ? own : profile);
  _userName->SetText(isOwn ? own.UserName : profile.UserName);
  NameOwnNumbers(*_orderText, *_userScore, isOwn);

  const Leaderboard* leaderboard = Client::GameConfig.Leaderboards.Find(own.CurrentLeaderboard);
  const Currency prize = leaderboard
                             ? LeaderboardController::CalculatePrize(*leaderboard, profile.PvPRank)
                             : Currency();
  // The board's total decides the currency, not this row's prize, so on a crystal board a rank
  // that wins no crystals still shows the crystal icon. Without a board the row falls back to the
  // soft currency.
  const bool paysCrystals = leaderboard && leaderboard->TotalPrize.Hard != 0;
  _rewardText->SetText(FormatExtension::Grouped(paysCrystals ? prize.Hard : prize.Soft));
  _rewardImage->SetSprite(paysCrystals ? AssetsContainer::HardCurrencyIcon()
                                       : AssetsContainer::SoftCurrencyIcon());
  _orderText->SetText(fmt::format("#{}", profile.PvPRank));
  _userScore->SetText(FormatExtension::Grouped(profile.PvPScore));
  // Comes after the texts are set, so that the line is arranged for the new contents.
  LayoutHelper::ForceRebuildLayoutImmediate(Handle<Object>(_rewardText->Host().Parent()));
  SetCurrentUserBackgroundColor(profile.UserId);
}

}  // namespace zubo
