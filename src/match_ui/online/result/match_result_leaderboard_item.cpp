/*
 * Builds and fills one row of the result board, and runs its rank, score and prize on to new
 * values. SetData shows a player at once and stores the shown numbers; ChangeValuesInAnimation
 * starts from those stored numbers and stores the new ones when each run ends. A row can be given
 * another player at any time, so SetData first cancels the runs of the one before. The prize
 * depends on the local player's current leaderboard as well as on the rank.
 */
#include "match_ui/online/result/match_result_leaderboard_item.h"

#include "app_services/assets_container.h"
#include "foundation/coroutine_controller.h"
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
using FormatExtension::Grouped;

// The other avatar measures follow from this one: the place is 121 by 111, and the picture is
// built at 107.
constexpr float AvatarSize = 121;

// Drops the fraction toward zero, so 4.9 shows as 4 while a value is running.
int64_t Truncated(float value) { return static_cast<int64_t>(value); }

}  // namespace

// Build creates the parts and stores the handles that SetData later writes to. The list makes its
// cells from this template, and the result popup also calls Build directly for the copy that it
// carries over the list.
ui::CellTemplate<MatchResultLeaderboardItem> MatchResultLeaderboardItem::Template() {
  return {
      .Kind = "MatchResultRow", .Size = Height, .Build = [](Object& parent) -> auto& {
        auto& row = ui::Add<MatchResultLeaderboardItem>(parent, "MatchResultRow");
        ui::BoxOf(row).SetHeight(Height);
        // The row is lifted and carried by this box, while the cell keeps its place.
        // It keeps its height while the cell's room closes and opens again.
        ui::Box& scaled =
            ui::AddBox(row, "Scaled").Stretch().SetAnchors({0, 0.5f}, {1, 0.5f}).SetHeight(Height);
        row._scaleTransform = scaled;
        row._lbItemBackground = AddPlate(scaled, "Background", Plate::White);
        row._lbItemBackground->Bounds().Stretch({0, 6});
        auto& playerButton = ui::Add<ui::Button>(scaled, "PlayerButton");
        playerButton.Bounds().Stretch();
        // The handler reads the id at the time of the press, so a reused row opens the profile of
        // the player that it shows now.
        playerButton.Clicked.Subscribe(&row, [&row] { row.OnPlayerIdClicked(); });

        ui::StackLayout& line = ui::AddRow(scaled, "Line", 12, {16, 0, 22, 0});
        line.Bounds().Stretch();
        ui::Image& rankPlate = AddPlate(line, "Rank", Plate::Pill, {100, 66});
        row._orderText = AddText(rankPlate, "RankText", Outlined(FontSize::Small));
        row._orderText->Bounds().Stretch({10, 4});
        row._colorizedParts.push_back(rankPlate);

        ui::Box& avatarPlace =
            ui::AddBox(line, "AvatarPlace").SetSize({AvatarSize, AvatarSize - 10});
        // Both rings are built for each row, and ChangeMasking shows one of them. The player's own
        // reaches 8 beyond the avatar's place on each side, the normal one 4.
        ui::Image& normal = ui::AddImage(avatarPlace, "Ring", "ui/disc");
        normal.Bounds().Stretch(-4);
        row._avatarOuter = normal;
        row._normalOuter = normal.Host();
        ui::Image& own = ui::AddImage(avatarPlace, "OwnRing", "ui/disc");
        own.Bounds().Stretch(-8);
        own.SetTint(Palette::Gold);
        row._maskOuter = own.Host();
        row._avatarImage = AvatarView::Build(avatarPlace.Host(), "Avatar", AvatarSize - 14);

        const LeaderboardColumns columns = AddLeaderboardColumns(line);
        row._userName = columns.UserName;
        row._userScore = columns.Score;
        row._rewardImage = columns.PrizeIcon;
        row._rewardText = columns.Prize;
        return row;
      }};
}

ui::Box& MatchResultLeaderboardItem::ScaleRectTransform() const { return *_scaleTransform; }

