/*
 * Builds and fills the parts that the friends popup's three kinds of row have in common. Build
 * makes the widgets and returns handles to them, and the caller then adds its own buttons to
 * Buttons. The Show methods only write to those widgets, so a row can be filled again for another
 * player.
 */
#include "ui/popups/friends/friend_row.h"

#include "engine/text/localization.h"
#include "foundation/formatting/format_extension.h"
#include "progression/profiles/detailed_profile_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/utilities/time_utility.h"
#include "ui/kit/kit.h"
#include "ui/menus/avatar_view.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Color OnlineColor{0, 1, 0, 1};
constexpr Color OfflineColor{0.5f, 0.5f, 0.5f, 1};
constexpr Vec2 AvatarSize{108, 103};
constexpr Vec2 SocialPictureSize{110, 110};
// Larger than both picture sizes, so the texts beside it stay put whichever is shown.
constexpr float AvatarPlace = 118;

}  // namespace

FriendRow FriendRow::Build(ui::ListCell& row) {
  FriendRow parts;
  ui::BoxOf(row).SetHeight(Height);
  parts.Background = AddPlate(row, "Background", Plate::Row);
  parts.Background->Bounds().Stretch({0, 5});
  // Below the row's buttons, which are made after it.
  parts.PlayerButton = ui::Add<ui::Button>(row, "PlayerButton");
  // Covers the left 60 percent of the row at full height, leaving the rest to the row's own
  // buttons.
  parts.PlayerButton->Bounds().Stretch({0, 0, 0, 0}).SetAnchors({0, 0}, {0.6f, 1});

  ui::StackLayout& line = ui::AddRow(row, "Line", 20, {22, 0, 24, 6});
  line.Bounds().Stretch();
  ui::Box& place = ui::AddBox(line, "AvatarPlace").SetSize({AvatarPlace, AvatarPlace});
  parts.Avatar = AvatarView::Build(place.Host(), "Avatar", AvatarSize.x);
  ui::BoxOf(*parts.Avatar).Pin(Anchor::Center);

  ui::StackLayout& texts = ui::AddColumn(line, "Texts", 0);
  // The height is 136 - 24 = 112, which holds the name's 64 and the second line's 46.
  texts.Bounds().SetSize({560, Height - 24});
  parts.Name = AddText(texts, "PlayerName", LeftAligned(Inked(FontSize::Heading)));
  parts.Name->Bounds().SetSize({560, 64});
  parts.When = AddText(texts, "When", LeftAligned(Outlined(FontSize::Small)));
  parts.When->Bounds().SetSize({560, 46});
  // Takes up the free width, which pushes the buttons to the right end.
  ui::AddSpacer(line);
  parts.Buttons = ui::AddRow(line, "Buttons", 16);
  return parts;
}

void FriendRow::ShowLook(const PlayerProfile& profile) const {
  Name->SetText(profile.UserName);
  // Needs a platform id on both sides, the local player's and the shown one's, and the shown
  // player's wish to use that picture. If any is lacking, the size is 108 by 103.
  const bool showsSocialPicture = !Client::PlayerProfile.PlatformUserId.empty() &&
                                  profile.UseProfilePic && !profile.PlatformUserId.empty();
  ui::BoxOf(*Avatar).SetSize(showsSocialPicture ? SocialPictureSize : AvatarSize);
  Avatar->Show(profile);
}

void FriendRow::ShowProfile(int64_t userId, int32_t tab) {
  ZuBo::Instance()->DetailedProfileController->RequestProfileDetailsToShowById(
      userId,
      [tab](bool) { Nav::Popup()->Register(FriendsParams(static_cast<FriendsParams::Tab>(tab))); },
      true);
}

void FriendRow::ShowWhen(bool isOnline, DateTime lastSeenAt) const {
  if (isOnline) {
    When->SetText(Localization::Translate("CommonTerms/ONLINE"));
    When->SetTint(OnlineColor);
    return;
  }
  // Both branches set text and tint, so a reused row cannot keep the green of an online player.
  When->SetText(FormatExtension::HowLongAgo(lastSeenAt, TimeUtility::UtcNow()));
  When->SetTint(OfflineColor);
}

}  // namespace zubo
