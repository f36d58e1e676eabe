/*
 * Builds the login dialog once, with a button for each local user and one to cancel, and leaves it
 * hidden. `LogInWithReadPermissions` shows it when the script says Ask; the buttons lead to `Pick`
 * or `Cancel`, and both hide it again through `EndLogin`.
 */
#include "engine/ui/ui.h"
#include "stand_ins/social/social_network_stand_in.h"
#include "stand_ins/stand_in_dialog.h"
#include "ui/kit/kit.h"
#include "ui/kit/push_button.h"
#include "ui_framework/navigation/navigation_layout.h"

namespace zubo {
namespace {

using namespace kit;

// Above every screen of the game, under the ads' placeholder.
constexpr int DialogOrder = CanvasOrder::Entrance + 90;
constexpr Vec2 CardSize{1040, 760};
constexpr Vec2 UserButtonSize{420, 110};

}  // namespace

void SocialNetworkStandIn::BuildDialog() {
  const StandInDialog dialog = AddStandInDialog(Host(), "SocialLoginDialog", DialogOrder,
                                                "StandIns/Social/Title", CardSize, Hue::Blue, 24);
  Object& canvas = dialog.Canvas;
  ui::StackLayout& column = dialog.Column;
  AddText(column, "Prompt", Outlined(FontSize::Heading)).SetTerm("StandIns/Social/Prompt");
  ui::StackLayout* row = nullptr;
  for (size_t index = 0; index < Users().size(); ++index) {
    // An even index opens a row: users 0 and 1 go to "Users0", 2 and 3 to "Users1". Index 0 does
    // so too, so `row` is set before its first use.
    if (index % 2 == 0) row = &ui::AddRow(column, fmt::format("Users{}", index / 2), 30);
    const User& user = Users()[index];
    PushButton& button = AddButton(*row, fmt::format("SocialUser{}", index + 1),
                                   "StandIns/Social/Prompt", Hue::Blue, UserButtonSize);
    // A user's name is shown as it stands, never read as a term.
    button.Caption->SetText(user.Name);
    // The captured name is a view into the static user list, so it outlives the button.
    button.Clicked.Subscribe(this, [this, name = user.Name] { Pick(name); });
  }
  AddButton(column, "SocialCancelButton", "StandIns/Social/Cancel", Hue::Red)
      .Clicked.Subscribe(this, &SocialNetworkStandIn::Cancel);
  _dialog = canvas;
  canvas.SetActive(false);
}

}  // namespace zubo