void MatchResultLeaderboardItem::SetData(const PlayerProfile& profile) {
  // A run still going from an earlier use of the row would write its old numbers over the texts
  // set below.
  for (Tween& tween : _valueTweens) tween.Cancel();
  _valueTweens.clear();
  const PlayerProfile& own = Client::PlayerProfile;
  _userId = profile.UserId;
  const bool isOwn = profile.UserId == own.UserId;
  ChangeMasking(isOwn);
  NameOwnNumbers(*_orderText, *_userScore, isOwn);
  // The local player's name and picture come from the account, while rank and score come from the
  // given profile. This lets the popup show the player at an earlier standing.
  _avatarImage->Show(isOwn ? own : profile);
  _userName->SetText(isOwn ? own.UserName : profile.UserName);

  ShowRank(profile.PvPRank);
  _shownScore = profile.PvPScore;
  _userScore->SetText(FormatExtension::Grouped(profile.PvPScore));
  const Leaderboard* board = Client::GameConfig.Leaderboards.Find(own.CurrentLeaderboard);
  // The board's total prize decides the currency for the whole board. Without a board the icon is
  // the soft currency's and the prize is 0.
  const bool paysCrystals = board && board->TotalPrize.Hard != 0;
  _rewardImage->SetSprite(paysCrystals ? AssetsContainer::HardCurrencyIcon()
                                       : AssetsContainer::SoftCurrencyIcon());
  ShowPrize(PrizeOf(own.CurrentLeaderboard, profile.PvPRank));
  // The new texts may differ in width, so the box around the prize is laid out again after the
  // next fixed update.
  CoroutineController::DoAfterFixedUpdate(this, [this] {
    LayoutHelper::ForceRebuildLayoutImmediate(Handle<Object>(_rewardText->Host().Parent()));
  });
  SetCurrentUserBackgroundColor(_userId);
}

// Uses the same test on the total prize as the icon in SetData, so number and icon agree. An
// unknown board pays 0.
int64_t MatchResultLeaderboardItem::PrizeOf(LeaderboardId board, int32_t rank) {
  const Leaderboard* leaderboard = Client::GameConfig.Leaderboards.Find(board);
  if (!leaderboard) return 0;
  const Currency prize = LeaderboardController::CalculatePrize(*leaderboard, rank);
  return leaderboard->TotalPrize.Hard != 0 ? prize.Hard : prize.Soft;
}

int64_t MatchResultLeaderboardItem::LargerPrizeOf(LeaderboardId board, int32_t rank) {
  const Leaderboard* leaderboard = Client::GameConfig.Leaderboards.Find(board);
  if (!leaderboard) return 0;
  const Currency prize = LeaderboardController::CalculatePrize(*leaderboard, rank);
  // A prize of 200 soft and 5 hard gives 200 here, while PrizeOf gives 5 on a board whose total
  // holds hard currency. For a prize in a single currency the two agree.
  return std::max<int64_t>(prize.Soft, prize.Hard);
}

void MatchResultLeaderboardItem::ShowRank(int64_t rank) {
  // The number is stored beside its text because the next run starts from it.
  _shownRank = rank;
  _orderText->SetText(fmt::format("#{}", rank));
}

void MatchResultLeaderboardItem::ShowPrize(int64_t prize) {
  _shownPrize = prize;
  _rewardText->SetText(FormatExtension::Grouped(prize));
}

void MatchResultLeaderboardItem::ChangeValuesInAnimation(const PlayerProfile& profile,
                                                         float seconds) {
  // Starts one run and keeps its tween for SetData to cancel. The steps pass through float, which
  // is not exact for large whole numbers, so each end action writes its text again from an
  // integer.
  const auto run = [&](int64_t from, int64_t to, Tween::Setter<float> step, Action end) {
    _valueTweens.push_back(Tween::Value(*this, static_cast<float>(from), static_cast<float>(to),
                                        seconds, std::move(step))
                               .Ease(Ease::OutQuint)
                               .OnComplete(this, std::move(end)));
  };
  const int64_t rank = profile.PvPRank;
  // From rank 12 to 8 the text passes through the ranks between, while _shownRank stays 12 until
  // ShowRank stores 8 at the end.
  run(_shownRank, rank,
      Bind(this,
           [this](float value) { _orderText->SetText(fmt::format("#{}", Truncated(value))); }),
      Bind(this, [this, rank] { ShowRank(rank); }));

  // The run heads for the given profile's score, and its end takes the account's score as it is at
  // that moment. The popup calls this for the local player's row.
  run(_shownScore, profile.PvPScore,
      Bind(this, [this](float value) { _userScore->SetText(Grouped(Truncated(value))); }),
      Bind(this, [this] {
        _shownScore = Client::PlayerProfile.PvPScore;
        _userScore->SetText(FormatExtension::Grouped(_shownScore));
      }));

  const int64_t prize = LargerPrizeOf(Client::PlayerProfile.CurrentLeaderboard, profile.PvPRank);
  run(_shownPrize, prize,
      Bind(this, [this](float value) { _rewardText->SetText(Grouped(Truncated(value))); }),
      Bind(this, [this, prize] { ShowPrize(prize); }));
}

// The two rings share one place, so showing one must hide the other.
void MatchResultLeaderboardItem::ChangeMasking(bool isOwn) {
  _normalOuter->SetActive(!isOwn);
  _maskOuter->SetActive(isOwn);
}

void MatchResultLeaderboardItem::OnPlayerIdClicked() const {
  ZuBo::Instance()->DetailedProfileController->RequestProfileDetailsToShowById(_userId);
}

}  // namespace zubo
